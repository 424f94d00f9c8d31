/*
 * Tests the key-value store through its whole life: writes are visible in memory at once, the end
 * of an engine step commits them to an SQLite file, and a new store on the same folder reads them
 * back. The fixture holds one store registered with the engine, and tests drive commits with Steps
 * and force a reading from disk with Reopen. The failure tests damage the file, block the folder,
 * hold a lock or limit file size, then check that values stay readable and unsaved until a later
 * step succeeds.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineFixture.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <utility>

using namespace engine;

namespace {

class PrefsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Open();
  }
  void TearDown() override {
    Close();
    EngineFixture::TearDown();
  }
  // Registering the store is what ties it to the steps: without AddSystem, Steps would not reach
  // it and nothing would be committed at a step's end.
  void Open() {
    mPrefs = std::make_unique<Prefs>(mHost->UserFolder());
    mEngine->AddSystem(*mPrefs);
  }
  // Does nothing when no store is open, so a test may close early and TearDown can still call it.
  // The engine was given a reference to the store, so the store is removed there before it is
  // destroyed.
  void Close() {
    if (!mPrefs) return;
    mEngine->RemoveSystem(*mPrefs);
    mPrefs.reset();
  }
  // Drops the store without its closing commit, as a kill would.
  void Reopen() {
    mEngine->RemoveSystem(*mPrefs);
    mPrefs.reset();
    Open();
  }
  std::string DbPath() const { return Files::Join(mHost->UserFolder(), Prefs::kFileName); }

  std::unique_ptr<Prefs> mPrefs;
};

TEST_F(PrefsTest, ReadsSeeWritesAtOnceAndAReopenSeesWhatAStepCommitted) {
  // Used as both key and value. Pasted into an SQL text, the quote would end the literal and the
  // rest would run as a statement; it has to come back as plain data.
  const std::string hostile = "x'); DROP TABLE prefs; --";
  Prefs& prefs = *mPrefs;
  prefs.SetInt("Gold", 120);
  prefs.SetInt("Lowest", INT_MIN);
  prefs.SetInt("Highest", INT_MAX);
  prefs.SetString("LastLogin", "63902865600");
  prefs.SetString("Empty", "");
  prefs.SetString(hostile, hostile);
  prefs.SetString("Gone", "soon");
  prefs.Delete("Gone");
  prefs.Delete("NeverThere");

  // Before any commit, reads come from memory.
  EXPECT_EQ(prefs.GetInt("Gold"), 120);
  EXPECT_TRUE(prefs.HasKey("Empty"));
  EXPECT_EQ(prefs.GetString("Empty", "fallback"), "");
  EXPECT_FALSE(prefs.HasKey("Gone"));
  EXPECT_TRUE(prefs.HasUnsavedChanges());

  Steps(1);
  EXPECT_FALSE(prefs.HasUnsavedChanges()) << "the step's end commits";
  Reopen();

  Prefs& again = *mPrefs;
  EXPECT_EQ(again.GetInt("Gold"), 120);
  EXPECT_EQ(again.GetInt("Lowest"), INT_MIN);
  EXPECT_EQ(again.GetInt("Highest"), INT_MAX);
  EXPECT_EQ(again.GetString("LastLogin"), "63902865600");
  EXPECT_TRUE(again.HasKey("Empty"));
  EXPECT_EQ(again.GetString("Empty", "fallback"), "");
  EXPECT_EQ(again.GetString(hostile), hostile);
  EXPECT_FALSE(again.HasKey("Gone"));
  EXPECT_FALSE(again.HasKey("NeverThere"));
  // Missing keys and the other kind of value give the default.
  EXPECT_EQ(again.GetInt("Missing", -7), -7);
  // The stored text is all digits, yet it is not converted: the kind of value is part of what was
  // saved.
  EXPECT_EQ(again.GetInt("LastLogin", -7), -7);
  EXPECT_EQ(again.GetString("Gold", "none"), "none");
  EXPECT_TRUE(again.Notice().empty());
}

TEST_F(PrefsTest, TheFileIsOneWalTableWithIntegersStoredAsIntegers) {
  mPrefs->SetInt("Day", 3);
  mPrefs->SetString("Name", "3");
  Steps(1);
  sqlite3* db = nullptr;
  // A second, read-only connection looks at the file while the store still has it open, so this
  // sees what was committed and not what the store remembers.
  ASSERT_EQ(sqlite3_open_v2(DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // typeof gives the storage class of each value, which tells the integer 3 from the text "3". The
  // ordering makes the joined string below predictable.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1, &statement, nullptr),
            SQLITE_OK);
  std::string rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    rows += Str(sqlite3_column_text(statement, 0), "=", sqlite3_column_text(statement, 1), ";");
  }
  sqlite3_finalize(statement);
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // Copied into a string because SQLite owns the text, and finalizing the statement frees it.
  std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(rows, "Day=integer;Name=text;");
  EXPECT_EQ(mode, "wal");
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideUntouchedAndThePlayerIsTold) {
  // 5018 bytes without an SQLite header, so the file is no database at all.
  auto garbage = [&] { ASSERT_TRUE(Files::Write(DbPath(), "not a save at all " + std::string(5000, 'x'))); };
  // A sound database whose prefs table lacks the key and value columns. SQLite itself finds
  // nothing wrong with it; the mismatch shows when the columns are used.
  auto wrongShape = [&] {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name, size, colour)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  // A real store, large enough to span many pages, with everything from byte 8192 on overwritten.
  // The header at the start survives, so the file still looks like a database and the damage lies
  // deeper. The size check ensures that at least half of the file is hit.
  auto brokenPages = [&] {
    Open();
    for (int i = 0; i < 2000; ++i) mPrefs->SetString(Str("Key", i), std::string(40, 'v'));
    Steps(1);
    Close();  // the last connection folds the journal into the file
    ReadResult whole = Files::Read(DbPath());
    ASSERT_TRUE(whole);
    ASSERT_GT(whole.data.size(), 16384u);
    std::fill(whole.data.begin() + 8192, whole.data.end(), '\xff');
    ASSERT_TRUE(Files::Write(DbPath(), whole.data));
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"garbage", garbage}, {"wrong shape", wrongShape}, {"broken pages", brokenPages}};

  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    // The store is closed before its folder goes, and the whole folder is deleted so that no
    // journal or moved file from the previous case remains.
    Close();
    ASSERT_TRUE(Files::DeleteTree(mHost->UserFolder()));
    ASSERT_TRUE(Files::CreateFolders(mHost->UserFolder()));
    damage();
    // Read before Open, because opening is what moves the file away.
    ReadResult before = Files::Read(DbPath());
    ASSERT_TRUE(before);
    Open();

    const std::string aside = mPrefs->MovedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(aside, DbPath());
    EXPECT_NE(mPrefs->Notice().find(aside), std::string::npos) << mPrefs->Notice();
    ReadResult kept = Files::Read(aside);
    ASSERT_TRUE(kept);
    // Compared inside EXPECT_TRUE so that a mismatch does not print kilobytes of binary data.
    EXPECT_TRUE(kept.data == before.data) << "the old file must be kept as it was";

    // The fresh store works and keeps what it is given.
    mPrefs->SetInt("Gold", 5);
    Steps(1);
    // The new file must be readable by another store, not just by the one that created it.
    Reopen();
    EXPECT_EQ(mPrefs->GetInt("Gold"), 5);
    EXPECT_TRUE(mPrefs->Notice().empty()) << "the new file reads fine";
  }
}

TEST_F(PrefsTest, AFullDiskFailsTheCommitKeepsTheValuesAndTheNextStepRetries) {
  // This commit succeeds before the limit is set, so the failure below strikes an existing store.
  mPrefs->SetInt("Gold", 1);
  Steps(1);

  // Writes to files beyond 0 bytes fail, as on a full disk; the signal the kernel adds is ignored.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // The hard limit is copied unchanged; lowering it too would keep an ordinary user from raising
  // the soft limit again.
  rlimit none = old;
  none.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  mPrefs->SetInt("Gold", 2);
  mPrefs->SetString("Mail", "letter");
  // Counted before the failing steps: three failed commits may add one error, not three.
  int errors = Log::ErrorCount();
  Steps(3);
  EXPECT_TRUE(mPrefs->HasUnsavedChanges());
  EXPECT_FALSE(mPrefs->LastError().empty());
  EXPECT_EQ(Log::ErrorCount(), errors + 1) << "a lasting failure is logged once, not every step";
  EXPECT_EQ(mPrefs->GetInt("Gold"), 2);
  EXPECT_EQ(mPrefs->GetString("Mail"), "letter");
  // Lifted before the next step, which has to write both waiting values without their being set
  // again.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  std::signal(SIGXFSZ, previous);

  Steps(1);
  EXPECT_FALSE(mPrefs->HasUnsavedChanges());
  EXPECT_TRUE(mPrefs->LastError().empty());
  Reopen();
  EXPECT_EQ(mPrefs->GetInt("Gold"), 2);
  EXPECT_EQ(mPrefs->GetString("Mail"), "letter");
}

TEST_F(PrefsTest, ALockedFileFailsTheCommitUntilTheOtherHolderLetsGo) {
  mPrefs->SetInt("Gold", 1);
  Steps(1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // The open transaction holds the write lock across steps until the COMMIT below, so each commit
  // attempt of the store meets it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  mPrefs->SetInt("Gold", 2);
  Steps(2);
  EXPECT_TRUE(mPrefs->HasUnsavedChanges());
  EXPECT_EQ(mPrefs->GetInt("Gold"), 2);

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Steps(1);
  EXPECT_FALSE(mPrefs->HasUnsavedChanges());
  Reopen();
  EXPECT_EQ(mPrefs->GetInt("Gold"), 2);
}

TEST_F(PrefsTest, AFolderThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
  Close();
  // A file where the user folder should be: nothing can be saved, yet the game plays on.
  std::filesystem::remove_all(mHost->UserFolder());
  ASSERT_TRUE(Files::Write(mHost->UserFolder(), "in the way"));
  Open();
  mPrefs->SetInt("Gold", 9);
  Steps(2);
  EXPECT_EQ(mPrefs->GetInt("Gold"), 9);
  EXPECT_TRUE(mPrefs->HasUnsavedChanges());
  EXPECT_FALSE(mPrefs->LastError().empty());

  // Once the folder can be made, the waiting writes land.
  ASSERT_TRUE(Files::Delete(mHost->UserFolder()));
  Steps(1);
  EXPECT_FALSE(mPrefs->HasUnsavedChanges());
  Reopen();
  EXPECT_EQ(mPrefs->GetInt("Gold"), 9);
}

// Run in a child: as root a mode bars nothing, so the child becomes an ordinary user that owns the folder. Each failed
// check exits with its own number.
TEST_F(PrefsTest, AReadOnlyFolderOrFileDelaysTheWritesUntilItIsWritable) {
  // This id serves as user and group for a child that must lose root's rights. The exit code after
  // it is kept apart from the numbered failures, so that the parent can skip the test instead of
  // failing it.
  constexpr uid_t kNobody = 65534;
  constexpr int kCannotDropRoot = 10;
  Close();
  const std::string folder = mHost->UserFolder();
  ASSERT_TRUE(Files::DeleteTree(folder));  // the fixture's own file, which the child could not write
  ASSERT_TRUE(Files::CreateFolders(folder));
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  }
  // Mode 0500 lets the owner list and enter the folder but create nothing in it, so the database
  // file cannot come into being. The owner is changed first, and both happen before the fork,
  // while the parent still has its rights.
  ASSERT_EQ(chmod(folder.c_str(), 0500), 0);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is no longer root's, the process may not change its
    // group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(kCannotDropRoot);
    {
      // The enclosing block ends this store and its connection before the file's mode changes. The
      // next store therefore has to open the file under the new mode.
      Prefs prefs(folder);
      mEngine->AddSystem(prefs);
      prefs.SetInt("Gold", 7);
      Steps(2);
      if (!prefs.HasUnsavedChanges() || prefs.LastError().empty()) _exit(11);
      if (prefs.GetInt("Gold") != 7) _exit(12);
      if (chmod(folder.c_str(), 0700) != 0) _exit(13);
      Steps(1);
      if (prefs.HasUnsavedChanges()) _exit(14);
      mEngine->RemoveSystem(prefs);
    }
    // A save file that may be read but not written: its values count, its writes wait.
    const std::string file = Files::Join(folder, Prefs::kFileName);
    if (chmod(file.c_str(), 0400) != 0) _exit(15);
    Prefs readOnly(folder);
    mEngine->AddSystem(readOnly);
    if (readOnly.GetInt("Gold") != 7) _exit(16);
    readOnly.SetInt("Gold", 8);
    Steps(1);
    if (!readOnly.HasUnsavedChanges() || readOnly.GetInt("Gold") != 8) _exit(17);
    if (chmod(file.c_str(), 0600) != 0) _exit(18);
    // The same store object recovers here without being reopened, so it has to gain write access
    // by itself once the mode allows it.
    Steps(1);
    if (readOnly.HasUnsavedChanges()) _exit(19);
    mEngine->RemoveSystem(readOnly);
    // A third store reads the value back from the file, which proves that the delayed write
    // reached the disk. _exit again keeps the child out of the fixture's TearDown.
    _exit(Prefs(folder).GetInt("Gold") == 8 ? 0 : 20);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotDropRoot) GTEST_SKIP() << "this machine lets root become no other user";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the numbered checks in the child";
}

}  // namespace
