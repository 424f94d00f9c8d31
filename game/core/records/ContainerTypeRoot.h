#pragma once
// Marks an area of a window as a container of one type.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "game/core/GameEnums.h"

class ContainerTypeRoot : public engine::Component {
 public:
  static void Describe(engine::Fields<ContainerTypeRoot>& fields) {
    fields.Optional("ContainerType", &ContainerTypeRoot::ContainerType);
  }

  ITEM_CONTAINER_TYPE ContainerType = ITEM_CONTAINER_TYPE::INVALID;
};
