/*
 * Runs the resource updaters and their download pool against real files in a temporary folder and
 * a loopback web server. A test ships a file list in the content folder, starts a run, steps
 * frames until the wanted UPDATE_STEP comes up, then compares the result, the reported steps and
 * the bytes on disk. Downloads gather under the cache folder and are installed under user/Bundle,
 * with the list and version kept in user/UpdateInfo. A snapshot of the other files shows whether a
 * run touched something it does not own. The last tests check the pool and the file helpers
 * directly.
 */
#include "engine/net/Fetch.h"
#include "engine/object/Object.h"
#include "engine/storage/Digest.h"
#include "engine/storage/Folders.h"
#include "game/core/GameDefine.h"
#include "game/services/DownloadHelper.h"
#include "game/services/EasyDownloadFireManager.h"
#include "game/services/FileUpdateHelper.h"
#include "game/services/MyFileUtil.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using StepList = std::vector<UPDATE_STEP>;

// Opens in binary so that bytes compare exactly. A file that is not there reads as an empty
// string, just as an empty file does, so tests check existence separately where it matters.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ResUpdateTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(engine::Folders::Prepare((mFolder / "content").string(), (mFolder / "user").string(),
                                         (mFolder / "cache").string()));
    // These files stand for things an update must leave alone: a save and a screenshot beside the
    // update folders, and a file above the user folder as the target for climbing paths.
    std::ofstream(mFolder / "user" / "prefs.db") << "the player's save";
    std::ofstream(mFolder / "outside.txt") << "not the game's";
    fs::create_directories(mFolder / "user" / "Shots");
    std::ofstream(mFolder / "user" / "Shots" / "a.png") << "png";
    mBefore = Outside();
  }

  // Every file outside the update folders, with its bytes.
  std::map<std::string, std::string> Outside() const {
    // The map holds paths and contents, so comparing two snapshots reveals added, removed and
    // changed files alike. The folders an update may write to are skipped by path prefix, through
    // rfind with position 0.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(mFolder)) {
      std::string relative = fs::relative(entry.path(), mFolder).string();
      if (relative.rfind("user/Bundle", 0) == 0 || relative.rfind("user/UpdateInfo", 0) == 0 ||
          relative.rfind("cache/CACHERES", 0) == 0 || !entry.is_regular_file())
        continue;
      files[relative] = ReadText(entry.path());
    }
    return files;
  }

  // The list lands in the content folder, which Outside covers. A test that ships a new list must
  // therefore take mBefore again afterwards, or the comparison fails on the list itself.
  void ShipList(const std::string& text) { WriteContent("RES_011/UpdateFileList.info", text); }
  // One list line is path, MD5 and size in bytes, parted by commas. The digest and size come from
  // the bytes given here, so a test makes a mismatch by serving other bytes or by writing the line
  // by hand.
  static std::string Line(const std::string& path, const std::string& bytes) {
    return path + "," + engine::Digest::Md5(bytes) + "," + std::to_string(bytes.size()) + "\n";
  }

  // Steps the frame loop, with a breath of real time for the server, until the condition holds.
  template <class Condition>
  bool StepUntil(Condition done, int maxSteps = 3000, bool breathe = true) {
    for (int i = 0; i < maxSteps && !done(); ++i) {
      Steps(1);
      if (breathe) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }

  EasyDownloadFireManager& Manager() {
    if (!EasyDownloadFireManager::Instance())
      World().CreateObject("EasyDownloadFireManager")->AddComponent<EasyDownloadFireManager>();
    return *EasyDownloadFireManager::Instance();
  }

  // Runs the per-map machine to its end, saying yes to the download.
  UPDATE_RESULT RunPerMap(const std::string& root, bool breathe = true) {
    EasyDownloadFireManager& manager = Manager();
    mSteps.clear();
    manager.StartCheckRes(
        root, [this](UPDATE_STEP step) { mSteps.push_back(step); }, true, true);
    StepUntil([&] {
      return manager.CurUpdateStep() == UPDATE_STEP::FINISH ||
             manager.CurUpdateStep() == UPDATE_STEP::CHECK_IS_DOWNLOAD;
    });
    if (manager.CurUpdateStep() == UPDATE_STEP::CHECK_IS_DOWNLOAD) manager.DownloadFileList();
    StepUntil([&] { return manager.CurUpdateStep() == UPDATE_STEP::FINISH; }, 3000, breathe);
    return manager.CurUpdateResult();
  }

  fs::path Bundle() const { return mFolder / "user" / "Bundle"; }

  std::map<std::string, std::string> mBefore;
  StepList mSteps;
};

TEST_F(ResUpdateTest, TheWholeMachineInstallsFilesFiveAtATime) {
  testing_support::LoopbackServer server;
  std::string list;
  std::map<std::string, std::string> files;
  // Seven files are two more than the pool has slots. Their sizes run from 3000 to 9000 bytes, and
  // the last three have names without a dot, so paths with no extension are installed too.
  for (int i = 0; i < 7; ++i) {
    std::string path = i < 4 ? "Npc/wolf" + std::to_string(i) + ".bundle" : "Scenes/map" + std::to_string(i);
    files[path] = std::string(3000 + i * 1000, static_cast<char>('a' + i));
    server.Serve("/RES_011/" + path, files[path]);
    list += Line(path, files[path]);
  }
  ShipList(list);
  // Taken again because ShipList has just written into the content folder. The old bundle and the
  // old list below lie in folders that the snapshot skips.
  mBefore = Outside();
  // An installed file that the new list no longer names goes.
  fs::create_directories(Bundle() / "Old");
  std::ofstream(Bundle() / "Old" / "gone.bundle") << "old";
  fs::create_directories(mFolder / "user" / "UpdateInfo");
  std::ofstream(mFolder / "user" / "UpdateInfo" / "UpdateFileList.info") << Line("Old/gone.bundle", "old");

  EasyDownloadFireManager& manager = Manager();
  manager.StartCheckRes(
      server.Root(), [this](UPDATE_STEP step) { mSteps.push_back(step); }, true, true);
  ASSERT_TRUE(StepUntil([&] { return manager.CurUpdateStep() == UPDATE_STEP::CHECK_IS_DOWNLOAD; }));
  // File i has 3000 + 1000 * i bytes; i runs from 0 to 6 and sums to 21, so the total is 21000 +
  // 21000 = 42000.
  EXPECT_EQ(manager.NeedDownloadSize(), 7 * 3000 + 21000);
  // The dropped file is already gone while the machine still waits for the go-ahead, so the
  // removal does not depend on the download.
  EXPECT_FALSE(fs::exists(Bundle() / "Old" / "gone.bundle"));
  manager.DownloadFileList();
  manager.DownloadFileList();  // a second go-ahead starts no second pool
  ASSERT_TRUE(manager.Machine().DataPool());
  EXPECT_EQ(manager.Machine().DataPool()->BusyCount(), 5);
  EXPECT_EQ(manager.Machine().DataPool()->PendingCount(), 2);
  ASSERT_TRUE(StepUntil([&] { return manager.CurUpdateStep() == UPDATE_STEP::FINISH; }));

  EXPECT_EQ(manager.CurUpdateResult(), UPDATE_RESULT::SUCCESS);
  // DOWNLOAD_RES is reported twice in this run, which calls DownloadFileList twice. The pool
  // counts above show that the files are still handed out once.
  EXPECT_EQ(mSteps, (StepList{UPDATE_STEP::CHECK_VERSION, UPDATE_STEP::GET_FILELIST, UPDATE_STEP::CHECK_IS_DOWNLOAD,
                              UPDATE_STEP::DOWNLOAD_RES, UPDATE_STEP::DOWNLOAD_RES, UPDATE_STEP::CHECK_RES,
                              UPDATE_STEP::COPY_RES, UPDATE_STEP::CLEAR_CACHE, UPDATE_STEP::FINISH}));
  for (const auto& [path, bytes] : files) EXPECT_EQ(ReadText(Bundle() / path), bytes) << path;
  std::string installedList = ReadText(mFolder / "user" / "UpdateInfo" / "UpdateFileList.info");
  UpdateFileDic installed;
  // Reading with the last argument false makes a repeated path an error, so this also proves that
  // each file is listed once.
  ASSERT_TRUE(
      MyFileUtil::ReadFileListToDic((mFolder / "user/UpdateInfo/UpdateFileList.info").string(), installed, false));
  EXPECT_EQ(installed.size(), 7u);
  EXPECT_EQ(ReadText(mFolder / "user" / "UpdateInfo" / "Version.info"), "011\n");
  EXPECT_EQ(GameDefine::LocalDataVersion, 11);
  // Installed files do not stay behind in the cache: both of its working folders are gone once the
  // run ends.
  EXPECT_FALSE(fs::exists(mFolder / "cache" / "CACHERES" / "StreamingAssets"));
  EXPECT_FALSE(fs::exists(mFolder / "cache" / "CACHERES" / "UpdateInfo"));
  EXPECT_EQ(Outside(), mBefore) << "the save and every other file are as they were";

  // Everything is in place now: a second run fetches nothing.
  int served = server.Requests();
  EXPECT_EQ(RunPerMap(server.Root()), UPDATE_RESULT::SUCCESS);
  EXPECT_EQ(server.Requests(), served);
  // With nothing left to fetch, the machine skips both CHECK_IS_DOWNLOAD and DOWNLOAD_RES but
  // still goes through the check, copy and clear steps.
  EXPECT_EQ(mSteps, (StepList{UPDATE_STEP::CHECK_VERSION, UPDATE_STEP::GET_FILELIST, UPDATE_STEP::CHECK_RES,
                              UPDATE_STEP::COPY_RES, UPDATE_STEP::CLEAR_CACHE, UPDATE_STEP::FINISH}));
}

// Tells three kinds of failure apart: a transfer that did not complete, a transfer whose bytes
// fail the digest check, and a list refused before a single request is sent. In each of them
// nothing is installed, not even a good file named in the same list.
TEST_F(ResUpdateTest, BadServersAndBadListsEndInTheirOwnResultAndTouchNothingElse) {
  testing_support::LoopbackServer server;
  const std::string good = "good bytes";
  server.Serve("/RES_011/ok.bundle", good);
  server.Serve("/RES_011/changed.bundle", "not what the list says");
  struct Case {
    const char* name;
    std::string list;
    UPDATE_RESULT result;
    // Cleared for the stalled transfer, which has to end by time-out: the frames carry engine time
    // forward without real waiting, and 3000 of them cover 50 s against the 20 s a small file is
    // given.
    bool breathe = true;
  };
  // The wrong digest comes with the right size, since the served text has 22 bytes, so only the
  // digest can fail that case. Likewise the entry with no digest gives the true 10 bytes of
  // ok.bundle. The path cases climb at the start, climb from inside a folder, begin at the root,
  // use backslashes or are empty.
  const Case cases[] = {
      {"a 404", Line("ok.bundle", good) + Line("missing.bundle", good), UPDATE_RESULT::DOWNLOAD_FAIL},
      {"a cut line", Line("ok.bundle", good) + Line("cut.bundle", std::string(1000, 'x')),
       UPDATE_RESULT::DOWNLOAD_FAIL},
      {"a stall", Line("ok.bundle", good) + Line("stall.bundle", "late"), UPDATE_RESULT::DOWNLOAD_FAIL, false},
      {"a redirect off the web", Line("to-file.bundle", "x"), UPDATE_RESULT::DOWNLOAD_FAIL},
      {"a wrong digest", Line("ok.bundle", good) + "changed.bundle," + engine::Digest::Md5("other") + ",22\n",
       UPDATE_RESULT::DOWNLOAD_INCOMPLETE},
      {"an empty digest", "ok.bundle,,10\n", UPDATE_RESULT::DOWNLOAD_INCOMPLETE},
      {"a climbing path", Line("../../outside.txt", "x"), UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
      {"a climbing path inside", Line("Npc/../../../outside.txt", "x"), UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
      {"an absolute path", Line((mFolder / "outside.txt").string(), "x"), UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
      {"a backslash", Line("Npc\\..\\..\\prefs.db", "x"), UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
      {"an empty path", Line("", "x"), UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
      {"a short line", "ok.bundle,ABC\n", UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR},
  };
  for (const Case& c : cases) {
    fs::remove_all(mFolder / "user" / "Bundle");
    // Good downloads stay in the cache after a failed run, so without this an ok.bundle fetched in
    // one case would be reused in the next.
    fs::remove_all(mFolder / "cache" / "CACHERES");
    ShipList(c.list);
    mBefore = Outside();
    int served = server.Requests();
    EXPECT_EQ(RunPerMap(server.Root(), c.breathe), c.result) << c.name;
    EXPECT_FALSE(fs::exists(Bundle())) << c.name << ": nothing is installed";
    EXPECT_EQ(Outside(), mBefore) << c.name;
    // A bad path has to stop the run while the list is being read, so the server's request count
    // must not move.
    if (c.result == UPDATE_RESULT::LOAD_SERVER_FILELIST_ERROR) {
      EXPECT_EQ(server.Requests(), served) << c.name;
    }
  }

  // A list that cannot be found has a result of its own, apart from one that is found but cannot
  // be accepted.
  fs::remove(mFolder / "content" / "RES_011" / "UpdateFileList.info");
  EXPECT_EQ(RunPerMap(server.Root()), UPDATE_RESULT::GET_FILELIST_FAIL) << "no list to fetch";
}

TEST_F(ResUpdateTest, AFailedRunKeepsItsGoodDownloadsForTheNextOne) {
  testing_support::LoopbackServer server;
  server.Serve("/RES_011/a.bundle", "aaa");
  ShipList(Line("a.bundle", "aaa") + Line("b.bundle", "bbb"));
  // b.bundle is not served yet, so the run fails after a.bundle has arrived. The good file waits
  // in the cache and is not installed on its own.
  EXPECT_EQ(RunPerMap(server.Root()), UPDATE_RESULT::DOWNLOAD_FAIL);
  EXPECT_FALSE(fs::exists(Bundle()));
  server.Serve("/RES_011/b.bundle", "bbb");
  EasyDownloadFireManager& manager = Manager();
  // No callback is passed here; the run is followed through CurUpdateStep alone.
  manager.StartCheckRes(server.Root(), nullptr, true, true);
  ASSERT_TRUE(StepUntil([&] { return manager.CurUpdateStep() == UPDATE_STEP::CHECK_IS_DOWNLOAD; }));
  EXPECT_EQ(manager.NeedDownloadSize(), 3) << "only the file that failed is fetched again";
}

// The start-up updater compares the local version with the shipped one, throws away old downloads
// where needed, fetches the list into the cache and finishes there. It installs nothing itself.
TEST_F(ResUpdateTest, TheStartUpRunEndsWithTheListAndResetsOldDownloads) {
  engine::Object* window = World().CreateObject("DownloadResRoot");
  FileUpdateHelper* helper = window->AddComponent<FileUpdateHelper>();
  struct Case {
    const char* local;    // local version file, or none
    const char* shipped;  // shipped version file, or none
    bool discarded;
  };
  // Downloads are discarded when the local version is missing or unreadable, or lower than the
  // shipped one. A version counts only if the whole text is a number, spaces and line ends aside:
  // "abc" against 1 discards, while "12abc" counts as no shipped version, so local 5 keeps its
  // files. There is no row with two equal versions.
  const Case cases[] = {{nullptr, nullptr, true}, {"011", "012", true},     {"012\n", "011\n", false},
                        {"abc", "001", true},     {" 11 ", nullptr, false}, {"005", "12abc", false}};
  // An empty list is valid and names no files, so each of these runs can end in SUCCESS.
  ShipList("");
  for (const Case& c : cases) {
    fs::create_directories(Bundle());
    std::ofstream(Bundle() / "kept.bundle") << "x";
    fs::create_directories(mFolder / "user" / "UpdateInfo");
    // The version files of the previous row are removed first; otherwise a row with none would
    // still find the last one written.
    fs::remove(mFolder / "user" / "UpdateInfo" / "Version.info");
    if (c.local) std::ofstream(mFolder / "user" / "UpdateInfo" / "Version.info") << c.local;
    fs::remove_all(mFolder / "content" / "RES");
    if (c.shipped) WriteContent("RES/UpdateInfo/Version.info", c.shipped);
    mSteps.clear();
    helper->StartCheckRes(
        "", [this](UPDATE_STEP step) { mSteps.push_back(step); }, true, true);
    // Both steps are reported before the start call returns, with no frame run in between.
    EXPECT_EQ(mSteps, (StepList{UPDATE_STEP::CHECK_VERSION, UPDATE_STEP::GET_FILELIST}));
    EXPECT_EQ(fs::exists(Bundle() / "kept.bundle"), !c.discarded) << (c.local ? c.local : "none");
    ASSERT_TRUE(StepUntil([&] { return helper->CurUpdateStep() == UPDATE_STEP::FINISH; }, 5, false));
    EXPECT_EQ(helper->CurUpdateResult(), UPDATE_RESULT::SUCCESS);
    EXPECT_TRUE(fs::exists(mFolder / "cache" / "CACHERES" / "UpdateInfo" / "UpdateFileList.info"));
  }
  EXPECT_EQ(engine::Fetch::NetworkRequestCount(), 0) << "the start-up check stays off the network";

  fs::remove(mFolder / "content" / "RES_011" / "UpdateFileList.info");
  helper->StartCheckRes("", nullptr, true, true);
  ASSERT_TRUE(StepUntil([&] { return helper->CurUpdateStep() == UPDATE_STEP::FINISH; }, 5, false));
  EXPECT_EQ(helper->CurUpdateResult(), UPDATE_RESULT::GET_FILELIST_FAIL) << "a list that never came is no success";

  // The start call still sets the first step, but an updater on an inactive object gets no further
  // however many frames pass.
  window->SetActive(false);
  helper->StartCheckRes("", nullptr, true, true);
  Steps(3);
  EXPECT_EQ(helper->CurUpdateStep(), UPDATE_STEP::CHECK_VERSION) << "an inactive updater waits at the first step";
}

// The switch to megabytes comes only above 1048576 bytes, so that exact size still reads as
// 1,024.0KB. Megabytes are the largest unit, and the last row, 5368709120 bytes, also needs the
// full 64-bit size.
TEST_F(ResUpdateTest, SizesReadInKilobytesUpToAMebibyte) {
  EXPECT_EQ(EasyDownloadFireManager::GetSizeStr(0), "0.0KB");
  EXPECT_EQ(EasyDownloadFireManager::GetSizeStr(1048576), "1,024.0KB");
  EXPECT_EQ(EasyDownloadFireManager::GetSizeStr(1048577), "1.0MB");
  EXPECT_EQ(EasyDownloadFireManager::GetSizeStr(5ll * 1048576 * 1024), "5,120.0MB");
}

// ---- the pool ----

class DownloadHelperTest : public ResUpdateTest {
 protected:
  // Builds files of 10 bytes in the content folder and uses their local paths as the download
  // source, so the pool tests need no server and finish in a known number of frames.
  std::vector<DownloadUrlInfo> ShippedFiles(int count) {
    std::vector<DownloadUrlInfo> list;
    for (int i = 0; i < count; ++i) {
      WriteContent("Files/f" + std::to_string(i) + ".bin", std::string(10, 'a'));
      list.emplace_back(engine::Folders::Shipped() + "/Files/f" + std::to_string(i) + ".bin",
                        (mFolder / "cache" / "out" / ("f" + std::to_string(i) + ".bin")).string(), 10);
    }
    return list;
  }
  // The pool needs a component to run on. FileUpdateHelper serves only as that carrier here, and
  // its own update run is never started.
  engine::Component& Host() {
    if (!mHost) mHost = World().CreateObject("Host")->AddComponent<FileUpdateHelper>();
    return *mHost;
  }
  // Hides the fixture member of the same name that other tests use to move the clock; inside this
  // class mHost means the component.
  FileUpdateHelper* mHost = nullptr;
};

TEST_F(DownloadHelperTest, TwelveFilesGoThroughFiveSlotsAndCallBackOnce) {
  std::vector<bool> calls;
  // The total of 120 is passed in by the caller, 12 files of 10 bytes, and progress is measured
  // against it. Starting fills the five slots at once and leaves seven files pending, but no bytes
  // count until a frame has run.
  auto pool = DownloadHelper::StartDownload(
      ShippedFiles(12), false, Host(), 120, [&](bool ok) { calls.push_back(ok); }, 5);
  EXPECT_EQ(pool->BusyCount(), 5);
  EXPECT_EQ(pool->PendingCount(), 7);
  EXPECT_FLOAT_EQ(pool->GetDownloadProgress(), 0.0f);
  Steps(1);
  // The first frame ends five files, 50 bytes, and refills the slots from the pending seven,
  // leaving two. The next frames bring the count to 100 and then 120.
  EXPECT_EQ(pool->AlreadyDownloadSize(), 50);
  EXPECT_EQ(pool->BusyCount(), 5) << "each ended file hands its slot to the next";
  EXPECT_NEAR(pool->GetDownloadProgress(), 50.0f / 120.0f, 1e-4);
  pool->ContinueDownload();  // nothing is pending that a free slot could take
  Steps(3);
  EXPECT_EQ(calls, std::vector<bool>{true});
  pool->ContinueDownload();
  Steps(1);
  EXPECT_EQ(calls, std::vector<bool>{true}) << "no second call back once every file has been handed out";
  EXPECT_EQ(ReadText(mFolder / "cache" / "out" / "f11.bin"), std::string(10, 'a'));
}

TEST_F(DownloadHelperTest, EmptyFailedDisposedAndDroppedPools) {
  std::vector<bool> calls;
  auto record = [&](bool ok) { calls.push_back(ok); };
  // With no files there is nothing to wait for, so the callback reports false before StartDownload
  // returns. Owners must be ready for a callback that arrives before they hold the pool.
  auto empty = DownloadHelper::StartDownload(std::vector<DownloadUrlInfo>{}, false, Host(), 0, record, 5);
  EXPECT_EQ(calls, std::vector<bool>{false}) << "from within the start call";
  EXPECT_FLOAT_EQ(empty->GetDownloadProgress(), 0.0f) << "a total of 0 is no progress";
  empty->ContinueDownload();
  EXPECT_EQ(calls.size(), 1u);

  // One file that cannot be written (its folder's place holds a file) fails alone.
  calls.clear();
  std::vector<DownloadUrlInfo> list = ShippedFiles(3);
  std::ofstream(mFolder / "cache" / "blocked") << "a file";
  // A plain file sits where the folder would have to be, so this save path cannot be created. The
  // other two files still arrive, giving 20 of 30 bytes, and the single callback reports false for
  // the whole pool.
  list[1].SavePath = (mFolder / "cache" / "blocked" / "f1.bin").string();
  auto failing = DownloadHelper::StartDownload(list, false, Host(), 30, record, 5);
  Steps(2);
  EXPECT_EQ(calls, std::vector<bool>{false});
  ASSERT_EQ(failing->ErrorList().size(), 1u);
  EXPECT_EQ(failing->ErrorList()[0].Url, list[1].Url);
  EXPECT_EQ(failing->AlreadyDownloadSize(), 20);

  calls.clear();
  auto disposed = DownloadHelper::StartDownload(ShippedFiles(2), false, Host(), 20, record, 5);
  // Disposed before the first frame, while both files are still in their slots.
  disposed->DisposeWWW();
  Steps(3);
  EXPECT_TRUE(calls.empty()) << "a disposed pool never calls back";

  // The owner lets go of the pool from inside its callback.
  std::shared_ptr<DownloadHelper> held;
  held = DownloadHelper::StartDownload(
      ShippedFiles(2), false, Host(), 20,
      [&](bool ok) {
        // This drops the test's own reference while the pool is still calling, and the line after
        // it uses the closure again. The pool must therefore keep itself and the callback alive
        // until the call returns.
        held.reset();
        calls.push_back(ok);
      },
      5);
  Steps(2);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(held);
}

TEST_F(DownloadHelperTest, ATimeOutGrowsWithTheSize) {
  // The rows fit one second for each 5120 bytes plus one more, with a floor of 20 s: 19 + 1 just
  // meets the floor, and 40 + 1 gives 41.
  const std::pair<int64_t, float> rows[] = {{0, 20.0f}, {19 * 5120, 20.0f}, {40 * 5120, 41.0f}};
  for (const auto& [size, seconds] : rows)
    EXPECT_FLOAT_EQ(DownloadingFileInfo(DownloadUrlInfo("u", "p", size)).ExpectDownloadTime, seconds) << size;
}

// ---- files ----

TEST_F(ResUpdateTest, FileListsReadWhatTheyCanAndRefuseBadLines) {
  struct Case {
    const char* name;
    std::string text;
    bool laterLineWins;
    bool ok;
    size_t entries;
  };
  const std::string a = "a.bundle,00112233445566778899AABBCCDDEEFF,10\n";
  const std::string aAgain = "a.bundle,FFEEDDCCBBAA99887766554433221100,20\n";
  // Reading stops at the first bad line and keeps the entries before it, so the blank line leaves
  // one entry although a good line follows. Extra fields are ignored, and the digest's form is not
  // checked here. A repeated path is an error or replaces the earlier entry, depending on
  // laterLineWins, but a climbing path is refused either way.
  const Case cases[] = {
      {"empty", "", false, true, 0},
      {"three lines", a + "b/c.bundle,X,2\nd,Y,3,extra\n", false, true, 3},
      {"a short third line", a + "b.bundle,X,2\nc.bundle,Y\n", false, false, 2},
      {"a blank line", a + "\nb.bundle,X,2\n", false, false, 1},
      {"a size that is no number", a + "b.bundle,X,two\n", false, false, 1},
      {"a repeat at start-up", a + aAgain, false, false, 1},
      {"a repeat per map", a + aAgain, true, true, 1},
      {"a climbing path", a + "x/../../y.bundle,X,2\n", true, false, 1},
  };
  for (const Case& c : cases) {
    WriteContent("list.info", c.text);
    UpdateFileDic dic;
    EXPECT_EQ(MyFileUtil::ReadFileListToDic((mFolder / "content" / "list.info").string(), dic, c.laterLineWins), c.ok)
        << c.name;
    EXPECT_EQ(dic.size(), c.entries) << c.name;
  }
  UpdateFileDic dic;
  WriteContent("list.info", a + aAgain);
  MyFileUtil::ReadFileListToDic((mFolder / "content" / "list.info").string(), dic, true);
  EXPECT_EQ(dic["a.bundle"].size, 20) << "the later line wins";
  // A failed read of a missing file leaves dic as it was; the round trip below relies on the entry
  // still being there.
  EXPECT_FALSE(MyFileUtil::ReadFileListToDic((mFolder / "none.info").string(), dic, true));

  // Written and read back.
  std::string written = (mFolder / "user" / "list.info").string();
  ASSERT_TRUE(MyFileUtil::GenerateFileList(written, dic));
  EXPECT_EQ(ReadText(written), aAgain);
}

TEST_F(ResUpdateTest, FoldersVersionsAndDigests) {
  fs::path root = mFolder / "user" / "made";
  // CheckPath judges the last part by its dot: with one it is taken for a file and only its parent
  // folder is made, without one it becomes a folder itself. CheckPathFile takes the last part for
  // a file in both cases.
  MyFileUtil::CheckPath((root / "a" / "file.bin").string());
  EXPECT_TRUE(fs::is_directory(root / "a"));
  EXPECT_FALSE(fs::exists(root / "a" / "file.bin"));
  MyFileUtil::CheckPath((root / "folder").string());
  EXPECT_TRUE(fs::is_directory(root / "folder"));
  MyFileUtil::CheckPathFile((root / "b" / "noext").string());
  EXPECT_TRUE(fs::is_directory(root / "b"));
  EXPECT_FALSE(fs::exists(root / "b" / "noext")) << "a file's name without a dot makes no folder";

  const std::pair<const char*, int> versions[] = {{"011\n", 11}, {" 7 ", 7}, {"abc", 0}, {"", 0}};
  for (const auto& [text, value] : versions) {
    std::ofstream(root / "v.info") << text;
    // Starts at -1 to show that a failed read overwrites the value with 0 and does not leave it
    // alone.
    int read = -1;
    EXPECT_EQ(MyFileUtil::GetIntFromFile((root / "v.info").string(), read), value != 0) << text;
    EXPECT_EQ(read, value) << text;
  }
  int read = -1;
  EXPECT_FALSE(MyFileUtil::GetIntFromFile((root / "none.info").string(), read));
  EXPECT_EQ(read, 0);

  std::ofstream(root / "abc.bin") << "abc";
  std::string digest = MyFileUtil::GetFileMD5((root / "abc.bin").string());
  EXPECT_EQ(digest, "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_TRUE(MyFileUtil::HasDigest((root / "abc.bin").string(), digest));
  // GetFileMD5 gives an empty string for a missing file, so a plain comparison with an empty
  // digest would call the missing file a match.
  EXPECT_FALSE(MyFileUtil::HasDigest((root / "none.bin").string(), "")) << "an empty digest never matches";
  EXPECT_EQ(MyFileUtil::GetFileMD5((root / "none.bin").string()), "");
  // Deleting something that is not there counts as success, so callers need not check for it
  // first.
  EXPECT_TRUE(MyFileUtil::DeleteFolder((root / "nothing").string()));
  EXPECT_TRUE(MyFileUtil::DeleteFile((root / "nothing.bin").string()));
}

}  // namespace
