#pragma once
// Something that plays a clip: an effect on one of the 30 effect channels, or the music on the channel kept for it.
// The mixer is flat: loudness by distance is the game's business, so the spatial fields are kept only for the
// tables. Sources keep time on the real clock, so they play on at time scale 0, and they report playing for exactly
// as long as the clip would be heard, whether or not a device exists.

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
 public:
  static constexpr int kDefaultPriority = 128;  // 0 is the most important, 256 the least

  static void Describe(Fields<AudioSource>& fields) {
    fields.Optional("Clip", &AudioSource::mClip);
    fields.Optional("Volume", &AudioSource::mVolume);
    fields.Optional("Loop", &AudioSource::mLoop);
    fields.Optional("Pitch", &AudioSource::mPitch);
    fields.Optional("Priority", &AudioSource::mPriority);
    fields.Optional("SpatialBlend", &AudioSource::mSpatialBlend);
    fields.Optional("Spread", &AudioSource::mSpread);
    fields.Optional("MinDistance", &AudioSource::mMinDistance);
    fields.Optional("Music", &AudioSource::mMusic);
  }
  ~AudioSource() override;

  /// What it plays; a new clip stops the old one.
  const std::shared_ptr<AudioClip>& Clip() const { return mClip; }
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// 0..1; heard at once on a playing source.
  float Volume() const { return mVolume; }
  void SetVolume(float volume);
  /// Whether the clip goes round for ever.
  bool Loop() const { return mLoop; }
  /// Turned off while playing, the clip ends at the end of its current pass; turned on, it goes round again.
  void SetLoop(bool loop) { mLoop = loop; }
  /// The mixer plays at pitch 1 only; other values are kept but not heard.
  float Pitch() const { return mPitch; }
  void SetPitch(float pitch) { mPitch = pitch; }
  /// When all effect channels are busy, a source takes the channel of the least important one at its level or below.
  int Priority() const { return mPriority; }
  void SetPriority(int priority) { mPriority = priority; }
  /// 0 flat to 1 placed; kept for the tables, since the game scales volume by distance itself.
  float SpatialBlend() const { return mSpatialBlend; }
  void SetSpatialBlend(float blend) { mSpatialBlend = blend; }
  /// Degrees of stereo spread; kept, not heard.
  float Spread() const { return mSpread; }
  void SetSpread(float degrees) { mSpread = degrees; }
  /// Metres within which a placed sound is at full volume; kept, not heard.
  float MinDistance() const { return mMinDistance; }
  void SetMinDistance(float metres) { mMinDistance = metres; }
  /// The music source plays on the music channel; a second one starting there ends the first.
  bool Music() const { return mMusic; }
  void SetMusic(bool music) { mMusic = music; }

  /// Plays the clip from its start, ending whatever this source played before.
  void Play();
  /// Plays after a delay in real seconds; until then it is not playing.
  void PlayDelayed(float seconds);
  /// Ends the sound (and a pending delayed start).
  void Stop();
  /// Whether the clip is being heard now: false during a start delay and once a clip that doesn't loop has ended.
  bool IsPlaying() const { return mState == State::Playing; }
  /// Seconds into the clip.
  float PlaybackTime() const { return mPosition; }
  /// Plays from silence up to Volume over the given seconds (a playing source rises from where its fade stands).
  void FadeIn(float seconds);
  /// Falls to silence over the given seconds, then stops.
  void FadeOut(float seconds);
  /// The mixer channel in use, or -1.
  int Channel() const { return mChannel; }

  /// A source that is switched off or destroyed falls silent.
  void OnDisable() override;

  /// Moves every active source on by real seconds: delays, fades and ends. The audio system runs it each step.
  static void AdvanceAll(float seconds);
  /// Applies the listener's volume to every playing source.
  static void RefreshVolumes();

 private:
  enum class State { Idle, Delayed, Playing };

  void Advance(float seconds);
  void Begin();
  void Finish();
  void LetGoOfChannel();
  void ApplyVolume() const;
  float HeardVolume() const;
  void Activate();

  std::shared_ptr<AudioClip> mClip;
  float mVolume = 1.0f;
  bool mLoop = false;
  float mPitch = 1.0f;
  int mPriority = kDefaultPriority;
  float mSpatialBlend = 0.0f;
  float mSpread = 0.0f;
  float mMinDistance = 1.0f;  // metres
  bool mMusic = false;

  State mState = State::Idle;
  float mDelay = 0.0f;     // real seconds left before a delayed start
  float mPosition = 0.0f;  // real seconds into the clip
  bool mFresh = false;     // started during this step: the step's time passed before it began
  bool mChannelLoops = false;
  int mChannel = -1;
  float mFade = 1.0f;      // gain of the running fade, 0..1
  float mFadeRate = 0.0f;  // gain per second; negative falls
  bool mStopWhenSilent = false;
  bool mReportedNoClip = false;
};

}  // namespace engine
