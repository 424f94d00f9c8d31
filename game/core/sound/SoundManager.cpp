/*
 * Drives one music source and a fixed set of effect sources, all created on this object. A request
 * goes to the clip pool, which answers at once from its cache or later after loading, so the
 * switching and channel logic sits in the callbacks. Music moves through m_fadeMode, stepped in
 * the physics step: fade-out, swap, fade-in. Stopping is a separate routine that ends early when
 * m_stopFadeSerial changes; both write the music volume, so starting one first ends the other. The
 * switches and volumes are static and can be set while no instance exists.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/core/GameSettingData.h"
#include "game/core/util/FrameWait.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAudibleDistance = 10.0f;   // metres at which a placed effect's factor reaches 0
constexpr float kLeastHeardFactor = 0.05f;  // quieter than this is not worth a channel (beyond 9.5 m)
constexpr float kReplayFadeOut = 0.1f;      // seconds, when music is switched back on
constexpr float kNoFade = 0.001f;           // seconds: fades shorter than this never step

}  // namespace

void SoundManager::OnCreate() {
  SingletonDontDestoryVireo<SoundManager>::OnCreate();
  if (!IsInit()) return;  // a copy from a later scene goes away and makes nothing
  engine::Object& object = GetObject();
  for (MyAudioSource& channel : m_SFXChannel) channel.m_AudioSource = object.AddComponent<engine::AudioSource>();
  engine::AudioSource* music = object.AddComponent<engine::AudioSource>();
  music->SetMusic(true);
  m_BGAudioSource.m_AudioSource = music;
  // The pool hands out weak pointers to itself, so it has to be created as a shared_ptr.
  m_SoundClipPools = std::make_shared<SoundClipPools>(engine::Ref<engine::Component>(this));
}

void SoundManager::OnFirstFrame() {
  if (!IsInit()) return;
  // Only "off" needs applying, since both switches start as true.
  if (!GameSettingData::IsBGMEnable) SetEnableBGM(false);
  if (!GameSettingData::IsSFXEnable) SetEnableSFX(false);
  SetBgmVolume(GameSettingData::BGMVolume);
  SetSfxVolume(GameSettingData::SFXVolume);
}

void SoundManager::OnPhysicsStep() {
  // No physics step runs at time scale 0, so the music's fades hold while the game is paused.
  UpdateBGMusic(engine::Time::DeltaTime());
}

// ---- music ----

void SoundManager::PlayBGMusic(int nClipID, float fadeOutTime, float fadeInTime) {
  if (engine::AudioListener::Volume() == 0.0f) return;
  if (nClipID < 0) {
    engine::Log::Error("PlayBGM id < 0");
    return;
  }
  m_lastMusicID = nClipID;  // also while music is off, so switching it on plays this
  if (m_EnableBGM) PlayBGMWithFade(nClipID, fadeOutTime, fadeInTime);
}

void SoundManager::PlayBGMWithFade(int nSoundclipId, float fadeOutTime, float fadeInTime) {
  if (!m_SoundClipPools) return;
  // The clip may arrive on a later frame; the Ref lets the callback notice that the manager has
  // gone.
  engine::Ref<SoundManager> self(this);
  m_SoundClipPools->GetSoundClip(
      nSoundclipId,
      [self](const std::shared_ptr<SoundClip>& clip, const SoundClipPools::SoundClipParam& param) {
        if (self) self->OnPlayBGMWithFade(clip, param);
      },
      SoundClipPools::SoundClipParam(nSoundclipId, fadeOutTime, fadeInTime, nullptr));
}

void SoundManager::OnPlayBGMWithFade(const std::shared_ptr<SoundClip>& clip,
                                     const SoundClipPools::SoundClipParam& param) {
  if (!clip) return;  // a failed lookup leaves the music as it is
  m_lastMusicID = param.m_clip_id;
  // Must come before the switch, or the stop routine would go on lowering the volume and then stop
  // the new track. The result tells whether the level has to be restored below.
  bool wasStopping = CancelStopFade();
  if (MusicPlaying()) {
    // The running fade-out already leads to this track, so asking again must not restart its
    // timer.
    bool pending =
        m_fadeMode == FadeMode::FadeOut && m_NextSoundClip && m_NextSoundClip->m_audio_id == clip->m_audio_id;
    if (pending) return;
    if (m_BGAudioSource.m_audioID == clip->m_audio_id) {
      if (m_fadeMode == FadeMode::FadeOut) {
        // Asked for again while it fades out toward another track: this request is the later one, so it stays.
        EndPendingSwap();
        SetMusicVolume(m_CurBGVolume * m_bgmVolume);
      } else if (wasStopping) {
        // Asked for again while it was being stopped: it stays, at its own level.
        SetMusicVolume(m_CurBGVolume * m_bgmVolume);
      }
      return;
    }
    // Fade-out 1 s and fade-in 2 s: the old track falls for 1 s, the swap happens, and the new one
    // rises for 2 s. A request for a third track during the fall replaces the waiting clip and
    // starts the timer again.
    m_fadeOutTime = param.m_FadeOutTime;
    m_fadeInTime = param.m_FadeInTime;
    m_fadeOutTimer = m_fadeInTimer = 0.0f;
    if (m_fadeOutTime > 0.0f) {
      m_NextSoundClip = clip;
      m_fadeMode = FadeMode::FadeOut;  // the swap happens when the fade-out ends
      return;
    }
  } else {
    // Nothing is playing, so there is nothing to fade out and the swap follows directly.
    m_fadeInTime = param.m_FadeInTime;
    m_fadeInTimer = 0.0f;
  }
  SwapMusicTo(*clip);
  engine::AudioSource* music = m_BGAudioSource.m_AudioSource.Get();
  if (m_fadeInTime <= 0.0f) {
    music->Play();
    m_fadeMode = FadeMode::None;
  } else {
    // SwapMusicTo has set the full level; it goes to 0 before Play so that the track does not
    // start loud.
    music->SetVolume(0.0f);
    music->Play();
    m_fadeMode = FadeMode::FadeIn;
  }
}

// Leaves the source stopped with the new clip at full level; the caller sets any fade level and
// calls Play.
void SoundManager::SwapMusicTo(const SoundClip& clip) {
  // Read first, because SetUpChannel overwrites the channel's id.
  int previous = m_BGAudioSource.m_audioID;
  SetUpChannel(m_BGAudioSource, clip, clip.m_volume * m_bgmVolume);
  m_SoundClipPools->ForceRemoveClipByID(previous);  // a track leaves the cache once the next replaces it
  m_CurBGVolume = clip.m_volume;
}

void SoundManager::UpdateBGMusic(float dt) {
  switch (m_fadeMode) {
    case FadeMode::FadeIn:
      if (std::fabs(m_fadeInTime) < kNoFade) return;
      m_fadeInTimer += dt;
      // After 0.5 s of a 2 s fade, a track of volume 0.8 at music volume 0.5 stands at 0.25 * 0.8
      // * 0.5 = 0.1.
      SetMusicVolume(m_fadeInTimer / m_fadeInTime * m_CurBGVolume * m_bgmVolume);
      // The last step can pass the end (timer 1.01 of 1 s), so the exact level is written once
      // more.
      if (m_fadeInTimer >= m_fadeInTime) {
        m_fadeMode = FadeMode::None;
        m_fadeInTimer = 0.0f;
        SetMusicVolume(m_CurBGVolume * m_bgmVolume);
      }
      return;
    case FadeMode::FadeOut:
      if (std::fabs(m_fadeOutTime) < kNoFade) return;
      m_fadeOutTimer += dt;
      SetMusicVolume(m_CurBGVolume * (1.0f - m_fadeOutTimer / m_fadeOutTime) * m_bgmVolume);
      if (m_fadeOutTimer >= m_fadeOutTime && m_NextSoundClip) {
        SwapMusicTo(*m_NextSoundClip);
        if (m_fadeInTime > 0.0f) {
          m_fadeMode = FadeMode::FadeIn;
          m_fadeOutTimer = 0.0f;
          // The swap left the new track at full level; the fade-in has to begin from silence.
          SetMusicVolume(0.0f);
        } else {
          m_fadeMode = FadeMode::None;
        }
        m_BGAudioSource.m_AudioSource->Play();
      }
      return;
    case FadeMode::None:
      return;
  }
}

void SoundManager::StopBGM(float _fadeTime) {
  if (!m_EnableBGM || !GetObject().ActiveInHierarchy()) return;
  EndPendingSwap();  // a track waiting behind a fade-out must not start once the music is meant to be off
  CancelStopFade();
  m_stopFading = true;
  // The serial is passed after CancelStopFade has raised it, so an older routine sees a different
  // number and ends while this one runs.
  StartRoutine(StopBGMRoutine(_fadeTime, m_stopFadeSerial));
}

// Lowers the volume step by step until the time is used up, then stops the source. It runs only
// while its serial is the current one; when that changes it leaves m_stopFading alone, since the
// flag may already belong to a newer stop.
engine::Routine SoundManager::StopBGMRoutine(float fadeTime, int serial) {
  if (!MusicPlaying()) {
    m_stopFading = false;
    co_return;
  }
  float remaining = fadeTime;
  while (serial == m_stopFadeSerial) {
    // Checked before the division below, so a fade time of 0 stops the music at once and never
    // divides by zero.
    if (remaining <= 0.0f) {
      m_BGAudioSource.m_AudioSource->Stop();
      m_stopFading = false;
      co_return;
    }
    SetMusicVolume(remaining / fadeTime * m_CurBGVolume * m_bgmVolume);
    remaining -= engine::Time::DeltaTime();  // game time: the fade holds while the game is paused
    co_await FrameWait::NextStep();
  }
}

// Ends a running stop fade by making its serial stale. Returns whether there was one, because the
// volume is then still at the lowered level and a caller that keeps the track must restore it.
bool SoundManager::CancelStopFade() {
  if (!m_stopFading) return false;
  ++m_stopFadeSerial;
  m_stopFading = false;
  return true;
}

// Ends a running fade-in as well as a fade-out. The volume stays where the fade left it, so a
// caller that lets the track play on sets the level itself.
void SoundManager::EndPendingSwap() {
  m_fadeMode = FadeMode::None;
  m_NextSoundClip.reset();
  m_fadeOutTimer = m_fadeInTimer = 0.0f;
}

// Switching off stops the track and ends both kinds of fade, so neither can act on the channel
// later. Setting the value it already has changes nothing.
void SoundManager::SetEnableBGM(bool enable) {
  SoundManager* self = Instance();
  if (self && m_EnableBGM && !enable) {
    if (self->MusicPlaying()) self->m_BGAudioSource.m_AudioSource->Stop();
    self->EndPendingSwap();
    self->CancelStopFade();
  }
  bool replay = self && !m_EnableBGM && enable;
  m_EnableBGM = enable;
  // If no track was ever asked for, the id is -1 and the pool returns without calling back.
  if (replay) self->PlayBGMWithFade(self->m_lastMusicID, kReplayFadeOut, 0.0f);
}

void SoundManager::SetBgmVolume(float volume) {
  m_bgmVolume = volume;
  // A track of its own volume 0.8 at music volume 0.5 plays at 0.4. A running fade uses the new
  // value from its next step.
  if (SoundManager* self = Instance()) self->SetMusicVolume(self->m_CurBGVolume * volume);
}

void SoundManager::SetMusicVolume(float volume) {
  if (engine::AudioSource* music = m_BGAudioSource.m_AudioSource.Get()) music->SetVolume(volume);
}

bool SoundManager::MusicPlaying() const {
  engine::AudioSource* music = m_BGAudioSource.m_AudioSource.Get();
  return music && music->IsPlaying();
}

// ---- effects ----

void SoundManager::PlaySoundEffect(int nSoundID, float volumeFactor, SoundClipPools::OnPlaySoundDelegate onPlaySound) {
  if (engine::AudioListener::Volume() == 0.0f || !m_EnableSFX || !m_SoundClipPools) return;
  engine::Ref<SoundManager> self(this);
  m_SoundClipPools->GetSoundClip(
      nSoundID,
      [self](const std::shared_ptr<SoundClip>& clip, const SoundClipPools::SoundClipParam& param) {
        if (self) self->OnPlaySoundEffect(clip, param);
      },
      SoundClipPools::SoundClipParam(volumeFactor, std::move(onPlaySound)));
}

void SoundManager::OnPlaySoundEffect(const std::shared_ptr<SoundClip>& clip,
                                     const SoundClipPools::SoundClipParam& param) {
  if (!clip) {
    engine::Log::Error("soundClip is null");
    return;
  }
  PlaySoundEffect(clip, param.m_Volume, param.onPlaySound);
}

// Chooses a channel in one pass and changes nothing until the pass is over. Preference goes to an
// idle channel that last held this sound, then to the first idle one, then to the playing one with
// the highest priority number.
void SoundManager::PlaySoundEffect(const std::shared_ptr<SoundClip>& clip, float volumeFactor,
                                   const SoundClipPools::OnPlaySoundDelegate& onPlaySound) {
  // The switch is tested again because effects may have been turned off while the clip was
  // loading.
  if (!m_EnableSFX || !clip || clip->m_path.empty()) return;
  if (!clip->AudioClip()) {
    engine::Log::Info("PlaySoundEffect soundClip.Audioclip is null");
    return;
  }
  int firstIdle = -1, sameIdle = -1, playingCount = 0, lowest = 0;
  int lowestPriority = m_SFXChannel[0].m_AudioSource->Priority();
  for (int i = 0; i < m_SFXChannelsCount; ++i) {
    const MyAudioSource& channel = m_SFXChannel[i];
    engine::AudioSource* source = channel.m_AudioSource.Get();
    bool playing = source->IsPlaying();
    if (!playing && firstIdle < 0) firstIdle = i;
    if (!source->Clip()) continue;  // never used: good only as an idle channel
    if (channel.m_audioID == clip->m_audio_id) {
      if (!playing && sameIdle < 0) sameIdle = i;
      // With a limit of 2, the second playing copy found brings the count to 2 and the request is
      // dropped.
      if (playing && ++playingCount >= clip->m_curMaxPlayingCount) return;  // enough copies already sound
    }
    // A strict comparison keeps the lowest index on a tie: when all channels play at equal
    // priority, channel 0 is taken over.
    if (source->Priority() > lowestPriority) {
      lowest = i;
      lowestPriority = source->Priority();
    }
  }
  MyAudioSource& channel = m_SFXChannel[sameIdle >= 0 ? sameIdle : firstIdle >= 0 ? firstIdle : lowest];
  // Clip volume 0.8, factor 0.5 and effects volume 0.5 give 0.2.
  SetUpChannel(channel, *clip, clip->m_volume * volumeFactor * m_sfxVolume);
  engine::AudioSource* source = channel.m_AudioSource.Get();
  if (clip->m_delay > 0.0f) {
    engine::Ref<engine::AudioSource> delayed(source);
    // The handle is kept on the channel so that stopping the sound or reusing the channel can
    // cancel the waiting start.
    channel.m_DelayedStart = engine::Scheduler::Instance().AddTimer(clip->m_delay, [delayed] {
      if (delayed) delayed->Play();
    });
  } else {
    source->Play();
  }
  // Runs even when the start is delayed, so the source may not be playing yet.
  if (onPlaySound) onPlaySound(*source);
}

// Prepares a channel for music and effects alike and leaves it stopped; the caller starts it. The
// volume is the final level, with all factors already multiplied in.
void SoundManager::SetUpChannel(MyAudioSource& channel, const SoundClip& clip, float volume) {
  engine::AudioSource* source = channel.m_AudioSource.Get();
  // A start still waiting on the channel's last delay would otherwise restart this sound.
  engine::Scheduler::Instance().CancelTimer(channel.m_DelayedStart);
  source->Stop();
  source->SetClip(clip.AudioClip());
  source->SetVolume(volume);
  source->SetSpread(clip.m_spread);
  source->SetPriority(clip.m_priority);
  source->SetSpatialBlend(clip.m_panLevel);
  source->SetMinDistance(clip.m_minDistance);
  source->SetLoop(clip.m_isLoop);
  channel.m_audioID = clip.m_audio_id;
  // Callbacks of earlier effects receive the source itself and may have changed its pitch.
  source->SetPitch(1.0f);
}

void SoundManager::PlaySoundEffectAtPos2(int nSoundID, const engine::Vec3& playSoundPos,
                                         const engine::Vec3& listenerPos) {
  if (nSoundID < 0) return;
  // Height is ignored. An offset of 3 m in x and 4 m in z is 5 m, so the factor is 1 - 5 / 10 =
  // 0.5; at 9.6 m it is 0.04 and no clip is looked up.
  engine::Vec2 across(playSoundPos.x - listenerPos.x, playSoundPos.z - listenerPos.z);
  float factor = std::min(1.0f, 1.0f - glm::length(across) / kAudibleDistance);
  if (factor < kLeastHeardFactor) return;
  PlaySoundEffect(nSoundID, factor, nullptr);
}

void SoundManager::StopSoundEffect(int nSoundID) {
  for (MyAudioSource& channel : m_SFXChannel) {
    if (channel.m_audioID != nSoundID) continue;
    // Stop alone would not hold back a start still waiting on its delay.
    engine::Scheduler::Instance().CancelTimer(channel.m_DelayedStart);
    channel.m_AudioSource->Stop();
  }
}

// Leaves the music channel alone.
void SoundManager::StopAllSoundEffect() {
  for (MyAudioSource& channel : m_SFXChannel) {
    engine::Scheduler::Instance().CancelTimer(channel.m_DelayedStart);
    channel.m_AudioSource->Stop();
  }
}
