/*
 * Checks sound playback by the engine's clock and the mixer's own figures, since nothing is heard.
 * The fixture selects a dummy output driver, writes a quarter-second beep and counts logged
 * errors; tests start sources, run steps and ask whether they still play, on which channel and how
 * loud. At 60 steps a second the beep lasts 15 steps, and most step counts are chosen to fall
 * clearly before or after such an end. Further tests load the shipped sounds and repeat the timing
 * with no output at all.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ToneWav.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kRate = 44100;
constexpr float kBeepSeconds = 0.25f;  // 15 steps
// Global because the log listener is a plain function with nowhere else to keep a count.
int gErrorLines = 0;

void CountErrors(LogLevel level, std::string_view) {
  if (level == LogLevel::Error) ++gErrorLines;
}

std::string ToneWav(float seconds) { return testing_support::ToneWav(seconds, kRate); }

class AudioTest : public testing_support::EngineFixture {
 protected:
  // The driver has to be chosen before the audio system is created. The listener goes in last,
  // with the count set to 0, so errors from the setup itself are not counted.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests are heard by no one
    EngineFixture::SetUp();
    RegisterAudioComponents();
    mAudio = std::make_unique<AudioSystem>(*mEngine);
    WriteContent("Sounds/beep.wav", ToneWav(kBeepSeconds));
    gErrorLines = 0;
    Log::SetListener(CountErrors);
  }
  // Listener volume and time scale are static and would carry over into the next test, so both go
  // back to 1. The audio system was built on the engine and is destroyed before the base fixture
  // takes that down.
  void TearDown() override {
    Log::SetListener(nullptr);
    AudioListener::SetVolume(1.0f);
    Time::SetTimeScale(1.0f);
    mAudio.reset();
    EngineFixture::TearDown();
  }
  // A name that is not found yields an empty clip, which is passed on as it is; the test for
  // missing sounds relies on that.
  AudioSource* Source(const std::string& clip = "Sounds/beep") {
    auto* source = World().CreateObject("Sound")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Find(clip));
    return source;
  }
  std::unique_ptr<AudioSystem> mAudio;
};

TEST_F(AudioTest, ClipLoadsAndPlaysToItsEndOnTheSilentDriver) {
  auto clip = AudioClip::Find("Sounds/beep");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->Ready());
  EXPECT_NEAR(clip->Length(), kBeepSeconds, 0.001f);
  EXPECT_TRUE(AudioMixer::HasOutput()) << "the dummy driver is a mixer like any other";

  AudioSource* source = Source();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_GE(source->Channel(), 0);
  EXPECT_LT(source->Channel(), AudioMixer::kEffectChannels);

  // Dropped from the cache and by its loader, the clip plays on.
  std::weak_ptr<AudioClip> weak = clip;
  clip.reset();
  Resources::ClearCache();
  // 10 steps lie inside the 15 of the beep, and the next 10 go past its end. The channel is given
  // back then, which -1 shows.
  Steps(10);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(weak.expired());
  Steps(10);
  EXPECT_FALSE(source->IsPlaying()) << "a clip that doesn't loop ends by time";
  EXPECT_EQ(source->Channel(), -1);
  EXPECT_EQ(gErrorLines, 0);
}

// The delay is 30 steps: after 25 the sound still waits, after 35 it is 5 steps into the beep, and
// after 50 it is over.
TEST_F(AudioTest, StartDelayIsNotPlayingUntilItRunsOut) {
  AudioSource* source = Source();
  source->PlayDelayed(0.5f);
  Steps(25);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Channel(), -1) << "a waiting sound holds no channel";
  Steps(10);
  EXPECT_TRUE(source->IsPlaying());
  Steps(15);
  EXPECT_FALSE(source->IsPlaying());

  source->PlayDelayed(0.5f);
  source->Stop();
  // A start that had not been cancelled would play from step 30 to step 45, so step 40 would catch
  // it.
  Steps(40);
  EXPECT_FALSE(source->IsPlaying()) << "stop cancels a pending start";
}

// No steps run in this test, so each change must reach the channel at the call itself. Source and
// listener volumes multiply: 0.5 * 0.5 = 0.25.
TEST_F(AudioTest, VolumeAndListenerChangesReachAPlayingChannel) {
  AudioSource* source = Source();
  source->SetLoop(true);
  source->Play();
  int channel = source->Channel();
  EXPECT_NEAR(AudioMixer::ChannelVolume(channel), 1.0f, 0.01f);
  source->SetVolume(0.5f);
  EXPECT_NEAR(AudioMixer::ChannelVolume(channel), 0.5f, 0.01f);
  AudioListener::SetVolume(0.5f);
  EXPECT_NEAR(AudioMixer::ChannelVolume(channel), 0.25f, 0.01f);
  AudioListener::SetVolume(0.0f);
  EXPECT_EQ(AudioMixer::ChannelVolume(channel), 0.0f);
  EXPECT_TRUE(source->IsPlaying()) << "a muted listener still lets time run";
}

// Music has a channel of its own outside the effect channels, and a fade moves that channel's
// volume over time.
TEST_F(AudioTest, MusicLoopsFadesAndKeepsOneChannel) {
  AudioSource* music = Source();
  music->SetMusic(true);
  music->SetLoop(true);
  music->FadeIn(1.0f);
  EXPECT_EQ(music->Channel(), AudioMixer::kMusicChannel);
  EXPECT_NEAR(AudioMixer::ChannelVolume(AudioMixer::kMusicChannel), 0.0f, 0.01f);
  // 31 steps are just over half of the one-second fade, so the volume is about 0.5.
  Steps(31);
  EXPECT_NEAR(AudioMixer::ChannelVolume(AudioMixer::kMusicChannel), 0.5f, 0.03f);
  Steps(90);
  EXPECT_NEAR(AudioMixer::ChannelVolume(AudioMixer::kMusicChannel), 1.0f, 0.01f);
  EXPECT_TRUE(music->IsPlaying()) << "two seconds of a quarter-second loop";
  // The playback time wraps with the loop, so it stays below the clip's length even after 121
  // steps.
  EXPECT_LT(music->PlaybackTime(), kBeepSeconds);

  music->FadeOut(0.5f);
  // The fade out takes 30 steps: at 20 it is still running, at 35 it has ended and stopped the
  // source as well.
  Steps(20);
  EXPECT_TRUE(music->IsPlaying());
  Steps(15);
  EXPECT_FALSE(music->IsPlaying());

  AudioSource* other = Source();
  other->SetMusic(true);
  music->Play();
  other->Play();
  EXPECT_FALSE(music->IsPlaying()) << "one music channel: the newer piece takes it";
  EXPECT_EQ(other->Channel(), AudioMixer::kMusicChannel);
}

// Delay and playback run on unscaled time. The beep starts after 12 steps and ends after 27, so 15
// finds it playing and 35 finds it done.
TEST_F(AudioTest, SoundGoesOnAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  AudioSource* source = Source();
  source->PlayDelayed(0.2f);
  Steps(15);
  EXPECT_TRUE(source->IsPlaying());
  Steps(20);
  EXPECT_FALSE(source->IsPlaying());
}

// A higher priority number means a less important sound. Looping sources fill every effect channel
// so that none falls free by itself.
TEST_F(AudioTest, FullChannelsGiveWayOnlyToMoreImportantSounds) {
  std::vector<AudioSource*> busy;
  for (int i = 0; i < AudioMixer::kEffectChannels; ++i) {
    busy.push_back(Source());
    busy.back()->SetLoop(true);
    busy.back()->Play();
  }
  // Set after the source has begun to play, so the mixer must go by the current priority when it
  // picks a sound to drop.
  busy[7]->SetPriority(200);
  AudioSource* minor = Source();
  minor->SetPriority(250);
  minor->Play();
  EXPECT_FALSE(minor->IsPlaying()) << "less important than all that plays: dropped";
  AudioSource* major = Source();
  major->SetPriority(0);
  major->Play();
  EXPECT_TRUE(major->IsPlaying());
  EXPECT_FALSE(busy[7]->IsPlaying()) << "the least important sound gives up its channel";
  // Only one source may have lost its place: the others play on, and the newcomer has the freed
  // channel.
  EXPECT_EQ(std::count_if(busy.begin(), busy.end(), [](AudioSource* s) { return s->IsPlaying(); }),
            AudioMixer::kEffectChannels - 1);
}

// The sources come back in the order the template lists them. The clip pointers are compared to
// show that both share one loaded clip.
TEST_F(AudioTest, SourcesLoadFromATemplateWithTheirClips) {
  WriteContent("Audio/Manager.json", R"({"object": {"name": "Sounds", "components": [
    {"type": "AudioSource", "Clip": "Sounds/beep", "Music": true, "Loop": true, "Volume": 0.4},
    {"type": "AudioSource", "Clip": "Sounds/beep", "Priority": 10, "SpatialBlend": 0, "Spread": 0,
     "MinDistance": 1, "Pitch": 1}]}})");
  Object* manager = World().Instantiate("Audio/Manager");
  ASSERT_TRUE(manager);
  std::vector<AudioSource*> sources;
  manager->GetComponents(sources);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->Music());
  EXPECT_TRUE(sources[0]->Loop());
  EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.4f);
  EXPECT_EQ(sources[1]->Priority(), 10);
  ASSERT_TRUE(sources[1]->Clip());
  EXPECT_EQ(sources[1]->Clip(), sources[0]->Clip()) << "one clip, loaded once";
  sources[0]->Play();
  EXPECT_EQ(sources[0]->Channel(), AudioMixer::kMusicChannel);
  EXPECT_NEAR(AudioMixer::ChannelVolume(AudioMixer::kMusicChannel), 0.4f, 0.01f);
  EXPECT_EQ(gErrorLines, 0);
}

// Follows the number of error lines: 1 for the missing name however often it is asked for, 2 once
// a source without a clip is told to play, and 4 after the broken file, which logs both a reason
// and a miss.
TEST_F(AudioTest, MissingSoundIsLoggedOnceAndSkipped) {
  EXPECT_FALSE(AudioClip::Find("Sounds/nothing_here"));
  EXPECT_FALSE(AudioClip::Find("Sounds/nothing_here"));
  EXPECT_EQ(gErrorLines, 1);
  // Looks up the missing name a third time, which must not add a line of its own.
  AudioSource* source = Source("Sounds/nothing_here");
  source->Play();
  source->PlayDelayed(0.1f);
  Steps(10);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(gErrorLines, 2) << "a source without a clip says so once";

  WriteContent("Sounds/broken.wav", "RIFF but not a sound");
  EXPECT_FALSE(AudioClip::Find("Sounds/broken"));
  EXPECT_FALSE(AudioClip::Find("Sounds/broken"));
  EXPECT_EQ(gErrorLines, 4) << "an unreadable file: the reason once, the miss once";
}

}  // namespace

namespace {

// Everything the sound bake ships decodes on the device, and the music is long enough to loop calmly.
TEST_F(AudioTest, EveryShippedSoundLoads) {
  Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
  // Clears out clips cached under the test's own content folder, so that lookups go to the shipped
  // one.
  Resources::ClearCache();
  std::vector<std::string> paths = Resources::List("Sounds", ".wav");
  for (const std::string& path : Resources::List("Sounds", ".ogg")) paths.push_back(path);
  // Without this check an empty folder would pass, since the loop below would have nothing to
  // test.
  ASSERT_FALSE(paths.empty()) << "no sounds baked into " << FOGBOUND_CONTENT_DIR;
  for (const std::string& path : paths) {
    auto clip = AudioClip::Find(path);
    ASSERT_TRUE(clip) << path;
    EXPECT_TRUE(clip->Ready()) << path;
    EXPECT_TRUE(clip->Samples()) << path << " was not decoded for the device";
  }
  for (const char* music : {"Sounds/music_title", "Sounds/music_map"}) {
    auto clip = AudioClip::Find(music);
    ASSERT_TRUE(clip) << music;
    EXPECT_GE(clip->Length(), 40.0f) << music;
  }
  EXPECT_EQ(gErrorLines, 0);
}

}  // namespace

namespace {

/// A machine with no output at all: nothing is decoded, yet lengths are known and time is kept.
class SilentAudioTest : public AudioTest {
 protected:
  // The mixer is put into its silent mode first, because the base SetUp creates the audio system
  // and would otherwise find the dummy driver.
  void SetUp() override {
    AudioMixer::OpenWithoutOutput();
    AudioTest::SetUp();
  }
};

// There are no samples here, so only the clip's length can end the sound: it still plays at 10
// steps and is over at 20, just as with a driver.
TEST_F(SilentAudioTest, WithoutOutputClipsStillKeepTime) {
  EXPECT_FALSE(AudioMixer::HasOutput());
  AudioSource* source = Source();
  ASSERT_TRUE(source->Clip());
  EXPECT_FALSE(source->Clip()->Samples());
  EXPECT_NEAR(source->Clip()->Length(), kBeepSeconds, 0.001f);
  source->Play();
  Steps(10);
  EXPECT_TRUE(source->IsPlaying());
  Steps(10);
  EXPECT_FALSE(source->IsPlaying());

  // The length of compressed music is read from the file itself.
  Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
  auto music = AudioClip::Find("Sounds/music_title");
  ASSERT_TRUE(music);
  EXPECT_GE(music->Length(), 40.0f);
  // The upper bound catches a length misread from the file, which the lower one alone would let
  // through.
  EXPECT_LT(music->Length(), 120.0f);
}

}  // namespace
