/*
 * Stores v plus a freshly drawn offset: 5 under offset 100 is kept as 105.
 */
#include "game/core/util/SafeInt.h"

#include "game/core/util/RandomTools.h"

SafeInt::SafeInt(int v) : offset(RandomTools::Range(-kOffsetRange, kOffsetRange)) { value = v + offset; }
