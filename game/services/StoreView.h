#pragma once
// The game's pages in the phone's app store.
// PENDING: the store pages; with no store on this host both open nothing.

class StoreView {
 public:
  /// The store page of the developer's other games.
  static void MoreGame() {}
  /// The game's own store page, to rate it.
  static void RateGame() {}
};
