#pragma once
// One line of the tip column: its text on a background that fits it, with the rise and fade it plays.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class WidgetTween;
}  // namespace engine

class SystemTipLine : public engine::Component {
 public:
  /// Room around the text on the background, in units per side pair.
  static constexpr int kBackgroundPadding = 10;

  static void Describe(engine::Fields<SystemTipLine>& fields);

  /// Shows a tip on the line and starts its rise and fade from the beginning.
  void Show(const std::string& tips);

  engine::Ref<engine::WidgetTween> TwPos;
  engine::Ref<engine::WidgetTween> TwA;
  engine::Ref<engine::Label> TipLabel;
  engine::Ref<engine::Sprite> BottomPic;
};
