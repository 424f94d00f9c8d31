#pragma once
// The status panel of the play maps.
// PENDING: the status panel; its updates do nothing while it is absent.

class PlayerInfoRootLogic {
 public:
  static void UpdateThirsty(int /*value*/, int /*old*/) {}
  static void UpdateHungry(int /*value*/, int /*old*/) {}
  static void UpdatePoison(bool /*poisoned*/) {}
  static void UpdateHP(int /*value*/, int /*old*/) {}
};
