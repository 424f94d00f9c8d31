#pragma once
// The face of a built-in advert: a tip with its picture and, for a rewarded showing, a bar that fills over the
// video's length with the seconds left beside it. The skip button closes it at once; once the bar is full the
// close button takes the skip button's place. It runs on unscaled time, so it plays while the game is paused.

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Label;
class ProgressBar;
class Sprite;

class HouseAdScreen : public Component {
 public:
  static void Describe(Fields<HouseAdScreen>& fields);

  /// Shows a tip and its picture ("" for none).
  void ShowTip(const std::string& text, const std::string& picture);
  /// Starts a rewarded showing of `seconds`; `onWatched` runs once when it has played to the end.
  void Play(float seconds, std::function<void()> onWatched);
  /// What a tap on close or skip runs.
  void SetOnClosed(std::function<void()> onClosed) { mOnClosed = std::move(onClosed); }
  bool Playing() const { return mLength > 0.0f && mElapsed < mLength; }

  void OnFrame() override;
  void OnClickClose();

  Ref<Label> Tip;
  Ref<Sprite> Picture;
  Ref<ProgressBar> Progress;
  Ref<Label> SecondsLeft;
  Ref<Object> Skip;         // shown while a rewarded showing plays
  Ref<Object> CloseButton;  // shown otherwise

 private:
  void ShowButtons();
  float mLength = 0.0f;   // seconds; 0 for a showing without a reward
  float mElapsed = 0.0f;  // unscaled seconds
  std::function<void()> mOnWatched;
  std::function<void()> mOnClosed;
};

}  // namespace engine
