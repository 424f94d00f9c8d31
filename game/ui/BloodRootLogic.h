#pragma once
// The full-screen overlays of low health, cold and poison. Each is an object that starts hidden, with its alpha
// tweens; the three can show at once. The operations act on the open window and do nothing while it is absent.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <vector>

namespace engine {
class WidgetTween;
}

class BloodRootLogic : public UIBase<BloodRootLogic> {
 public:
  static constexpr const char* kName = "BloodRoot";

  static void Describe(engine::Fields<BloodRootLogic>& fields);

  /// Shows the blood overlay; while it shows, a second call leaves its pulse running.
  static void ShowBlood();
  static void CloseBlood();
  /// Shows the cold overlay and restarts its tweens, also when it already shows.
  static void ShowCold();
  static void CloseCold();
  /// Shows the poison overlay and restarts its tweens.
  static void ShowPoison();
  static void ClosePoison();
  /// Shows the poison overlay, opening the window first when it is not active.
  static void OpenPoison();
  void TweenFinish(engine::Object* /*sender*/) {}

  std::vector<engine::Ref<engine::WidgetTween>> BloodTweenList;
  std::vector<engine::Ref<engine::WidgetTween>> ColdTweenList;
  std::vector<engine::Ref<engine::WidgetTween>> PoisonTweenList;
  engine::Ref<engine::Object> BloodRoot;
  engine::Ref<engine::Object> ColdRoot;
  engine::Ref<engine::Object> PoisonRoot;

 private:
  static void Restart(const engine::Ref<engine::Object>& root,
                      const std::vector<engine::Ref<engine::WidgetTween>>& tweens);
  static void Hide(engine::Ref<engine::Object> BloodRootLogic::*root);
};

/// Marks an overlay picture with its texture and alpha tween.
class BloodPic : public engine::Component {
 public:
  static void Describe(engine::Fields<BloodPic>& fields);
  engine::Ref<engine::Component> Pic;
  engine::Ref<engine::WidgetTween> TwnAlph;
};
