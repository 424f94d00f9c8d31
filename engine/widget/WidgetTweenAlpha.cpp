/*
 * Reads and writes the alpha of the object's widget, or of its panel when it has no widget. Both
 * methods look in the same order; with neither component, Current() gives 1 and Set() does
 * nothing.
 */
#include "engine/widget/WidgetTweenAlpha.h"

#include "engine/object/Object.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Widget.h"

namespace engine {

float WidgetTweenAlpha::Current() const {
  if (auto* widget = GetObject().GetComponent<Widget>()) return widget->Alpha();
  if (auto* panel = GetObject().GetComponent<Panel>()) return panel->Alpha();
  return 1.0f;
}

void WidgetTweenAlpha::Set(float alpha) {
  if (auto* widget = GetObject().GetComponent<Widget>())
    widget->SetAlpha(alpha);
  else if (auto* panel = GetObject().GetComponent<Panel>())
    panel->SetAlpha(alpha);
}

}  // namespace engine
