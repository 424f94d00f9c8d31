#pragma once
// The daily reward: a week of seven day slots. Once a day the player claims the slot that the platform bridge
// names; the player model books the reward. Opened when the title menu has loaded and a bonus is waiting, and by
// the title menu's daily button.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <vector>

namespace engine {
class Label;
class Object;
}  // namespace engine

class DailyRootLogic : public UIBase<DailyRootLogic> {
 public:
  static constexpr const char* kName = "DailyRoot";
  static constexpr int kDays = 7;
  static constexpr int kFooterText = 7003;
  static constexpr int kNoClockFooterText = 7004;
  static constexpr int kNoClockTipText = 2004;
  static constexpr int kNoTimeSource = -2;
  static constexpr int kClaimedToday = -1;

  static void Describe(engine::Fields<DailyRootLogic>& fields);

  /// Draws the week: today's circle and the claimed marks.
  void Reset();
  void OnClickDay1() { ClickDailyBtn(0); }
  void OnClickDay2() { ClickDailyBtn(1); }
  void OnClickDay3() { ClickDailyBtn(2); }
  void OnClickDay4() { ClickDailyBtn(3); }
  void OnClickDay5() { ClickDailyBtn(4); }
  void OnClickDay6() { ClickDailyBtn(5); }
  void OnClickDay7() { ClickDailyBtn(6); }
  /// Claims today's slot; other slots do nothing.
  void ClickDailyBtn(int day);
  void OnClickCloseBtn();

  std::vector<engine::Ref<engine::Object>> FinishRootList;
  std::vector<engine::Ref<engine::Object>> SelectCircleList;
  engine::Ref<engine::Label> DailyBottomLabel;
  bool IsConnectServer = false;
  int curDay = 0;
  int alreadyGetDay = 0;
};
