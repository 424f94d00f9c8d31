/*
 * Drives the sound manager through its effect calls and reads the result from the channels: which
 * sound id a channel holds, at what volume, and whether it plays. The ids come from the small
 * table that SoundTestFixture writes, and a channel not yet used holds -1. Tests let time pass
 * with Steps, at about sixty frames a second, so delays and sound lengths are counted in frames.
 * The last tests follow the clip cache behind the channels.
 */
#include "engine/object/Object.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/core/sound/SoundTestFixture.h"

#include <gtest/gtest.h>

namespace {

using EffectsTest = SoundTestFixture;

/// The scene controller that runs the asset queue.
class QueueRunner : public engine::Component {
 public:
  // Moves the queue on once a frame with this component as the caller; the test of the queued clip
  // relies on these calls.
  void OnFrame() override { QuenbySimpleBundleTool::LoadBundleListUpdate(this); }
};

TEST_F(EffectsTest, ThirtyChannelsAndTheMusicSitOnTheManagersObjectAndACopyMakesNone) {
  std::vector<engine::AudioSource*> sources;
  mSound->GetObject().GetComponents(sources);
  // Thirty effect channels and the one for music.
  ASSERT_EQ(sources.size(), 31u);
  EXPECT_TRUE(Music().Music());
  for (int i = 0; i < SoundManager::m_SFXChannelsCount; ++i) {
    EXPECT_EQ(EffectId(i), -1);
    EXPECT_FALSE(Effect(i).Music());
  }

  engine::Object* copy = World().CreateObject("SoundManager");
  copy->AddComponent<SoundManager>();
  std::vector<engine::AudioSource*> copySources;
  copy->GetComponents(copySources);
  EXPECT_TRUE(copySources.empty());
  // No frame has run since the copy was made, so it can still be inspected, marked but not yet
  // gone.
  EXPECT_TRUE(copy->IsMarkedForDestruction());
  EXPECT_EQ(SoundManager::Instance(), mSound);
}

TEST_F(EffectsTest, ChannelRulePrefersTheSoundsOwnIdleChannelAndLimitsCopies) {
  mSound->PlaySoundEffect(kTap);
  mSound->PlaySoundEffect(kKnock);
  EXPECT_EQ(EffectId(0), kTap);
  EXPECT_EQ(EffectId(1), kKnock);
  EXPECT_FLOAT_EQ(Effect(1).Volume(), 0.5f);

  mSound->PlaySoundEffect(kTap);  // one copy at a time, and one already sounds
  EXPECT_EQ(EffectId(2), -1);

  // Twenty frames are about 0.33 s, longer than the quarter-second tone. A channel keeps its id
  // after its sound has ended, so the next knock can return to channel 1 although channel 0 is
  // idle too.
  Steps(20);  // both have ended
  ASSERT_FALSE(Effect(0).IsPlaying());
  mSound->PlaySoundEffect(kKnock);
  EXPECT_EQ(EffectId(1), kKnock) << "its own idle channel before the first idle one";
  EXPECT_TRUE(Effect(1).IsPlaying());
  EXPECT_FALSE(Effect(0).IsPlaying());

  mSound->StopSoundEffect(kKnock);
  EXPECT_FALSE(Effect(1).IsPlaying());
}

// The hum rows loop, so no channel falls idle by itself, and each has its own id, so the limit of
// one copy per sound refuses none. Ids 200 to 229 fill channels 0 to 29 in order.
TEST_F(EffectsTest, WithEveryChannelBusyANewEffectTakesChannelZero) {
  for (int i = 0; i < SoundManager::m_SFXChannelsCount; ++i) mSound->PlaySoundEffect(kFirstHum + i);
  for (int i = 0; i < SoundManager::m_SFXChannelsCount; ++i) ASSERT_EQ(EffectId(i), kFirstHum + i);
  mSound->PlaySoundEffect(kTap);
  EXPECT_EQ(EffectId(0), kTap);
  EXPECT_TRUE(Effect(0).IsPlaying());
  EXPECT_EQ(EffectId(1), kFirstHum + 1);

  mSound->StopAllSoundEffect();
  for (int i = 0; i < SoundManager::m_SFXChannelsCount; ++i) EXPECT_FALSE(Effect(i).IsPlaying());
}

TEST_F(EffectsTest, ADelayedEffectStartsLaterButHandsOverItsChannelAtOnce) {
  engine::AudioSource* handed = nullptr;
  // The callback runs inside this call, before the sound starts, so a caller can set up the source
  // during the delay.
  mSound->PlaySoundEffect(kDelayed, 1.0f, [&](engine::AudioSource& source) { handed = &source; });
  ASSERT_EQ(handed, &Effect(0));
  EXPECT_FALSE(handed->IsPlaying());
  engine::Time::SetTimeScale(0.0f);  // the delay runs on unscaled time
  // 0.3 s is 18 frames: 16 fall short of it, and the 3 after them pass it.
  Steps(16);
  EXPECT_FALSE(handed->IsPlaying());
  Steps(3);
  EXPECT_TRUE(handed->IsPlaying());
}

TEST_F(EffectsTest, EffectsAtADistanceFallOffAcrossTheGroundOnly) {
  // Five units along the ground halve the tap's table volume of 1. At 9.6 units the knock is not
  // started at all and takes no channel.
  mSound->PlaySoundEffectAtPos2(kTap, {5, 40, 0}, {0, 0, 0});
  EXPECT_EQ(EffectId(0), kTap);
  EXPECT_NEAR(Effect(0).Volume(), 0.5f, 1e-5f) << "the height between them does not count";
  mSound->PlaySoundEffectAtPos2(kKnock, {0, 0, 9.6f}, {0, 0, 0});
  EXPECT_EQ(EffectId(1), -1);
  // There is no distance here, so the id alone refuses the sound.
  mSound->PlaySoundEffectAtPos2(-1, {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(EffectId(1), -1);
}

TEST_F(EffectsTest, SwitchesAndTheListenerSilenceNewEffects) {
  SoundManager::SetEnableSFX(false);
  mSound->PlaySoundEffect(kTap);
  // A silenced request takes no channel, rather than playing at volume 0.
  EXPECT_EQ(EffectId(0), -1);
  SoundManager::SetEnableSFX(true);
  engine::AudioListener::SetVolume(0.0f);
  mSound->PlaySoundEffect(kTap);
  EXPECT_EQ(EffectId(0), -1);
  engine::AudioListener::SetVolume(1.0f);
  SoundManager::SetSfxVolume(0.5f);
  mSound->PlaySoundEffect(kTap);
  EXPECT_FLOAT_EQ(Effect(0).Volume(), 0.5f);
}

TEST_F(EffectsTest, AnUnknownSoundIdIsLoggedAndPlaysNothing) {
  LogCapture log;
  mSound->PlaySoundEffect(kMissing);
  EXPECT_TRUE(log.Contains("sound id 99 is null"));
  EXPECT_TRUE(log.Contains("soundClip is null"));
  EXPECT_EQ(EffectId(0), -1);
  EXPECT_EQ(mSound->ClipPools().Count(), 0u);
}

// The row names the folder Elsewhere while the file lies at the content root, so the first lookup
// fails and the request waits in the queue. The sound starts without a second request once the
// queue has delivered the clip.
TEST_F(EffectsTest, AClipMissingUnderItsFolderComesThroughTheQueue) {
  World().CreateObject("Controller")->AddComponent<QueueRunner>();
  mSound->PlaySoundEffect(kQueued);
  EXPECT_EQ(EffectId(0), -1);
  EXPECT_EQ(QuenbySimpleBundleTool::QueuedCount(), 1u);
  Steps(2);
  EXPECT_EQ(EffectId(0), kQueued);
  EXPECT_TRUE(Effect(0).IsPlaying());
  EXPECT_NE(mSound->ClipPools().Cached(kQueued), nullptr);
}

TEST_F(EffectsTest, ClipCacheDropsTheLeastRecentlyUsedAboveThirty) {
  SoundClipPools& pools = mSound->ClipPools();
  for (int i = 0; i < 31; ++i) {
    mSound->PlaySoundEffect(kFirstTapCopy + i);
    Steps(1);  // each a little later than the last
  }
  ASSERT_EQ(pools.Count(), 31u);
  mSound->PlaySoundEffect(kFirstTapCopy);  // a hit makes the first one fresh again
  Steps(1);

  // The cache held 31 entries, so the new clip pushes one out: 101, since 100 was just used again.
  mSound->PlaySoundEffect(kFirstTapCopy + 31);
  EXPECT_EQ(pools.Count(), 31u);
  EXPECT_EQ(pools.Cached(kFirstTapCopy + 1), nullptr) << "used longest ago";
  EXPECT_NE(pools.Cached(kFirstTapCopy), nullptr);
  EXPECT_NE(pools.Cached(kFirstTapCopy + 31), nullptr);

  auto playing = pools.Cached(kFirstTapCopy + 2);
  pools.ForceRemoveClipByID(kFirstTapCopy + 2);
  // An id of -1 removes nothing, so the count falls by one only, from 31 to 30.
  pools.ForceRemoveClipByID(-1);
  EXPECT_EQ(pools.Count(), 30u);
  EXPECT_EQ(playing->m_audio_id, kFirstTapCopy + 2) << "whoever holds the clip keeps it";
}

// Both rows name the same wave file, but entries are kept by sound id, so one can leave while the
// other stays.
TEST_F(EffectsTest, ASwappedOutTrackLeavesTheCache) {
  mSound->PlayBGMusic(kTitleMusic, 0, 0);
  EXPECT_NE(mSound->ClipPools().Cached(kTitleMusic), nullptr);
  mSound->PlayBGMusic(kMapMusic, 0, 0);
  EXPECT_EQ(mSound->ClipPools().Cached(kTitleMusic), nullptr);
  EXPECT_NE(mSound->ClipPools().Cached(kMapMusic), nullptr);
}

}  // namespace
