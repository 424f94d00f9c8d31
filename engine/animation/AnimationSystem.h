#pragma once
// Step 5 of the frame: every enabled animator and clip player poses its bones, in the order they were enabled.

#include "engine/core/Engine.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {

class Animator;
class ClipPlayer;

class AnimationSystem : public System {
 public:
  static AnimationSystem& Instance();
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);
  void OnAnimate() override;

 private:
  std::vector<Ref<Animator>> mAnimators;
  std::vector<Ref<ClipPlayer>> mPlayers;
  bool mPlaying = false;  // the clip players are being advanced: a removal leaves a hole, closed at the end
};

/// Registers the animation components and teaches the store to read animator files.
void RegisterAnimationComponents();

}  // namespace engine
