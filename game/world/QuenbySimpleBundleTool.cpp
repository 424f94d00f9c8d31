#include "game/world/QuenbySimpleBundleTool.h"

#include "game/core/util/UUID.h"

QuenbySimpleBundleTool::LoadBundleData::LoadBundleData() : ID(UUID::GenUUID()) {}

void QuenbySimpleBundleTool::RemoveFromLoadBundleList(int64_t /*id*/) {}
