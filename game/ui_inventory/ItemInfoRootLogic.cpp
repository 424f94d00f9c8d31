/*
 * Turns one slot record into the text, icons and position of a pop-up, then carries out the button
 * pressed on it. Reset places the body, stores the record and chooses between the equipment rows
 * and the effect rows, which the private helpers fill. The other handlers work on that stored
 * record, through the hero for worn or used items and through the player's containers for moves,
 * and finish in OnClickCloseBtn unless taking an item off fails. Describe binds the fields as
 * optional, so the code allows for absent labels, icons and grids.
 */
#include "game/ui_inventory/ItemInfoRootLogic.h"

#include "engine/core/Log.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <string>

namespace {

// Equipment parts as plain integers, to compare with the SubType of an item row.
constexpr int kWeaponSubType = static_cast<int>(EQUIP_PART_TYPE::WEAPON);
constexpr int kBagSubType = static_cast<int>(EQUIP_PART_TYPE::BAG);
constexpr int kUsableSubType = static_cast<int>(EQUIP_PART_TYPE::ITEM);
// The condition a potion clears, by the value of its effect.

void SizeIcon(const engine::Ref<engine::Sprite>& icon) {
  // The reference is used without a test, so callers check it first. The size follows the sprite's
  // current name, so the name has to be set before this runs.
  engine::Vec2 size = GameDefine::GetAttrIconSizeDic(icon->SpriteNameText());
  icon->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

/// Sets an icon by sprite name at the size that sprite is drawn at.
void SetIcon(const engine::Ref<engine::Sprite>& icon, const std::string& name) {
  if (!icon) return;
  icon->SetSpriteName(name);
  SizeIcon(icon);
}

// Gains get a written plus, while to_string brings the minus itself: 20 gives "+20", 0 gives "+0"
// and -5 gives "-5".
std::string Signed(int value) { return value < 0 ? std::to_string(value) : "+" + std::to_string(value); }

// Null stands both for an index past the end and for an unset reference, so one test covers a
// template with fewer rows or with gaps. The pointer leads into the caller's vector and holds only
// while that vector is unchanged.
template <class T>
const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() && list[i] ? &list[i] : nullptr;
}

void Relayout(const engine::Ref<engine::Grid>& grid) {
  if (grid) grid->Reposition();
}

MainPlayerCtl* Hero() { return ObjManager::MainPlayer().Get(); }

}  // namespace

void ItemInfoRootLogic::Describe(engine::Fields<ItemInfoRootLogic>& fields) {
  fields.Optional("CenterPos", &ItemInfoRootLogic::CenterPos);
  fields.Optional("RootTrans", &ItemInfoRootLogic::RootTrans);
  fields.Optional("ItemNameLabel", &ItemInfoRootLogic::ItemNameLabel);
  fields.Optional("ItemDescLabel", &ItemInfoRootLogic::ItemDescLabel);
  fields.Optional("EquipRoot", &ItemInfoRootLogic::EquipRoot);
  fields.Optional("ItemsRoot", &ItemInfoRootLogic::ItemsRoot);
  fields.Optional("EquipGride", &ItemInfoRootLogic::EquipGride);
  fields.Optional("EquipPicList", &ItemInfoRootLogic::EquipPicList);
  fields.Optional("EquipLabelList", &ItemInfoRootLogic::EquipLabelList);
  fields.Optional("ItemsGride", &ItemInfoRootLogic::ItemsGride);
  fields.Optional("ItemsPicList", &ItemInfoRootLogic::ItemsPicList);
  fields.Optional("ItemsLabelList", &ItemInfoRootLogic::ItemsLabelList);
  fields.Handler("OnClickCloseBtn", &ItemInfoRootLogic::OnClickCloseBtn);
  fields.Handler("OnClickDeleteBtn", &ItemInfoRootLogic::OnClickDeleteBtn);
  fields.Handler("OnClickEquipBtn", &ItemInfoRootLogic::OnClickEquipBtn);
  fields.Handler("OnClickUnEquipBtn", &ItemInfoRootLogic::OnClickUnEquipBtn);
  fields.Handler("OnClickUseBtn", &ItemInfoRootLogic::OnClickUseBtn);
  fields.Handler("OnClickPickBtn", &ItemInfoRootLogic::OnClickPickBtn);
  fields.Handler("OnClickDropBtn", &ItemInfoRootLogic::OnClickDropBtn);
}

void ItemInfoRootLogic::Reset(engine::Vec3 clickPos, const std::shared_ptr<ItemDataGameData>& data) {
  // The click comes in world space; in the frame of CenterPos the signs of x and y tell Place on
  // which side of the centre the cell lies.
  if (CenterPos && RootTrans) Place(CenterPos->InverseTransformPoint(clickPos));
  // Stored before the row is checked, so the buttons never act on the record of a cell shown
  // earlier, even when this one has nothing to describe.
  mCurItemData = data;
  const std::shared_ptr<ItemData> row = data ? data->GetItemData() : nullptr;
  if (!row) return;
  // The labels show the words, not the keys the table gives for them.
  if (ItemNameLabel) ItemNameLabel->SetText(row->ItemNameS());
  if (ItemDescLabel) ItemDescLabel->SetText(row->DescriptionS());

  const std::shared_ptr<EquipData>& equip = data->GetEquipData();
  // Bags and items that are not equipment leave all the flags below false, so both attribute roots
  // are hidden and just the name and description remain.
  bool isEquip = row->ItemTypeE() == ITEM_TYPE::EQUIP && row->SubType != kBagSubType;
  // A bomb has the sub-type of usable items but is presented as a weapon, with its attack. Its
  // weapon type is in the equipment row, so without that row it counts as usable.
  bool isBomb = isEquip && row->SubType == kUsableSubType && equip && equip->WeaponTypeE() == WEAPON_TYPE::BOMB;
  bool isWeapon = isEquip && (row->SubType == kWeaponSubType || isBomb);
  // Relies on the order of the enum: armour parts have values below that of the bag.
  bool isArmour = isEquip && row->SubType < kBagSubType;
  bool isUsable = isEquip && row->SubType == kUsableSubType && !isBomb;

  Show(EquipRoot, isWeapon || isArmour);
  Show(ItemsRoot, isUsable);
  if (isWeapon) {
    ShowEquipRow(0, GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::ATK)),
                 "+" + std::to_string(equip ? equip->Atk : 0));
    // A weapon fills one row, and the second icon may still be on from armour shown before in the
    // same pop-up.
    if (const auto* second = At(EquipPicList, 1)) Show(*second, false);
  } else if (isArmour) {
    // Defence reads as a percentage, so a Def of 15 gives "+15%"; the cold protection in the next
    // row has no percent sign.
    ShowEquipRow(0, GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::DEF)),
                 "+" + std::to_string(equip ? equip->Def : 0) + "%");
    ShowEquipRow(1, GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::COLD_LIMIT)),
                 "+" + std::to_string(equip ? equip->ColdDefVal() : 0));
  }
  if (isUsable && equip) ShowEffectRows(equip->FoodEffectVal());
  // The grids are laid out last, once the rows have been shown or hidden.
  if (isWeapon || isArmour) Relayout(EquipGride);
  if (isBomb) Relayout(ItemsGride);
  if (isUsable) Relayout(ItemsGride);
}

void ItemInfoRootLogic::Place(engine::Vec3 p) {
  // The offset points back towards the centre: a cell at x -200 gives -140, one at x 200 gives
  // 110. Zero is treated as the positive side.
  engine::Vec3 at{p.x < 0.0f ? p.x + kRightOffset : p.x - kLeftOffset,
                  p.y < 0.0f ? p.y + kVerticalOffset : p.y - kVerticalOffset, 0.0f};
  // A body with a size has its nearest corner there and opens away from the cell, kept on the screen.
  if (auto* body = RootTrans->GetComponent<engine::Widget>()) {
    // The position set below is that of the body's centre, so half its size is added to bring the
    // near corner to the offset point. With a width of 300, the -140 from a cell at x -200 becomes
    // 10.
    float halfWidth = body->Width() * 0.5f, halfHeight = body->Height() * 0.5f;
    at.x += p.x < 0.0f ? halfWidth : -halfWidth;
    at.y += p.y < 0.0f ? halfHeight : -halfHeight;
    // The furthest the centre may go from the middle of the screen. On a screen 720 units high, a
    // body 600 high has 360 - 12 - 300 = 48, so a y of -290 is pulled to -48.
    float xRoom = engine::UISpace::WidthUnits() * 0.5f - kScreenMargin - halfWidth;
    float yRoom = engine::UISpace::HeightUnits() * 0.5f - kScreenMargin - halfHeight;
    // std::clamp needs its lower bound to be no greater than its upper one, so a body too large
    // for the screen is left where the offset put it.
    if (xRoom > 0.0f) at.x = std::clamp(at.x, -xRoom, xRoom);
    if (yRoom > 0.0f) at.y = std::clamp(at.y, -yRoom, yRoom);
  }
  RootTrans->SetLocalPosition(at);
}

// Icon and label are looked up separately, so a template row that has just one of them is still
// filled.
void ItemInfoRootLogic::ShowEquipRow(size_t row, const std::string& icon, const std::string& text) {
  if (const auto* pic = At(EquipPicList, row)) {
    Show(*pic, true);
    SetIcon(*pic, icon);
  }
  if (const auto* label = At(EquipLabelList, row)) (*label)->SetText(text);
}

// Effect i belongs to template row i throughout. With two effects and four rows, rows 0 and 1 are
// filled and 2 and 3 hidden; effects beyond the last row are not shown.
void ItemInfoRootLogic::ShowEffectRows(const std::vector<std::pair<ATTRIBUTE_TYPE, int>>& effects) {
  for (size_t i = 0; i < ItemsPicList.size(); ++i) {
    const engine::Ref<engine::Sprite>& pic = ItemsPicList[i];
    if (!pic) continue;
    if (i >= effects.size()) {
      Show(pic, false);
      continue;
    }
    Show(pic, true);
    auto [type, value] = effects[i];
    const engine::Ref<engine::Label>* label = At(ItemsLabelList, i);
    if (type == ATTRIBUTE_TYPE::REMOVE_CONDITION) {
      // Here the value names a condition instead of an amount, so it picks the icon and the text
      // is a fixed "-1". A condition without an icon keeps the sprite already there, which is
      // still sized.
      if (std::string icon = GameDefine::GetConditionIcon(value); !icon.empty()) pic->SetSpriteName(icon);
      SizeIcon(pic);
      if (label) (*label)->SetText("-1");
    } else if (type == ATTRIBUTE_TYPE::SICK_VAL || type == ATTRIBUTE_TYPE::COLD_LIMIT) {
      // These two effects are not shown to the player. The row they would take stays hidden, and
      // later effects do not move up into it.
      Show(pic, false);
    } else {
      SetIcon(pic, GameDefine::GetAttributeIcon(static_cast<int>(type)));
      if (label) (*label)->SetText(Signed(value));
    }
  }
}

// Also the last step of the other handlers, after their change to the containers, so the refresh
// of the back pack draws the new contents.
void ItemInfoRootLogic::OnClickCloseBtn() {
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::ItemInfoRoot);
  UIManager::UpdateBackPackUI();
}

void ItemInfoRootLogic::OnClickDeleteBtn() {
  if (mCurItemData && !mCurItemData->IsEmpty()) {
    // A worn item is removed through the hero instead of straight from its container; other items
    // leave the container their record names.
    if (mCurItemData->ContainerType() == ITEM_CONTAINER_TYPE::EQUIP_PACK) {
      if (MainPlayerCtl* hero = Hero()) hero->UnEquipItem(mCurItemData, nullptr, true);
    } else if (auto container = PlayerData().GetItemContainerByType(mCurItemData->ContainerType())) {
      container->RemoveItem(*mCurItemData);
    }
  }
  OnClickCloseBtn();
}

void ItemInfoRootLogic::OnClickEquipBtn() {
  if (MainPlayerCtl* hero = Hero(); hero && mCurItemData) hero->EquipItem(mCurItemData, nullptr);
  OnClickCloseBtn();
}

void ItemInfoRootLogic::OnClickUnEquipBtn() {
  MainPlayerCtl* hero = Hero();
  // The pop-up closes only when the hero really took the item off; otherwise it stays open on the
  // same record.
  if (hero && mCurItemData && hero->UnEquipItem(mCurItemData, nullptr, false)) {
    OnClickCloseBtn();
    return;
  }
  engine::Log::Info("Can't unEquip ");
}

void ItemInfoRootLogic::OnClickUseBtn() {
  if (MainPlayerCtl* hero = Hero(); hero && mCurItemData) hero->UseItem(mCurItemData);
  OnClickCloseBtn();
}

void ItemInfoRootLogic::OnClickPickBtn() {
  const auto& backpack = PlayerData().BackPackContainer();
  const auto& box = PlayerData().CurBoxContainer();
  // An empty record, an absent container or a lack of room skips the move, but the pop-up closes
  // all the same.
  if (mCurItemData && !mCurItemData->IsEmpty() && backpack && box &&
      backpack->IsContainerHaveEnoughSize(*mCurItemData)) {
    // Read before the move, so the tip does not depend on what adding and removing do to the
    // record.
    int itemId = mCurItemData->ItemId();
    int count = mCurItemData->StackNum();
    bool isNew = !mCurItemData->IsInBag();
    // The line (and the gathering task it counts towards) hears only of what really went in.
    if (backpack->AddItem(*mCurItemData)) {
      // Removed only after the back pack has accepted it, so a refused add leaves the item in the
      // box.
      box->RemoveItem(*mCurItemData);
      if (isNew) GetItemTipLogic::GetItem(itemId, count, true);
    }
  }
  OnClickCloseBtn();
}

// The pick in reverse and without a tip: the box must accept the item before the back pack gives
// it up, so a refusal loses nothing.
void ItemInfoRootLogic::OnClickDropBtn() {
  const auto& backpack = PlayerData().BackPackContainer();
  const auto& box = PlayerData().CurBoxContainer();
  if (mCurItemData && !mCurItemData->IsEmpty() && backpack && box && box->IsContainerHaveEnoughSize(*mCurItemData)) {
    if (box->AddItem(*mCurItemData)) backpack->RemoveItem(*mCurItemData);
  }
  OnClickCloseBtn();
}
