#pragma once
// One floating number: "-15" for a hit, "+15" for a heal. It rises by MovePos while it fades and shrinks, and tells
// its window when the rise is over.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
class WidgetTweenPosition;
class WidgetTweenAlpha;
class WidgetTweenScale;
}  // namespace engine
class ReduceHpUILogic;

class ReduceHpLine : public engine::Component {
 public:
  static void Describe(engine::Fields<ReduceHpLine>& fields);

  /// Shows num at a point in the window's units and starts the rise.
  void Reset(engine::Vec3 point, int num, ReduceHpUILogic* owner);

  engine::Ref<engine::WidgetTweenPosition> TwPos;
  engine::Ref<engine::WidgetTweenAlpha> TwAlph;
  engine::Ref<engine::WidgetTweenScale> TwScale;
  engine::Ref<engine::Label> NumLabel;
  float MovePos = 40.0f;  // units of rise

 private:
  engine::Ref<ReduceHpUILogic> mOwner;
  bool mHooked = false;
};
