/*
 * Checks how windows are loaded, layered, closed, cached and destroyed by the UI manager, and how
 * a scene picks its first windows. The fixture writes small JSON templates, then creates the
 * manager; Open shows an entry, counts its callbacks and returns the object found for it. Closing
 * leads to one of three ends, in place, in the cache or destroyed, and windows that hide the base
 * layer move it 2000 units away until the last of them closes. Some state is static, such as the
 * tutorial step and the screen measurements, so the tests that change it set it again before they
 * end.
 */
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Panel.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIController.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowComponents.h"
#include "game/world/SceneManager.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/ui/HudFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

/// A window class for the tutorial slot.
class ProbeWindow : public UIBase<ProbeWindow> {};

// Shares one manager and one set of templates per test. The entries written in SetUp are the ones
// a test can open without further work; other windows need a WriteWindow call first.
class WindowManagerTest : public testing_support::HudFixture {
 protected:
  // The order matters: the base fixture comes first because the helpers work on what it sets up,
  // and the manager comes last so that the component types are registered and the templates
  // written before it exists.
  void SetUp() override {
    HudFixture::SetUp();
    RegisterWindowComponents();
    WriteContent("UIRoot/EmptyPanel.json", R"({"object": {"name": "EmptyPanel", "components": [{"type": "Panel"}]}})");
    // One plain window per layer, each an entry of the registry.
    for (const UIPathData* entry :
         {&UIInfo::JoyStickRoot, &UIInfo::DeadUIRoot, &UIInfo::ReduceHpRoot, &UIInfo::BackPackRoot, &UIInfo::BoxRoot,
          &UIInfo::ItemInfoRoot, &UIInfo::RateRoot, &UIInfo::ExitRoot, &UIInfo::SystemTipRoot})
      WriteWindow("UI/" + entry->path, entry->name);
    mManager = World().CreateObject("UIRoot")->AddComponent<UIManager>();
  }
  // Takes the path without its extension. The name goes into the template by itself, so a test can
  // give a window an object name that differs from its entry.
  void WriteWindow(const std::string& path, const std::string& name) {
    WriteContent(path + ".json", R"({"object": {"name": ")" + name +
                                     R"(", "components": [{"type": "Widget", "Width": 100, "Height": 60}]}})");
  }
  /// Opens a window and counts its callbacks.
  Object* Open(const UIPathData& entry) {
    // The pointer form of any_cast gives null when the parameter is empty or of another type, so
    // windows opened without a number are counted but add nothing to mParams. The value form would
    // throw instead.
    mManager->ShowUI(entry, [this](bool shown, const std::any& param) {
      EXPECT_TRUE(shown);
      if (const int* number = std::any_cast<int>(&param)) mParams.push_back(*number);
      ++mCallbacks;
    });
    // Null here is how the tests see that a window did not open; the entry was asked for, but
    // nothing was built for it.
    return mManager->FindUI(entry);
  }
  // Reads 0 while the base layer is in place and 2000 while it is hidden.
  float BaseY() { return mManager->BaseUIRoot->LocalPosition().y; }

  UIManager* mManager = nullptr;
  int mCallbacks = 0;
  std::vector<int> mParams;
};

TEST_F(WindowManagerTest, TheRegistryNamesEachWindowAfterItsTemplateAndKnowsItsLayer) {
  // The rows cover several window types and mix the two flags, including an entry that both hides
  // the base layer and is destroyed on close.
  struct Case {
    const UIPathData& entry;
    const char* name;
    UIPathData::UIType type;
    bool hideBase, destroy;
  };
  const Case cases[] = {
      {UIInfo::PlayerDialogRoot, "PlayerDialog", UIPathData::TYPE_BASE, false, false},
      {UIInfo::MessageBoxUI, "MessageBoxUIRoot", UIPathData::TYPE_MENU_TOP, false, false},
      {UIInfo::DamgaeBoardUI4, "DamageBoad_woFangMiss", UIPathData::TYPE_ITEM, false, true},
      {UIInfo::BackPackRoot, "BackPackRoot", UIPathData::TYPE_MENU, true, false},
      {UIInfo::DeadUIRoot, "DeadUIRoot", UIPathData::TYPE_BASE_POP, true, true},
      {UIInfo::ChangeSceneLoadingRoot, "ChangeSceneLoadingRoot", UIPathData::TYPE_MESSAGE, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.entry.name, c.name);
    EXPECT_EQ(c.entry.uiType, c.type);
    EXPECT_EQ(c.entry.hideBase, c.hideBase);
    EXPECT_EQ(c.entry.isDestoryOnUnload, c.destroy);
    ASSERT_NE(UIPathData::FindByName(c.name), nullptr);
    // Looks the entry up again by name and compares paths, which ties the name index to the same
    // entry and not to another one of that name.
    EXPECT_EQ(UIPathData::FindByName(c.name)->path, c.entry.path);
  }
  // The count is of distinct names. Adding or removing a registry entry has to change this number
  // too, and two entries that share a name would leave it one short.
  EXPECT_EQ(UIPathData::UINameDic().size(), 53u);
  EXPECT_EQ(UIPathData::NameOfPath("/Lone"), "/Lone") << "a lone leading slash keeps the whole path";
}

TEST_F(WindowManagerTest, TheSixLayersArePanelsUnderTheRootAtRisingDepths) {
  // Depths go up by 10 in the order of the list, from 10 for the base layer to 60 for messages, so
  // a later layer is above an earlier one.
  int depth = 10;
  for (UIPathData::UIType type : {UIPathData::TYPE_BASE, UIPathData::TYPE_BASE_POP, UIPathData::TYPE_MENU,
                                  UIPathData::TYPE_MENU_POP, UIPathData::TYPE_MENU_TOP, UIPathData::TYPE_MESSAGE}) {
    Object* layer = mManager->LayerRoot(type);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Parent(), &mManager->GetObject());
    ASSERT_NE(layer->GetComponent<Panel>(), nullptr);
    EXPECT_EQ(layer->GetComponent<Panel>()->Depth(), depth);
    depth += 10;
  }
  EXPECT_EQ(mManager->BaseUIRoot->Name(), "BaseUIRoot");
  EXPECT_EQ(mManager->MessageUIRoot->Name(), "MessageUIRoot");
  // Item entries have no layer of their own, which fits with ShowUI refusing to show them.
  EXPECT_EQ(mManager->LayerRoot(UIPathData::TYPE_ITEM), nullptr);
}

TEST_F(WindowManagerTest, ClosingKeepsBaseWindowsInPlaceCachesKeptOnesAndDestroysTheRest) {
  // The two flags are separate because a base window is re-used without ever entering the cache.
  // The pairs are therefore true and false for base, true and true for kept windows, and false and
  // false for destroyed ones.
  struct Case {
    const UIPathData& entry;
    bool sameObjectAgain;  // the next opening re-uses the closed object
    bool cached;           // the closed window waits in the cache
  };
  const Case cases[] = {
      {UIInfo::JoyStickRoot, true, false},  // base layer: deactivated in place, whatever its destroy flag says
      {UIInfo::ReduceHpRoot, true, true},   // base pop-up, kept
      {UIInfo::BoxRoot, true, true},        // menu, kept
      {UIInfo::ItemInfoRoot, true, true},   // menu pop-up, kept
      {UIInfo::ExitRoot, true, true},       // menu-top, kept
      {UIInfo::SystemTipRoot, true, true},  // message, kept
      {UIInfo::DeadUIRoot, false, false},   // base pop-up, destroyed on close
      {UIInfo::RateRoot, false, false},     // menu pop-up, destroyed on close
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name);
    mCallbacks = 0;
    // A Ref turns false once its object is destroyed, so it can be tested after the close. A raw
    // pointer would be left dangling in the two rows that destroy.
    Ref<Object> first = Open(c.entry);
    ASSERT_TRUE(first);
    EXPECT_EQ(mCallbacks, 1);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), mManager->LayerRoot(c.entry.uiType));
    EXPECT_EQ(Open(c.entry), first.Get()) << "showing an open window keeps the one instance";
    EXPECT_EQ(mCallbacks, 2) << "and calls the callback again";

    mManager->CloseUI(c.entry);
    // One frame passes before the outcome is read, so that a destroyed object is gone by then.
    Steps(1);
    EXPECT_EQ(mManager->mDicCacheUI.count(c.entry.name), c.cached ? 1u : 0u);
    // A closed base window still counts as present, because it is only deactivated and never
    // leaves its layer; the other types stop counting once closed.
    EXPECT_EQ(mManager->CheckUIExit(c.entry), c.entry.uiType == UIPathData::TYPE_BASE);
    if (c.sameObjectAgain) {
      ASSERT_TRUE(first);
      EXPECT_FALSE(first->ActiveInHierarchy());
    } else {
      EXPECT_FALSE(first) << "destroyed";
    }
    Object* again = Open(c.entry);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again == first.Get(), c.sameObjectAgain);
    EXPECT_TRUE(again->ActiveInHierarchy());
    // Reopening takes the window out of the cache, so an open window is never listed there as
    // well.
    EXPECT_EQ(mManager->mDicCacheUI.count(c.entry.name), 0u);
    mManager->CloseUI(c.entry);
  }
}

TEST_F(WindowManagerTest, TheCallbackGetsItsParamAndItemsOrMissingTemplatesShowNothing) {
  // Here the parameter must be an int: the value form of any_cast would throw on anything else, so
  // the test also fails if the 7 is lost on the way.
  mManager->ShowUI(
      UIInfo::ItemInfoRoot, [this](bool, const std::any& param) { mParams.push_back(std::any_cast<int>(param)); }, 7);
  EXPECT_EQ(mParams, std::vector<int>{7});
  Open(UIInfo::DamgaeBoardUI);
  EXPECT_EQ(mCallbacks, 0) << "an item entry is never shown";

  // Capturing starts here, so the message looked for below belongs to the missing template and not
  // to the item entry.
  LogCapture log;
  EXPECT_EQ(Open(UIInfo::WorkShopRoot), nullptr);  // no template yet
  EXPECT_TRUE(log.Contains("Not Find UI!!!!!!!!!!!"));
  EXPECT_EQ(mCallbacks, 0);
  // Hiding has to wait until the window is really built. If the layer were moved first, a failed
  // opening would leave the HUD out of sight with no window to close.
  EXPECT_FALSE(mManager->IsHideBaseUI) << "a window that never shows leaves the base layer where it is";
  EXPECT_EQ(BaseY(), 0.0f);
  EXPECT_TRUE(mManager->mHideObjList.empty());

  // A template that is there but cannot be built shows nothing either, and keeps the HUD in place.
  WriteContent("UI/WorkShopRoot.json", R"({"object": {"template": "UI/NoSuchPart"}})");
  // Without clearing, the message from the first attempt would satisfy the next check by itself.
  log.Clear();
  EXPECT_EQ(Open(UIInfo::WorkShopRoot), nullptr);
  EXPECT_TRUE(log.Contains("Not Find UI!!!!!!!!!!!"));
  EXPECT_EQ(mCallbacks, 0);
  EXPECT_FALSE(mManager->IsHideBaseUI);
  EXPECT_EQ(BaseY(), 0.0f);
  EXPECT_TRUE(mManager->mHideObjList.empty());
}

TEST_F(WindowManagerTest, TheNewFolderIsTriedFirst) {
  // SetUp has already written UI/BoxRoot, so both templates exist and the object's name shows
  // which was taken. The window is still found through its entry, although its object is called
  // NewerBox.
  WriteWindow("UI/New/BoxRoot", "NewerBox");
  Object* box = Open(UIInfo::BoxRoot);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Name(), "NewerBox");
}

TEST_F(WindowManagerTest, TheBaseLayerStaysAwayUntilTheLastHidingWindowCloses) {
  Object* stick = Open(UIInfo::JoyStickRoot);
  // Both this entry and the next hide the base layer, in different layers, so two reasons to hide
  // stand at once and closing one must not end the other.
  Open(UIInfo::BackPackRoot);
  Open(UIInfo::DeadUIRoot);
  EXPECT_TRUE(mManager->IsHideBaseUI);
  EXPECT_EQ(BaseY(), 2000.0f);
  EXPECT_TRUE(stick->ActiveInHierarchy()) << "moved, not deactivated: the HUD keeps running";
  mManager->CloseUI(UIInfo::BackPackRoot);
  EXPECT_EQ(BaseY(), 2000.0f) << "the second hiding window is still open";
  mManager->CloseUI(UIInfo::DeadUIRoot);
  EXPECT_EQ(BaseY(), 0.0f);
  EXPECT_FALSE(mManager->IsHideBaseUI);

  // Hidden by a direct call, with no window behind it. The next close finds nothing left that
  // hides the layer and brings it back, even though the window it names was never open.
  mManager->HideBaseUI();
  mManager->CloseUI(UIInfo::StoreHouseRoot);  // never opened: the bookkeeping alone brings the layer back
  EXPECT_EQ(BaseY(), 0.0f);
  EXPECT_FALSE(mManager->IsHideBaseUI);
}

TEST_F(WindowManagerTest, AnchoredWidgetsKeepTheirScreenPlaceWhenOpenedUnderTheHiddenBaseLayer) {
  // Replaces the plain template from SetUp and so has to be written before the first opening,
  // since a closed base window is re-used rather than loaded again.
  WriteContent("UI/JoyStickRoot.json", R"({"object": {"name": "JoyStickRoot", "children": [{"name": "Corner",
      "components": [{"type": "Widget", "Width": 80, "Height": 40}, {"type": "Anchor", "Side": 7}]}]}})");
  Object* stick = Open(UIInfo::JoyStickRoot);
  Vec3 shown = stick->Find("Corner")->Position();
  mManager->CloseUI(UIInfo::JoyStickRoot);
  Open(UIInfo::BackPackRoot);  // the base layer moves away
  // The window is reopened while its layer is 2000 units up. An anchor that worked from the real
  // screen edge at this moment would pull the corner back into view and then leave it 2000 off
  // once the layer returned.
  Open(UIInfo::JoyStickRoot);
  EXPECT_NEAR(stick->Find("Corner")->Position().y, shown.y + 2000.0f, 1e-3f) << "carried away with its layer";
  mManager->CloseUI(UIInfo::BackPackRoot);
  // Compares the whole position, so a sideways shift would be caught as well as a vertical one.
  EXPECT_NEAR(glm::distance(stick->Find("Corner")->Position(), shown), 0.0f, 1e-3f);
}

TEST_F(WindowManagerTest, ClosingAllPopUpsLeavesTheBaseAndMessageLayers) {
  Object* stick = Open(UIInfo::JoyStickRoot);
  Object* tips = Open(UIInfo::SystemTipRoot);
  Ref<Object> exit = Open(UIInfo::ExitRoot);
  Ref<Object> box = Open(UIInfo::BoxRoot);
  Ref<Object> info = Open(UIInfo::ItemInfoRoot);
  Ref<Object> dead = Open(UIInfo::DeadUIRoot);
  EXPECT_TRUE(mManager->CloseAllPOPUI());
  // Kept windows stay alive but inactive, so their Refs can be followed below; the one destroyed
  // on close has had its frame to go and must test false.
  Steps(1);
  EXPECT_FALSE(exit->ActiveInHierarchy());
  EXPECT_FALSE(box->ActiveInHierarchy());
  EXPECT_FALSE(info->ActiveInHierarchy());
  EXPECT_FALSE(dead) << "destroyed on close";
  // Closing the pop-ups also settles the hiding count, as DeadUIRoot was open and hides the base
  // layer.
  EXPECT_FALSE(mManager->IsHideBaseUI);
  EXPECT_TRUE(stick->ActiveInHierarchy());
  EXPECT_TRUE(tips->ActiveInHierarchy());
  EXPECT_TRUE(mManager->CanReShowUIList.empty()) << "no entry asks to be shown again";
}

TEST_F(WindowManagerTest, TheItemsRefreshRunsOnceAFrame) {
  UIManager::UpdateBackPackUI();
  // updateCount holds the frame number of the last refresh. One frame later a new call must move
  // it on by exactly one.
  int64_t frame = mManager->updateCount;
  EXPECT_EQ(frame, Time::FrameCount());
  Steps(1);
  UIManager::UpdateBackPackUI();
  EXPECT_EQ(mManager->updateCount, frame + 1);
}

TEST_F(WindowManagerTest, ATutorialCallbackFiresOnceAndOnlyOnItsStep) {
  ProbeWindow* window = World().CreateObject("Probe")->AddComponent<ProbeWindow>();
  // CurStep returns a reference to shared state, so the step is assigned through it here and set
  // to INVALID at the end, or it would carry over into the next test.
  TutorialManager::CurStep() = TUTORIAL_STEP::CLICK_BACKPACK_BTN;
  int fired = 0;
  window->RegisterTutorialEvent([&](bool needDelay) {
    EXPECT_FALSE(needDelay);
    ++fired;
  });
  window->CheckTutorialEvent(TUTORIAL_STEP::CLICK_ITEM);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(window->HasTutorialEvent()) << "a step that does not match leaves the callback";
  window->CheckTutorialEvent(TUTORIAL_STEP::CLICK_BACKPACK_BTN);
  // The callback is used up by the first match, so this repeat finds nothing to run and the count
  // stays at 1.
  window->CheckTutorialEvent(TUTORIAL_STEP::CLICK_BACKPACK_BTN);
  EXPECT_EQ(fired, 1);
  TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
}

TEST_F(WindowManagerTest, TheUIRootMeasuresTheScreenOnceAndBringsOneManager) {
  // The manager from SetUp has to go first, because the controller brings its own and the check
  // below is about that one.
  World().Destroy(&mManager->GetObject());
  Steps(1);
  // The flag guards the measurement. It is cleared before the component is added so that 1600 by
  // 900 is measured and not a size from an earlier run.
  UIController::InitScreenSizeFlag = false;
  UISpace::SetScreenPixels({1600, 900});
  Object* root = World().CreateObject("UIRoot2");
  root->AddComponent<UIController>();
  EXPECT_NE(root->GetComponent<UIManager>(), nullptr);
  EXPECT_EQ(UIController::ScreenHeight, 480.0f);
  EXPECT_EQ(UIController::ScreenWidth, 853.0f);  // 480 x 16 / 9, rounded
  EXPECT_FLOAT_EQ(UIController::ScreenHeightScale, 480.0f / 900.0f);
  // Size and flag outlive the test, so it leaves 1280 by 720 and a cleared flag for whatever
  // measures next.
  UISpace::SetScreenPixels({1280, 720});
  UIController::InitScreenSizeFlag = false;
}

TEST_F(WindowManagerTest, ASceneOpensItsMapsWindowSetBehindTheLoadingOverlay) {
  const std::vector<const UIPathData*> play = {&UIInfo::PlayerInfoRoot, &UIInfo::JoyStickRoot, &UIInfo::PlayerCtlRoot,
                                               &UIInfo::BottomRoot,     &UIInfo::MiniMapRoot,  &UIInfo::ReduceHpRoot,
                                               &UIInfo::HpLineRoot};
  const std::vector<const UIPathData*> menu = {&UIInfo::MainSceneMenuRoot, &UIInfo::MainSceneTopLineRoot};
  for (const auto* entry : play) WriteWindow("UI/" + entry->path, entry->name);
  for (const auto* entry : menu) WriteWindow("UI/" + entry->path, entry->name);
  WriteWindow("UI/TaskInfoRoot", "TaskInfoRoot");
  WriteWindow("UI/ChangeSceneLoadingRoot", "ChangeSceneLoadingRoot");
  // Map types 0 and 1 both open the play set and differ here by the task alone, which adds the
  // task panel; type 3 opens the menu set.
  struct Case {
    const char* name;
    int mapType;  // MAP_TYPE
    int task;     // 0: none
    std::vector<const UIPathData*> opened;
    bool taskPanel;
  };
  const Case cases[] = {
      {"play map without a task", 0, 0, play, false},
      {"play map with a task", 1, 70001, play, true},
      {"title menu", 3, 0, menu, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Map type and task are set before the manager is created, since it chooses its windows from
    // them as it starts. The frame after creation lets it do so.
    auto scene = std::make_shared<SceneManager>();
    scene->CurMapData = std::make_shared<MapData>();
    scene->CurMapData->MapType = c.mapType;
    mGame->SetCurSceneManager(scene);
    mGame->PlayerData().SetCurTaskId(c.task);
    UIManager* manager = World().CreateObject("UIRoot")->AddComponent<UIManager>();
    Steps(1);
    EXPECT_TRUE(manager->CheckUIExit(UIInfo::ChangeSceneLoadingRoot));
    for (const auto* entry : c.opened) EXPECT_TRUE(manager->CheckUIExit(*entry)) << entry->name;
    EXPECT_EQ(manager->CheckUIExit(UIInfo::TaskInfoRoot), c.taskPanel);
    EXPECT_EQ(manager->CheckUIExit(UIInfo::MainSceneMenuRoot), c.mapType == 3);
    // Removing the manager and letting a frame pass keeps one row's windows from being counted in
    // the next.
    World().Destroy(&manager->GetObject());
    Steps(1);
  }
  mGame->SetCurSceneManager(nullptr);
}

}  // namespace
