/*
 * Joins audio to the engine's step: once the frame's game code has run, it measures the real time
 * since the last step, moves the sources on by it and lets the mixer collect.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kLongestStep = 0.25;  // seconds; a longer gap (a stall, a debugger) is not played through at once
}

AudioSystem::AudioSystem(Engine& engine) : mEngine(engine) {
  AudioMixer::Open();
  mEngine.AddSystem(*this);
}

AudioSystem::~AudioSystem() { mEngine.RemoveSystem(*this); }

void AudioSystem::OnAfterFrame() {
  double now = Time::RealTimeSinceStartup();
  if (mLastReal < 0.0) mLastReal = now - Time::kStep;
  // A 3 s stall moves sounds on by 0.25 s only; the rest is dropped, since mLastReal still jumps
  // to now.
  double elapsed = std::clamp(now - mLastReal, 0.0, kLongestStep);
  mLastReal = now;
  AudioSource::AdvanceAll(static_cast<float>(elapsed));
  AudioMixer::Collect();
}

void RegisterAudioComponents() {
  AudioClip::RegisterLoaders();
  ComponentType::Register<AudioSource>("AudioSource");
}

}  // namespace engine
