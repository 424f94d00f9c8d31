#pragma once
// The build-site window: the finished building's picture, name and description, each material with what the back
// pack holds against what is needed, and the build button. Building closes the window at once; the player then
// works at the site, and only when that work completes are the materials taken and the building raised. The game
// stands still while the window is open.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <vector>

namespace engine {
class Grid;
class Label;
class Object;
class Sprite;
}  // namespace engine
class SceneItemGameData;
class BuildingItemObj;

class BuildingRootLogic : public UIBase<BuildingRootLogic> {
 public:
  static void Describe(engine::Fields<BuildingRootLogic>& fields);

  void OnEnable() override;
  void OnDisable() override;

  /// Fills the window for a site and its object.
  void Reset(const std::shared_ptr<SceneItemGameData>& data, BuildingItemObj* sceneObj);
  /// Starts the work when the back pack holds every material; otherwise nothing happens.
  void OnClickBuildBtn();
  void OnClickCloseBtn();

  /// Every shown material is in the back pack.
  bool CanBuild() const { return mCanBuild; }

  engine::Ref<engine::Sprite> BuildingPic;
  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Label> InfoLabel;
  std::vector<engine::Ref<engine::Object>> ResourRootList;  // material slots, aligned with the two lists below
  std::vector<engine::Ref<engine::Sprite>> ResourceIconList;
  std::vector<engine::Ref<engine::Label>> ResourceNumLabelList;
  engine::Ref<engine::Grid> ResourceGride;
  engine::Ref<engine::Object> BuildBtnWidget;  // highlighted by the tutorial

 private:
  std::shared_ptr<SceneItemGameData> mCurData;
  engine::Ref<BuildingItemObj> mCurSceneObj;
  bool mCanBuild = true;
};
