// The floating combat texts: which template and list a type uses, the reuse of the oldest label past 16 in use,
// the retirement sweep and its show times, and a request on a map without a text root.

#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/core/CoreComponents.h"
#include "game/ui/UIManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::Frames;

class CombatTextTest : public testing_support::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterCoreComponents();
    RegisterCombatComponents();
    // Bare labels for the loss, gain and miss looks.
    for (const char* name : {"DamageBoad_woFangDiaoXue", "DamageBoad_woFangJiaXue", "DamageBoad_duiFangMiss"})
      WriteContent(std::string("UI/UIItem/") + name + ".json",
                   std::string(R"({"object": {"name": ")") + name +
                       R"(", "components": [{"type": "Label"}, {"type": "DamageBoard", "mDamageBoardLabel": "@"}]}})");
    // Row 1 stays a second; type 10 has no row and borrows it; type 2 stays three seconds.
    WriteContent("Data/DamageBoardTypeData.csv", "*,ID,ShowTime\n*,1,1\n*,2,3\n*,4,0.5\n");
    Steps(1);
    World().CreateObject("UIRoot")->AddComponent<UIManager>();
    mBoards = World().CreateObject("DamageBoadRoot")->AddComponent<DamageBoardManager>();
    Steps(1);
  }
  void TearDown() override {
    World().Clear();
    Steps(1);
    EngineFixture::TearDown();
  }
  size_t InUse(DAMAGEBOARD_TYPE t) { return DamageBoardManager::mEnableDict[static_cast<int>(t)].size(); }
  size_t Free(DAMAGEBOARD_TYPE t) { return DamageBoardManager::mDisableDict[static_cast<int>(t)].size(); }
  void Show(DAMAGEBOARD_TYPE t, const std::string& text, engine::Vec3 at = engine::Vec3(0.0f)) {
    mBoards->ShowDamgaeBoard(static_cast<int>(t), text, at);
  }

  DamageBoardManager* mBoards = nullptr;
};

TEST_F(CombatTextTest, TheSeventeenthRequestTakesTheOldestLabelOfItsType) {
  for (int i = 0; i < 16; ++i) Show(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, "-" + std::to_string(i));
  ASSERT_EQ(InUse(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 16u);
  DamageBoard* oldest = DamageBoardManager::mEnableDict[1].front().Get();
  Show(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, "-99", {5, 0, 0});
  EXPECT_EQ(InUse(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 16u) << "no seventeenth label is made";
  EXPECT_EQ(DamageBoardManager::mEnableDict[1].back().Get(), oldest);
  EXPECT_EQ(oldest->mDamageBoardLabel->Text(), "-99");
  EXPECT_NEAR(oldest->parent->Position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(oldest->parent->Position().y, DamageBoard::kLift, 1e-4f);
}

TEST_F(CombatTextTest, TypesKeepTheirOwnListsAndShowTimes) {
  Show(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, "-1");
  Show(DAMAGEBOARD_TYPE::TARGET_HPDOWN_PARTNER, "-2");  // the loss template, its own list and row
  Show(DAMAGEBOARD_TYPE::PLAYER_HP_UP, "+3");
  EXPECT_EQ(InUse(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 1u);
  EXPECT_EQ(InUse(DAMAGEBOARD_TYPE::TARGET_HPDOWN_PARTNER), 1u);
  // Retired half a second past their show time: type 1 after 1.5 s, type 2 after 3.5 s; health gains never.
  Steps(Frames(2.0f));
  EXPECT_EQ(Free(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 1u);
  EXPECT_EQ(InUse(DAMAGEBOARD_TYPE::TARGET_HPDOWN_PARTNER), 1u);
  Steps(Frames(2.0f));
  EXPECT_EQ(Free(DAMAGEBOARD_TYPE::TARGET_HPDOWN_PARTNER), 1u);
  Steps(Frames(10.0f));
  EXPECT_EQ(InUse(DAMAGEBOARD_TYPE::PLAYER_HP_UP), 1u);
  // A free label is taken before a new one is made.
  DamageBoard* retired = DamageBoardManager::mDisableDict[1].front().Get();
  Show(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, "-7");
  EXPECT_EQ(Free(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 0u);
  EXPECT_EQ(DamageBoardManager::mEnableDict[1].front().Get(), retired);
}

TEST_F(CombatTextTest, RequestTexts) {
  struct Case {
    DAMAGEBOARD_TYPE type;
    long hp;
    std::string text;
  };
  const Case cases[] = {
      {DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, 12, "-12"},
      {DAMAGEBOARD_TYPE::TARGET_HPDOWN_PLAYER, 3, "-3"},
      {DAMAGEBOARD_TYPE::PLAYER_HP_UP, 5, "+5"},
  };
  for (const Case& c : cases) EXPECT_EQ(DamageBoardManager::BoardText(c.type, c.hp), c.text);
}

}  // namespace
