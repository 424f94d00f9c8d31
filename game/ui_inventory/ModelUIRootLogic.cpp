/*
 * Shows the player's figure, equipment cells and vital values and keeps them current. OnEnable
 * loads the preview stage if there is none yet and hands its texture to the picture; Reset dresses
 * the figure and redraws cells and labels; OnFrame steps the gauges. Clicks on the cells pass
 * through this panel to the handlers given to the two-argument Init. The update methods for
 * health, hunger and thirst stamp the frame number, and a Reset in that same frame leaves the
 * stamped value alone, so it does not overwrite the animation that has just begun.
 */
#include "game/ui_inventory/ModelUIRootLogic.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "engine/widget/UISpace.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui_inventory/ItemRootLogic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// The shortest text that reads back as the same number: 5.5 is "5.5", 3 is "3".
std::string ShortestDecimal(float value) {
  // The shortest form of a float fits easily into 32 characters. The value must stay a float here:
  // widened to double, 5.1 would come out with a long tail of digits.
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof(text), value);
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  return error == std::errc() ? std::string(text, end) : std::to_string(value);
}

// The cast keeps the fraction: 45 of 60 gives 0.75, where integer division would give 0. A maximum
// of zero or less gives an empty gauge instead of a division by zero. The result is not clamped,
// so a value above the maximum gives more than 1.
float Share(int value, int max) { return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f; }

}  // namespace

void ModelUIRootLogic::Describe(engine::Fields<ModelUIRootLogic>& fields) {
  // The strings are the field names the layout refers to. As these are all optional, the methods
  // below test a widget before they use it.
  fields.Optional("EquipItemList", &ModelUIRootLogic::EquipItemList);
  fields.Optional("SlotOutlineList", &ModelUIRootLogic::SlotOutlineList);
  fields.Optional("ModelPic", &ModelUIRootLogic::ModelPic);
  fields.Optional("ModelBtn", &ModelUIRootLogic::ModelBtn);
  fields.Optional("HpLabel", &ModelUIRootLogic::HpLabel);
  fields.Optional("HpTopSlider", &ModelUIRootLogic::HpTopSlider);
  fields.Optional("HpReduceSlider", &ModelUIRootLogic::HpReduceSlider);
  fields.Optional("HungryLabel", &ModelUIRootLogic::HungryLabel);
  fields.Optional("HungryPic", &ModelUIRootLogic::HungryPic);
  fields.Optional("ThirstyLabel", &ModelUIRootLogic::ThirstyLabel);
  fields.Optional("ThirstyPic", &ModelUIRootLogic::ThirstyPic);
  fields.Optional("AtkLabel", &ModelUIRootLogic::AtkLabel);
  fields.Optional("DefLabel", &ModelUIRootLogic::DefLabel);
  fields.Optional("SpeedLabel", &ModelUIRootLogic::SpeedLabel);
  fields.Optional("PoisonPic", &ModelUIRootLogic::PoisonPic);
  fields.Optional("ColdPic", &ModelUIRootLogic::ColdPic);
  fields.Optional("SickPic", &ModelUIRootLogic::SickPic);
  fields.Optional("StatePicGrid", &ModelUIRootLogic::StatePicGrid);
}

ModelUIRootLogic::ModelUIRootLogic() = default;
ModelUIRootLogic::~ModelUIRootLogic() = default;

PlayerDataManager* ModelUIRootLogic::PlayerData() { return GameManager::CurPlayerData(); }

FakeObjRootLogic* ModelUIRootLogic::GetFakeObjRoot() const { return mFakeObjRoot.Get(); }

void ModelUIRootLogic::OnFirstFrame() {
  // The cells are wired up once, even if this is called again.
  if (mInitFlag) return;
  mInitFlag = true;
  Init();
}

void ModelUIRootLogic::OnEnable() {
  // The stage is made on the first enable and kept while the panel is hidden, because OnDisable
  // just switches it off. Later enables find the reference set and skip the loading.
  if (!mFakeObjRoot) {
    engine::Object* stage = ResourcesManager::LoadAndInstantiate(kFakeObjRootPath).instance.Get();
    if (stage) mFakeObjRoot = stage->GetComponent<FakeObjRootLogic>();
    if (!mFakeObjRoot) engine::Log::Error(std::string("the preview stage ") + kFakeObjRootPath + " is missing");
  }
  if (ModelBtn) {
    ModelBtn->onDrag = [this](const engine::TouchEvent& touch) {
      // The turn follows the finger in UI units, so it feels the same on every screen.
      float scale = engine::UISpace::PixelScale();
      OnDragModelBtn(&ModelBtn->GetObject(), scale > 0.0f ? touch.delta / scale : touch.delta);
    };
  }
  if (!mFakeObjRoot) return;
  mFakeObjRoot->EnableFakeObjRoot();
  mFakeObjRoot->SetPicValue(1.0f);
  // The picture widget shows the texture the stage's camera image is drawn into, so it has to be
  // set after the stage is there.
  if (ModelPic && mFakeObjRoot->ModelPic()) ModelPic->SetTexture(mFakeObjRoot->ModelPic()->ColorTexture());
}

void ModelUIRootLogic::OnDisable() {
  if (mFakeObjRoot) mFakeObjRoot->DisableFakeObjRoot();
}

void ModelUIRootLogic::OnDestroy() {
  // The stage stands on its own in the scene; it goes with the panel that made it, picture and all.
  mCurFakeObj.reset();
  if (mFakeObjRoot) engine::World::Current().Destroy(&mFakeObjRoot->GetObject());
}

void ModelUIRootLogic::Init(DelegateDefine::OnClickItemUIDelegate func,
                            DelegateDefine::OnClickItemUIDelegate doubleClick) {
  // The handlers are just stored here. The cells call this panel, which looks the handlers up at
  // the time of the click, so it does not matter which of the two Init overloads runs first.
  onClickItem = std::move(func);
  onDoubleClickItem = std::move(doubleClick);
}

void ModelUIRootLogic::Init() {
  for (engine::Ref<ItemRootLogic>& cell : EquipItemList)
    if (cell)
      cell->Init([this](ItemRootLogic* item) { OnClickItem(item); },
                 [this](ItemRootLogic* item) { OnDoubleClickItem(item); });
}

void ModelUIRootLogic::OnClickItem(ItemRootLogic* curItemUI) {
  // Until the owner has passed its handlers the delegate is empty, and a click does nothing.
  if (curItemUI && onClickItem) onClickItem(curItemUI);
}

void ModelUIRootLogic::OnDoubleClickItem(ItemRootLogic* curItemUI) {
  if (curItemUI && onDoubleClickItem) onDoubleClickItem(curItemUI);
}

void ModelUIRootLogic::Reset(const std::vector<std::shared_ptr<ItemDataGameData>>& curItemList, bool canShowItem,
                             bool canClickItem) {
  PlayerDataManager* player = PlayerData();
  if (!mCurFakeObj) mCurFakeObj = std::make_unique<FakeObjLogic>();
  const auto& pack = player ? player->EquipPackContainer() : nullptr;
  std::array<std::string, 6> models;
  // Without a player, an equip pack or a model list the figure falls back to the default models,
  // so it is dressed in either case.
  if (auto list = pack ? pack->GetEquipModelList() : std::nullopt)
    models = *list;
  else
    for (size_t part = 0; part < GameDefine::DefaultModel.size(); ++part) models[part] = GameDefine::DefaultModel[part];
  engine::Object* meshRoot = mFakeObjRoot && mFakeObjRoot->MeshRoot ? mFakeObjRoot->MeshRoot.Get() : nullptr;
  // The model list is not in the order of the parameters: entry 3 goes first, then 0, 1 and 2. The
  // root is null when there is no stage.
  mCurFakeObj->InitFakeObj(models[3], models[0], models[1], models[2], meshRoot, nullptr, kFakeObjLayer);
  // The weapon is the entry at index 4, so a list of four or fewer means no weapon and passes
  // null.
  mCurFakeObj->InitWeapon(curItemList.size() > kWeaponSlot ? curItemList[kWeaponSlot] : nullptr);

  mCurItemDataList = curItemList;
  CanShowItemFlag = canShowItem;
  CanClickItemFlag = canClickItem;
  if (canShowItem)
    UpdateEquipPack(curItemList);
  else
    HideEquipPack();
  // Without a player the figure and the cells are already drawn, and the labels and gauges keep
  // what they showed.
  if (!player) return;

  int64_t frame = engine::Time::FrameCount();
  const auto& attributes = player->GetAttributeGameData();
  // If UpdateHPUI ran in this frame, the label and both bars belong to the animation. Writing the
  // final value here would make them jump to the end at once. Hunger and thirst below follow the
  // same rule with their own stamps.
  if (attributes && mHpFlashFrameCount != frame) {
    if (HpLabel) HpLabel->SetText(std::to_string(attributes->CurHp()));
    float share = Share(attributes->CurHp(), attributes->MaxHp());
    if (HpTopSlider) HpTopSlider->SetValue(share);
    if (HpReduceSlider) HpReduceSlider->SetValue(share);
  }
  if (mHungryFlashFrameCount != frame) {
    if (HungryLabel) HungryLabel->SetText(std::to_string(player->Hungry()));
    if (HungryPic) HungryPic->SetFillAmount(Share(player->Hungry(), player->MaxHungry()));
  }
  // The colour stands outside the frame check, so it follows the new value at once even while the
  // number is animating. A value equal to the limit is already red.
  if (HungryLabel) HungryLabel->SetColor(player->Hungry() > GameDefine::PlayerStateRedValue ? kWhite : kRed);
  if (mThirstyFlashFrameCount != frame) {
    if (ThirstyLabel) ThirstyLabel->SetText(std::to_string(player->Thirsty()));
    if (ThirstyPic) ThirstyPic->SetFillAmount(Share(player->Thirsty(), player->MaxThirsty()));
  }
  if (ThirstyLabel) ThirstyLabel->SetColor(player->Thirsty() > GameDefine::PlayerStateRedValue ? kWhite : kRed);
  if (attributes) {
    if (AtkLabel) AtkLabel->SetText(std::to_string(attributes->CurAtk()));
    if (DefLabel) DefLabel->SetText(std::to_string(attributes->CurDef()) + "%");
    if (SpeedLabel) SpeedLabel->SetText(ShortestDecimal(attributes->CurSpeed));
  }
  if (SickPic) SickPic->SetActive(player->IsSick());
  if (ColdPic) ColdPic->SetActive(player->IsCold());
  if (PoisonPic) PoisonPic->SetActive(player->IsPoison());
  // The icons were switched on or off just above, so the grid is laid out after them to match.
  if (StatePicGrid) StatePicGrid->Reposition();
}

void ModelUIRootLogic::UpdateEquipPack(const std::vector<std::shared_ptr<ItemDataGameData>>& itemList) {
  mCurItemDataList = itemList;
  // One index ties together the cell, its item and its outline. Cells beyond the end of the item
  // list are switched off: with six cells and five items, the cell at index 5 disappears.
  for (size_t i = 0; i < EquipItemList.size(); ++i) {
    ItemRootLogic* cell = EquipItemList[i].Get();
    if (!cell) continue;
    if (i < itemList.size()) {
      if (!cell->GetObject().ActiveSelf()) cell->GetObject().SetActive(true);
      cell->Reset(itemList[i]);
      // The outline list may be shorter than the cell list. A null entry counts as an empty slot
      // and shows the outline as well.
      if (i < SlotOutlineList.size() && SlotOutlineList[i])
        SlotOutlineList[i]->SetActive(!itemList[i] || itemList[i]->IsEmpty());
    } else {
      cell->GetObject().SetActive(false);
    }
  }
}

void ModelUIRootLogic::HideEquipPack() {
  for (engine::Ref<ItemRootLogic>& cell : EquipItemList)
    if (cell) cell->GetObject().SetActive(false);
}

void ModelUIRootLogic::UpdateHPUI(int newVal, int preVal) {
  // The stamp is what keeps a Reset later in this frame from overwriting the animation.
  mHpFlashFrameCount = engine::Time::FrameCount();
  PlayerDataManager* player = PlayerData();
  // The maximum is 0 when the player or the attributes are missing.
  int max = player && player->GetAttributeGameData() ? player->GetAttributeGameData()->MaxHp() : 0;
  mGauges.UpdateHPUI(newVal, preVal, max);
}

void ModelUIRootLogic::UpdateHungryUI(int newVal, int curVal) {
  mHungryFlashFrameCount = engine::Time::FrameCount();
  mGauges.UpdateHungryUI(newVal, curVal);
}

void ModelUIRootLogic::UpdateThirstyUI(int newVal, int curVal) {
  mThirstyFlashFrameCount = engine::Time::FrameCount();
  mGauges.UpdateThirstyUI(newVal, curVal);
}

void ModelUIRootLogic::OnFrame() {
  PlayerDataManager* player = PlayerData();
  // Unscaled time keeps the gauges moving while the time scale is 0. The maxima are read anew on
  // each frame, so a change during the animation is taken up.
  mGauges.Step(engine::Time::UnscaledDeltaTime(), player ? player->MaxHungry() : 0, player ? player->MaxThirsty() : 0);
}

void ModelUIRootLogic::OnDragModelBtn(engine::Object* /*btn*/, engine::Vec2 delta) {
  // There is no figure before the first Reset, and a drag is ignored until then.
  engine::Object* copy = mCurFakeObj ? mCurFakeObj->FakeObj() : nullptr;
  if (!copy) return;
  engine::Vec3 euler = copy->LocalEulerAngles();
  // The sign turns the figure against the drag value: a delta of 30 units lowers the yaw by 30
  // degrees, and one of -30 raises it by 30.
  euler.y -= delta.x * kDegreesPerDragUnit;
  copy->SetLocalEulerAngles(euler);
}

void ModelUIRootLogic::Hide() {
  if (GetObject().ActiveSelf()) GetObject().SetActive(false);
  // The figure hangs under the stage and not under this panel, so switching the panel's object off
  // does not reach it.
  if (engine::Object* copy = mCurFakeObj ? mCurFakeObj->FakeObj() : nullptr) copy->SetActive(false);
}
