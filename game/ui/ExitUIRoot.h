#pragma once
// The exit window of the title menu and the world map.
// PENDING: the window itself; only its two page switches are here, and they lay nothing out.

#include "game/core/SingletonVireo.h"
#include "game/services/Platform.h"

class ExitUIRoot : public SingletonVireo<ExitUIRoot> {
 public:
  static constexpr const char* kName = "ExitRoot";

  /// Shows the page without the advert panel.
  // PENDING: the window's pages.
  void ShowNoAdsPage() {}
  /// The form without adverts, with the banner hidden while the window is up.
  // PENDING: moving the button row and the label; only the banner goes.
  void ShowAdsPage() { Platform::hideFeatureView(); }
};
