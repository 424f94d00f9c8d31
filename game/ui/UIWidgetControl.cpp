/*
 * Scales a widget's width by the screen's aspect on creation and again on each resize, for as long
 * as the component lives.
 */
#include "game/ui/UIWidgetControl.h"

#include "engine/widget/TouchArea.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"

#include <algorithm>
#include <cmath>

namespace {
float ScreenAspect() {
  engine::IVec2 pixels = engine::UISpace::ScreenPixels();
  // At least 1 pixel each way, so a screen size of zero cannot divide by zero.
  return static_cast<float>(std::max(pixels.x, 1)) / static_cast<float>(std::max(pixels.y, 1));
}
}  // namespace

void UIWidgetControl::Describe(engine::Fields<UIWidgetControl>& fields) {
  fields.Optional("width", &UIWidgetControl::width);
  fields.Optional("height", &UIWidgetControl::height);
}

int UIWidgetControl::GetFitWidth(int sourceWidth) {
  return static_cast<int>(
      std::floor(ScreenAspect() * engine::UISpace::kHeightUnits * static_cast<float>(sourceWidth) / originWidth));
}

void UIWidgetControl::OnCreate() { Fit(); }

void UIWidgetControl::OnFirstFrame() {
  // A negative id means no listener, so only one is registered.
  if (mResizeListener < 0) {
    // The listener holds a reference it can test, not a bare pointer, and does nothing once the
    // component is gone.
    engine::Ref<UIWidgetControl> self(this);
    mResizeListener = engine::UISpace::AddResizeListener([self] {
      if (self) self->Fit();
    });
  }
}

void UIWidgetControl::OnDestroy() {
  if (mResizeListener >= 0) engine::UISpace::RemoveResizeListener(mResizeListener);
  mResizeListener = -1;
}

void UIWidgetControl::Fit() {
  // Happens once: 800 becomes 804, which no longer matches when a resize runs Fit again.
  if (width == kReferenceWidth) width += kEdgeOverlap;
  if (height == kReferenceHeight) height += kEdgeOverlap;
  uiWidget = GetObject().GetComponent<engine::Widget>();
  if (!uiWidget) return;
  int fitted = static_cast<int>(std::floor(ScreenAspect() * engine::UISpace::kHeightUnits * static_cast<float>(width) /
                                           static_cast<float>(kReferenceWidth)));
  if (fitted != uiWidget->Width()) uiWidget->SetSize(fitted, height);
  if (auto* area = GetObject().GetComponent<engine::TouchArea>())
    area->SetSize(engine::Vec2(static_cast<float>(fitted), static_cast<float>(height)));
}
