#pragma once
// A marker kept on old camera rigs; it does nothing.

#include "engine/object/ComponentType.h"

class CamRaycast : public engine::Component {};
