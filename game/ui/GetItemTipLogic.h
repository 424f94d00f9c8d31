#pragma once
// The rising icon with the count for every item the player receives; a new item also counts toward a collect task
// for it. Lines queue and come out at least half a second of real time apart, also while the game is paused.

#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/GetItemline.h"

#include <deque>
#include <utility>
#include <vector>

class GetItemTipLogic : public SingletonVireo<GetItemTipLogic> {
 public:
  /// Least real time between two lines, in seconds.
  static constexpr double kLineInterval = 0.5;

  static void Describe(engine::Fields<GetItemTipLogic>& fields);

  /// Queues a line for num pieces of an item; isNew (gathered or taken in, not given) also advances a collect task.
  static void GetItem(int itemId, int num, bool isNew);

  void OnFrame() override;

  /// Shows the next queued line when its time has come; at most one per call.
  void CheckRelease();

  std::vector<engine::Ref<GetItemline>> ItemLineRootList;
  std::vector<engine::Ref<GetItemline>> UsingLineList;
  std::deque<std::pair<int, int>> showList;  // item id, count
  double lastShowTime = 0.0;                 // real seconds since start-up

 private:
  void HideFreeLines();
  GetItemline* TakeLine();
};
