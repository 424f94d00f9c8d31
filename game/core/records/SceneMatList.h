#pragma once
// Set on a play map's controller object: the materials that take snow, their snow settings (one per material) and
// the two floors, of which the map shows one.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "game/core/records/SnowMatData.h"

#include <memory>
#include <string>
#include <vector>

class SceneMatList : public engine::Component {
 public:
  static void Describe(engine::Fields<SceneMatList>& fields) {
    fields.Optional("SceneSnowMatList", &SceneMatList::SceneSnowMatList);
    fields.Optional("MatData", &SceneMatList::MatData);
    fields.Optional("SnowFloor", &SceneMatList::SnowFloor);
    fields.Optional("NormalFloor", &SceneMatList::NormalFloor);
  }

  std::vector<std::shared_ptr<engine::Material>> SceneSnowMatList;  // shared materials, by path
  std::vector<SnowMatData> MatData;
  engine::Ref<engine::Object> SnowFloor;
  engine::Ref<engine::Object> NormalFloor;
};
