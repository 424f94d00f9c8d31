#pragma once
// The back pack window with its character panel.
// PENDING: the back pack window; its updates do nothing while it is absent.

class BackPackRootLogic {
 public:
  static void UpdateThirsty(int /*value*/, int /*old*/) {}
  static void UpdateHungry(int /*value*/, int /*old*/) {}
  static void UpdateHp(int /*value*/, int /*old*/) {}
};
