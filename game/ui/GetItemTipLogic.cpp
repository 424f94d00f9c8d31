/*
 * Collects item gains in a queue and releases them one by one to a set of reusable lines. GetItem
 * opens the window on demand, queues the gain and tries to show it at once; OnFrame keeps draining
 * the rest. Task progress is booked apart from the display.
 */
#include "game/ui/GetItemTipLogic.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/TipLinePool.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void GetItemTipLogic::Describe(engine::Fields<GetItemTipLogic>& fields) {
  fields.Required("ItemLineRootList", &GetItemTipLogic::ItemLineRootList);
}

void GetItemTipLogic::GetItem(int itemId, int num, bool isNew) {
  if (!Exists()) {
    if (UIManager* manager = UIManager::Instance())
      manager->ShowUI(UIInfo::GetItemUIRoot, [](bool, const std::any&) {
        if (GetItemTipLogic* window = Instance()) window->HideFreeLines();
      });
  }
  // Asks again, because the window may have been opened just above. If there is still none, the
  // line is dropped but the task below can still advance.
  if (GetItemTipLogic* window = Instance()) {
    // A line without its item's row would show no icon: it is left out, and the item still counts below.
    if (DataManager::GetItemDataById(itemId)) {
      window->showList.emplace_back(itemId, num);
      window->CheckRelease();
    } else {
      engine::Log::Info(engine::Str("No item-gain line for item ", itemId, ": it has no item row"));
    }
  }
  if (!isNew || !GameManager::Instance()) return;
  PlayerDataManager& player = GameManager::Instance()->PlayerData();
  const std::shared_ptr<TaskInfoData>& task = player.CurTaskInfoData();
  if (task && task->TaskTypeE() == TASK_TYPE::COLLECT && task->TaskItem == itemId) player.AddTaskVal(num);
}

void GetItemTipLogic::OnFrame() { CheckRelease(); }

void GetItemTipLogic::CheckRelease() {
  double now = engine::Time::RealTimeSinceStartup();
  // Of two gains queued together at 10.0 s after a long pause, the first shows at once and the
  // second on the first frame later than 10.5 s.
  if (showList.empty() || now - lastShowTime <= kLineInterval) return;
  auto [itemId, num] = showList.front();
  showList.pop_front();
  // The interval starts here even if no line can be taken; the entry has left the queue and is not
  // tried again.
  lastShowTime = now;
  std::shared_ptr<ItemData> item = DataManager::GetItemDataById(itemId);
  if (!item) return;
  if (GetItemline* line = TakeLine()) {
    line->Show(item->BackPackIcon, num);
    UsingLineList.emplace_back(line);
  }
}

void GetItemTipLogic::HideFreeLines() { TipLinePool::HideFree(ItemLineRootList); }

GetItemline* GetItemTipLogic::TakeLine() { return TipLinePool::Take(ItemLineRootList, UsingLineList); }
