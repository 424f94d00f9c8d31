#pragma once
// Process-wide events about the player's model.

#include "engine/object/Signal.h"
#include "game/core/DelegateDefine.h"

class GlobalEvent {
 public:
  /// Listens for the last part model of the player having loaded; the id removes the listener.
  static int RegisterOnMeshLoadFinished(DelegateDefine::NoParamDelegate func);
  static void DeregisterOnMeshLoadFinished(int id);
  /// Tells every listener, in the order they registered.
  static void OnMeshLoadFinished();

 private:
  static engine::Signal<>& onMeshLoadFinished();
};
