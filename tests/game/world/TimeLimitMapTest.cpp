// Resource maps against the clock: the stay's length by day and night, the warning and the forced leave, the exits
// that ask, refuse or let the player out by the time left, and the exit that takes the player when near.

#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameEnums.h"
#include "game/state/AttributeGameData.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/HomeSceneManager.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/TeleportController.h"
#include "game/world/TeleportPoint.h"
#include "game/world/TeleportPointTriggerType.h"
#include "game/world/TimeLimitSceneManager.h"
#include "tests/game/world/WorldFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

namespace {

using Box = MessageBoxLogic::OKCancelInfo;
using Kind = MessageBoxLogic::MESSAGEBOXTYPE;

/// Notes every message box asked for, with its texts and handlers, and makes no window.
class BoxRecorder : public UIManager {
 public:
  void ShowUI(const UIPathData& pathData, const OnOpenUIDelegate& /*onOpen*/, const std::any& param) override {
    // Requests for other windows are dropped here, so a test that counts Boxes sees message boxes
    // alone.
    if (pathData.name != UIInfo::MessageBoxUI.name) return;
    // The pointer form of any_cast gives null for a parameter of another type, so such a request
    // is passed over instead of throwing.
    if (const auto* info = std::any_cast<Box>(&param)) Boxes.push_back(*info);
  }
  std::vector<Box> Boxes;
};

class TimeLimitMapTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The four texts differ from one another, so a test can tell from mText alone which message
    // was asked for.
    WriteContent("Data/TextData.csv",
                 "*,ID,English_Text\n*,5001,Too early\n*,5002,Leave now?\n*,5003,45 left\n*,5004,Time is up\n");
    StartGame();
    mBoxes = World().CreateObject("UIRoot")->AddComponent<BoxRecorder>();
    engine::Object* exits = World().CreateObject("TeleportController");
    mEffect = World().CreateObject("Glow");
    mController = exits->AddComponent<TeleportController>();
    mController->TeleportEffect.push_back(engine::Ref<engine::Object>(mEffect));
    AddFloor(0.0f, 0.0f, 40.0f, 0.0f, 9);
    // NextSceneId is static and outlives a test. It is set back to -1, which the tests read as "no
    // scene change asked for".
    LoadingSceneCtl::NextSceneId = -1;
  }

  /// Enters a map with the day-time it has before the entry's advance.
  template <class M>
  std::shared_ptr<M> Enter(int mapId, int dayTimeBefore) {
    // The day-time has to be in place before the manager starts, because entering moves it on by
    // one: 6 here means the map is played at 7.
    mGame->CurDayTime = dayTimeBefore;
    auto manager = std::make_shared<M>();
    mGame->SetCurSceneManager(manager);
    manager->Init(mapId);
    manager->OnLoadingFinish();
    return manager;
  }

  /// Runs whole seconds of game time.
  void Seconds(int seconds) { Steps(seconds * 60); }
  /// Steps until the map has `left` seconds left, at most a little over the game time that takes.
  void UntilLeft(const SceneManager& map, int left) {
    // A second is 60 steps. The bound allows 62 and one second more, so a countdown that stands
    // still ends the loop instead of hanging the test. From 150 down to 46 that is 105 * 62 = 6510
    // steps, where 6240 would do.
    int most = (map.RemainTime - left + 1) * 62;
    for (int i = 0; i < most && map.RemainTime > left; ++i) Steps(1);
    // Fails both when the steps ran out and when the countdown jumped past the wanted second.
    // ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_EQ(map.RemainTime, left);
  }

  int Health() { return mGame->PlayerData().GetAttributeGameData()->CurHp(); }
  void SetHealth(int hp) {
    auto attribute = mGame->PlayerData().GetAttributeGameData();
    // The maximum stays at 100 whatever the current health, so a cost reckoned from the maximum
    // would show: it would take 20 points from 57, not 11.
    attribute->SetMaxHp(100);
    attribute->SetCurHp(hp);
  }

  // A body with nothing but a layer is enough, since the tests call OnTriggerEnter themselves and
  // need no colliders.
  engine::Object* Walker(int layer) {
    engine::Object* body = World().CreateObject("Walker");
    body->SetLayer(layer);
    return body;
  }

  BoxRecorder* mBoxes = nullptr;
  TeleportController* mController = nullptr;
  engine::Object* mEffect = nullptr;
};

TEST_F(TimeLimitMapTest, AMapEnteredByDayStaysOpenLongerThanOneEnteredByNight) {
  struct Case {
    int dayTimeBefore;
    int seconds;
  };
  for (Case c : {Case{6, GameDefine::GameSceneMaxDayTime}, Case{7, GameDefine::GameSceneMaxNightTime}}) {
    auto manager = Enter<TimeLimitSceneManager>(kResourceMap, c.dayTimeBefore);
    EXPECT_EQ(manager->RemainTime, c.seconds) << "day-time " << c.dayTimeBefore + 1;
    EXPECT_FALSE(mEffect->ActiveSelf()) << "the exits are dark once loading is done";
    mGame->SetCurSceneManager(nullptr);
  }
}

TEST_F(TimeLimitMapTest, TheWarningComesOnceAt45SecondsAndTheEscapeOnceAtZeroCostingAFifthOfHealth) {
  SetHealth(57);
  auto manager = Enter<TimeLimitSceneManager>(kResourceMap, 7);  // 150 s
  // Stopping one second short shows that the warning does not come early.
  UntilLeft(*manager, 46);
  EXPECT_TRUE(mBoxes->Boxes.empty());
  UntilLeft(*manager, 45);
  ASSERT_EQ(mBoxes->Boxes.size(), 1u);
  EXPECT_EQ(manager->RemainTime, GameDefine::SafeLeaveSceneTime);
  EXPECT_EQ(mBoxes->Boxes[0].mText, "45 left");
  EXPECT_EQ(mBoxes->Boxes[0].mTitle, "Time To Leave");
  EXPECT_TRUE(mEffect->ActiveSelf()) << "the exits light up with the warning";

  // 45 seconds are left, so this runs about 5 seconds past zero and gives a repeated box or a
  // negative countdown time to show up.
  Seconds(50);  // well past the end
  ASSERT_EQ(mBoxes->Boxes.size(), 2u) << "the escape box comes once, and the warning never again";
  EXPECT_EQ(manager->RemainTime, 0) << "the countdown stops at 0";
  const Box& escape = mBoxes->Boxes[1];
  EXPECT_EQ(escape.mType, Kind::TYPE_OK_ONE);
  EXPECT_EQ(escape.mTitle, "Escape");
  EXPECT_EQ(escape.mText, "Time is up");
  ASSERT_TRUE(escape.mdelOnYesClick);
  escape.mdelOnYesClick();
  // A fifth of 57 in whole points is 11, and 57 - 11 = 46.
  EXPECT_EQ(Health(), 46);
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, GameDefine::ChooseMapScene);
}

TEST_F(TimeLimitMapTest, TheCountdownStandsStillWhileAWindowHasStoppedTheGame) {
  auto manager = Enter<TimeLimitSceneManager>(kResourceMap, 6);
  // The time scale is global, so it must be set back below. The check in between is an EXPECT,
  // which lets the test reach that line even when it fails.
  engine::Time::SetTimeScale(0.0f);
  Seconds(10);
  EXPECT_EQ(manager->RemainTime, GameDefine::GameSceneMaxDayTime);
  engine::Time::SetTimeScale(1.0f);
  Seconds(10);
  // Ten seconds may show as nine whole ones, depending on where within a second the countdown
  // stood.
  EXPECT_LE(manager->RemainTime, GameDefine::GameSceneMaxDayTime - 9);
}

TEST_F(TimeLimitMapTest, AForcedLeaveNeverTakesTheLastPointOfHealth) {
  // A fifth of 1 is less than a point. Were the cost rounded up to a whole point, the player would
  // be left with 0.
  SetHealth(1);
  mGame->DamageLeaveGameScene();
  EXPECT_EQ(Health(), 1);
}

TEST_F(TimeLimitMapTest, TheTriggerExitAsksRefusesOrLetsOutByTheTimeLeftAndAlwaysAsksAtHome) {
  engine::Object* gate = World().CreateObject("Exit");
  auto* exit = gate->AddComponent<TeleportPointTriggerType>();
  engine::Object* player = Walker(static_cast<int>(LAYER_DEFINE::MAINPLAYER));
  struct Case {
    bool home;
    int remain;
    const char* text;
    Kind kind;
    bool leaves;
    int healthAfter;
  };
  // The times lie on either side of the 45-second mark and at the end: 100 refuses, 30 asks, and 0
  // lets out at the price of a fifth, 50 - 10 = 40. The home case also has 0 left but must ask and
  // cost nothing.
  for (Case c : {Case{false, 100, "Too early", Kind::TYPE_OK, false, 50},
                 Case{false, 30, "Leave now?", Kind::TYPE_OKCANCEL, true, 50},
                 Case{false, 0, "Time is up", Kind::TYPE_OK, true, 40},
                 Case{true, 0, "Leave now?", Kind::TYPE_OKCANCEL, true, 50}}) {
    // All cases share one world, so health, the asked-for scene and the noted boxes are put back
    // before each.
    SetHealth(50);
    LoadingSceneCtl::NextSceneId = -1;
    mBoxes->Boxes.clear();
    std::shared_ptr<SceneManager> manager;
    if (c.home)
      manager = Enter<HomeSceneManager>(kHome, 6);
    else
      manager = Enter<TimeLimitSceneManager>(kResourceMap, 6);
    // Entering sets the map's own time, so the wanted value is written afterwards. No step is run
    // before the exit is touched, so the countdown cannot change it.
    manager->RemainTime = c.remain;
    exit->OnTriggerEnter(*player);
    ASSERT_EQ(mBoxes->Boxes.size(), 1u) << c.remain;
    const Box& box = mBoxes->Boxes[0];
    EXPECT_EQ(box.mTitle, "Leave Here");
    EXPECT_EQ(box.mText, c.text) << c.remain;
    EXPECT_EQ(box.mType, c.kind) << c.remain;
    if (box.mdelOnYesClick) box.mdelOnYesClick();
    // Comparing two truth values checks both directions: a refusal must leave the scene id alone,
    // and the other cases must set it.
    EXPECT_EQ(LoadingSceneCtl::NextSceneId == GameDefine::ChooseMapScene, c.leaves) << c.remain;
    EXPECT_EQ(Health(), c.healthAfter) << c.remain;
    mGame->SetCurSceneManager(nullptr);
  }
}

TEST_F(TimeLimitMapTest, OnlyThePlayerSetsOffATriggerExit) {
  auto manager = Enter<TimeLimitSceneManager>(kResourceMap, 6);
  // With 30 seconds left the player would be asked, so the absence of a box comes from the
  // walkers' layers and not from the time.
  manager->RemainTime = 30;
  auto* exit = World().CreateObject("Exit")->AddComponent<TeleportPointTriggerType>();
  exit->OnTriggerEnter(*Walker(static_cast<int>(LAYER_DEFINE::NPC)));
  exit->OnTriggerEnter(*Walker(0));
  EXPECT_TRUE(mBoxes->Boxes.empty());
}

TEST_F(TimeLimitMapTest, AProximityExitTakesThePlayerWithinASecondWithNoBoxAndNoTimeRule) {
  // With this much time left a trigger exit would refuse, so leaving through the point shows that
  // it has no such rule.
  auto manager = Enter<TimeLimitSceneManager>(kResourceMap, 6);  // 210 s left
  engine::Object* point = World().CreateObject("Point");
  point->SetPosition({10.0f, 0.0f, 0.0f});
  point->AddComponent<TeleportPoint>();
  engine::Object* body = World().CreateObject("Player");
  body->SetPosition({7.5f, 0.0f, 0.0f});  // 2.5 m off
  ObjManager::SetMainPlayer(body->AddComponent<MainPlayerCtl>());
  Seconds(3);
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, -1) << "2.5 m is not near enough";
  // The offset is (1.8, 0.5, 0.5), whose length is about 1.93 m.
  body->SetPosition({8.2f, 0.5f, 0.5f});  // under 2 m
  // 75 steps are 1.25 seconds: the promised second and a small margin.
  for (int i = 0; i < 75 && LoadingSceneCtl::NextSceneId == -1; ++i) Steps(1);
  EXPECT_EQ(LoadingSceneCtl::NextSceneId, GameDefine::ChooseMapScene);
  EXPECT_TRUE(mBoxes->Boxes.empty());
  // The main player is registered statically, so it is cleared here to keep a later test from
  // finding this one's body.
  ObjManager::SetMainPlayer(nullptr);
}

}  // namespace
