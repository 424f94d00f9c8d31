#pragma once
// The crosshair of the guns: four marks round the screen's centre that spread with the gun's recoil and the
// player's speed, fully while he is in the air, and close up with bare hands.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

namespace engine {
class Object;
}
class MainPlayerCtl;

class FireTargetLogic : public engine::Component {
 public:
  static constexpr float kEase = 0.8f;  // share of the way to its wanted place a mark moves each frame

  static void Describe(engine::Fields<FireTargetLogic>& fields);
  void OnFrame() override;

  /// The player of the map, looked up once.
  MainPlayerCtl* MainPlayer();

  engine::Ref<engine::Object> Up;
  engine::Ref<engine::Object> Down;
  engine::Ref<engine::Object> Left;
  engine::Ref<engine::Object> Right;
  int MaxDis = 40;  // the widest offset of a mark, in the widget's units
  float targetPos = 0.0f;

 private:
  engine::Ref<MainPlayerCtl> mMainPlayer;
};
