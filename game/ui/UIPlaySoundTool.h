#pragma once
// Plays a button's sound on its click or press, at once or after a delay of unscaled time. A delayed sound of a
// window that closes before it is due never plays.

#include "engine/object/Object.h"
#include "engine/time/Scheduler.h"

class UIPlaySoundTool : public engine::Component {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, Custom = 5 };

  /// The click sound of the buttons.
  static constexpr int kDefaultAudioId = 201;

  static void Describe(engine::Fields<UIPlaySoundTool>& fields);

  void OnCreate() override;
  void OnDisable() override;
  void OnClick(const engine::TouchEvent& touch) override;
  void OnPress(const engine::TouchEvent& touch, bool down) override;

  /// Plays the sound now or after delay seconds.
  void Play();

  int AudioId = kDefaultAudioId;
  Trigger trigger = Trigger::OnClick;
  float delay = -1.0f;  // seconds; 0 or less plays at once
  bool IsAwakePlay = false;

 private:
  engine::TimerHandle timer;
};
