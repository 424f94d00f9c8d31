#pragma once
// A place button that hangs in the 3D scene over a world-map place and faces the camera, as the in-scene icons do:
// the run offer, the enter button, a bonus place's time and the lock and new marks. The world map itself shows its
// places' buttons on screen (ChooseMapScreenBtn); this one serves a scene or template that places it.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MapPlaceBtnParts.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class InSceneMapBtn : public InSceneIcon, public MapPlaceBtnParts {
 public:
  static void Describe(engine::Fields<InSceneMapBtn>& fields);

  void OnCreate() override;

  void Reset(engine::Object* target, engine::Vec3 deltaPos, DelegateDefine::NoParamDelegate clickRunBtn,
             DelegateDefine::NoParamDelegate clickEnterBtn);
  /// The run offer when it shows, else the enter button when it shows; a missing handler does nothing.
  void OnClickIcon() override;

 protected:
  std::string RunCostText(int val) const override { return "Run -" + std::to_string(val); }
};

/// A marker of a scene button that follows an object; it has no behaviour of its own.
class FollowSceneBtn : public engine::Component {
 public:
  static void Describe(engine::Fields<FollowSceneBtn>& fields) {
    fields.Optional("mIsForceInScreen", &FollowSceneBtn::mIsForceInScreen);
    fields.Optional("FollowTarget", &FollowSceneBtn::FollowTarget);
  }
  bool mIsForceInScreen = false;
  engine::Ref<engine::Object> FollowTarget;
};
