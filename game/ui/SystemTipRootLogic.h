#pragma once
// The short tip at the top of the screen.
// PENDING: the tip window; while it is absent tips are not shown.

#include <string>

class SystemTipRootLogic {
 public:
  static void ShowTips(const std::string& /*text*/) {}
};
