/*
 * Sets one scale on all axes from the screen's aspect, on creation and again on each resize while
 * enabled.
 */
#include "game/ui/ScaleUI.h"

#include "engine/widget/UISpace.h"

#include <algorithm>

float ScaleUI::Factor() {
  engine::IVec2 pixels = engine::UISpace::ScreenPixels();
  // The floor of 1 pixel keeps the division off zero. 1024 by 768 gives 1.333 * 0.6 = 0.8; 1920 by
  // 1080 gives 1.067, cut to 1.
  float aspect = static_cast<float>(std::max(pixels.x, 1)) / static_cast<float>(std::max(pixels.y, 1));
  return std::clamp(aspect * kScalePerAspect, 0.0f, 1.0f);
}

void ScaleUI::OnCreate() { Apply(); }

void ScaleUI::OnEnable() {
  // -1 means no listener, so a repeated enable doesn't add a second one.
  if (mResizeListener >= 0) return;
  engine::Ref<ScaleUI> self(this);
  mResizeListener = engine::UISpace::AddResizeListener([self] {
    if (self) self->Apply();
  });
}

void ScaleUI::OnDisable() {
  if (mResizeListener >= 0) engine::UISpace::RemoveResizeListener(mResizeListener);
  mResizeListener = -1;
}

void ScaleUI::Apply() { GetObject().SetLocalScale(engine::Vec3(Factor())); }
