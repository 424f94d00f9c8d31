#include "game/world/CullDistance.h"

void CullDistance::OnCreate() {}
