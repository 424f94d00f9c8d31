#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Who plays on each channel; a channel whose owner is gone or ended is free.
std::array<Ref<AudioSource>, AudioMixer::kChannels> gOwners;
// Sources that are waiting to start or playing, for the step's advance.
std::vector<Ref<AudioSource>> gActive;

bool Free(int channel) {
  AudioSource* owner = gOwners[channel].Get();
  return !owner || owner->Channel() != channel;
}

// An idle channel first, then one whose tail still sounds, then the least important sound at this priority or below.
int ChooseEffectChannel(int priority) {
  for (int channel = 0; channel < AudioMixer::kEffectChannels; ++channel)
    if (Free(channel) && !AudioMixer::Sounding(channel)) return channel;
  for (int channel = 0; channel < AudioMixer::kEffectChannels; ++channel)
    if (Free(channel)) return channel;
  int chosen = -1;
  int chosenPriority = priority - 1;
  for (int channel = 0; channel < AudioMixer::kEffectChannels; ++channel) {
    int other = gOwners[channel]->Priority();
    if (other > chosenPriority) {
      chosen = channel;
      chosenPriority = other;
    }
  }
  return chosen;
}

}  // namespace

AudioSource::~AudioSource() {
  if (mChannel >= 0 && gOwners[mChannel] == this) AudioMixer::Release(mChannel);
  LetGoOfChannel();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == mClip) return;
  Stop();
  mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::Play() {
  Stop();
  mFade = 1.0f;
  mFadeRate = 0.0f;
  mStopWhenSilent = false;
  Begin();
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0.0f) {
    Play();
    return;
  }
  Stop();
  if (!mClip) {
    Begin();  // reports the missing clip
    return;
  }
  mFade = 1.0f;
  mFadeRate = 0.0f;
  mStopWhenSilent = false;
  mState = State::Delayed;
  mDelay = seconds;
  mFresh = true;
  Activate();
}

void AudioSource::Stop() {
  if (mChannel >= 0) AudioMixer::Release(mChannel);
  LetGoOfChannel();
  mState = State::Idle;
  mPosition = 0.0f;
}

void AudioSource::FadeIn(float seconds) {
  bool fromSilence = mState != State::Playing;
  mStopWhenSilent = false;
  mFadeRate = seconds > 0.0f ? 1.0f / seconds : 0.0f;
  if (fromSilence) mFade = seconds > 0.0f ? 0.0f : 1.0f;
  if (mState == State::Idle) Begin();  // starts at the fade's silence, never at full volume for an instant
  ApplyVolume();
}

void AudioSource::FadeOut(float seconds) {
  if (mState != State::Playing || seconds <= 0.0f) {
    Stop();
    return;
  }
  mStopWhenSilent = true;
  mFadeRate = -1.0f / seconds;
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin() {
  mState = State::Idle;
  mPosition = 0.0f;
  if (!mClip) {
    if (!mReportedNoClip) Log::Error(Str("sound on ", GetObject().Name(), " has no clip to play"));
    mReportedNoClip = true;
    return;
  }
  int channel = mMusic ? AudioMixer::kMusicChannel : ChooseEffectChannel(mPriority);
  if (channel < 0) return;  // every channel carries something more important: this sound is dropped
  if (AudioSource* previous = gOwners[channel].Get(); previous && previous != this && previous->mChannel == channel)
    previous->Stop();
  gOwners[channel] = this;
  mChannel = channel;
  mChannelLoops = mLoop;
  mState = State::Playing;
  mFresh = true;
  AudioMixer::Start(channel, mClip->Samples(), mLoop, HeardVolume());
  Activate();
}

void AudioSource::Finish() {
  LetGoOfChannel();
  mState = State::Idle;
  mPosition = 0.0f;
}

void AudioSource::LetGoOfChannel() {
  if (mChannel >= 0 && gOwners[mChannel] == this) gOwners[mChannel].Reset();
  mChannel = -1;
}

float AudioSource::HeardVolume() const { return mVolume * mFade * AudioListener::Volume(); }

void AudioSource::ApplyVolume() const {
  if (mState == State::Playing) AudioMixer::SetVolume(mChannel, HeardVolume());
}

void AudioSource::Activate() {
  if (std::find(gActive.begin(), gActive.end(), this) == gActive.end()) gActive.emplace_back(this);
}

void AudioSource::Advance(float seconds) {
  // Time up to the moment of Play belongs to no one: a sound started in a step has been heard for none of it.
  if (mFresh) {
    mFresh = false;
    return;
  }
  if (mState == State::Delayed) {
    mDelay -= seconds;
    if (mDelay > 0.0f) return;
    float late = -mDelay;
    Begin();
    mFresh = false;
    seconds = late;
  }
  if (mState != State::Playing) return;

  if (mFadeRate != 0.0f) {
    mFade = std::clamp(mFade + mFadeRate * seconds, 0.0f, 1.0f);
    if (mFade == 0.0f && mStopWhenSilent) {
      Stop();
      return;
    }
    if (mFade == 1.0f || mFade == 0.0f) mFadeRate = 0.0f;
    ApplyVolume();
  }

  mPosition += seconds;
  float length = mClip->Length();
  if (mPosition < length) return;
  if (!mLoop) {
    // The device ends a clip that doesn't loop by itself; one that was looping is let go at the turn.
    if (mChannelLoops) AudioMixer::Release(mChannel);
    Finish();
    return;
  }
  mPosition = std::fmod(mPosition, length);
  if (!mChannelLoops) {
    // Looping was turned on during the last pass: the device ended it, so it starts again.
    mChannelLoops = true;
    AudioMixer::Start(mChannel, mClip->Samples(), true, HeardVolume());
  }
}

void AudioSource::AdvanceAll(float seconds) {
  auto active = gActive;  // a source may start or stop others as it advances
  for (Ref<AudioSource>& source : active)
    if (source) source->Advance(seconds);
  std::erase_if(gActive, [](const Ref<AudioSource>& source) { return !source || source->mState == State::Idle; });
}

void AudioSource::RefreshVolumes() {
  for (Ref<AudioSource>& source : gActive)
    if (source) source->ApplyVolume();
}

}  // namespace engine
