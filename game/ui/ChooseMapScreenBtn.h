#pragma once
// The screen button over one world-map place: it follows the place on screen (a 480-high space with its origin at
// the bottom left) and shows the run offer while the player walks there, the enter button once they stand on it,
// a bonus place's time left, and the lock and new marks. ChooseMapScreenBtnRoot is the window that holds them: the
// template's one button is cloned for every place.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/DelegateDefine.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/MapPlaceBtnParts.h"
#include "game/ui/TutorialManager.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Label;
class Object;
class Sprite;
}  // namespace engine

class ChooseMapScreenBtn : public engine::Component, public MapPlaceBtnParts {
 public:
  static void Describe(engine::Fields<ChooseMapScreenBtn>& fields);

  void OnCreate() override;
  void OnLateFrame() override;

  /// Binds the button to a place and its two handlers; hides every part and places it at once.
  void Reset(engine::Object* target, DelegateDefine::NoParamDelegate clickRunBtn,
             DelegateDefine::NoParamDelegate clickEnterBtn);
  void OnClickRunBtn();
  void OnClickEnterBtn();

  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent);
  void CheckTutorialEvent(TUTORIAL_STEP targetStep);
  void ClearTutorialEvent();

  /// The place's name on its plate under the place, the plate fitted to the name.
  void SetName(const std::string& name);
  /// Moves the button to where its place is on screen.
  void Place();

  engine::Ref<engine::Object> FollowTarget;
  engine::Ref<engine::Object> RootObj;
  engine::Ref<engine::Sprite> NamePlate;
  engine::Ref<engine::Label> NameLabel;
  float DeltaPos = 3.0f;  // metres above the place
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;
  engine::Ref<engine::Camera> mMainCamera;
  float screenWidth = 853.0f;
};

class ChooseMapScreenBtnRoot : public SingletonVireo<ChooseMapScreenBtnRoot> {
 public:
  static void Describe(engine::Fields<ChooseMapScreenBtnRoot>& fields);

  /// A free button: the first one in use is cloned when none is free. Buttons are not handed back; a place
  /// destroys its button with itself.
  ChooseMapScreenBtn* GetChooseMapScreenBtn();

  std::vector<engine::Ref<ChooseMapScreenBtn>> EnableBtnList;
  std::vector<engine::Ref<ChooseMapScreenBtn>> DisableBtnList;

 private:
  /// Buttons destroyed since (their place went) leave the lists.
  void DropDestroyed();
};
