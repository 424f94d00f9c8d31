#pragma once
// Music and sound effects by sound id (table SoundData). One music channel that fades out of one track and into the
// next, and 30 effect channels with a rule for which one a new effect takes. Sound plays on at time scale 0; the
// music's fades are stepped on game time, so they hold while a window has paused the game. Lives for the whole
// process, placed in the first scene.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "game/core/SingletonDontDestoryVireo.h"
#include "game/core/sound/SoundClipPools.h"

#include <array>
#include <memory>

namespace engine {
class AudioSource;
}

class SoundManager : public SingletonDontDestoryVireo<SoundManager> {
 public:
  static constexpr int m_SFXChannelsCount = 30;

  /// One channel: the source and the sound id last set on it (-1 before any).
  struct MyAudioSource {
    int m_audioID = -1;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::TimerHandle m_DelayedStart;  // a start that waits for the clip's delay
  };

  enum class FadeMode { None = 0, FadeIn = 1, FadeOut = 2 };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  /// Asks for a music track; it replaces the current one with a fade-out and fade-in (seconds).
  void PlayBGMusic(int nClipID, float fadeOutTime, float fadeInTime);
  /// Looks the track up and switches to it.
  void PlayBGMWithFade(int nSoundclipId, float fadeOutTime, float fadeInTime);
  /// Fades the music to silence over _fadeTime seconds of game time and stops it.
  void StopBGM(float _fadeTime);
  /// Plays an effect at volumeFactor (0..1); onPlaySound gets the channel as soon as it is chosen.
  void PlaySoundEffect(int nSoundID, float volumeFactor = 1.0f, SoundClipPools::OnPlaySoundDelegate onPlaySound = {});
  /// Plays a clip on a channel by the channel rule.
  void PlaySoundEffect(const std::shared_ptr<SoundClip>& clip, float volumeFactor,
                       const SoundClipPools::OnPlaySoundDelegate& onPlaySound);
  /// An effect heard from listenerPos: full at the same spot, silent from 9.5 m across the ground.
  void PlaySoundEffectAtPos2(int nSoundID, const engine::Vec3& playSoundPos, const engine::Vec3& listenerPos);
  /// Stops every channel playing that sound.
  void StopSoundEffect(int nSoundID);
  void StopAllSoundEffect();

  /// The music switch; switched on again it replays the last track asked for.
  static bool EnableBGM() { return m_EnableBGM; }
  static void SetEnableBGM(bool enable);
  /// The effects switch; effects already playing go on.
  static bool EnableSFX() { return m_EnableSFX; }
  static void SetEnableSFX(bool enable) { m_EnableSFX = enable; }
  /// Music volume, 0..1, heard at once.
  static float bgmVolume() { return m_bgmVolume; }
  static void SetBgmVolume(float volume);
  /// Effects volume, 0..1, for effects started later.
  static float sfxVolume() { return m_sfxVolume; }
  static void SetSfxVolume(float volume) { m_sfxVolume = volume; }

  // Read by tests and the other channels' owners.
  const MyAudioSource& Channel(int index) const { return m_SFXChannel[index]; }
  const MyAudioSource& MusicChannel() const { return m_BGAudioSource; }
  FadeMode CurFadeMode() const { return m_fadeMode; }
  int LastMusicID() const { return m_lastMusicID; }
  SoundClipPools& ClipPools() { return *m_SoundClipPools; }

 private:
  void OnPlaySoundEffect(const std::shared_ptr<SoundClip>& clip, const SoundClipPools::SoundClipParam& param);
  void OnPlayBGMWithFade(const std::shared_ptr<SoundClip>& clip, const SoundClipPools::SoundClipParam& param);
  void SetUpChannel(MyAudioSource& channel, const SoundClip& clip, float volume);
  void SwapMusicTo(const SoundClip& clip);
  void UpdateBGMusic(float dt);
  void SetMusicVolume(float volume);
  bool MusicPlaying() const;
  void EndPendingSwap();
  bool CancelStopFade();
  engine::Routine StopBGMRoutine(float fadeTime, int serial);

  static inline bool m_EnableBGM = true;
  static inline bool m_EnableSFX = true;
  static inline float m_sfxVolume = 1.0f;
  static inline float m_bgmVolume = 1.0f;

  std::shared_ptr<SoundClipPools> m_SoundClipPools;
  MyAudioSource m_BGAudioSource;
  std::array<MyAudioSource, m_SFXChannelsCount> m_SFXChannel;
  float m_CurBGVolume = 1.0f;                  // the playing track's own volume
  std::shared_ptr<SoundClip> m_NextSoundClip;  // the track a running fade-out leads to
  int m_lastMusicID = -1;
  FadeMode m_fadeMode = FadeMode::None;
  float m_fadeOutTime = 0.0f, m_fadeOutTimer = 0.0f;  // seconds
  float m_fadeInTime = 0.0f, m_fadeInTimer = 0.0f;    // seconds
  int m_stopFadeSerial = 0;                           // bumped to end a running stop fade
  bool m_stopFading = false;
};
