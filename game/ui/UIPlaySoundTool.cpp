/*
 * Turns a click, a press or the component's creation into one sound effect, either directly or
 * through a scheduler timer.
 */
#include "game/ui/UIPlaySoundTool.h"

#include "game/core/sound/SoundManager.h"

namespace {
void PlayNow(int audioId) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundEffect(audioId, 1.0f);
}
}  // namespace

void UIPlaySoundTool::Describe(engine::Fields<UIPlaySoundTool>& fields) {
  fields.Optional("AudioId", &UIPlaySoundTool::AudioId);
  fields.Optional("trigger", &UIPlaySoundTool::trigger);
  fields.Optional("delay", &UIPlaySoundTool::delay);
  fields.Optional("IsAwakePlay", &UIPlaySoundTool::IsAwakePlay);
}

void UIPlaySoundTool::OnCreate() {
  if (IsAwakePlay) Play();
}

// Drops a sound that is still waiting.
void UIPlaySoundTool::OnDisable() { engine::Scheduler::Instance().CancelTimer(timer); }

void UIPlaySoundTool::OnClick(const engine::TouchEvent&) {
  if (trigger == Trigger::OnClick) Play();
}

// Both edges of a touch count: the finger going down and coming up.
void UIPlaySoundTool::OnPress(const engine::TouchEvent&, bool) {
  if (trigger == Trigger::OnPress) Play();
}

void UIPlaySoundTool::Play() {
  if (delay > 0.0f) {
    engine::Scheduler& scheduler = engine::Scheduler::Instance();
    // A new play replaces the waiting one: with a delay of 0.5, clicks at 0 and 0.3 seconds give
    // one sound, at 0.8.
    scheduler.CancelTimer(timer);
    // Copied so the timer does not reach back into the component.
    int audioId = AudioId;
    timer = scheduler.AddTimer(delay, [audioId] { PlayNow(audioId); });
    return;
  }
  PlayNow(AudioId);
}
