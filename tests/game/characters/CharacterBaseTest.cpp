/*
 * Checks what characters share: damage after defence, the stun timer, action names and skill
 * lookup. An attack on the dummy runs from ChangeHpDamage through the base's ApplyDamage into the
 * dummy's ChangeHP, which stores the result for the test to read.
 */
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/state/AttributeGameData.h"
#include "game/state/SkillGameData.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace {

/// A character whose attacks take the defence rule and whose health changes are only stored.
class Dummy : public CharacterRootCtl {
 public:
  void ChangeHpDamage(int atk, int param) override { ApplyDamage(atk, param); }
  void ChangeHP(int newHP, DAMAGE_TYPE type, int param) override {
    // Returns before anything is stored, so a dead dummy keeps its health, type and param.
    if (IsDie) return;
    GetAttributeGameData()->SetCurHp(newHP);
    lastType = type;
    lastParam = param;
  }
  // Starts at values the tests don't expect, so a hit that never arrives is noticed.
  DAMAGE_TYPE lastType = DAMAGE_TYPE::OTHER;
  int lastParam = -1;
};

class CharacterBaseTest : public testing_support::EngineFixture {
 protected:
  Dummy* Make(int hp, int def) {
    auto* dummy = World().CreateObject("Dummy")->AddComponent<Dummy>();
    auto attributes = std::make_shared<AttributeGameData>();
    attributes->SetMaxHp(100);
    attributes->SetCurHp(hp);
    attributes->SetCurDef(def);
    dummy->SetAttributeGameData(attributes);
    return dummy;
  }
};

struct DamageCase {
  int atk, def, hpBefore, hpAfter;
};

// Defence acts as a percentage. Attack 9 at 50 leaves 4.5, which costs 5 health; attack 10 at 150
// gives -5, and 98 + 5 stops at the maximum of 100.
TEST_F(CharacterBaseTest, AnAttackLosesItsShareOfTheDefenceAndNeverHealsPastTheMaximum) {
  const DamageCase cases[] = {
      {10, 0, 80, 70}, {10, 50, 80, 75}, {9, 50, 80, 75}, {10, 100, 80, 80}, {10, 150, 98, 100}};
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "atk " << c.atk << " def " << c.def);
    Dummy* dummy = Make(c.hpBefore, c.def);
    dummy->ChangeHpDamage(c.atk, 7);
    EXPECT_EQ(dummy->GetAttributeGameData()->CurHp(), c.hpAfter);
    EXPECT_EQ(dummy->lastType, DAMAGE_TYPE::NPC);
    EXPECT_EQ(dummy->lastParam, 7);
  }
  Dummy* dead = Make(50, 0);
  dead->IsDie = true;
  dead->ChangeHpDamage(30, 0);
  EXPECT_EQ(dead->GetAttributeGameData()->CurHp(), 50) << "the dead take nothing";
}

TEST_F(CharacterBaseTest, AStunEndsOnTheFirstFrameAfterItsTimeAndNotWhileTheGameStandsStill) {
  Dummy* dummy = Make(100, 0);
  Steps(1);
  dummy->StunBegin(0.5f);
  EXPECT_TRUE(dummy->IsStun());
  // BaseUpdate is called by hand after the step, so it sees that frame's clock.
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      Steps(1);
      dummy->BaseUpdate();
    }
  };
  // 29 frames are 0.483 s and 31 are 0.517 s; the 30th, exactly on the limit, is left unchecked
  // because of rounding.
  frames(29);
  EXPECT_TRUE(dummy->IsStun());
  frames(2);
  EXPECT_FALSE(dummy->IsStun());

  engine::Time::SetTimeScale(0.0f);
  // With no length and a standing clock, now equals the end time, so the stun must end only when
  // time is past it.
  dummy->StunBegin(0.0f);
  frames(10);
  EXPECT_TRUE(dummy->IsStun()) << "no game time has passed";
  engine::Time::SetTimeScale(1.0f);
  frames(1);
  EXPECT_FALSE(dummy->IsStun());
}

TEST_F(CharacterBaseTest, ActionNamesAndSkillsAreFoundByThePrefixAndTheId) {
  Dummy* dummy = Make(100, 0);
  EXPECT_EQ(dummy->GetActionName("run"), "_run");
  dummy->IndexName = "zombie";
  EXPECT_EQ(dummy->GetActionName("run"), "zombie_run");
  EXPECT_EQ(dummy->GetSkillGameDataByID(8), nullptr);
  auto first = std::make_shared<SkillGameData>(8);
  // Id 8 appears twice, and the pointer comparison below shows that the earlier entry wins.
  dummy->SetSkillGameDataList({std::make_shared<SkillGameData>(3), first, std::make_shared<SkillGameData>(8)});
  EXPECT_EQ(dummy->GetSkillGameDataByID(8), first);
  EXPECT_EQ(dummy->GetSkillGameDataByID(9), nullptr);
}

}  // namespace
