#pragma once
// A bench tool for trying out an NPC's navigation agent: when its key goes down it draws a point round the origin,
// with whole coordinates from -10 to 9. The point is not used yet; nothing in play carries this component.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class NavAgent;
}

class Test_NavMeshAgent : public engine::Component {
 public:
  static void Describe(engine::Fields<Test_NavMeshAgent>& fields);

  void OnFrame() override;

  std::string setkey = "t";
  engine::Ref<engine::NavAgent> nav;
  /// The last point drawn.
  engine::Vec3 LastPoint{0.0f};
};
