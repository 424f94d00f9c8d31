#pragma once
// A sound manager on the silent audio driver, with a small sound table of its own: three looping music tracks and
// a few effects, all short tones written into the test's content folder.

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"
#include "game/core/GameSettingData.h"
#include "game/core/sound/SoundManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToneWav.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

class SoundTestFixture : public testing_support::EngineFixture {
 protected:
  static constexpr int kTitleMusic = 1;
  static constexpr int kMapMusic = 2;
  static constexpr int kThirdMusic = 3;
  static constexpr int kTap = 10;            // a quarter-second effect
  static constexpr int kKnock = 11;          // another one
  static constexpr int kDelayed = 12;        // starts 0.3 s after it is asked for
  static constexpr int kQueued = 13;         // not under its folder: it comes through the asset queue
  static constexpr int kMissing = 99;        // no row
  static constexpr int kFirstTapCopy = 100;  // rows 100.. all name the tap, each its own cache entry
  static constexpr int kFirstHum = 200;      // rows 200.. a looping effect

  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineFixture::SetUp();
    engine::RegisterAudioComponents();
    mAudio = std::make_unique<engine::AudioSystem>(*mEngine);
    WriteContent("Sounds/tune.wav", ToneWav(2.0f));
    WriteContent("Sounds/tap.wav", ToneWav(0.25f));
    WriteContent("chime.wav", ToneWav(0.25f));
    std::string table =
        "*,Id,Name,FullPathName,Volume,IsLoop,Delay,CurMaxPlayingCount\n"
        "*,1,tune,Sounds,0.8,1,,\n"
        "*,2,tune,Sounds,1,1,,\n"
        "*,3,tune,Sounds,1,1,,\n"
        "*,10,tap,Sounds,1,0,,1\n"
        "*,11,tap,Sounds,0.5,0,,1\n"
        "*,12,tap,Sounds,1,0,0.3,1\n"
        "*,13,chime,Elsewhere,1,0,,1\n";
    for (int i = 0; i < 40; ++i) table += "*," + std::to_string(kFirstTapCopy + i) + ",tap,Sounds,1,0,,1\n";
    for (int i = 0; i < 30; ++i) table += "*," + std::to_string(kFirstHum + i) + ",tune,Sounds,1,1,,1\n";
    WriteContent("Data/SoundData.csv", table);
    GameSettingData::IsSFXEnable = true;
    mSound = World().CreateObject("SoundManager")->AddComponent<SoundManager>();
    Steps(1);  // its first frame applies the settings
  }

  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    mAudio.reset();
    EngineFixture::TearDown();
  }

  engine::AudioSource& Music() const { return *mSound->MusicChannel().m_AudioSource; }
  int MusicId() const { return Music().IsPlaying() ? mSound->MusicChannel().m_audioID : -1; }
  engine::AudioSource& Effect(int channel) const { return *mSound->Channel(channel).m_AudioSource; }
  int EffectId(int channel) const { return mSound->Channel(channel).m_audioID; }

  static std::string ToneWav(float seconds) { return testing_support::ToneWav(seconds, 22050, 330.0); }

  std::unique_ptr<engine::AudioSystem> mAudio;
  SoundManager* mSound = nullptr;
};
