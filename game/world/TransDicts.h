#pragma once
// The bones of a character's skeleton, by name, for worn parts to bind to. The list is authored on the skeleton's
// root; the map is made from it when the object is created (bone names are unique within a skeleton).

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class TransDicts : public engine::Component {
 public:
  static void Describe(engine::Fields<TransDicts>& fields) { fields.Optional("boneList", &TransDicts::boneList); }

  void OnCreate() override;

  std::vector<engine::Ref<engine::Object>> boneList;
  std::map<std::string, engine::Ref<engine::Object>> TransDict;
};
