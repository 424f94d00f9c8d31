#pragma once
// The audio share of each step: opens the device, then moves start delays, fades and clip ends on by real time
// (so sound goes on at time scale 0) and lets the device give back finished samples.

#include "engine/core/Engine.h"

namespace engine {

class AudioSystem : public System {
 public:
  /// Joins the engine's step; opens the device (or the silent one).
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void OnAfterFrame() override;

 private:
  Engine& mEngine;
  double mLastReal = -1.0;  // real seconds at the last step
};

/// Registers the audio components and lets the resource store read sound files.
void RegisterAudioComponents();

}  // namespace engine
