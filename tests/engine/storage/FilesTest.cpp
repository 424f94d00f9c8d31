/*
 * Checks the file helpers against a real file system: whole-file writes, reads, deletes, folder
 * creation, private modes and path joining. The fixture gives its tests one scratch folder under
 * the system's temporary directory and removes it before and after. Success is judged by looking
 * at the disk with stat and a directory listing as well as by the results the helpers return,
 * which convert to bool and carry an error text.
 */
#include "engine/storage/Files.h"

#include "engine/storage/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// The mask drops the file type bits, so a regular file and a folder compare the same way. A path
// that cannot be examined gives 0, which fails a comparison with 0600 or 0700.
unsigned ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777u) : 0u;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder.
    mRoot = (std::filesystem::temp_directory_path() / ("fogbound-files-" + std::to_string(getpid()))).string();
    // Ids are reused, so a run that died before TearDown may have left a folder of this name.
    Files::DeleteTree(mRoot);
  }
  void TearDown() override { Files::DeleteTree(mRoot); }
  std::string mRoot;
};

TEST_F(FilesTest, WritesReplaceWholeFilesAndLeaveNoTemporaryBehind) {
  std::string folder = Files::Join(mRoot, "a/b/c");
  ASSERT_TRUE(Files::CreateFolders(folder));
  EXPECT_TRUE(Files::CreateFolders(folder)) << "an existing folder is no failure";
  std::string file = Files::Join(folder, "save.json");
  // The explicit length carries the text past its zero byte: 5 + 1 + 11 = 17. Without it the
  // string would end after "first".
  ASSERT_TRUE(Files::Write(file, std::string("first\0with a zero", 17)));
  ASSERT_TRUE(Files::Write(file, "second"));
  ReadResult read = Files::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.data, "second");
  EXPECT_EQ(ModeOf(file), 0600u);
  // Two writes went to one name, so a second entry here would be a leftover of the writing.
  size_t entries = 0;
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1u);

  ASSERT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_TRUE(Files::Delete(file)) << "deleting what is gone is no failure";
  ASSERT_TRUE(Files::Write(Files::Join(folder, "x"), "x"));
  ASSERT_TRUE(Files::DeleteTree(Files::Join(mRoot, "a")));
  EXPECT_FALSE(Files::Exists(Files::Join(mRoot, "a")));
}

TEST_F(FilesTest, FailuresComeBackWithATextNamingThePath) {
  ASSERT_TRUE(Files::CreateFolders(mRoot));
  std::string missing = Files::Join(mRoot, "missing.txt");
  ReadResult read = Files::Read(missing);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find(missing), std::string::npos) << read.error;

  std::string blocker = Files::Join(mRoot, "blocker");
  ASSERT_TRUE(Files::Write(blocker, "a file, not a folder"));
  // Nothing can be created below a regular file, whatever rights the user has, so this fails for
  // root too.
  FileResult made = Files::CreateFolders(Files::Join(blocker, "inside"));
  EXPECT_FALSE(made);
  EXPECT_NE(made.error.find("blocker"), std::string::npos) << made.error;
  FileResult written = Files::Write(Files::Join(blocker, "inside/file"), "x");
  EXPECT_FALSE(written);
  EXPECT_FALSE(written.error.empty());
}

TEST_F(FilesTest, TheBaseFoldersAreAbsoluteAndPrivate) {
  std::string user = Files::Join(mRoot, "home/user");
  std::string cache = Files::Join(mRoot, "home/cache");
  ASSERT_TRUE(Folders::Prepare("content", user, cache));
  EXPECT_EQ(Folders::User(), user);
  EXPECT_EQ(Folders::Cache(), cache);
  EXPECT_EQ(Folders::Shipped().front(), '/');
  EXPECT_EQ(ModeOf(user), 0700u);
  EXPECT_EQ(ModeOf(cache), 0700u);
  // The parent was created on the way to both folders and has to be as closed as they are.
  EXPECT_EQ(ModeOf(Files::Join(mRoot, "home")), 0700u);
}

TEST(FilesJoin, PutsExactlyOneSlashBetween) {
  EXPECT_EQ(Files::Join("/a", "b"), "/a/b");
  EXPECT_EQ(Files::Join("/a/", "b"), "/a/b");
  EXPECT_EQ(Files::Join("/a/", "/b"), "/a/b");
  EXPECT_EQ(Files::Join("/a", "/Bundle"), "/a/Bundle");
  EXPECT_EQ(Files::Join("", "b"), "b");
}

}  // namespace
