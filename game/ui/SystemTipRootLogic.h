#pragma once
// The column of short tips over the middle of the screen. Tips queue and come out one at a time, at least half a
// second of real time apart, also while the game is paused; the template's lines are pooled, and when all are in
// use the oldest shown one is taken over.

#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/SystemTipLine.h"

#include <deque>
#include <string>
#include <vector>

class SystemTipRootLogic : public SingletonVireo<SystemTipRootLogic> {
 public:
  /// Least real time between two lines, in seconds.
  static constexpr double kLineInterval = 0.5;

  static void Describe(engine::Fields<SystemTipRootLogic>& fields);

  /// Queues a tip (final text), opening the tip window first when the scene has none.
  static void ShowTips(const std::string& tips);

  void OnFrame() override;

  /// Shows the next queued tip when its time has come; at most one per call.
  void CheckRelease();

  std::vector<engine::Ref<SystemTipLine>> MessageLineRootList;
  std::vector<engine::Ref<SystemTipLine>> UsingLineList;
  std::deque<std::string> showList;
  double lastShowTime = 0.0;  // real seconds since start-up

 private:
  void HideFreeLines();
  SystemTipLine* TakeLine();
};
