/*
 * Plays the road-event window in a running game by taps and checks both what it shows and what it
 * changes. OpenWithEvents launches the game from a save, puts a list of events into the location
 * data and shows the window with the same list. A test then answers with Yes or No, reads the
 * result page and leaves it with OK, which leads to the next event or closes the window. Widgets
 * are looked up under kFrame, while the event index, the event count and the back pack are read
 * from the player's data.
 */
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "tests/play/PlayFixture.h"

#include <memory>
#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
// 1200 steps, 20 seconds of play at 60 steps a second.
constexpr int kToAMap = 60 * 20;
const std::string kFrame = "EventTipRoot/Frame/";

class EventWindowTest : public PlayFixture {
 protected:
  // A trip whose events have all fallen due at once, shown as the world map's token shows them.
  // With no events given, the shipped event of shippedId.
  void OpenWithEvents(EventTipRootLogic::EventList events, int width = 1280, int height = 720, int shippedId = 0) {
    // The save has to be written before Launch, so that the game starts from it. A failed ASSERT
    // leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
    // test too.
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title menu"));
    if (events.empty()) {
      auto shipped = DataManager::GetEventDataById(shippedId);
      ASSERT_NE(shipped, nullptr);
      events.push_back(shipped);
    }
    // List and index are set together before the window opens, so the run begins at the first
    // event whatever the save held.
    Data().LocationData().EventDataList() = events;
    Data().LocationData().SetEventIndex(0);
    // The callback holds its own copy of the list and so does not depend on the parameter
    // outliving this call.
    UIManager::Instance()->ShowUI(UIInfo::EventTipRoot,
                                  [events](bool, const std::any&) { EventTipRootLogic::Instance()->Reset(events); });
    ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Event/Yes"); }, 60, "the event"));
  }
  std::string Title() { return FindWidget(kFrame + "TitleBar/Title")["text"].get<std::string>(); }
  /// Expects a result's picture and its count to read as one line across the middle of the window: the count clear
  /// of the picture, however wide the picture is.
  void ExpectLineCentred(const std::string& picture, const std::string& count) {
    // Each rect is [x, y, width, height]. A picture at x 600, 40 wide, and a count at x 650, 30
    // wide, leave a gap of 650 - 640 = 10, which passes the limit of 8.
    auto pic = FindWidget(kFrame + picture), num = FindWidget(kFrame + count),
         frame = FindWidget(kFrame + "Background");
    ASSERT_FALSE(pic.is_null() || num.is_null() || frame.is_null()) << picture;
    auto at = [](const nlohmann::json& w, int i) { return w["rect"][i].get<float>(); };
    float gap = at(num, 0) - (at(pic, 0) + at(pic, 2));
    EXPECT_GE(gap, 8.0f) << count << " crowds " << picture;
    // Midpoint between the picture's left edge and the count's right edge: with 600 and 680 it is
    // 640, which matches a background at x 340 that is 600 wide.
    float middle = (at(pic, 0) + at(num, 0) + at(num, 2)) / 2, window = at(frame, 0) + at(frame, 2) / 2;
    EXPECT_NEAR(middle, window, 12.0f) << picture << " and " << count << " stand off the window's middle";
  }
  // An event of one certain outcome per answer.
  static std::shared_ptr<EventData> Certain(int id, const std::string& name, int effect, int item, int value) {
    // A chance of 100 on the first outcome of each answer takes the luck out of the test. Only Yes
    // is given an effect, item and value; No gets a text alone.
    auto event = std::make_shared<EventData>();
    event->ID = id;
    event->EventName = name;
    event->EventInfo = "Something happens on the road.";
    event->Yes_Info1 = "It went well.";
    event->Yes_Eff1 = effect;
    event->Yes_Item1 = item;
    event->Yes_Value1 = value;
    event->Yes_Chance1 = 100;
    event->No_Info1 = "You walk on.";
    event->No_Chance1 = 100;
    return event;
  }
};

// Three events due at once are answered one after the other, each counted, and the window closes after the last.
TEST_F(EventWindowTest, ThreeDueEventsAreAnsweredInTurnAndCounted) {
  auto berries = Certain(901, "Berry Thicket", 5, 0, 15);
  auto thorns = Certain(902, "Thorns", 3, 0, -5);
  auto bridge = Certain(903, "Rotten Bridge", 0, 0, 0);
  ASSERT_NO_FATAL_FAILURE(OpenWithEvents({berries, thorns, bridge}));
  // Taken before the first answer, so the check at the end measures a difference and does not
  // depend on the count the save came with.
  int counted = Data().ActiveEventNum;
  EXPECT_EQ(Title(), "Berry Thicket 1/3");
  Shot("event-question");
  Tap(kFrame + "Event/Yes");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Result/OK"); }, 30, "the result"));
  EXPECT_EQ(FindWidget(kFrame + "Result/State/Num")["text"].get<std::string>(), "+15");
  EXPECT_EQ(FindWidget(kFrame + "Result/State/Icon")["sprite"].get<std::string>(), "mian_jiezhi");
  ExpectLineCentred("Result/State/Icon", "Result/State/Num");
  EXPECT_EQ(Title(), "Berry Thicket 1/3") << "the result keeps the event's title";
  Shot("event-result");
  Tap(kFrame + "Result/OK");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Event/No"); }, 60, "the second event"));
  EXPECT_EQ(Title(), "Thorns 2/3");
  EXPECT_EQ(Data().LocationData().EventIndex(), 1);
  // Thorns carries its -5 on the Yes side only, so declining it must bring up a result page with
  // no number.
  Tap(kFrame + "Event/No");
  EXPECT_TRUE(FindWidget(kFrame + "Result/State/Num").is_null()) << "no effect, only the text";
  Tap(kFrame + "Result/OK");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Event/Yes"); }, 60, "the third event"));
  EXPECT_EQ(Title(), "Rotten Bridge 3/3");
  Tap(kFrame + "Event/Yes");
  Tap(kFrame + "Result/OK");
  Steps(2);
  EXPECT_TRUE(FindWidget(kFrame + "Event/Yes").is_null()) << "closed after the last";
  // The declined event counts like the two accepted ones, hence 3 and not 2.
  EXPECT_EQ(Data().ActiveEventNum, counted + 3);
  // The index ends one past the last event (0, 1, 2), equal to the length of the list.
  EXPECT_EQ(Data().LocationData().EventIndex(), 3);
}

// An item lost in an event reads -2 beside the item's picture in its cell and leaves the back pack.
TEST_F(EventWindowTest, AnItemLostReadsMinusTwoBesideItsPictureAndLeavesTheBackPack) {
  constexpr int kBeans = 100111;
  ASSERT_NO_FATAL_FAILURE(OpenWithEvents({Certain(904, "Hungry Stranger", 1, kBeans, -2)}));
  // The beans go in after the launch, into the running game's data, and before the answer that
  // takes two of them: 5 - 2 leaves the 3 expected below, provided the pack held none to begin
  // with.
  ItemDataGameData beans(ITEM_CONTAINER_TYPE::BACK_PACK);
  beans.SetItemId(kBeans);
  beans.SetStackNum(5);
  Data().BackPackContainer()->AddItem(beans);
  Tap(kFrame + "Event/Yes");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Result/OK"); }, 30, "the result"));
  EXPECT_EQ(FindWidget(kFrame + "Result/Item/Num")["text"].get<std::string>(), "-2");
  EXPECT_EQ(FindWidget(kFrame + "Result/Item/Icon")["sprite"].get<std::string>(),
            DataManager::GetItemDataById(kBeans)->BackPackIcon);
  // Measured from the cell behind the picture, not from the icon, since the cell is the left end
  // of the line.
  ExpectLineCentred("Result/Item/Back", "Result/Item/Num");
  Shot("event-result-item");
  EXPECT_EQ(Data().BackPackContainer()->GetItemStackNumById(kBeans), 3);
}

// Starts the game afresh for each shape and checks the question page, then the result page after
// No. The empty list makes OpenWithEvents fetch a shipped event from the tables, so real texts and
// pictures are laid out.
TEST_F(EventWindowTest, PicturesOfBothPagesFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    constexpr int kShamblingFigure = 4;
    ASSERT_NO_FATAL_FAILURE(OpenWithEvents({}, shape.width, shape.height, kShamblingFigure));
    Steps(40);  // the answers fade in
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuUIRoot/EventTipRoot"), 5);
    Shot(std::string("event-") + shape.name);
    Tap(kFrame + "Event/No");
    Steps(20);
    EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuUIRoot/EventTipRoot"), 5);
    Shot(std::string("event-result-") + shape.name);
  }
}

}  // namespace
}  // namespace play
