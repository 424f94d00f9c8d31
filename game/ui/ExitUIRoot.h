#pragma once
// The exit window of the title menu and the world map.
// PENDING: the window itself; only the switch to its page without the advert panel is here, and it shows nothing.

#include "game/core/SingletonVireo.h"

class ExitUIRoot : public SingletonVireo<ExitUIRoot> {
 public:
  /// Shows the page without the advert panel.
  // PENDING: the window's pages.
  void ShowNoAdsPage() {}
};
