/*
 * Registers NavAgent with the component system under its text name.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavAgent.h"

namespace engine {

void RegisterNavigationComponents() { ComponentType::Register<NavAgent>("NavAgent"); }

}  // namespace engine
