#pragma once
// One place on the world map: its small model on the ground and its screen button. Each second, while it is the
// target of the trip under way or a bonus place, it redraws its button, which also drops a bonus place whose time
// has run out and a one-time place already visited.

#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Object;
}
class ChooseMapGameData;
class GameManager;
class ChooseMapScreenBtn;
class PlayerDataManager;

class MapItemObj : public engine::Component {
 public:
  static void Describe(engine::Fields<MapItemObj>&) {}

  void OnFrame() override;
  void OnDestroy() override;

  /// Puts the place on the map from its record, with its model on a layer.
  void Reset(std::shared_ptr<ChooseMapGameData> curData, int layer);
  void UpdateBtn();
  void UpdateLockPic();
  void UpdateNewPic();
  /// A tap on the place's model: selects it and opens the map information window; true when it opened.
  bool OnClickItem();
  /// The enter button on the place the player stands on.
  void ClickMapEnterBtn();
  /// The run button on the target of a walk.
  void ClickMapRunBtn();

  int Id() const;

  std::shared_ptr<ChooseMapGameData> mCurData;
  engine::Ref<engine::Object> MeshObj;
  engine::Ref<ChooseMapScreenBtn> mInSceneMapBtn;
  /// The game manager's player model, or null once the game manager has gone.
  PlayerDataManager* PlayerData() const;
  engine::Ref<GameManager> mGameManager;
  float timeCount = 0.0f;
};
