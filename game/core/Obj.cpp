/*
 * Takes positions from the owning object and ids from UUID.
 */
#include "game/core/Obj.h"

#include "engine/object/Object.h"
#include "game/core/util/UUID.h"

engine::Vec3 Obj::Position() const { return GetObject().Position(); }

void Obj::Reset() { ID = UUID::GenUUID(); }
