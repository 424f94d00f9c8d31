/*
 * Shows one recipe for an adjustable amount, with each ingredient's need against the backpack.
 * Reset does the work: it looks up the item, draws the ingredients and time, and sets
 * mIsCanProduce. The plus and minus buttons run Reset with a new amount and then report a click,
 * so changing the amount also chooses the row.
 */
#include "game/ui_inventory/Recipeline.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/text/TextFormat.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/ShowParts.h"

#include <algorithm>

namespace {

constexpr const char* kNeedHaveFormat = "{0}/{1}";
const engine::Color kShortColor{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kCoveredColor{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kChosenColor{1.0f, 0.92f, 0.016f, 1.0f};
const engine::Color kIdleColor{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void Recipeline::Describe(engine::Fields<Recipeline>& fields) {
  fields.Optional("TargetItemIcon", &Recipeline::TargetItemIcon);
  fields.Optional("ResourceIconList", &Recipeline::ResourceIconList);
  fields.Optional("ResourceNumLabelList", &Recipeline::ResourceNumLabelList);
  fields.Optional("BottomPic", &Recipeline::BottomPic);
  fields.Optional("CostTimeLabel", &Recipeline::CostTimeLabel);
  fields.Optional("ProduceNumLabel", &Recipeline::ProduceNumLabel);
  fields.Handler("OnClickAddBtn", &Recipeline::OnClickAddBtn);
  fields.Handler("OnClickReduceBtn", &Recipeline::OnClickReduceBtn);
  fields.Handler("OnClickLine", &Recipeline::OnClickLine);
}

void Recipeline::Reset(int recipeId, int produceNum) {
  mCurProduceNum = std::max(1, produceNum);
  PlayerDataManager* player = GameManager::CurPlayerData();
  mBackPackContainer = player ? player->BackPackContainer() : nullptr;
  mCurItemData = DataManager::GetItemDataById(recipeId);
  mIsCanProduce = true;
  if (TargetItemIcon) TargetItemIcon->SetSpriteName(mCurItemData ? mCurItemData->BackPackIcon : "");
  std::vector<int> ids, nums;
  if (mCurItemData) {
    ids = mCurItemData->ResourceIdList();
    nums = mCurItemData->ResourceNumList();
  }
  // Ids and amounts are paired by index, so the shorter list sets the count: 3 ids with 2 amounts
  // give 2 ingredients.
  size_t count = std::min(ids.size(), nums.size());
  // Covers the longer widget list so that slots left over from a recipe with more ingredients are
  // hidden.
  size_t slots = std::max(ResourceIconList.size(), ResourceNumLabelList.size());
  for (size_t i = 0; i < slots; ++i) {
    engine::Ref<engine::Sprite> icon = i < ResourceIconList.size() ? ResourceIconList[i] : nullptr;
    engine::Ref<engine::Label> label = i < ResourceNumLabelList.size() ? ResourceNumLabelList[i] : nullptr;
    bool shown = i < count;
    Show(icon, shown);
    Show(label, shown);
    if (!shown) continue;
    std::shared_ptr<ItemData> ingredient = DataManager::GetItemDataById(ids[i]);
    if (icon) icon->SetSpriteName(ingredient ? ingredient->BackPackIcon : "");
    // Needs grow with the amount: 3 per unit for 4 units asks for 12.
    int need = nums[i] * mCurProduceNum;
    int have = mBackPackContainer ? mBackPackContainer->GetItemStackNumById(ids[i]) : 0;
    if (ids[i] == GameDefine::FireItemId) {
      // A fire is stood by, not used up: it covers any amount while the player is near one, as an order sees it.
      need = nums[i];
      have = player && player->IsNearFire() ? need : 0;
    }
    bool covered = have >= need;
    // One short ingredient is enough to clear the flag, which starts as true on every Reset.
    if (!covered) mIsCanProduce = false;
    if (label) {
      label->SetText(TextFormat::Format(kNeedHaveFormat, {need, have}));
      label->SetColor(covered ? kCoveredColor : kShortColor);
    }
  }
  int seconds = mCurItemData ? mCurItemData->ProduceTime * mCurProduceNum : 0;
  if (CostTimeLabel) CostTimeLabel->SetText(TimeTools::GetMinSecStr(seconds));
  if (ProduceNumLabel) ProduceNumLabel->SetText(std::to_string(mCurProduceNum));
}

// The buttons use the two-argument form, which leaves the handler set here in place.
void Recipeline::Reset(int recipeId, int produceNum, ClickLineDelegate clickLine) {
  Reset(recipeId, produceNum);
  onClickLine = std::move(clickLine);
}

void Recipeline::OnClickAddBtn() {
  // The flag speaks for the current amount, so the player can go one step past what is covered.
  // With 10 held and 3 per unit, 3 units need 9 and pass; the next tap shows 4 units in red at 12,
  // and further taps leave the amount there.
  if (mIsCanProduce && mCurItemData) Reset(mCurItemData->ID, mCurProduceNum + 1);
  OnClickLine();
}

void Recipeline::OnClickReduceBtn() {
  // Lowering does not ask for mIsCanProduce, so an amount that is not covered can always come back
  // down, to 1 at the least.
  if (mCurItemData) Reset(mCurItemData->ID, std::max(1, mCurProduceNum - 1));
  OnClickLine();
}

void Recipeline::OnClickLine() {
  if (onClickLine) onClickLine(this);
}

// Only the colour changes here; the row does not store whether it is chosen.
void Recipeline::SelectLine() {
  if (BottomPic) BottomPic->SetColor(kChosenColor);
}

void Recipeline::UnSelectLine() {
  if (BottomPic) BottomPic->SetColor(kIdleColor);
}
