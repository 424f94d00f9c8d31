/*
 * Binds the unit-to-metres factor to an optional field named MetresPerUnit.
 */
#include "engine/widget/Billboard.h"

namespace engine {

void Billboard::Describe(Fields<Billboard>& fields) { fields.Optional("MetresPerUnit", &Billboard::mMetresPerUnit); }

}  // namespace engine
