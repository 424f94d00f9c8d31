#pragma once
// The speech bubble of the player character. A new word replaces the one showing and restarts the fade; there is
// no queue. Without a player character in the scene (title menu, world map) nothing is said.

#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class WidgetTween;
}  // namespace engine

class PlayerDialog : public SingletonVireo<PlayerDialog> {
 public:
  /// Room around the text in the bubble, in units.
  static constexpr int kBubblePadWidth = 35;
  static constexpr int kBubblePadHeight = 20;

  static void Describe(engine::Fields<PlayerDialog>& fields);

  /// Lets the player say a line, opening the bubble window first when needed.
  static void StaticShowWord(const std::string& word);

  /// Shows a word in the bubble and restarts its fade.
  void ShowWord(const std::string& word);

  engine::Ref<engine::Sprite> BottomPic;
  engine::Ref<engine::Label> WordLabel;
  engine::Ref<engine::WidgetTween> twAlph;
};
