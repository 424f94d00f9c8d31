// Dying on the first home map: the revive offer, paid for with diamonds; the run's summary when no revive is left,
// its button back to the title menu; and a death left pending by a closed game, met at the next start.

#include "engine/storage/Prefs.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

constexpr int kHome = 600000;
constexpr int kTitle = 998;
constexpr int kToAMap = 60 * 20;
constexpr int kSettle = 60;
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kReviveYes = "RelifeRoot/Frame/Buttons/Yes";
constexpr const char* kReviveNo = "RelifeRoot/Frame/Buttons/No";
constexpr const char* kSummaryButton = "DeadUIRoot/Frame/Buttons/Yes";

class DeathTest : public PlayFixture {
 protected:
  void Returning(bool pendingDeath) {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    if (pendingDeath) {
      prefs.SetInt("DeadFlag", 1);
      prefs.SetInt("DeadType", 0);
      prefs.SetInt("DeadParam", 1);
      prefs.SetInt("GameProcessID", 1);  // a run was under way
    }
    ASSERT_TRUE(prefs.Commit());
    Launch();
    ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
  }
  void EnterHome() {
    Returning(false);
    Tap("Main");
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Player() && Touchable("Begin"); }, kToAMap, "the greeting"));
    Tap("Begin");
    ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the stick"));
    Steps(kSettle);
  }
  bool Touchable(const std::string& path) {
    auto widget = FindWidget(path);
    return !widget.is_null() && widget["touchable"].get<bool>();
  }
  bool OnMap(int mapId) {
    auto state = State();
    return state["map"].is_number() && state["map"].get<int>() == mapId;
  }
  MainPlayerCtl* Player() { return ObjManager::MainPlayer().Get(); }
  PlayerDataManager& Data() { return GameManager::Instance()->PlayerData(); }
  /// Blows until the player falls, as an NPC's would land.
  void BeatenToDeath() {
    for (int blow = 0; blow < 50 && !Player()->IsDie; ++blow) {
      Player()->ChangeHpDamage(40, 1);
      Steps(10);
    }
    ASSERT_TRUE(Player()->IsDie);
  }
};

TEST_F(DeathTest, APaidReviveBringsThePlayerBackWhereHeFell) {
  EnterHome();
  Data().SetRelifeTimes(1);
  Data().SetDiamond(40);
  engine::Vec3 fell = Player()->Position();
  BeatenToDeath();
  ASSERT_TRUE(Until([&] { return Touchable(kReviveYes); }, 60 * 3, "the revive offer"));
  Shot("death_revive_offer");
  Tap(kReviveYes);
  ASSERT_TRUE(Until([&] { return FindWidget(kReviveYes).is_null(); }, 60 * 2, "the offer closed"));
  EXPECT_FALSE(Player()->IsDie);
  EXPECT_EQ(Data().GetAttributeGameData()->CurHp(), Data().GetAttributeGameData()->MaxHp());
  EXPECT_LT(glm::length(Player()->Position() - fell), 1.0f);
  EXPECT_EQ(Data().RelifeTimes(), 0);
  Steps(kSettle);
  Shot("death_revived");
}

TEST_F(DeathTest, DecliningTheOfferEndsTheRunInTheSummary) {
  EnterHome();
  Data().SetRelifeTimes(1);
  BeatenToDeath();
  ASSERT_TRUE(Until([&] { return Touchable(kReviveNo); }, 60 * 3, "the revive offer"));
  Tap(kReviveNo);
  ASSERT_TRUE(Until([&] { return Touchable(kSummaryButton); }, 60 * 3, "the summary"));
  Steps(60 * 6);  // the count-up runs on real time while the game stands still
  Shot("death_summary");
  Tap(kSummaryButton);
  EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu"));
  EXPECT_EQ(engine::Prefs(mHome.string()).GetInt("DeadFlag", -1), 0);
}

TEST_F(DeathTest, ADeathLeftAtTheOfferIsMetAtTheNextStart) {
  Returning(true);
  Tap("Main");
  ASSERT_TRUE(Until([&] { return Touchable(kSummaryButton); }, 60 * 3, "the summary of the earlier death"));
  Steps(60 * 6);
  Shot("death_pending_summary");
  Tap(kSummaryButton);
  EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "back at the title menu"));
}

}  // namespace
}  // namespace play
