#pragma once
// The loading scene's screen: a random tip, the target map's picture and the scene load's progress.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
class ProgressBar;
class TextureWidget;
}  // namespace engine

class LoadingUI : public engine::Component {
 public:
  static void Describe(engine::Fields<LoadingUI>& fields);
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Label> PercentLabel;
  engine::Ref<engine::Label> LoadingTipsLabel;
  engine::Ref<engine::ProgressBar> LoadingSlider;
  engine::Ref<engine::TextureWidget> LoadingPic;
};
