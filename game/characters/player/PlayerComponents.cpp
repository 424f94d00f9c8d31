/*
 * Registers the two main player components with the engine, each under a string equal to its class
 * name.
 */
#include "game/characters/player/PlayerComponents.h"

#include "engine/object/ComponentType.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"

void RegisterPlayerComponents() {
  engine::ComponentType::Register<MainPlayerCtl>("MainPlayerCtl");
  engine::ComponentType::Register<MainPlayerInputCtl>("MainPlayerInputCtl");
}
