#pragma once
// The world map's scene manager. Init draws every place's weather anew, lays the fog of war over the polygon of the
// places shown and puts the player's token on the map; when loading has finished it makes one place object for
// each place shown. The travel state and the map information window call its refreshes.

#include "engine/object/Ref.h"
#include "game/world/SceneManager.h"

#include <memory>
#include <vector>

class MapItemObj;
class PlayerChooseMapObj;

class ChooseMapSceneManager : public SceneManager {
 public:
  static constexpr int kPlaceLayer = 18;  // the places' models, hit by a tap
  static constexpr float kDamageBoardScale = 0.02f;

  /// The world map's manager while the world map is the current map, else null.
  static ChooseMapSceneManager* Current();

  void Init(int mapId) override;
  void Update() override;
  void LeaveScene() override;
  void OnLoadingFinish() override;

  /// Redraws every place's buttons, last to first, then the token (a trip began, became a run, or arrived).
  static void UpdateMapObjBtn();
  /// Redraws every place's lock and new marks, last to first.
  static void UpdateLockPic();
  /// Drops a place from the map and from the saved list of places shown.
  void RecycleMapItemObj(MapItemObj* item);

  std::vector<engine::Ref<MapItemObj>> mCurMapItemList;
  PlayerDataManager* mPlayerData = nullptr;
  engine::Ref<::PlayerChooseMapObj> PlayerChooseMapObj;

 private:
  void RefreshButtons();
  void RefreshLockPics();
};
