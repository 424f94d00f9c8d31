/*
 * Launches the game, runs 120 steps, then expects its error count to be zero.
 */
#include "tests/play/PlayFixture.h"

namespace play {
namespace {

class StartTest : public PlayFixture {};

TEST_F(StartTest, TheGameStartsAndStepsWithNoError) {
  Launch();
  Steps(120);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
