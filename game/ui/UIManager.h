#pragma once
// The window manager of the current scene.
// PENDING: the window framework; while there is no window manager nothing opens and nothing is redrawn, and
// Exists() says so to every caller.

#include "game/core/SingletonVireo.h"

#include <functional>
#include <string>

class UIManager : public SingletonVireo<UIManager> {
 public:
  using OnOpenUIDelegate = std::function<void(bool, engine::Component*)>;

  /// Opens a window by its template name; onOpen runs once it is shown.
  void ShowUI(const std::string& /*name*/, OnOpenUIDelegate /*onOpen*/ = nullptr) {}
  void CloseUI(const std::string& /*name*/) {}
  /// Redraws every money display.
  static void UpdateMoneyUI() {}
  /// Redraws the container windows, at most once a frame.
  static void UpdateBackPackUI() {}
};
