#pragma once
// The mailbox window: the player's mail and its gifts.
// PENDING: the window itself; while it is absent the mailbox opens nothing.

#include "game/core/SingletonVireo.h"

namespace engine {
class Sprite;
}

class MailBoxRootLogic : public SingletonVireo<MailBoxRootLogic> {
 public:
  /// Fills the window; itemPic is the mailbox icon's picture, redrawn when the mail changes.
  // PENDING: the mail list.
  void Reset(engine::Sprite* /*itemPic*/) {}
};
