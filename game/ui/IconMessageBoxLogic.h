#pragma once
// The message box with an icon and yes and no buttons.
// PENDING: the message box; while it is absent nothing is asked and the yes closure never runs.

#include <functional>
#include <string>

class IconMessageBoxLogic {
 public:
  static void ShowBox(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*icon*/,
                      bool /*itemMark*/, int /*count*/, bool /*showYes*/, bool /*showNo*/,
                      std::function<void()> /*onYes*/, std::function<void()> /*onNo*/) {}
};
