#pragma once
// A window manager for tests: it notes every window asked for and fills it at once, with no window made.

#include "game/ui/UIManager.h"
#include "game/ui/UIPathData.h"

#include <any>
#include <string>
#include <vector>

namespace testing_support {

/// Notes every window asked for and fills it at once.
class RecordingUIManager : public UIManager {
 public:
  void ShowUI(const UIPathData& pathData, const OnOpenUIDelegate& onOpen, const std::any& param) override {
    Opened.push_back(pathData.name);
    if (onOpen) onOpen(true, param);
  }
  std::vector<std::string> Opened;
};

}  // namespace testing_support
