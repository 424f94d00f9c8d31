#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace engine {

AnimationSystem& AnimationSystem::Instance() {
  static AnimationSystem system;
  return system;
}

void AnimationSystem::Add(Animator& animator) { mAnimators.emplace_back(&animator); }
void AnimationSystem::Remove(Animator& animator) {
  std::erase_if(mAnimators, [&](const Ref<Animator>& ref) { return ref.Get() == &animator; });
}
void AnimationSystem::Add(ClipPlayer& player) { mPlayers.emplace_back(&player); }
void AnimationSystem::Remove(ClipPlayer& player) {
  if (!mPlaying) {
    std::erase_if(mPlayers, [&](const Ref<ClipPlayer>& ref) { return ref.Get() == &player; });
    return;
  }
  for (Ref<ClipPlayer>& ref : mPlayers)
    if (ref.Get() == &player) ref = nullptr;
}

void AnimationSystem::OnAnimate() {
  // A copy: an event or root-motion handler may enable, disable or destroy animators.
  auto animators = mAnimators;
  for (auto& animator : animators)
    if (animator && animator->IsActiveAndEnabled()) animator->Advance();
  // Clip players call nothing back, so they are gone over in place; one added meanwhile would wait for the next
  // step and one removed leaves a hole, as their copy would.
  mPlaying = true;
  for (size_t i = 0, count = mPlayers.size(); i < count; ++i)
    if (ClipPlayer* player = mPlayers[i].Get(); player && player->IsActiveAndEnabled()) player->Advance();
  mPlaying = false;
  std::erase_if(mAnimators, [](const Ref<Animator>& ref) { return !ref; });
  std::erase_if(mPlayers, [](const Ref<ClipPlayer>& ref) { return !ref; });
}

void RegisterAnimationComponents() {
  ComponentType::Register<Animator>("Animator");
  ComponentType::Register<ClipPlayer>("ClipPlayer");
  RegisterAnimatorLoader();
}

}  // namespace engine
