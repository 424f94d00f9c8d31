/*
 * Keeps one process-wide signal behind static methods, built on first use so that registering does
 * not depend on static initialisation order.
 */
#include "game/core/GlobalEvent.h"

engine::Signal<>& GlobalEvent::onMeshLoadFinished() {
  static engine::Signal<> signal;
  return signal;
}

int GlobalEvent::RegisterOnMeshLoadFinished(DelegateDefine::NoParamDelegate func) {
  return onMeshLoadFinished().Add(std::move(func));
}

void GlobalEvent::DeregisterOnMeshLoadFinished(int id) { onMeshLoadFinished().Remove(id); }

void GlobalEvent::OnMeshLoadFinished() { onMeshLoadFinished().Emit(); }
