#pragma once
// The task panel of the play maps.
// PENDING: the task panel; redrawing and closing it do nothing while it is absent.

#include <memory>

class TaskInfoData;

class TaskInfoRootLogic {
 public:
  /// The window's template name.
  static constexpr const char* kName = "TaskInfoRoot";

  /// Redraws the panel with a task.
  static void Reset(const std::shared_ptr<TaskInfoData>& /*task*/) {}
};
