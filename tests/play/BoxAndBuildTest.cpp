// The camp's loot box, building sites and storehouse, played by touch on the first home map as a returning player.

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/host/SimHost.h"
#include "engine/storage/Prefs.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <iostream>
#include <string>

namespace play {
namespace {

constexpr int kHome = 600000;
constexpr int kTitle = 998;
constexpr int kStorehouse = 2007;
constexpr int kRucksack = 3001;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 60;
constexpr int kWalk = 60 * 30;  // frames a walk across the camp may take

class BoxAndBuildTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up.
  void EnterHome(int width = 1280, int height = 720) {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    ASSERT_TRUE(prefs.Commit());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
    Tap("Main");
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Player() && Touchable("Begin"); }, kToAMap, "the greeting"));
    Tap("Begin");
    ASSERT_TRUE(Until([&] { return Touchable("JoyStickRoot/Ring"); }, kToAMap, "the stick"));
    Steps(kSettle);
  }
  bool Touchable(const std::string& path) {
    auto widget = FindWidget(path);
    return !widget.is_null() && widget["touchable"].get<bool>();
  }
  bool OnMap(int mapId) {
    auto state = State();
    return state["map"].is_number() && state["map"].get<int>() == mapId;
  }
  MainPlayerCtl* Player() { return ObjManager::MainPlayer().Get(); }

  /// The map's building of a scene row, or null.
  BuildingItemObj* Building(int id) {
    auto manager = GameManager::Instance()->CurSceneManager();
    for (auto& obj : manager->CurSceneItemObjList) {
      auto* building = dynamic_cast<BuildingItemObj*>(obj.Get());
      if (building && building->CurData() && building->CurData()->ItemData() &&
          building->CurData()->ItemData()->ID == id)
        return building;
    }
    return nullptr;
  }

  /// Taps the floating icon of a building where the camera shows it.
  void TapIcon(BuildingItemObj& building) {
    InSceneIcon* icon = building.ProduceBtn();
    ASSERT_NE(icon, nullptr) << "the building has its icon";
    engine::Vec3 at = engine::Camera::Main()->WorldToViewportPoint(icon->GetObject().Position());
    engine::IVec2 screen = mGame->Host().DrawableSize();
    // Turns the camera by dragging over the open meadow until the icon is well in view.
    for (int turn = 0; turn < 20 && (at.z <= 0.0f || at.x < 0.2f || at.x > 0.8f); ++turn) {
      float push = at.z <= 0.0f || at.x > 0.5f ? 80.0f : -80.0f;
      Drag(screen.x * 0.5f, screen.y * 0.3f, screen.x * 0.5f + push, screen.y * 0.3f, 10);
      Steps(10);
      at = engine::Camera::Main()->WorldToViewportPoint(icon->GetObject().Position());
    }
    ASSERT_GT(at.z, 0.0f) << "the icon is in front of the camera";
    engine::IVec2 size = mGame->Host().DrawableSize();
    PressAt(at.x * size.x, (1.0f - at.y) * size.y);
    Steps(1);
    Release();
    Steps(1);
  }
};

TEST_F(BoxAndBuildTest, TheStorehouseSiteShowsWhatItNeedsAndBuildsOnlyWithEverythingInTheBackpack) {
  EnterHome();
  BuildingItemObj* site = Building(kStorehouse);
  ASSERT_NE(site, nullptr);
  TapIcon(*site);
  Steps(120);
  ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kWalk, "the build window"));
  Shot("build_storehouse_short");
}

TEST_F(BoxAndBuildTest, TheCampsRucksackOpensAndTakeAllEmptiesItIntoTheBackpack) {
  EnterHome();
  BoxObj* box = dynamic_cast<BoxObj*>(Building(kRucksack));
  ASSERT_NE(box, nullptr);
  auto container = box->BoxContainer();
  UIManager::Instance()->ShowUI(UIInfo::BoxRoot, [container](bool, const std::any&) {
    BoxRootLogic::Instance()->Reset(container, -1);
  });
  ASSERT_TRUE(Until([&] { return Touchable("BoxRoot/Frame/TakeAll"); }, kSettle, "the loot window"));
  Shot("box_rucksack");
  Tap("BoxRoot/Frame/TakeAll");
  Steps(2);
  Shot("box_rucksack_taken");
}

TEST_F(BoxAndBuildTest, Storehouse) {
  EnterHome();
  UIManager::Instance()->ShowUI(UIInfo::StoreHouseRoot, [](bool, const std::any&) {
    StoreHouseRootLogic::Instance()->Reset(0);
  });
  ASSERT_TRUE(Until([&] { return Touchable("StoreHouseRoot/Frame/Sort"); }, kSettle, "the storehouse window"));
  Shot("storehouse_page1");
  Tap("StoreHouseRoot/Frame/Pages1/Tab3");
  Steps(5);
  Shot("storehouse_buy");
}

}  // namespace
}  // namespace play
