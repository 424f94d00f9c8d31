#pragma once
// The window manager of the current scene.
// PENDING: the window framework; while there is no window manager nothing opens and nothing is redrawn, and
// Exists() says so to every caller. The operations are virtual so that the framework can take them over.

#include "game/core/SingletonVireo.h"

#include <functional>
#include <string>

class UIManager : public SingletonVireo<UIManager> {
 public:
  using OnOpenUIDelegate = std::function<void(bool, engine::Component*)>;

  /// Opens a window by its template name; onOpen runs once it is shown.
  // PENDING: opening windows; nothing opens yet.
  virtual void ShowUI(const std::string& /*name*/, OnOpenUIDelegate /*onOpen*/ = nullptr) {}
  // PENDING: closing windows.
  virtual void CloseUI(const std::string& /*name*/) {}
  /// Closes every open pop-up window; always true.
  // PENDING: the pop-up groups; with none open there is nothing to close.
  virtual bool CloseAllPOPUI() { return true; }
  /// Redraws every money display.
  static void UpdateMoneyUI() {}
  /// Redraws the container windows, at most once a frame.
  static void UpdateBackPackUI() {}

  /// True while a window that hides the base windows is open.
  bool IsHideBaseUI = false;
};
