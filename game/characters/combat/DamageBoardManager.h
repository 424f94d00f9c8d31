#pragma once
// The pools of floating combat numbers, on the map's damage-board root.
// PENDING: the floating numbers themselves; the root exists and nothing floats yet.

#include "engine/object/Component.h"

class DamageBoardManager : public engine::Component {};
