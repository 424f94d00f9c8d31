// A process killed at random moments while it commits groups of keys always leaves whole groups: each step writes
// one group, and the step's end commits it in one transaction.

#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "tests/support/EngineFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int kRounds = 30;
constexpr int kKeysPerGroup = 25;
constexpr int kShortestLifeMicroseconds = 2000;
constexpr int kLongestLifeMicroseconds = 40000;

std::string KeyName(int index) { return Str("Slot", index); }

class PrefsKillTest : public testing_support::EngineFixture {
 protected:
  // The child: step after step, one group of writes per step, until it is killed.
  [[noreturn]] void CommitGroupsForever() {
    Prefs prefs(mHost->UserFolder());
    mEngine->AddSystem(prefs);
    for (int group = prefs.GetInt("Group") + 1;; ++group) {
      for (int i = 0; i < kKeysPerGroup; ++i) prefs.SetInt(KeyName(i), group);
      prefs.SetString("Stamp", std::to_string(group));
      if (group % 2 == 1) {
        prefs.SetString("Odd", "");
      } else {
        prefs.Delete("Odd");
      }
      prefs.SetInt("Group", group);
      Steps(1);
    }
  }
};

TEST_F(PrefsKillTest, AKillAtAnyMomentLeavesOnlyWholeGroups) {
  Random::Seed(20260101);
  int lastGroup = 0;
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) CommitGroupsForever();
    usleep(static_cast<useconds_t>(Random::Range(kShortestLifeMicroseconds, kLongestLifeMicroseconds)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child died of something else in round " << round;

    // Opened only between children, so no connection crosses a fork.
    Prefs prefs(mHost->UserFolder());
    int group = prefs.GetInt("Group");
    EXPECT_GE(group, lastGroup) << "a committed step was lost in round " << round;
    for (int i = 0; i < kKeysPerGroup; ++i) ASSERT_EQ(prefs.GetInt(KeyName(i)), group) << "round " << round;
    EXPECT_EQ(prefs.GetString("Stamp", "0"), std::to_string(group));
    EXPECT_EQ(prefs.HasKey("Odd"), group % 2 == 1);
    EXPECT_TRUE(prefs.Notice().empty()) << "a kill must never damage the file";
    lastGroup = group;
  }
  EXPECT_GT(lastGroup, 0) << "no child lived long enough to commit anything";
}

}  // namespace
