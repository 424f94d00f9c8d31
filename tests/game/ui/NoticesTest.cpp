/*
 * Exercises the windows that tell the player something: message boxes, the icon box, system tips,
 * item lines and the speech bubble, and then the fitting of widgets to the screen. The windows are
 * opened through static calls and reached through their Instance. Many of the rules concern time:
 * message boxes pause the game by setting the time scale to 0, while countdowns and tips have to
 * go on in real time. Steps advances both clocks, at sixty frames to the second.
 */
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTween.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/ScaleUI.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWidgetControl.h"
#include "game/ui/WindowComponents.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/ui/HudFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The shipped message box, notice and button templates, on a window manager of their own.
class NoticesTest : public testing_support::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    mManager = ShippedWindows();
    // A message box remembers the time scale it finds on opening, so every test has to begin at 1.
    Time::SetTimeScale(1.0f);
  }
  // Some tests end with the game paused. The scale is static, so it is put back before the next
  // fixture starts.
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    HudFixture::TearDown();
  }
  MessageBoxLogic* Box() { return MessageBoxLogic::Instance(); }
  bool BoxShows() { return MessageBoxLogic::IsActive(); }
  /// The texts of the tip lines on screen, oldest first.
  std::vector<std::string> ShownTips() {
    // The list can hold empty references and hidden lines, so both are left out. New lines are
    // added at its end, which gives the order.
    std::vector<std::string> shown;
    for (const auto& line : SystemTipRootLogic::Instance()->UsingLineList)
      if (line && line->GetObject().ActiveSelf()) shown.push_back(line->TipLabel->Text());
    return shown;
  }

  UIManager* mManager = nullptr;
};

TEST_F(NoticesTest, EachKindOfBoxShowsItsButtonsAndEmptyCaptionsGiveYesAndNo) {
  struct Case {
    const char* name;
    std::function<void()> open;
    // Whether the yes button, the no button and the seconds label are visible.
    bool yes, no, seconds;
  };
  const Case cases[] = {
      {"ok/cancel", [] { MessageBoxLogic::OpenOKCancelBox("Text", "Title", nullptr, nullptr, "", ""); }, true, true,
       false},
      {"ok", [] { MessageBoxLogic::OpenOKBox("Text", "Title", nullptr); }, true, false, false},
      {"ok one", [] { MessageBoxLogic::OpenOkBox_One("Text", "Title", nullptr); }, true, false, false},
      {"wait", [] { MessageBoxLogic::OpenWaitBox("Text", "Title", 5, 1, nullptr); }, false, false, true},
      {"cancel wait", [] { MessageBoxLogic::OpenCancelWaitBox("Text", "Title", 5, nullptr, nullptr); }, false, true,
       true},
      {"ok/cancel wait",
       [] { MessageBoxLogic::OpenOKCancelWaitBox("Text", "Title", 5, nullptr, nullptr, nullptr, "Go", "Stay"); }, true,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    // Stops here if no box came up, because the checks below go through Box().
    ASSERT_TRUE(BoxShows());
    EXPECT_EQ(Box()->mMessageBoxOkButtonObj->ActiveSelf(), c.yes);
    EXPECT_EQ(Box()->mMessageBoxCancelButtonObj->ActiveSelf(), c.no);
    EXPECT_EQ(Box()->mTimeLabel->GetObject().ActiveSelf(), c.seconds);
    EXPECT_EQ(Box()->mTitleLabel->Text(), "Title");
    EXPECT_EQ(Box()->mTextLabel->Text(), "Text");
    // Only the last case passes captions. The others must show the default words, even on a button
    // that is hidden.
    bool captioned = std::string(c.name) == "ok/cancel wait";
    EXPECT_EQ(Box()->mYesLabel->Text(), captioned ? "Go" : "Yes");
    EXPECT_EQ(Box()->mNoLabel->Text(), captioned ? "Stay" : "No");
    MessageBoxLogic::CloseBox();
    EXPECT_FALSE(BoxShows());
  }
}

// A message box closes before it runs its handler. In the other order, the closing would take away
// the box the handler has just opened.
TEST_F(NoticesTest, TheBoxHoldsTheGameStillAndPutsBackTheTimeScaleItFound) {
  int yes = 0, second = 0;
  MessageBoxLogic::OpenOKCancelBox(
      "First", "",
      [&] {
        ++yes;
        // Opened from the first box's handler: the first is already closed, the game stays paused.
        MessageBoxLogic::OpenOKBox("Second", "", [&] { ++second; });
      },
      nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Box()->MessageBoxOkOnClick();
  EXPECT_EQ(yes, 1);
  ASSERT_TRUE(BoxShows());
  EXPECT_EQ(Box()->mTextLabel->Text(), "Second");
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Box()->MessageBoxOkOnClick();
  EXPECT_EQ(second, 1);
  // Had the second box noted the first one's pause as the scale it found, the game would now stay
  // at 0.
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  Time::SetTimeScale(0.0f);  // another window already paused the game
  MessageBoxLogic::OpenOKBox("Over the backpack", "", nullptr);
  Box()->MessageBoxOkOnClick();
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the box leaves the pause it found";
}

TEST_F(NoticesTest, ACountdownRunsInRealTimeWhilePausedAndClosingTheBoxRunsNoHandler) {
  int timeouts = 0;
  MessageBoxLogic::OpenWaitBox("Wait", "", 3.0f, 0.0f, [&] { ++timeouts; });
  // 3 s less one frame is about 2.98, which is cut to "2".
  Steps(1);
  EXPECT_EQ(Box()->mTimeLabel->Text(), "2") << "whole seconds left, truncated";
  // 179 frames are about 2.98 s, just short of the end; two more make 3.02 s. The box itself has
  // paused the game, so a countdown on game time would not move at all.
  Steps(178);
  EXPECT_TRUE(BoxShows());
  Steps(2);
  EXPECT_FALSE(BoxShows());
  EXPECT_EQ(timeouts, 1);
  // Another second shows that the handler does not run again.
  Steps(60);
  EXPECT_EQ(timeouts, 1);

  MessageBoxLogic::OpenOKCancelWaitBox("Wait", "", 1.0f, nullptr, nullptr, [&] { ++timeouts; });
  // The box is closed before its second is up. The two seconds that follow must not bring the
  // discarded timeout.
  MessageBoxLogic::CloseBox();
  Steps(120);
  EXPECT_EQ(timeouts, 1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(NoticesTest, TheIconBoxDropsASecondRequestAndRunsItsHandlerBeforeClosing) {
  int yes = 0;
  // Asks for an item with a count of 12 and for no second button, hence the visible item root and
  // the two hidden roots below.
  IconMessageBoxLogic::ShowBox(
      "Energy", "Buy it?", "IconDiamond", true,
      [&] {
        // This is the reverse of the message box. A ShowBox made from inside this handler would
        // meet a box that is still open and be dropped.
        ++yes;
        EXPECT_TRUE(IconMessageBoxLogic::IsActive()) << "the handler runs first";
      },
      nullptr, 12, true, false);
  IconMessageBoxLogic* box = IconMessageBoxLogic::Instance();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ItemNumLabel->Text(), "12");
  EXPECT_TRUE(box->ItemRoot->ActiveSelf());
  EXPECT_FALSE(box->PicRoot->ActiveSelf());
  EXPECT_FALSE(box->NoBtnRoot->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "the icon box does not pause";
  // The request is dropped, not queued: the open box keeps its title, and closing it brings up
  // nothing further.
  IconMessageBoxLogic::ShowBox("Other", "Other", "hp", false, nullptr, nullptr, 0, true, true);
  EXPECT_EQ(box->TitleLabel->Text(), "Energy");
  box->OnClickYesBtn();
  EXPECT_EQ(yes, 1);
  EXPECT_FALSE(IconMessageBoxLogic::IsActive());
}

TEST_F(NoticesTest, TipsComeOutOneAtATimeHalfASecondApartWhilePaused) {
  Steps(40);  // more than half a second since start-up
  Time::SetTimeScale(0.0f);
  SystemTipRootLogic::ShowTips("First");
  SystemTipRootLogic::ShowTips("Second");
  SystemTipRootLogic::ShowTips("[ff0000]Third[-]");
  EXPECT_EQ(ShownTips(), std::vector<std::string>{"First"}) << "the first comes out at once";
  // Thirty frames are half a second of real time. With the scale at 0, spacing by game time would
  // never let the second tip out.
  Steps(30);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"First", "Second"}));
  Steps(31);
  EXPECT_EQ(ShownTips(), (std::vector<std::string>{"First", "Second", "[ff0000]Third[-]"}));
  const auto& third = SystemTipRootLogic::Instance()->UsingLineList.back();
  EXPECT_EQ(third->TipLabel->PlainText(), "Third") << "markup colours the text and is not shown";
  // The plate is sized from its text, 10 units wider.
  EXPECT_EQ(third->BottomPic->Width(), third->TipLabel->Width() + 10);
}

TEST_F(NoticesTest, WithEveryLineInUseTheOldestTakesTheNewestTip) {
  Steps(40);
  SystemTipRootLogic::ShowTips("0");
  // The tip "0" has already taken a line out of the free list, so one is added to get the whole
  // pool.
  size_t pool = SystemTipRootLogic::Instance()->MessageLineRootList.size() + 1;  // with the line of "0"
  // 31 frames are just over the half second between tips, so each comes out when it is shown. With
  // a pool of 5, the tips "0" to "5" are six for five lines, and "5" takes over the line of "0".
  for (size_t i = 1; i <= pool; ++i) {
    Steps(31);
    SystemTipRootLogic::ShowTips(std::to_string(i));
  }
  std::vector<std::string> shown = ShownTips();
  // front() and back() need a list that is not empty, so a wrong size ends the test here.
  ASSERT_EQ(shown.size(), pool);
  EXPECT_EQ(shown.front(), "1") << "line 0 was taken over";
  EXPECT_EQ(shown.back(), std::to_string(pool));
}

TEST_F(NoticesTest, ItemLinesCountTowardACollectTaskOnlyForNewItemsOfThatTask) {
  PlayerDataManager& player = mGame->PlayerData();
  struct Case {
    const char* name;
    int task, item;
    bool isNew;
    int added;
  };
  const Case cases[] = {
      {"new item of the collect task", 70001, 1001, true, 5},
      {"given, not gathered", 70001, 1001, false, 0},
      {"another item", 70001, 1002, true, 0},
      {"a kill task", 70002, 1001, true, 0},
  };
  // The value is set to 0 each time, so a pass sees only its own gain and nothing carried over
  // from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player.SetCurTaskId(c.task);
    player.SetCurTaskVal(0);
    GetItemTipLogic::GetItem(c.item, 5, c.isNew);
    EXPECT_EQ(player.CurTaskVal(), c.added);
  }
  // No frame ran inside the loop; the lines are looked at only now that they have had time to come
  // out.
  Steps(31);
  GetItemline* line = GetItemTipLogic::Instance()->UsingLineList.front().Get();
  EXPECT_EQ(line->NumLabel->Text(), "+ 5");
}

TEST_F(NoticesTest, AnItemWithoutARowShowsNoLineAndIsLogged) {
  // Has to exist before the call whose message it is to catch.
  LogCapture log;
  GetItemTipLogic::GetItem(424242, 1, false);
  Steps(40);
  // Neither list may keep the unknown item: left waiting, it could hold up the lines behind it.
  EXPECT_TRUE(GetItemTipLogic::Instance()->UsingLineList.empty());
  EXPECT_TRUE(GetItemTipLogic::Instance()->showList.empty());
  EXPECT_TRUE(log.AnyStartsWith("No item-gain line for item 424242"));
}

TEST_F(NoticesTest, WithoutAPlayerCharacterNothingIsSaidAndANewWordRestartsTheBubble) {
  PlayerDialog::StaticShowWord("Hello");
  EXPECT_FALSE(PlayerDialog::Exists());
  // The window is not even opened, rather than opened and left empty.
  EXPECT_FALSE(mManager->CheckUIExit(UIInfo::PlayerDialogRoot));

  ObjManager::SetMainPlayer(World().CreateObject("Player")->AddComponent<MainPlayerCtl>());
  PlayerDialog::StaticShowWord("I'm hungry");
  PlayerDialog* bubble = PlayerDialog::Instance();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->WordLabel->Text(), "I'm hungry");
  // The bubble is sized from the text it holds, 35 wider and 20 higher, so a longer word gets a
  // larger plate.
  EXPECT_EQ(bubble->BottomPic->Width(), bubble->WordLabel->Width() + 35);
  EXPECT_EQ(bubble->BottomPic->Height(), bubble->WordLabel->Height() + 20);
  Steps(160);  // into the fade
  EXPECT_GT(bubble->twAlph->Factor(), 0.0f);
  PlayerDialog::StaticShowWord("So thirsty");
  EXPECT_EQ(bubble->WordLabel->Text(), "So thirsty") << "no queue: the new word replaces the old";
  EXPECT_EQ(bubble->twAlph->Factor(), 0.0f) << "and the fade starts over";
  // The main player is kept in static state, so it is cleared before the object it points to goes
  // away with this test.
  ObjManager::SetMainPlayer(nullptr);
}

TEST_F(NoticesTest, WidgetsFitTheScreensAspect) {
  struct Case {
    IVec2 pixels;
    int source, fit;
    float scale;
  };
  // Both results come from the aspect ratio against 5:3. For 1250 x 1000 that is 1.25 / 1.667 =
  // 0.75, so 600 becomes 450. For 2160 x 1080 it is 1.2: the width grows from 800 to 960, but the
  // scale is capped at 1.
  const Case cases[] = {
      {{1600, 960}, 800, 800, 1.0f},
      {{2160, 1080}, 800, 960, 1.0f},
      {{1250, 1000}, 600, 450, 0.75f},
      {{1024, 768}, 800, 640, 0.8f},
  };
  for (const Case& c : cases) {
    UISpace::SetScreenPixels(c.pixels);
    EXPECT_EQ(UIWidgetControl::GetFitWidth(c.source), c.fit) << c.pixels.x << "x" << c.pixels.y;
    EXPECT_FLOAT_EQ(ScaleUI::Factor(), c.scale) << c.pixels.x << "x" << c.pixels.y;
  }
  // A full-screen widget left at 800 x 480 gets 4 units more each way on a 5:3 screen.
  UISpace::SetScreenPixels({1600, 960});
  Object* object = World().CreateObject("Full");
  // The widget and its touch area come first, because the control resizes what it finds on the
  // object when it is added.
  object->AddComponent<Widget>()->SetSize(800, 480);
  object->AddComponent<TouchArea>();
  object->AddComponent<UIWidgetControl>();
  EXPECT_EQ(object->GetComponent<Widget>()->Width(), 804);
  EXPECT_EQ(object->GetComponent<Widget>()->Height(), 484);
  EXPECT_EQ(object->GetComponent<TouchArea>()->Size(), Vec2(804.0f, 484.0f));
  // The screen size is shared by all tests, so it is set to 1280 x 720 again.
  UISpace::SetScreenPixels({1280, 720});
}

}  // namespace
