#pragma once
// The task tracker of the play maps: the current task's text and progress, and its complete mark. A tap hands a
// complete task in, or opens the hand workshop for the tasks that ask for a hand-made item.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>

namespace engine {
class Label;
class Widget;
}  // namespace engine
class TaskInfoData;

class TaskInfoRootLogic : public UIBase<TaskInfoRootLogic> {
 public:
  /// The window's template name.
  static constexpr const char* kName = "TaskInfoRoot";
  static constexpr int kFirstTask = 70001;  // opens the hand workshop only after the start tutorial
  static constexpr int kHandMadeTasks[] = {70005, 70006};

  static void Describe(engine::Fields<TaskInfoRootLogic>& fields);

  /// Redraws the tracker with a task; acts on the open tracker, so the player model may call it at any time.
  static void Reset(const std::shared_ptr<TaskInfoData>& data);
  /// Bound to the tracker.
  void OnClickTaskInfo();

  engine::Ref<engine::Label> TaskTitleLabel;
  engine::Ref<engine::Label> TaskInfoLabel;
  engine::Ref<engine::Widget> RootWidget;
  engine::Ref<engine::Object> CompleteFlag;

 private:
  void Draw(const std::shared_ptr<TaskInfoData>& data);
  std::shared_ptr<TaskInfoData> mCurInfoData;
};
