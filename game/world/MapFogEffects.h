#pragma once
// The world map's fog of war, an image effect on the main camera.
// PENDING: the fog of war itself; until it comes the component only marks the camera that carries it, and
// switching it on or off shows nothing.

#include "engine/object/Component.h"

class MapFogEffects : public engine::Component {};
