#pragma once
// The tip that shows an item just got; for a new item it also counts toward a collect task.
// PENDING: the tip window; while it is absent nothing is shown and nothing is counted.

class GetItemTipLogic {
 public:
  static void GetItem(int /*itemId*/, int /*num*/, bool /*isNew*/) {}
};
