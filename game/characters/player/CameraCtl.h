#pragma once
// The follow camera of the play maps.
// PENDING(rig): the camera rig; here a drag's turn is only stored.

#include "game/core/SingletonVireo.h"

class CameraCtl : public SingletonVireo<CameraCtl> {
 public:
  /// A drag delta in pixels that turns the camera; (0, 0) stops the turn.
  // PENDING(rig): the sensitivity and the turn itself.
  void UpdateDeltaPos(float x, float y) {
    DeltaX = x;
    DeltaY = y;
  }

  float DeltaX = 0.0f;  // pixels of the last drag
  float DeltaY = 0.0f;
};
