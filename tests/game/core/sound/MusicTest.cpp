/*
 * Checks which music track is heard, how loud, and in which fade state, after sequences of play,
 * stop and switch requests. Most sequences are rows of a parameter table: each runs its own steps
 * on a fresh sound manager, and one shared body then checks the outcome. Two further tests cover
 * the paused game and music that is switched off. Fades are counted in frames of about a sixtieth
 * of a second, so a one-second fade takes sixty steps.
 */
#include "tests/game/core/LogCapture.h"
#include "tests/game/core/sound/SoundTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Declared early because the two types need each other: a case stores a function taking a
// MusicTest, and MusicTest derives from a template over the case.
class MusicTest;

/// One way of asking for music, and what must be heard afterwards.
struct MusicCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  // Runs the requests and the frames between them; it may make checks of its own on the way.
  std::function<void(MusicTest&)> act;
  int heardId;  // -1: silence
  // Compared only when a track is heard; for silence the value is not looked at.
  float volume;
  SoundManager::FadeMode mode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MusicCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const MusicCase& c, std::ostream* out) { *out << c.name; }

// The fixture's members are protected and the lambdas in the table are not members of the class,
// so these public methods pass their requests on.
class MusicTest : public SoundTestFixture, public ::testing::WithParamInterface<MusicCase> {
 public:
  void Play(int id, float fadeOut, float fadeIn) { mSound->PlayBGMusic(id, fadeOut, fadeIn); }
  void Run(int steps) { Steps(steps); }
  SoundManager& Sound() { return *mSound; }
  // Gives -1 when the music source is not playing, even if the channel still holds an id.
  int Heard() const { return MusicId(); }
};

TEST_P(MusicTest, RequestsFollowWhatIsReallyPlaying) {
  const MusicCase& c = GetParam();
  c.act(*this);
  EXPECT_EQ(MusicId(), c.heardId);
  if (c.heardId >= 0) {
    EXPECT_FLOAT_EQ(Music().Volume(), c.volume);
  }
  EXPECT_EQ(mSound->CurFadeMode(), c.mode);
}

// Track 1 has a table volume of 0.8, tracks 2 and 3 of 1, so the expected volume also shows that a
// track is back at its own level.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicTest,
    ::testing::Values(MusicCase{"SameTrackPlayingIsLeftAlone",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Run(5);
                                  t.Play(1, 0.5f, 0.5f);  // no fade out and in again of what already plays
                                  // Ten frames are well short of the half-second fade, so one
                                  // started by mistake would still show in the mode and the
                                  // volume.
                                  t.Run(10);
                                },
                                1, 0.8f, SoundManager::FadeMode::None},
                      MusicCase{"PendingTrackKeepsItsFade",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Run(2);
                                  t.Play(2, 1.0f, 0);
                                  t.Run(30);
                                  t.Play(2, 1.0f, 0);  // the fade toward it runs on, not from the start
                                  EXPECT_EQ(t.Heard(), 1);
                                  // 30 + 35 frames pass the 60 of the first fade. Had the second
                                  // request restarted it, the swap would come only after 90 and
                                  // track 1 would still be heard.
                                  t.Run(35);
                                },
                                2, 1.0f, SoundManager::FadeMode::None},
                      MusicCase{"AnOldSwapTargetDoesNotBlockIt",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Play(2, 0.2f, 0);
                                  t.Run(20);
                                  // A fatal failure here leaves only the lambda; the shared body
                                  // still runs its checks afterwards.
                                  ASSERT_EQ(t.Heard(), 2);
                                  t.Sound().StopBGM(0);
                                  t.Play(1, 0, 0);
                                  t.Play(2, 0.2f, 0);  // 2 was the last fade's target, but 1 is what plays now
                                  t.Run(20);
                                },
                                2, 1.0f, SoundManager::FadeMode::None},
                      MusicCase{"SwitchingMusicOffEndsAPendingSwap",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Play(2, 1.0f, 0);
                                  t.Run(10);
                                  SoundManager::SetEnableBGM(false);
                                  t.Run(70);  // the fade would have ended here and started 2
                                  EXPECT_EQ(t.Heard(), -1);
                                  // No frame follows, so the shared checks see the track already
                                  // playing at full volume with no fade.
                                  SoundManager::SetEnableBGM(true);  // the last track asked for, at once
                                },
                                2, 1.0f, SoundManager::FadeMode::None},
                      MusicCase{"StoppingEndsAPendingSwap",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Play(2, 1.0f, 0);
                                  t.Run(10);
                                  t.Sound().StopBGM(0.5f);
                                  // The stop needs 30 frames and the cancelled swap would have
                                  // come at frame 60. Running to frame 100 shows that neither
                                  // brings track 2 back.
                                  t.Run(90);
                                },
                                -1, 0.0f, SoundManager::FadeMode::None},
                      MusicCase{"ANewRequestCancelsAStopFade",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Sound().StopBGM(1.0f);
                                  t.Run(10);
                                  // With both fades at zero the new track starts within the call,
                                  // while the old stop still had 50 frames to run.
                                  t.Play(2, 0, 0);
                                  t.Run(70);  // the stop would have ended here
                                },
                                2, 1.0f, SoundManager::FadeMode::None},
                      MusicCase{"TheSameTrackAskedForWhileStoppingStaysAtItsLevel",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Sound().StopBGM(1.0f);
                                  t.Run(30);
                                  t.Play(1, 0.5f, 0.5f);
                                  // Thirty frames of the stop were left, so a stop still running
                                  // would have ended in silence by now.
                                  t.Run(70);
                                },
                                1, 0.8f, SoundManager::FadeMode::None},
                      MusicCase{"ThePlayingTrackAskedForDuringItsFadeOutStays",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Play(3, 1.0f, 0);
                                  t.Run(30);
                                  t.Play(1, 1.0f, 0);  // the later request: the swap to 3 is called off
                                  t.Run(30);
                                  EXPECT_EQ(t.Sound().CurFadeMode(), SoundManager::FadeMode::None);
                                  EXPECT_FLOAT_EQ(t.Sound().MusicChannel().m_AudioSource->Volume(), 0.8f)
                                      << "back at its level at once, not faded out and started again";
                                  // Long enough for a one-second fade begun by the second request
                                  // to have finished as well.
                                  t.Run(60);
                                },
                                1, 0.8f, SoundManager::FadeMode::None},
                      MusicCase{"AnotherTrackFadesOutThenIn",
                                [](MusicTest& t) {
                                  t.Play(1, 0, 0);
                                  t.Play(3, 0.5f, 0.5f);
                                  // Fifteen of the thirty fade-out frames bring track 1 from 0.8
                                  // to about 0.4. Sixteen more pass the swap, and the last 31
                                  // complete the fade in.
                                  t.Run(15);
                                  EXPECT_EQ(t.Heard(), 1);
                                  EXPECT_NEAR(t.Sound().MusicChannel().m_AudioSource->Volume(), 0.4f, 0.02f)
                                      << "half way out";
                                  t.Run(16);
                                  EXPECT_EQ(t.Heard(), 3);
                                  EXPECT_EQ(t.Sound().CurFadeMode(), SoundManager::FadeMode::FadeIn);
                                  t.Run(31);
                                },
                                3, 1.0f, SoundManager::FadeMode::None}),
    [](const ::testing::TestParamInfo<MusicCase>& info) { return info.param.name; });

// Music fades run on scaled time, unlike the delay of an effect, so a time scale of 0 freezes the
// volume and the pending swap but not the sound itself.
TEST_F(SoundTestFixture, MusicFadesHoldWhileTheGameIsPausedButTheMusicPlaysOn) {
  mSound->PlayBGMusic(kTitleMusic, 0, 0);
  mSound->PlayBGMusic(kMapMusic, 1.0f, 0);
  Steps(30);
  float halfWay = Music().Volume();
  engine::Time::SetTimeScale(0.0f);
  float before = Music().PlaybackTime();
  Steps(45);  // less than the tune's two seconds, so its loop has not come round
  EXPECT_EQ(MusicId(), kTitleMusic);
  EXPECT_FLOAT_EQ(Music().Volume(), halfWay);
  EXPECT_GT(Music().PlaybackTime(), before) << "sound goes on at time scale 0";
  engine::Time::SetTimeScale(1.0f);
  // The fade goes on from its half-way point: 30 frames before the pause and 35 after it pass the
  // 60 it needs.
  Steps(35);
  EXPECT_EQ(MusicId(), kMapMusic);
}

TEST_F(SoundTestFixture, MusicAskedForWhileSwitchedOffIsRememberedAndBadIdsAreRefused) {
  SoundManager::SetEnableBGM(false);
  mSound->PlayBGMusic(kMapMusic, 1, 1);
  Steps(5);
  EXPECT_EQ(MusicId(), -1);
  EXPECT_EQ(mSound->LastMusicID(), kMapMusic);

  LogCapture log;
  // A refused id is logged and does not replace the remembered track.
  mSound->PlayBGMusic(-1, 0, 0);
  EXPECT_TRUE(log.Contains("PlayBGM id < 0"));
  EXPECT_EQ(mSound->LastMusicID(), kMapMusic);
  mSound->StopBGM(1);  // does nothing while music is off

  // Starts the remembered track within the call and at full volume, although it was asked for with
  // a one-second fade in.
  SoundManager::SetEnableBGM(true);
  EXPECT_EQ(MusicId(), kMapMusic);
  EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

}  // namespace
