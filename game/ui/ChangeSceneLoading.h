#pragma once
// The two loading screens of a change of map. LoadingUI belongs to the loading scene and shows the scene load's
// progress with a random tip and the map's picture. ChangeSceneLoading is the overlay over the new scene: it goes
// on from the percentage the loading scene stopped at, 3 points a frame, holds at 90 % until the launch time has
// passed, and at 100 % closes itself and reports that loading has finished.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Label;
class ProgressBar;
class TextureWidget;
}  // namespace engine

class ChangeSceneLoading : public UIBase<ChangeSceneLoading> {
 public:
  static constexpr const char* kName = "ChangeSceneLoadingRoot";
  static constexpr int kStepPercent = 3;  // points a frame, whatever the frame time
  static constexpr int kLaunchHold = 90;  // percent held while the launch time has not passed

  static void Describe(engine::Fields<ChangeSceneLoading>& fields);
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::Label> PercentLabel;
  engine::Ref<engine::Label> TipLabel;
  engine::Ref<engine::ProgressBar> PicSlider;
  engine::Ref<engine::TextureWidget> LoadingPic;

 private:
  void ShowPercent();
  int mCurPercent = 0;
  bool mFinished = false;
};
