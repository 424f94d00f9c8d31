#include "engine/host/SimHost.h"
#include "engine/storage/Prefs.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MailBoxRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kToAMap = 60 * 20;
constexpr int kDay = 86400;  // seconds
constexpr int kMailboxBuilding = 2005;
constexpr int kWalk = 60 * 40;  // frames a walk across the camp may take
const std::string kDays = "DailyRoot/Frame/Days/";
const std::string kInfo = "MailBoxRoot/Frame/Info/";
const std::string kRows = "MailBoxRoot/Frame/List/View/Content/";

class DailyAndMailTest : public PlayFixture {
 protected:
  // A returning player who has not taken today's reward: the title menu opens the reward by itself.
  void LaunchUnclaimed(int width = 1280, int height = 720) {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    ASSERT_TRUE(prefs.Commit());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable(kDays + "Day1/Icon"); }, kToAMap,
                      "the daily reward on the title menu"));
  }
  bool Claimed(int day) { return !FindWidget(kDays + "Day" + std::to_string(day) + "/Claimed").is_null(); }
  bool Circled(int day) { return !FindWidget(kDays + "Day" + std::to_string(day) + "/Circle").is_null(); }
};

// Eight days in a row, one claim a day: each day's slot is circled and marked once taken, gold and diamonds arrive
// at once, goods by mail, and the eighth day starts a new week.
TEST_F(DailyAndMailTest, EightDaysOfRewardsGoRoundTheWeek) {
  ASSERT_NO_FATAL_FAILURE(LaunchUnclaimed());
  EXPECT_TRUE(Circled(1));
  for (int day = 1; day <= 7; ++day) EXPECT_FALSE(Claimed(day)) << "nothing taken before the first claim";
  Shot("daily-first-day");
  for (int day = 1; day <= 8; ++day) {
    int slot = (day - 1) % 7 + 1;
    SCOPED_TRACE("day " + std::to_string(day));
    if (day > 1) {
      Command("skip " + std::to_string(kDay));
      Tap("MainSceneMenuRoot/Row/Daily");
      ASSERT_TRUE(Until([&] { return Touchable(kDays + "Day1/Icon"); }, 60, "the daily reward"));
    }
    EXPECT_TRUE(Circled(slot));
    EXPECT_EQ(Claimed(1), day > 1 && day < 8) << "a new week starts with no slot marked";
    int other = slot % 7 + 1;
    int gold = Data().Gold(), diamonds = Data().Diamond();
    size_t mails = Data().MailBoxDataList.size();
    Tap(kDays + "Day" + std::to_string(other) + "/Icon");
    EXPECT_EQ(Data().Gold(), gold) << "another slot gives nothing";
    Tap(kDays + "Day" + std::to_string(slot) + "/Icon");
    EXPECT_TRUE(Claimed(slot));
    EXPECT_TRUE(Circled(slot)) << "the circle stays for the rest of the day";
    bool paid = Data().Gold() > gold || Data().Diamond() > diamonds || Data().MailBoxDataList.size() > mails;
    EXPECT_TRUE(paid);
    gold = Data().Gold();
    Tap(kDays + "Day" + std::to_string(slot) + "/Icon");
    EXPECT_EQ(Data().Gold(), gold) << "one claim a day";
    if (day == 7) Shot("daily-week-done");
    Tap("DailyRoot/Frame/Close");
  }
  EXPECT_EQ(Data().Gold(), 1000 + 200 + 400 + 800 + 200);
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneMenuRoot/Row/Daily"); }, kToAMap,
                    "the title menu after a restart"));
  EXPECT_TRUE(FindWidget(kDays + "Day1/Icon").is_null()) << "today's reward was taken before the restart";
}

// Read and empty the mailbox: new mail first, newest first; taking a deletable mail's items removes it, a kept mail
// stays emptied; deleting the rest leaves the box empty and the building's icon says nothing is new.
TEST_F(DailyAndMailTest, TheMailIsReadCollectedAndDeletedUntilTheBoxIsEmpty) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  PlayerDataManager& data = Data();
  data.MailBoxDataList.clear();
  auto mail = [&](int text, const std::optional<std::vector<int>>& ids, const std::optional<std::vector<int>>& nums,
                  bool isNew, int64_t at, bool deletable) {
    data.MailBoxDataList.push_back(std::make_shared<MailGameData>(text, ids, nums, isNew, at, deletable));
  };
  mail(1, std::nullopt, std::nullopt, false, 100, true);
  mail(2, std::vector<int>{100121}, std::vector<int>{2}, true, 300, true);
  mail(3, std::nullopt, std::nullopt, false, 500, true);
  mail(6, std::vector<int>{100112}, std::vector<int>{3}, true, 400, false);
  mail(9, std::nullopt, std::nullopt, false, 200, true);
  BuildingItemObj* mailbox = Building(kMailboxBuilding);
  ASSERT_NE(mailbox, nullptr);
  ASSERT_NO_FATAL_FAILURE(TapIcon(*mailbox));
  ASSERT_TRUE(Until([&] { return Touchable(kInfo + "Collect/Label"); }, kWalk, "the mailbox, walked to"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);
  const std::vector<int> order = {6, 2, 3, 9, 1};
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(data.MailBoxDataList[i]->MailTextID, order[i]) << i;
  EXPECT_FALSE(data.MailBoxDataList[0]->IsNew) << "the newest new mail is open and read";
  Shot("mailbox-first");

  auto ids = [&] {
    std::vector<int> list;
    for (auto& m : data.MailBoxDataList) list.push_back(m->MailTextID);
    return list;
  };
  // The kept mail: its items go into the back pack and it stays, emptied; the refresh selects the first row, the
  // remaining new mail.
  Tap(kInfo + "Collect");
  EXPECT_EQ(data.BackPackContainer()->GetItemStackNumById(100112), 3);
  EXPECT_EQ(ids(), (std::vector<int>{2, 3, 6, 9, 1}));
  EXPECT_FALSE(data.MailBoxDataList[2]->HasItems());
  // A deletable mail whose items are all taken disappears at once.
  Tap(kInfo + "Collect");
  EXPECT_EQ(data.BackPackContainer()->GetItemStackNumById(100121), 2);
  EXPECT_EQ(ids(), (std::vector<int>{3, 6, 9, 1}));
  EXPECT_FLOAT_EQ(CtlBtnLogic::Instance()->BagPercentPic->FillAmount(),
                  data.BackPackContainer()->GetContainerUsePercent())
      << "the bag button beside the mailbox shows what came in";
  Tap(kInfo + "Delete");
  EXPECT_EQ(ids(), (std::vector<int>{6, 9, 1}));
  Tap(kInfo + "Delete");
  EXPECT_EQ(ids(), (std::vector<int>{6, 9, 1})) << "a mail the player may not delete stays";
  for (int i = 0; i < 2; ++i) {
    Tap(kRows + "1/Name");
    Tap(kInfo + "Delete");
  }
  EXPECT_EQ(ids(), (std::vector<int>{6}));
  Shot("mailbox-kept");
  Tap("MailBoxRoot/Frame/Close");
  Steps(1);
  EXPECT_EQ(data.GetMailPic(), "Buildicon_mailbox1");
  EXPECT_EQ(mailbox->ProduceBtn()->IconPic->SpriteNameText(), "Buildicon_mailbox1") << "nothing new is left";
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
}

TEST_F(DailyAndMailTest, PicturesOfTheMailboxFitEveryScreenShape) {
  const std::filesystem::path home = mHome;
  // The whole folder goes at the end, also when a picture fails half-way.
  struct Restore {
    std::filesystem::path home;
    std::filesystem::path& folder;
    ~Restore() { folder = home; }
  } restore{home, mHome};
  for (const ScreenShape& shape : kScreenShapes) {
    // Each picture a new player at camp, on a save of its own inside this test's folder.
    mGame.reset();
    mHome = home / shape.name;
    std::filesystem::create_directories(mHome);
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(shape.width, shape.height));
    Data().MailBoxDataList.push_back(
        std::make_shared<MailGameData>(2, std::vector<int>{100121, 100112}, std::vector<int>{2, 3}, true, 10, true));
    UIManager::Instance()->ShowUI(UIInfo::MailBoxRoot,
                                  [](bool, const std::any&) { MailBoxRootLogic::Instance()->Reset(nullptr); });
    ASSERT_TRUE(Until([&] { return Touchable(kInfo + "Collect/Label"); }, 60, "the mailbox"));
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/BasePopUIRoot/MailBoxRoot"), 10);
    Shot(std::string("mailbox-") + shape.name);
  }
}

TEST_F(DailyAndMailTest, PicturesOfTheDailyRewardFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    ASSERT_NO_FATAL_FAILURE(LaunchUnclaimed(shape.width, shape.height));
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuTopUIRoot/DailyRoot"), 20);
    Shot(std::string("daily-") + shape.name);
  }
}

}  // namespace
}  // namespace play
