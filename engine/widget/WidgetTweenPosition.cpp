/*
 * Connects the tween to the object's local position, so the motion is relative to its parent.
 */
#include "engine/widget/WidgetTweenPosition.h"

#include "engine/object/Object.h"

namespace engine {

Vec3 WidgetTweenPosition::Current() const { return GetObject().LocalPosition(); }

void WidgetTweenPosition::Set(Vec3 position) { GetObject().SetLocalPosition(position); }

}  // namespace engine
