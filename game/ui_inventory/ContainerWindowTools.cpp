/*
 * Holds the shared steps of windows that show the back pack beside a box. It keeps no state: the
 * current box lives in the player data, which Redraw reads and LeaveBox clears.
 */
#include "game/ui_inventory/ContainerWindowTools.h"

#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"

void ContainerWindowTools::Pause() { engine::Time::SetTimeScale(0.0f); }

void ContainerWindowTools::LeaveBox(PlayerDataManager& player) {
  player.SetCurBoxContainer(nullptr);
  engine::Time::SetTimeScale(1.0f);
  // Done last, once the box is cleared and the clock runs.
  if (CtlBtnLogic::IsActive()) CtlBtnLogic::Instance()->Refresh();
}

void ContainerWindowTools::Close() {
  if (GameManager::Exists())
    LeaveBox(GameManager::Instance()->PlayerData());
  else
    engine::Time::SetTimeScale(1.0f);
}

void ContainerWindowTools::Redraw(PlayerDataManager& player, ItemPackLogic* bag, ItemPackLogic* box,
                                  ItemRootLogic* chosen) {
  const auto& pack = player.BackPackContainer();
  const auto& shown = player.CurBoxContainer();
  if (bag && pack) bag->Reset(pack->ItemList(), pack);
  if (box) {
    if (shown)
      box->Reset(shown->ItemList(), shown);
    else
      box->Reset(nullptr, nullptr);
  }
  // The chosen cell is looked at only after both grids are redrawn, as its record may have
  // changed.
  Reselect(chosen);
}

void ContainerWindowTools::Reselect(ItemRootLogic* chosen) {
  if (!chosen) return;
  const auto& record = chosen->ItemGameData();
  if (record && !record->IsEmpty()) chosen->SelectItem();
}

std::shared_ptr<ItemDataGameData> ContainerWindowTools::RecordOf(ItemRootLogic* item) {
  return item ? item->ItemGameData() : nullptr;
}

void ContainerWindowTools::DeleteIfUnchanged(PlayerDataManager& player, const std::shared_ptr<ItemDataGameData>& record,
                                             int askedUUId) {
  // If the question was asked for id 41 and the record now holds 52, nothing is removed.
  if (!record || record->IsEmpty() || record->UUId != askedUUId) return;
  if (auto container = player.GetItemContainerByType(record->ContainerType())) container->RemoveItem(*record);
}
