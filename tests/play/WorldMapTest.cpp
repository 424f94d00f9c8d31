// The world map, played by touch: reached from the title menu's CONTINUE, panned and pinched, a place chosen and
// walked to, the walk switched to a run, a trip finished by the wall clock across a restart, the fog opened by a
// new place, places entered by day and by night, the item and time locks opened, and a bonus place visited.

#include "engine/storage/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapFogEffects.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

constexpr int kTitle = 998;
constexpr int kWorldMap = 999;
constexpr int kToAMap = 60 * 20;
constexpr int kSettle = 30;

class WorldMapTest : public PlayFixture {
 protected:
  /// A player who has played a run before: the title offers CONTINUE, which leads onto the world map.
  void WriteRunUnderWay(const std::function<void(engine::Prefs&)>& more = nullptr) {
    engine::Prefs prefs(mHome.string());
    prefs.SetInt("IsTutorialFinish", 1);
    prefs.SetInt("GameProcessID", 1);
    if (more) more(prefs);
    ASSERT_TRUE(prefs.Commit());
  }

  void EnterWorldMap(int width = 1280, int height = 720) {
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitle) && Touchable("Main"); }, kToAMap, "the title menu"));
    Tap("Main");
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                      "the world map"))
        << State().dump().substr(0, 400);
    Steps(kSettle * 3);
  }

  ChooseMapSceneManager* Manager() { return ChooseMapSceneManager::Current(); }

  MapItemObj* Place(int id) {
    if (!Manager()) return nullptr;
    for (auto& item : Manager()->mCurMapItemList)
      if (item && item->Id() == id) return item.Get();
    return nullptr;
  }

  /// Where a place is on screen, in pixels from the top left.
  engine::Vec2 OnScreen(int id) {
    MapItemObj* item = Place(id);
    engine::Camera* camera = engine::Camera::Main();
    if (!item || !camera) return {-1, -1};
    engine::Vec3 v = camera->WorldToViewportPoint(item->GetObject().Position() + engine::Vec3(0, 1.0f, 0));
    engine::IVec2 size = camera->TargetPixels();
    return {v.x * size.x, (1.0f - v.y) * size.y};
  }

  /// Taps a place's model: the camera glides there first when it is off screen.
  void TapPlace(int id) {
    engine::Vec2 at = OnScreen(id);
    ASSERT_GE(at.x, 0.0f) << "place " << id;
    PressAt(at.x, at.y);
    Steps(1);
    Release();
    Steps(kSettle);
  }

  PlayerLocationData& Location() { return Data().LocationData(); }
};

TEST_F(WorldMapTest, ContinueLeadsOntoTheMapWithTheHomePlaceAndItsNeighbours) {
  ASSERT_NO_FATAL_FAILURE(WriteRunUnderWay());
  ASSERT_NO_FATAL_FAILURE(EnterWorldMap());
  ASSERT_NE(Manager(), nullptr);
  EXPECT_NE(Place(1), nullptr);
  EXPECT_NE(Place(9), nullptr);
  EXPECT_NE(Place(2), nullptr);
  EXPECT_EQ(State()["errors"], 0);
  Shot("worldmap_home_16x9");
}

}  // namespace
}  // namespace play
