#pragma once
// Whole-game scenarios: the real game on the simulated host, played by touch through the play-test driver's
// commands. Each test runs in its own process with its own home folder; a restart is a new driver on that folder.

#include "tools/playtest/Playtest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ItemDataGameData;
class MapItemObj;
class BuildingItemObj;
class MainPlayerCtl;
class NPCCtl;
class PlayerDataManager;

namespace play {

/// A screen size the pictures are taken at, with the short name the pictures carry.
struct ScreenShape {
  int width, height;
  const char* name;
};
/// Square-ish, wide and very wide.
constexpr ScreenShape kScreenShapes[] = {{1024, 768, "4x3"}, {1280, 720, "16x9"}, {1680, 720, "21x9"}};

class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Starts (or restarts, keeping the home folder) the game at a screen size.
  void Launch(int width = 1280, int height = 720, uint64_t seed = 1);
  /// Runs a driver command and returns its answer, failing the test on {"error": ...}.
  nlohmann::json Command(const std::string& line);
  void Steps(int count);
  nlohmann::json Ui();
  nlohmann::json State();

  /// The visible widget whose path ends with `path` (e.g. "BagRoot/Close"); null json when there is none.
  nlohmann::json FindWidget(const std::string& path);
  /// Taps a widget at its centre: press, a step, release, a step. Fails when it is missing or not touchable.
  void Tap(const std::string& path, int finger = 0);
  /// Puts a finger down on a widget (or a point) and keeps it there.
  void Press(const std::string& path, int finger = 0);
  void PressAt(float x, float y, int finger = 0);
  void MoveTo(float x, float y, int finger = 0);
  void Release(int finger = 0);
  /// Drags from one point to another in a number of steps.
  void Drag(float fromX, float fromY, float toX, float toY, int steps = 10, int finger = 0);
  /// Expects every visible widget whose path starts with `prefix` to lie wholly on the screen; how many it checked.
  int ExpectOnScreen(const ScreenShape& screen, const std::string& prefix);
  /// Steps until the condition holds; fails after maxSteps.
  bool Until(const std::function<bool()>& condition, int maxSteps, const std::string& what);
  /// Writes a screenshot under build/screenshots and returns its triangles and draw calls.
  nlohmann::json Shot(const std::string& name);

  /// Whether a widget is visible and takes a touch.
  bool Touchable(const std::string& path);
  /// Whether the game is on a map.
  bool OnMap(int mapId);
  /// The player's body on the map, or null.
  MainPlayerCtl* Player();
  /// The player's saved state.
  PlayerDataManager& Data();

  /// Writes a save whose start and world-map tutorials are finished, as a returning player has; before Launch.
  void WriteReturningSave();
  /// A returning player's game from a new launch through the title menu and the greeting onto the first home map.
  void EnterHomeReturning(int width = 1280, int height = 720);
  /// A new player's game from a new launch onto the first home map, the begin window tapped away.
  void EnterHomeNew(int width = 1280, int height = 720);
  /// A returning player's run under way, standing at home: from a new launch through CONTINUE onto the world map,
  /// until `ready` names a touchable part of its overlay.
  void EnterWorldMapReturning(const std::string& ready);

  /// A returning player's game on the first home map ready for play: the controls given are touchable, the camera
  /// and arms have settled and the greeting's remark has come and gone.
  void EnterHomeAndSettle(int width, int height, const std::vector<std::string>& controls = {"JoyStickRoot/Ring"});
  /// Waits for the remark the player makes on arriving, which may come a little after the map, to come and go.
  void AwaitGreetingGone();
  /// Takes the map's own NPCs out of play (far below the map, switched off), so that only placed ones take part.
  void SendMapNpcsAway();

  /// The centre of a visible widget in pixels; fails the test when there is none.
  std::pair<float, float> CentreOf(const std::string& path);
  /// The path of the back pack window's cell that shows an item; empty when none does.
  std::string BackPackCellHolding(int itemId);
  /// Puts items into the back pack as a save would hold them, tools new (at full endurance) unless an endurance is
  /// given; the last cell holding the item, or null when there was no room.
  std::shared_ptr<ItemDataGameData> GiveNew(int itemId, int count, int endurance = -1);

  /// Places an NPC of a table row on the current play map, standing on the ground at (x, z) with its full
  /// health, as the map's own placement does, and waits until it stands there; null when it never came.
  NPCCtl* SpawnNpc(int npcDataId, float x, float z);
  /// The live NPCs of the current map.
  std::vector<NPCCtl*> Npcs();

  /// The current map's building of a scene row, or null.
  BuildingItemObj* Building(int sceneItemId);
  /// Taps a building's floating icon where the camera shows it, turning the camera by a drag over the meadow first
  /// when the icon is out of view.
  void TapIcon(BuildingItemObj& building);

  /// A place's model on the world map, or null.
  MapItemObj* Place(int id);
  /// Where a world-map place is on screen, in pixels from the top left; (-1, -1) when it is not on the map.
  std::pair<float, float> PlaceOnScreen(int id);
  /// Taps a world-map place's model where it stands on screen.
  void TapPlace(int id);
  /// Drags the world map by touch until the place stands well inside the screen.
  void BringIntoView(int id);

  /// The path of a recipe line's picture in a window; empty when no line shows the item.
  template <class Window>
  std::string LinePath(const char* window, int recipeId, int* index = nullptr) {
    Window* open = Window::Instance();
    if (!open) return "";
    for (size_t i = 0; i < open->ItemObjList.size(); ++i) {
      auto& line = open->ItemObjList[i];
      if (!line || !line->GetObject().ActiveSelf() || line->RecipeId() != recipeId) continue;
      if (index) *index = static_cast<int>(i);
      return std::string(window) + "/Frame/Recipes/View/Content/" + line->GetObject().Name() + "/Background";
    }
    return "";
  }

  /// Taps a recipe line, first dragging the list until the line can be touched.
  template <class Window>
  void TapRecipe(const char* window, int recipeId) {
    int target = -1;
    std::string path = LinePath<Window>(window, recipeId, &target);
    ASSERT_FALSE(path.empty()) << "no line shows " << recipeId;
    for (int tries = 0; tries < 10 && !Touchable(path); ++tries) {
      // Lines below the ones in sight come up when the finger drags upwards.
      int seen = -1;
      auto& lines = Window::Instance()->ItemObjList;
      for (size_t i = 0; i < lines.size() && seen < 0; ++i)
        if (lines[i] && !FindWidget(std::string(window) + "/Frame/Recipes/View/Content/" +
                                    lines[i]->GetObject().Name() + "/Background")
                             .is_null())
          seen = static_cast<int>(i);
      // The list's bar runs down its right side, as tall as the list.
      auto bar = FindWidget(std::string(window) + "/Frame/Recipes/ScrollBar");
      ASSERT_FALSE(bar.is_null());
      float x = bar["rect"][0].get<float>() - bar["rect"][3].get<float>() * 0.3f;
      float top = bar["rect"][1].get<float>(), height = bar["rect"][3].get<float>();
      float low = top + height * 0.8f, high = top + height * 0.3f;
      if (seen < target)
        Drag(x, low, x, high, 12);
      else
        Drag(x, high, x, low, 12);
      Steps(30);
    }
    Tap(path);
    Steps(2);
  }

  /// Makes the game start on the shipped content with the test fixtures' content beside it (linked, in the home
  /// folder), for scenes and templates that only tests use.
  void UseFixtureContent();

  /// Closes an interstitial advert that has come up, as a player would before going on; Until and every tap do so
  /// unless a test looks at the adverts itself.
  void DismissAdverts();
  static constexpr const char* kInterstitial = "HouseAdInterstitial";
  bool mDismissAdverts = true;
  bool mDismissing = false;

  /// The content folder the game starts on; empty: the shipped content.
  std::string mContent;
  std::filesystem::path mHome;
  std::unique_ptr<Playtest> mGame;
};

}  // namespace play
