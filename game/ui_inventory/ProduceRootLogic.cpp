/*
 * Fills two row lists from a building, its recipes and its orders, and acts on the chosen row of
 * each. Reset is the single path that draws: it grows the lists, binds rows to data and hides the
 * surplus. Row clicks only move the highlight and remember the row. The produce and collect
 * buttons pass that row's data to the player data and, on success, run Reset again.
 */
#include "game/ui_inventory/ProduceRootLogic.h"

#include "engine/object/ComponentType.h"
#include "engine/object/World.h"
#include "engine/widget/Grid.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/ProduceLine.h"
#include "game/ui_inventory/Recipeline.h"

#include <string>

namespace {

/// Clones the first row until there are count rows; true when any was added.
template <class Row>
bool GrowRows(std::vector<engine::Ref<Row>>& rows, size_t count) {
  // Row 0 is the model for the clones, so an empty list cannot grow.
  if (rows.empty() || !rows[0]) return false;
  bool added = false;
  while (rows.size() < count) {
    engine::Object& first = rows[0]->GetObject();
    engine::Object* clone = engine::World::Current().Clone(first, first.Parent());
    if (!clone) return added;
    clone->SetName(std::to_string(rows.size()));
    clone->SetLocalScale(engine::Vec3(1.0f));
    Row* row = clone->GetComponent<Row>();
    if (!row) return added;
    // The clone copies row 0 as it looks now, so a highlight on row 0 would be copied too.
    row->UnSelectLine();
    rows.push_back(row);
    added = true;
  }
  return added;
}

}  // namespace

void ProduceRootLogic::Describe(engine::Fields<ProduceRootLogic>& fields) {
  fields.Required("RecipeLineList", &ProduceRootLogic::RecipeLineList);
  fields.Required("ProduceLineList", &ProduceRootLogic::ProduceLineList);
  fields.Optional("RecipeGride", &ProduceRootLogic::RecipeGride);
  fields.Optional("ProduceGride", &ProduceRootLogic::ProduceGride);
  fields.Handler("OnClickProduceBtn", &ProduceRootLogic::OnClickProduceBtn);
  fields.Handler("OnClickCollectBtn", &ProduceRootLogic::OnClickCollectBtn);
  fields.Handler("OnClickCloseBtn", &ProduceRootLogic::OnClickCloseBtn);
}

bool ProduceRootLogic::HasBuilding() const { return mCurSceneItemGameData && mCurSceneItemGameData->ItemData(); }

// Dereferences the record and its row without a test, so callers check both first, mostly through
// HasBuilding.
BUILDING_TYPE ProduceRootLogic::OrderKey() const {
  // Orders are looked up and filed under the same key, the building's own type, so a new order always shows.
  return mCurSceneItemGameData->ItemData()->BuildingType();
}

// Taken by value, so the buttons can pass mCurSceneItemGameData itself: the argument is a copy by
// the time the member is assigned.
void ProduceRootLogic::Reset(std::shared_ptr<SceneItemGameData> curData) {
  mCurSceneItemGameData = std::move(curData);
  std::shared_ptr<BuildingData> building = mCurSceneItemGameData ? mCurSceneItemGameData->GetBuildingData() : nullptr;
  // Without a building both lists stay empty, which hides the rows below.
  std::vector<int> recipes = building ? building->ProduceIdList() : std::vector<int>{};
  std::vector<std::shared_ptr<ProduceDataGameData>> orders;
  if (building && mCurSceneItemGameData->ItemData() && GameManager::Exists())
    orders = PlayerData().GetProduceDataGameDataList(OrderKey());

  engine::Ref<ProduceRootLogic> self(this);
  if (GrowRows(RecipeLineList, recipes.size()) && RecipeGride) RecipeGride->Reposition();
  for (size_t i = 0; i < RecipeLineList.size(); ++i) {
    Recipeline* line = RecipeLineList[i].Get();
    if (!line) continue;
    bool shown = i < recipes.size();
    line->GetObject().SetActive(shown);
    // Recipe rows start again at an amount of 1, also after an order was started.
    if (shown)
      line->Reset(recipes[i], 1, [self](Recipeline* picked) {
        if (self) self->OnClickRecipeLine(picked);
      });
  }
  if (GrowRows(ProduceLineList, orders.size()) && ProduceGride) ProduceGride->Reposition();
  for (size_t i = 0; i < ProduceLineList.size(); ++i) {
    ProduceLine* line = ProduceLineList[i].Get();
    if (!line) continue;
    bool shown = i < orders.size();
    line->GetObject().SetActive(shown);
    if (shown)
      line->Reset(orders[i], [self](ProduceLine* picked) {
        if (self) self->OnClickProduceLine(picked);
      });
  }
}

void ProduceRootLogic::OnClickRecipeLine(Recipeline* curLine) {
  // The old row is cleared before the new one is marked, so clicking the chosen row again leaves
  // it marked. Null just clears the choice.
  if (CurRecipeLine) CurRecipeLine->UnSelectLine();
  CurRecipeLine = curLine;
  if (curLine) curLine->SelectLine();
}

void ProduceRootLogic::OnClickProduceLine(ProduceLine* curLine) {
  if (CurProduceLine) CurProduceLine->UnSelectLine();
  CurProduceLine = curLine;
  if (curLine) curLine->SelectLine();
}

void ProduceRootLogic::OnClickProduceBtn() {
  Recipeline* line = CurRecipeLine.Get();
  // The choice outlives Reset, so it may point to a row that has since been hidden; ActiveSelf
  // turns such a row down.
  if (!line || !line->GetObject().ActiveSelf() || !line->CurItemData() || !HasBuilding()) return;
  if (!PlayerData().ProduceItem(line->CurItemData(), line->CurProduceNum(), OrderKey())) return;
  UIManager::UpdateBackPackUI();
  Reset(mCurSceneItemGameData);
}

void ProduceRootLogic::OnClickCollectBtn() {
  ProduceLine* line = CurProduceLine.Get();
  if (!line || !line->GetObject().ActiveSelf() || !line->CurData() || !HasBuilding()) return;
  // A local copy, because CollectItem can clear the pointer it is given; the row keeps its own.
  std::shared_ptr<ProduceDataGameData> order = line->CurData();
  if (!PlayerData().CollectItem(order, OrderKey(), false)) return;
  UIManager::UpdateBackPackUI();
  // A cleared pointer means the order is gone, so the choice is dropped. Otherwise, with orders A
  // and B and A chosen in row 0, B would move into row 0 and appear chosen. An order with units
  // left stays chosen.
  if (!order) {
    line->UnSelectLine();
    CurProduceLine.Reset();
  }
  Reset(mCurSceneItemGameData);
}

void ProduceRootLogic::OnClickCloseBtn() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ProduceRoot);
}
