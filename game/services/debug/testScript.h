#pragma once
// Debug: every 5 s of game time sends the object's navigation agent to one of its markers, drawn at random.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Object;
}

class testScript : public engine::Component {
 public:
  static constexpr float kInterval = 5.0f;  // seconds of game time
  static constexpr int kMarkers = 5;

  static void Describe(engine::Fields<testScript>& fields) { fields.Optional("all_obj", &testScript::all_obj); }
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::Object>> all_obj;
  float last_time = 0.0f;
};
