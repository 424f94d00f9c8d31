#include "game/core/util/RandomTools.h"

#include "engine/time/Random.h"

// The game draws from the engine's one seeded generator, so a seed and the same touches replay a run exactly.
int RandomTools::Range(int min, int max) { return engine::Random::Range(min, max); }

float RandomTools::Range(float min, float max) { return engine::Random::Range(min, max); }
