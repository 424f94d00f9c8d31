/*
 * Checks that one folder admits one running copy at a time, by taking the lock from the same
 * process and from a forked child. The lock lives as long as its InstanceLock object, so the tests
 * control it through object lifetime.
 */
#include "engine/storage/InstanceLock.h"

#include "engine/storage/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mFolder = (std::filesystem::temp_directory_path() / ("fogbound-lock-" + std::to_string(getpid()))).string();
    ASSERT_TRUE(Files::CreateFolders(mFolder));
  }
  void TearDown() override { Files::DeleteTree(mFolder); }
  std::string mFolder;
};

TEST_F(InstanceLockTest, TheFirstStartCreatesTheFolder) {
  std::string fresh = Files::Join(mFolder, "not/yet/there");
  InstanceLock lock(fresh);
  EXPECT_TRUE(lock.Acquired()) << lock.Message();
}

TEST_F(InstanceLockTest, ASecondCopyIsRefusedWithAMessageUntilTheFirstEnds) {
  auto first = std::make_unique<InstanceLock>(mFolder);
  ASSERT_TRUE(first->Acquired());
  EXPECT_TRUE(first->Message().empty());

  // Another process, as a second copy of the game would be.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock second(mFolder);
    // The child leaves through _exit, so it skips TearDown, which would delete the folder the
    // parent still uses. Its verdict travels in the exit status.
    _exit(!second.Acquired() && !second.Message().empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy was let in";

  // A lock that belongs to the process, such as a POSIX record lock, would be granted a second
  // time here.
  InstanceLock sameProcess(mFolder);
  EXPECT_FALSE(sameProcess.Acquired());
  EXPECT_NE(sameProcess.Message().find("already running"), std::string::npos) << sameProcess.Message();

  first.reset();
  InstanceLock after(mFolder);
  EXPECT_TRUE(after.Acquired()) << "the lock goes with the copy that held it";
}

}  // namespace
