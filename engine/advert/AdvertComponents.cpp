/*
 * Makes HouseAdScreen known to the component registry under its own class name.
 */
#include "engine/advert/AdvertComponents.h"

#include "engine/advert/HouseAdScreen.h"
#include "engine/object/ComponentType.h"

namespace engine {
void RegisterAdvertComponents() { ComponentType::Register<HouseAdScreen>("HouseAdScreen"); }
}  // namespace engine
