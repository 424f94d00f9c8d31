#pragma once
// A marker component with no behaviour of its own.

#include "engine/object/Component.h"

class DontDestory : public engine::Component {};
