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
  std::erase_if(mPlayers, [&](const Ref<ClipPlayer>& ref) { return ref.Get() == &player; });
}

void AnimationSystem::OnAnimate() {
  // Copies: an event or root-motion handler may enable, disable or destroy animators.
  auto animators = mAnimators;
  for (auto& animator : animators)
    if (animator && animator->IsActiveAndEnabled()) animator->Advance();
  auto players = mPlayers;
  for (auto& player : players)
    if (player && player->IsActiveAndEnabled()) player->Advance();
  std::erase_if(mAnimators, [](const Ref<Animator>& ref) { return !ref; });
  std::erase_if(mPlayers, [](const Ref<ClipPlayer>& ref) { return !ref; });
}

void RegisterAnimationComponents() {
  ComponentType::Register<Animator>("Animator");
  ComponentType::Register<ClipPlayer>("ClipPlayer");
  RegisterAnimatorLoader();
}

}  // namespace engine
