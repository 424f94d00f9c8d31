#pragma once
// One item-gain line: the item's icon and "+ count", with the rise and fade it plays.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class WidgetTween;
}  // namespace engine

class GetItemline : public engine::Component {
 public:
  static void Describe(engine::Fields<GetItemline>& fields);

  /// Shows an icon and a count on the line and starts its rise and fade from the beginning.
  void Show(const std::string& icon, int num);

  engine::Ref<engine::WidgetTween> TwPos;
  engine::Ref<engine::WidgetTween> TwA;
  engine::Ref<engine::Label> NumLabel;
  engine::Ref<engine::Sprite> IconPic;
};
