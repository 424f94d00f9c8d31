/*
 * Connects the tween to the object's local scale, which its children inherit.
 */
#include "engine/widget/WidgetTweenScale.h"

#include "engine/object/Object.h"

namespace engine {

Vec3 WidgetTweenScale::Current() const { return GetObject().LocalScale(); }

void WidgetTweenScale::Set(Vec3 scale) { GetObject().SetLocalScale(scale); }

}  // namespace engine
