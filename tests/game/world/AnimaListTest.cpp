/*
 * Plays a list of two half-second moves on an object and checks its position and index after
 * counted frames. The fixture adds the tween system to the engine, and two walkers share one list
 * but differ in looping. The index points past the running move, so it reads 1 during the first.
 */
#include "engine/object/Object.h"
#include "engine/tween/Tweens.h"
#include "game/world/QuenbyAnimaListTool.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class AnimaListTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mTweens = std::make_unique<engine::Tweens>();
    mEngine->AddSystem(*mTweens);
  }
  void TearDown() override {
    mEngine->RemoveSystem(*mTweens);
    mTweens.reset();
    EngineFixture::TearDown();
  }
  QuenbyAnimaListTool* Walker(bool loop) {
    auto* tool = World().CreateObject("Gull")->AddComponent<QuenbyAnimaListTool>();
    tool->IsLoop = loop;
    tool->DataList = {{{2, 0, 0}, {0, 90, 0}, 0.5f, "Fly"}, {{2, 0, 4}, {0, 0, 0}, 0.5f, "Glide"}};
    return tool;
  }
  std::unique_ptr<engine::Tweens> mTweens;
};

TEST_F(AnimaListTest, TheMovesPlayInTurnAndStopUnlessTheyLoop) {
  QuenbyAnimaListTool* once = Walker(false);
  QuenbyAnimaListTool* looping = Walker(true);
  Steps(1);
  EXPECT_EQ(once->CurIndex(), 1);
  // Each move takes about 30 frames, so frame 33 is inside the second: the index is 2, past the
  // end, or wrapped to 0.
  Steps(32);
  EXPECT_EQ(once->CurIndex(), 2);
  EXPECT_EQ(looping->CurIndex(), 0) << "round to the first again";
  EXPECT_NEAR(once->GetObject().Position().x, 2.0f, 1e-3f);
  Steps(40);
  EXPECT_EQ(once->CurIndex(), 2);
  EXPECT_NEAR(once->GetObject().Position().z, 4.0f, 1e-3f) << "the last move ends where it leads";
  Steps(60);
  EXPECT_NEAR(once->GetObject().Position().z, 4.0f, 1e-3f) << "and nothing follows";
  EXPECT_LT(looping->GetObject().Position().z, 3.5f) << "the looping one is on its way back along its first leg";
}

}  // namespace
