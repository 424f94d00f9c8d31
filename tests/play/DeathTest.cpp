// Dying on the first home map at a brute's hands: the revive offer, refused while the diamonds are short and then
// paid for; the run's summary after a declined offer, counting up the run's reward and leading back to the title
// menu; and a death left pending by a game closed at the offer, met at the next start.

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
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
constexpr int kBrute = 6;
constexpr int kReviveCost = 12;        // diamonds, the shop's revive row
constexpr int kReviveBundle = 100125;  // the first-aid kit that comes with it
constexpr int kKilledText = 6002;

class DeathTest : public PlayFixture {
 protected:
  void Returning(bool pendingDeath) {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    prefs.SetInt("daily_bonus_day", 0);  // today's daily reward taken: the title menu opens without it
    prefs.SetString("daily_bonus_time", "63902865600");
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
  /// A brute placed within reach in front of the survivor beats him to death by itself.
  NPCCtl* KilledByABrute() {
    engine::Vec3 at = Player()->Position();
    NPCCtl* brute = SpawnNpc(kBrute, at.x, at.z - 1.2f);
    EXPECT_NE(brute, nullptr);
    EXPECT_TRUE(Until([&] { return Player()->IsDie; }, 60 * 60, "the brute's kill"));
    return brute;
  }
  /// A value of the running game's save (opening the save a second time would take it from the game).
  int Saved(const char* key) { return engine::Prefs::Current().GetInt(key, -1); }
  std::string Text(const std::string& path) {
    auto widget = FindWidget(path);
    return widget.is_null() ? std::string("<none>") : widget["text"].get<std::string>();
  }
};

TEST_F(DeathTest, APaidReviveBringsThePlayerBackWhereHeFell) {
  EnterHome();
  Data().SetRelifeTimes(1);
  Data().SetDiamond(kReviveCost - 2);
  Data().SetHungry(30);
  engine::Vec3 fell = Player()->Position();
  NPCCtl* brute = KilledByABrute();
  ASSERT_TRUE(Player()->IsDie);
  ASSERT_TRUE(Until([&] { return Touchable(kReviveYes); }, 60 * 3, "the revive offer"));
  Shot("death_revive_offer");
  EXPECT_NE(Text("RelifeRoot/Frame/Text").find("Pay " + std::to_string(kReviveCost) + " diamonds"), std::string::npos)
      << "the offer names its price: " << Text("RelifeRoot/Frame/Text");
  EXPECT_EQ(Saved("DeadFlag"), 1) << "the death is saved before the answer";
  EXPECT_EQ(Saved("DeadType"), 0);
  EXPECT_EQ(Saved("DeadParam"), kBrute);
  EXPECT_EQ(Saved("RelifeTimes"), 0);
  EXPECT_EQ(Data().RelifeTimes(), 0) << "the offer spends the revive";
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the world stands still behind the offer";

  // Short of diamonds: nothing is paid, nothing given, and the offer waits for another try.
  Tap(kReviveYes);
  Steps(5);
  EXPECT_TRUE(Player()->IsDie);
  ASSERT_TRUE(Touchable("ShopRoot/Frame/Close")) << "the shop opens for more diamonds";
  Tap("ShopRoot/Frame/Close");
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "closing the shop leaves the world still behind the offer";
  EXPECT_TRUE(Touchable(kReviveYes));
  EXPECT_EQ(Data().Diamond(), kReviveCost - 2);
  EXPECT_EQ(Data().BackPackContainer()->GetItemStackNumById(kReviveBundle), 0);

  Data().SetDiamond(kReviveCost + 28);
  Tap(kReviveYes);
  ASSERT_TRUE(Until([&] { return FindWidget(kReviveYes).is_null(); }, 60 * 2, "the offer closed"));
  if (brute) brute->GetObject().SetActive(false);  // the brute is sent away before it strikes again
  EXPECT_FALSE(Player()->IsDie);
  EXPECT_EQ(Data().GetAttributeGameData()->CurHp(), Data().GetAttributeGameData()->MaxHp());
  EXPECT_EQ(Data().Hungry(), Data().MaxHungry());
  EXPECT_EQ(Data().Diamond(), 28);
  EXPECT_EQ(Data().BackPackContainer()->GetItemStackNumById(kReviveBundle), 1) << "the bundle's first item";
  EXPECT_LT(glm::length(Player()->Position() - fell), 1.0f) << "back on the spot";
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
  EXPECT_EQ(Saved("DeadFlag"), 0);
  EXPECT_EQ(Saved("RelifeTimes"), 0);
  Steps(kSettle);
  Shot("death_revived");
  // Alive again, the stick moves him.
  engine::Vec3 before = Player()->Position();
  Press(kStick);
  auto ring = FindWidget(kStick)["rect"];
  MoveTo(ring[0].get<float>() + ring[2].get<float>() / 2, ring[1].get<float>());
  Steps(60);
  Release();
  EXPECT_GT(glm::length(Player()->Position() - before), 1.0f) << "the revived survivor walks";
}

TEST_F(DeathTest, DecliningTheOfferEndsTheRunInTheSummary) {
  EnterHome();
  Data().SetRelifeTimes(1);
  // A run of four days with two events and three kills.
  GameManager::Instance()->CurDayTime = 9;
  Data().KillZombieNum = 3;
  Data().ActiveEventNum = 2;
  int goldBefore = Data().Gold();
  float bonus = Data().SilverReward;
  int reward = static_cast<int>(std::floor((3 * 50 + 2 * 30 + 4 * 20) * bonus));
  KilledByABrute();
  ASSERT_TRUE(Until([&] { return Touchable(kReviveNo); }, 60 * 3, "the revive offer"));
  Tap(kReviveNo);
  ASSERT_TRUE(Until([&] { return Touchable(kSummaryButton); }, 60 * 3, "the summary"));
  EXPECT_TRUE(FindWidget(kReviveNo).is_null()) << "the offer is gone";
  {
    // The last blow's number stands still with the game, under the summary rather than over its rows.
    const nlohmann::json ui = Ui();
    int lastNumber = -1, firstSummary = -1, at = 0;
    for (const auto& widget : ui["widgets"]) {
      std::string path = widget["path"].get<std::string>();
      if (path.find("ReduceHpRoot/") != std::string::npos) lastNumber = at;
      if (path.find("DeadUIRoot/") != std::string::npos && firstSummary < 0) firstSummary = at;
      ++at;
    }
    EXPECT_GE(lastNumber, 0) << "a blow's number is still up";
    EXPECT_LT(lastNumber, firstSummary) << "a number is drawn over the summary";
  }
  EXPECT_EQ(Data().RelifeTimes(), 0) << "a declined revive stays spent";
  EXPECT_EQ(Text("DeadUIRoot/Frame/Reason"), DataManager::GetTextById(kKilledText));
  EXPECT_EQ(Data().Gold(), goldBefore + reward) << "the reward is booked at once";
  EXPECT_TRUE(engine::Camera::Main()->EffectEnabled("Greyscale")) << "the world turns grey";
  EXPECT_EQ(Saved("DeadFlag"), 0);
  EXPECT_EQ(Saved("RelifeTimes"), 0) << "the run's wipe does not bring the declined revive back";

  // The counts run on real time while the game stands still: the stats are done after 2.5 s, the gold after 5 s.
  Steps(60 * 3);
  EXPECT_TRUE(Touchable("HouseAdInterstitial/Frame/Close")) << "an interstitial stands over the summary";
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Days/Stat"), "Alive Time: 4");
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Events/Stat"), "Active Event: 2");
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Kills/Stat"), "Kill Zombies: 3");
  EXPECT_NE(Text("DeadUIRoot/Frame/Rows/Kills/Gold"), "+150") << "the gold is still counting";
  EXPECT_NE(Text("DeadUIRoot/Frame/Exp/Level"), "Lv.1") << "the bar has passed a level";
  Shot("death_summary_counting");
  Steps(60 * 3);
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Days/Gold"), "+80");
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Events/Gold"), "+60");
  EXPECT_EQ(Text("DeadUIRoot/Frame/Rows/Kills/Gold"), "+150");
  EXPECT_EQ(Text("DeadUIRoot/Frame/Total/Gold"),
            "+" + std::to_string(reward) + "(+" +
                std::to_string(static_cast<int>(std::floor((bonus - 1) * 100 + 1e-4f))) + "%)");
  Shot("death_summary");
  Tap(kSummaryButton);
  EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "the title menu"));
  EXPECT_EQ(Saved("DeadFlag"), 0);
}

TEST_F(DeathTest, ADeathLeftAtTheOfferIsMetAtTheNextStart) {
  Returning(true);
  Tap("Main");
  ASSERT_TRUE(Until([&] { return Touchable(kSummaryButton); }, 60 * 3, "the summary of the earlier death"));
  EXPECT_EQ(Text("DeadUIRoot/Frame/Reason"), DataManager::GetTextById(kKilledText)) << "the saved cause";
  EXPECT_FALSE(engine::Camera::Main()->EffectEnabled("Greyscale")) << "the title menu stays in colour";
  EXPECT_EQ(Saved("DeadFlag"), 0) << "the pending death is accounted for";
  Steps(60 * 6);
  Shot("death_pending_summary");
  Tap(kSummaryButton);
  EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "back at the title menu"));
  Steps(30);
  EXPECT_FALSE(Touchable(kSummaryButton)) << "met once";
}

TEST_F(DeathTest, AGameClosedAtTheOfferMeetsTheDeathAtTheNextStart) {
  EnterHome();
  Data().SetRelifeTimes(1);
  KilledByABrute();
  ASSERT_TRUE(Until([&] { return Touchable(kReviveYes); }, 60 * 3, "the revive offer"));

  // The game is closed with the offer unanswered and started again on the same save.
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
  EXPECT_EQ(Saved("DeadFlag"), 1);
  EXPECT_EQ(Saved("RelifeTimes"), 0) << "the offer's revive stays spent";
  Tap("Main");
  ASSERT_TRUE(Until([&] { return Touchable(kSummaryButton); }, 60 * 3, "the summary of the earlier death"));
  EXPECT_EQ(Text("DeadUIRoot/Frame/Reason"), DataManager::GetTextById(kKilledText)) << "killed by the brute";
  EXPECT_TRUE(FindWidget(kReviveYes).is_null()) << "no second offer";
  EXPECT_EQ(Saved("DeadFlag"), 0);
  Tap(kSummaryButton);
  EXPECT_TRUE(Until([&] { return OnMap(kTitle); }, kToAMap, "back at the title menu"));
  EXPECT_EQ(Data().RelifeTimes(), 0);
}

}  // namespace
}  // namespace play
