/*
 * Animates a widget's width and height, rounding to whole units because SetSize() is given
 * integers. Without a widget, Current() gives zero and Set() does nothing.
 */
#include "engine/widget/WidgetTweenStretch.h"

#include "engine/object/Object.h"
#include "engine/widget/Widget.h"

#include <cmath>

namespace engine {

Vec2 WidgetTweenStretch::Current() const {
  auto* widget = GetObject().GetComponent<Widget>();
  return widget ? Vec2(widget->Width(), widget->Height()) : Vec2(0.0f);
}

void WidgetTweenStretch::Set(Vec2 size) {
  if (auto* widget = GetObject().GetComponent<Widget>())
    widget->SetSize(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
}

}  // namespace engine
