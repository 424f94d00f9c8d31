// The world map's places over the player's saved state: the buttons each place offers, bonus and one-time places
// leaving the map, the travel events falling due along the route, the overlay's lines and the information window's
// offers.

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/Widgets.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/ChooseMapBottomRootLogic.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/world/ChooseMapComponents.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"
#include "tests/game/state/StateFixture.h"
#include "tests/game/world/RecordingUIManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Places are tested against the player's saved state, so a test first changes that state, then
// calls OpenMap, then MakeToken where a trip needs a figure on the map. After that it steps frames
// and looks at the place objects, the saved list and the windows that were asked for.
class WorldMapPlacesTest : public testing_support::StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    engine::RegisterWidgetComponents();
    // Has to run before the pattern below is cloned for the first place.
    RegisterChooseMapComponents();  // a button's parts are copied with it only for a registered class
    engine::Object* eye = World().CreateObject("Main Camera");
    eye->SetPosition({0, 40, -30});
    eye->SetEulerAngles({50, 0, 0});
    eye->AddComponent<engine::Camera>()->IsMain = true;
    // Stands in for the real window manager and keeps the names of opened windows in Opened, which
    // tests count or measure before and after an action.
    mWindows = World().CreateObject("UIRoot")->AddComponent<testing_support::RecordingUIManager>();
    // The pool of place buttons, with the parts of its pattern.
    engine::Object* root = World().CreateObject("ChooseMapScreenBtnRoot");
    auto* pool = root->AddComponent<ChooseMapScreenBtnRoot>();
    engine::Object* pattern = World().CreateObject("Btn", root);
    auto* button = pattern->AddComponent<ChooseMapScreenBtn>();
    // The pattern is its own root, with the run, enter, time, lock and new parts as its children,
    // so cloning the one object brings along the parts that places switch on and off.
    button->RootObj = pattern;
    button->RunBtnRoot = World().CreateObject("Run", pattern);
    button->RunBtnLabel = World().CreateObject("Cost", button->RunBtnRoot.Get())->AddComponent<engine::Label>();
    button->EnterBtnRoot = World().CreateObject("Enter", pattern);
    button->RestTimeRoot = World().CreateObject("Time", pattern);
    button->RestTimeLabel = World().CreateObject("Label", button->RestTimeRoot.Get())->AddComponent<engine::Label>();
    button->LockPicRoot = World().CreateObject("Lock", pattern);
    button->NewPicRoot = World().CreateObject("New", pattern);
    // The pool starts with just the pattern. It hands out clones and never the pattern itself, so
    // the pattern must carry its parts by now.
    pool->EnableBtnList = {button};
  }

  /// Opens the world map: its manager made and started, its places made as the loading overlay ends.
  void OpenMap() {
    // A fresh manager on each call makes a second OpenMap a new entry to the map over the same
    // saved state. Pointers taken from Place before that call belong to the earlier entry and
    // should be looked up again.
    mManager = std::make_shared<ChooseMapSceneManager>();
    mGame->SetCurSceneManager(mManager);
    mManager->Init(999);
    mManager->OnLoadingFinish();
    Steps(1);
  }

  /// The player's token, as the world map's template gives it.
  PlayerChooseMapObj* MakeToken() {
    // Needs OpenMap first, because the token is handed to mManager. Reset comes last, once the
    // figure and the manager's link to the token are both in place.
    engine::Object* tokenObject = World().CreateObject("Token");
    auto* token = tokenObject->AddComponent<PlayerChooseMapObj>();
    token->PlayerObj = World().CreateObject("Figure", tokenObject);
    mManager->PlayerChooseMapObj = token;
    token->Reset();
    return token;
  }

  // Finds the object on the map, not the saved record. An entry whose object has been destroyed
  // tests false and is passed over, so a place that has left gives null.
  MapItemObj* Place(int id) {
    for (auto& item : mManager->mCurMapItemList)
      if (item && item->Id() == id) return item.Get();
    return nullptr;
  }
  // Looks at the saved list, the other half of a place's existence. A place that leaves must be
  // missing from both this and Place.
  bool Listed(int id) {
    auto& nodes = Player().CurMapGameDataList();
    return std::any_of(nodes.begin(), nodes.end(), [id](auto& n) { return n->ChooseMapData->ID == id; });
  }
  bool Visited(int id) {
    auto& list = Player().ArrivedChooseMapIdList();
    return std::find(list.begin(), list.end(), id) != list.end();
  }
  // Returns a reference into the player's own data, so a trip started through it is the one the
  // map and its buttons see.
  PlayerLocationData& Location() { return Player().LocationData(); }

  testing_support::RecordingUIManager* mWindows = nullptr;
  // Null until OpenMap, so Place and MakeToken can't be called earlier.
  std::shared_ptr<ChooseMapSceneManager> mManager;
};

TEST_F(WorldMapPlacesTest, AnEntryShowsTheVisitedPlacesAndTheirLinksWithNewWeather) {
  OpenMap();
  EXPECT_NE(Place(1), nullptr);
  EXPECT_NE(Place(2), nullptr);
  EXPECT_NE(Place(3), nullptr);
  EXPECT_EQ(Place(4), nullptr);
  // Every entry draws the weather again, never the one a place had.
  std::vector<WEATHER_TYPE> before;
  // The values are copied out because the second entry changes the weather of the saved places.
  // The comparison below goes by position and so relies on the list keeping its order between
  // entries.
  for (auto& node : Player().CurMapGameDataList()) before.push_back(node->CurWeatherType());
  OpenMap();
  auto& nodes = Player().CurMapGameDataList();
  for (size_t i = 0; i < nodes.size() && i < before.size(); ++i) EXPECT_NE(nodes[i]->CurWeatherType(), before[i]);
}

TEST_F(WorldMapPlacesTest, TheRateInvitationOpensOnceTheFirstTimeAfterTheMapsTutorial) {
  // Counts afresh at each call, over the windows opened since the fixture was set up.
  auto rates = [&] { return std::count(mWindows->Opened.begin(), mWindows->Opened.end(), "RateRoot"); };
  OpenMap();
  EXPECT_EQ(rates(), 0);  // the map's tutorial is not finished yet
  EXPECT_EQ(TutorialManager::CurStep(), TUTORIAL_STEP::CLICK_MAP_TARGET);
  // With the tutorial done, the next entry opens the window and the one after must not, which
  // leaves the total at one. The manager is new each time, so what is remembered has to live
  // outside it, in the preference checked last.
  mGame->SetTutorialFinish(TUTORIAL_TYPE::MAP_TUTORIAL);
  OpenMap();
  OpenMap();
  EXPECT_EQ(rates(), 1);
  EXPECT_EQ(mPrefs->GetInt("RateFlag"), 1);
}

TEST_F(WorldMapPlacesTest, TheButtonsFollowTheTrip) {
  OpenMap();
  MakeToken();
  // Both pointers are kept for the whole trip: the place's button is updated in place and not
  // swapped for another when its offer changes.
  ChooseMapScreenBtn* home = Place(1)->mInSceneMapBtn.Get();
  ChooseMapScreenBtn* target = Place(2)->mInSceneMapBtn.Get();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(target, nullptr);
  // A new game has entered its home: no enter button there until the player has been elsewhere.
  EXPECT_FALSE(home->EnterShown());
  Location().StartWalkMove(2);
  // One frame over a second at sixty steps a second, enough for the buttons to take up the new
  // trip.
  Steps(61);
  EXPECT_TRUE(target->RunShown());
  EXPECT_FALSE(home->EnterShown());
  // The label has to begin with a number, since stoi throws on text that doesn't.
  int cost = std::stoi(target->RunBtnLabel->Text());
  EXPECT_GT(cost, 0);
  // Running starts from where the figure stands now, part of the way along the walk, and takes the
  // place of that walk.
  ASSERT_TRUE(Location().StartRunMove(2, mManager->PlayerChooseMapObj->PlayerObj->Position(),
                                      DataManager::GetChooseMapDataById(2)->V3Pos()));
  EXPECT_FALSE(target->RunShown());
  // The cast drops any fraction of a second and the two extra seconds cover it: 7.6 left gives 9
  // seconds, or 540 steps.
  Steps(60 * (static_cast<int>(Location().RemainTime()) + 2));
  EXPECT_FALSE(Location().IsMoving());
  EXPECT_TRUE(target->EnterShown());
}

TEST_F(WorldMapPlacesTest, ABonusPlaceWhoseTimeRunsOutLeavesTheMapAndTheSavedList) {
  auto row = DataManager::GetChooseMapDataById(96);
  OpenMap();
  // Opens now with a rest time of 3 and is not locked.
  auto bonus =
      std::make_shared<ChooseMapGameData>(row, TimeTools::GetCurSystemTimeTicks(), 3, WEATHER_TYPE::SUN, false);
  // The place is put in the saved list here and in the manager's list below, so that its removal
  // can be checked in both.
  Player().CurMapGameDataList().push_back(bonus);
  engine::Object* object = World().CreateObject("96");
  auto* item = object->AddComponent<MapItemObj>();
  mManager->mCurMapItemList.emplace_back(item);
  item->Reset(bonus, ChooseMapSceneManager::kPlaceLayer);
  Steps(70);
  // Still there after more than a second of frames, which shows that refreshing alone doesn't
  // remove it.
  ASSERT_NE(Place(96), nullptr);
  EXPECT_TRUE(item->mInSceneMapBtn->RestTimeRoot->ActiveSelf() == false);  // the time shows on the overlay's marker
  // The closing time is measured on the system clock, so that clock is moved past the rest of 3.
  // The frames that follow let the map notice.
  SkipWall(4);
  Steps(61);
  EXPECT_EQ(Place(96), nullptr);
  EXPECT_FALSE(Listed(96));
  // The stored text must have lost the record too, or the place would outlive its removal from the
  // list in memory.
  EXPECT_EQ(mPrefs->GetString("ChooseMapGameData").find("96_"), std::string::npos);
}

TEST_F(WorldMapPlacesTest, AOneTimePlaceIsGoneOnceThePlayerHasBeenThereAndLeft) {
  // Visited and current are both set to place 3 before the map opens, so the entry finds the
  // player standing on a one-time place and keeps it.
  Player().AddArrivedMap(3);
  Location().SetCurChooseMapId(3);
  Location().SetTargetChooseMapId(3);
  Player().SetArrivedChooseMapIdList(Player().ArrivedChooseMapIdList());
  OpenMap();
  ASSERT_NE(Place(3), nullptr);  // the player stands on it
  MakeToken();
  // Leaves for place 1. Being visited is not enough to remove place 3; the player must also have
  // gone from it.
  ASSERT_TRUE(Location().StartRunMove(1, engine::Vec3(0, 0, 140), engine::Vec3(0)));
  Steps(60 * (static_cast<int>(Location().RemainTime()) + 2));  // the arrival refreshes every place
  EXPECT_EQ(Location().CurChooseMapId(), 1);
  EXPECT_EQ(Place(3), nullptr);
  EXPECT_FALSE(Listed(3));
}

TEST_F(WorldMapPlacesTest, TravelEventsFallDueAtEqualSharesOfTheRoute) {
  engine::Object* holder = World().CreateObject("EventTipRoot");
  auto* events = holder->AddComponent<EventTipRootLogic>();
  holder->SetActive(false);   // made once, closed
  mGame->CurGameProcess = 1;  // a trip of a run under way draws its events
  OpenMap();
  MakeToken();
  Location().StartWalkMove(2);
  ASSERT_EQ(Location().EventDataList().size(), 3u);
  float need = static_cast<float>(Location().NeedTime());
  // With three events the route is cut in four: each falls due at a further quarter, all still unanswered.
  struct Case {
    float share;
    size_t due;
  };
  float done = 0.0f;
  // The samples lie 0.05 to either side of the quarters: 0.2 is short of 0.25, while 0.3, 0.55 and
  // 0.8 are just past 0.25, 0.5 and 0.75.
  for (Case c : {Case{0.2f, 0}, Case{0.3f, 1}, Case{0.55f, 2}, Case{0.8f, 3}}) {
    // Steps only the stretch since the last sample. With a need of 100 seconds the first two legs
    // are about 1200 and 600 steps.
    Steps(static_cast<int>((c.share - done) * need * 60.0f));
    done = c.share;
    EXPECT_EQ(events->CurEventDataList().size(), c.due) << c.share;
  }
  EXPECT_GT(std::count(mWindows->Opened.begin(), mWindows->Opened.end(), "EventTipRoot"), 0);
  // An open window with the first answered is handed only what is new.
  holder->SetActive(true);
  // Closing the window answers the event on show and moves the event index to 1, so two of the
  // three due events remain.
  events->CloseUI();
  ASSERT_EQ(Location().EventIndex(), 1);
  Steps(61);
  EXPECT_EQ(events->CurEventDataList().size(), 2u);
}

TEST_F(WorldMapPlacesTest, TheOverlayCountsDaysInPairsAndFillsTheEnergyBar) {
  engine::Object* root = World().CreateObject("ChooseMapBaseRoot");
  auto* overlay = root->AddComponent<ChooseMapBaseRootLogic>();
  overlay->DateLabel = World().CreateObject("Day", root)->AddComponent<engine::Label>();
  overlay->EnergyValLabel = World().CreateObject("Value", root)->AddComponent<engine::Label>();
  overlay->EnergyTimeLabel = World().CreateObject("Time", root)->AddComponent<engine::Label>();
  overlay->EnergyBgPic = World().CreateObject("Track", root)->AddComponent<engine::Sprite>();
  // The track's width is the full length of the energy bar, so it must be set before the first
  // update.
  overlay->EnergyBgPic->SetWidth(200);
  overlay->EnergyLinePic = World().CreateObject("Fill", root)->AddComponent<engine::Sprite>();
  struct Case {
    int day;
    const char* shown;
  };
  // Two counts of the day time make one shown day, day / 2 + 1: 0 and 1 read as 1, 2 and 3 as 2.
  for (Case c : {Case{0, "DAY[0acab6]1[-]"}, Case{1, "DAY[0acab6]1[-]"}, Case{2, "DAY[0acab6]2[-]"},
                 Case{3, "DAY[0acab6]2[-]"}}) {
    mGame->CurDayTime = c.day;
    overlay->ResetDate();
    EXPECT_EQ(overlay->DateLabel->Text(), c.shown) << c.day;
  }
  Player().SetEnergy(100);
  // A static call with no overlay passed in, yet the labels of the overlay made above must change.
  ChooseMapBaseRootLogic::UpdateEnergy();
  EXPECT_EQ(overlay->EnergyValLabel->Text(), "100/100");
  EXPECT_EQ(overlay->EnergyTimeLabel->Text(), "");
  EXPECT_EQ(overlay->EnergyLinePic->Width(), 200);
  Player().SetEnergy(37);
  // Energy is below its maximum and the last point was added just now, so there is a wait to show
  // and the time label can't be empty.
  Player().SetLastAddEnergyTimeTick(TimeTools::GetCurSystemTimeTicks());
  ChooseMapBaseRootLogic::UpdateEnergy();
  EXPECT_EQ(overlay->EnergyValLabel->Text(), "37/100");
  // 37 of 100 on a track 200 wide is 74.
  EXPECT_EQ(overlay->EnergyLinePic->Width(), 74);
  EXPECT_NE(overlay->EnergyTimeLabel->Text(), "");
}

TEST_F(WorldMapPlacesTest, ABonusPlaceOffersOnlyTheTripsThatArriveBeforeItCloses) {
  engine::Object* root = World().CreateObject("MapInfoRoot");
  auto* info = root->AddComponent<MapInfoRootLogic>();
  info->UnlockRoot = World().CreateObject("Travel", root);
  auto button = [&](const char* name) {
    engine::Object* o = World().CreateObject(name, root);
    o->AddComponent<engine::Sprite>();
    return o->AddComponent<engine::Button>();
  };
  info->WalkBtn = button("Walk");
  info->RunBtn = button("Run");
  OpenMap();
  auto row = DataManager::GetChooseMapDataById(96);
  // The same scene by day and by night keeps the result independent of the day time.
  row->DaySceneId = row->NightSceneId = 1000;
  int walk = PlayerLocationData::GetMapWalkTime(1, 96), run = PlayerLocationData::GetMapRunTime(1, 96);
  // Keeps the middle case meaningful: run + 1 must fall short of the walk. With a walk of 30 and a
  // run of 10 the rests are 35, 11 and 9, which allow both trips, the run alone, and neither.
  ASSERT_GT(walk, run + 2);
  struct Case {
    int rest;
    bool walkOn, runOn;
  };
  for (Case c : {Case{walk + 5, true, true}, Case{run + 1, false, true}, Case{run - 1, false, false}}) {
    // A new node for each case starts its rest time now, so time spent on earlier cases doesn't
    // shorten it.
    auto node =
        std::make_shared<ChooseMapGameData>(row, TimeTools::GetCurSystemTimeTicks(), c.rest, WEATHER_TYPE::SUN, false);
    info->Reset(node);
    EXPECT_TRUE(info->TravelPanelShown());
    EXPECT_EQ(info->WalkBtn->IsEnabled(), c.walkOn) << c.rest;
    EXPECT_EQ(info->RunBtn->IsEnabled(), c.runOn) << c.rest;
  }
}

TEST_F(WorldMapPlacesTest, RunningWithoutTheEnergyOffersEnergyAndStartsNothing) {
  engine::Object* root = World().CreateObject("MapInfoRoot");
  auto* info = root->AddComponent<MapInfoRootLogic>();
  info->UnlockRoot = World().CreateObject("Travel", root);
  OpenMap();
  MakeToken();
  auto row = DataManager::GetChooseMapDataById(2);
  row->DaySceneId = row->NightSceneId = 1000;
  // Place 2 is expected second or third in the saved list, and its ID decides which entry is
  // taken.
  info->Reset(Player().CurMapGameDataList()[1]->ChooseMapData->ID == 2 ? Player().CurMapGameDataList()[1]
                                                                       : Player().CurMapGameDataList()[2]);
  Player().SetEnergy(1);
  // Taken after the map has opened, so windows opened by the entry itself don't pass for the
  // energy offer.
  size_t opened = mWindows->Opened.size();
  info->OnClickRunBtn();
  EXPECT_FALSE(Location().IsMoving());
  EXPECT_EQ(Player().Energy(), 1);
  EXPECT_GT(mWindows->Opened.size(), opened);  // the energy offer
  EXPECT_TRUE(root->ActiveSelf());             // the window stays open
}

TEST_F(WorldMapPlacesTest, TheLocksTellWhatTheyTakeAndWhenTheyOpenAndTheNightShowsItsOwnMap) {
  engine::Object* root = World().CreateObject("MapInfoRoot");
  auto* info = root->AddComponent<MapInfoRootLogic>();
  auto part = [&](const char* name) { return World().CreateObject(name, root); };
  auto button = [&](const char* name) {
    engine::Object* o = part(name);
    o->AddComponent<engine::Sprite>();
    return o->AddComponent<engine::Button>();
  };
  info->MapNameLabel = part("Title")->AddComponent<engine::Label>();
  info->UnlockRoot = part("Travel");
  info->ItemLockRoot = part("ItemLock");
  info->TimeLockRoot = part("TimeLock");
  // Three slots are made but the lock below asks for one kind of item, so the second and third
  // must be hidden.
  for (int i = 0; i < 3; ++i) {
    info->ItemLockPic.push_back(part("Icon")->AddComponent<engine::Sprite>());
    info->ItemLockNumLabel.push_back(part("Count")->AddComponent<engine::Label>());
  }
  info->ItemUnLockBtn = button("UnlockItems");
  info->TimeLockLabel = part("Day")->AddComponent<engine::Label>();
  info->TimeUnLockBtn = button("UnlockTime");
  OpenMap();
  auto day = DataManager::GetMapDataById(600000), night = DataManager::GetMapDataById(600001);
  // The two names differ so that the title tells which of the two maps was chosen.
  day->Name = "Meadow";
  night->Name = "Meadow at Night";

  // Only the backpack counts: wood in the storehouse opens nothing.
  auto gate = DataManager::GetChooseMapDataById(4);
  gate->DaySceneId = 600000;
  gate->NightSceneId = 600001;
  // Item 1001, three of them; the count after the underscore is the number shown behind the slash.
  gate->UnlockItem = "1001_3";
  auto locked = std::make_shared<ChooseMapGameData>(gate, 0, 0, WEATHER_TYPE::SUN, true);
  struct Packed {
    int inPack, inStore;
    const char* shown;
    bool canOpen;
  };
  for (Packed c : {Packed{5, 0, "[6fa62f]5[-]/3", true}, Packed{2, 0, "[ff0000]2[-]/3", false},
                   Packed{0, 5, "[ff0000]0[-]/3", false}}) {
    // Both containers are emptied for each case, otherwise the five from the first would still
    // open the lock in the second.
    Player().BackPackContainer()->ClearContainer();
    Player().StoreHouseContainer()[0]->ClearContainer();
    auto put = [](ItemContainer& container, int count) {
      ItemDataGameData stack(container.ContainerType());
      stack.SetItemId(kWood);
      stack.SetStackNum(count);
      if (count > 0) {
        // A failed ASSERT returns from this lambda only and the test runs on, but the failure is
        // still recorded. A count of zero adds no stack at all.
        ASSERT_TRUE(container.ForceAddItem(stack, -1));
      }
    };
    put(*Player().BackPackContainer(), c.inPack);
    put(*Player().StoreHouseContainer()[0], c.inStore);
    info->Reset(locked);
    EXPECT_TRUE(info->ItemLockRoot->ActiveSelf());
    EXPECT_FALSE(info->TravelPanelShown());
    EXPECT_EQ(info->ItemLockNumLabel[0]->Text(), c.shown) << c.inPack << " " << c.inStore;
    EXPECT_FALSE(info->ItemLockNumLabel[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(info->ItemLockPic[2]->GetObject().ActiveSelf());
    EXPECT_EQ(info->ItemUnLockBtn->IsEnabled(), c.canOpen) << c.inPack << " " << c.inStore;
  }
  EXPECT_EQ(info->MapNameLabel->Text(), "Meadow");

  // A lock of day-time 6 reads day 4 and opens once the day counter is there; at night the night map is named.
  auto pass = DataManager::GetChooseMapDataById(2);
  pass->MapType = static_cast<int>(CHOOSE_MAP_TYPE::TIME_LOCK);
  pass->UnlockDay = 6;
  pass->DaySceneId = 600000;
  pass->NightSceneId = 600001;
  auto waiting = std::make_shared<ChooseMapGameData>(pass, 0, 0, WEATHER_TYPE::SUN, true);
  // One below the lock's day time, exactly on it and one above. Odd counts are nights, so the same
  // three values also check both map names.
  for (int dayTime : {5, 6, 7}) {
    mGame->CurDayTime = dayTime;
    info->Reset(waiting);
    EXPECT_TRUE(info->TimeLockRoot->ActiveSelf());
    EXPECT_FALSE(info->ItemLockRoot->ActiveSelf());
    EXPECT_EQ(info->TimeLockLabel->Text(), "Unlock At Day 4");
    EXPECT_EQ(info->TimeUnLockBtn->IsEnabled(), dayTime >= 6) << dayTime;
    EXPECT_EQ(info->MapNameLabel->Text(), dayTime % 2 ? "Meadow at Night" : "Meadow") << dayTime;
  }
  // The day time is still 7 from the loop, past the lock's 6, so the click may open it. The node
  // given to Reset is itself unlocked, and the window turns to the travel panel without another
  // Reset.
  info->OnClickTimeUnlockBtn();
  EXPECT_FALSE(waiting->IsLock());
  EXPECT_TRUE(info->TravelPanelShown());
  EXPECT_FALSE(info->TimeLockRoot->ActiveSelf());
  // Closed into the cache, the window no longer counts as showing the trip's offers.
  root->SetActive(false);
  // The panel's own object was not switched off, only the window above it, so the answer has to
  // take the parent into account.
  EXPECT_FALSE(info->TravelPanelShown());
}

}  // namespace
