#pragma once
// A building of the home base, a block in the way, a loot box or an ornament. A building stands as a translucent
// site until it is raised; its floating icon walks the player to it, and arriving opens what it does: the build
// window for a site, the storehouse, the mailbox or a workshop once it stands, the clearing work for a block.

#include "engine/object/ComponentType.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DelegateDefine.h"
#include "game/core/GameEnums.h"
#include "game/ui/TutorialManager.h"
#include "game/world/SceneItemObj.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Routine;
}
class BuildingData;
class InSceneIcon;

class BuildingItemObj : public SceneItemObj {
 public:
  using SceneItemObj::Reset;
  using TutorialCallback = TutorialManager::OnClickTutorialBtn;

  static constexpr int kBuiltHp = 51;  // hit points from which a building stands

  static void Describe(engine::Fields<BuildingItemObj>& fields);
  /// Describes the fields every building kind shares, for the Describe of each kind.
  template <class T>
  static void DescribeBuilding(engine::Fields<T>& fields);

  /// Places it; a site or a standing building also gets its icon and, when raised with materials, its tint.
  void Reset(std::shared_ptr<SceneItemGameData> data) override;
  /// The icon goes with the building.
  void OnDisable() override;

  /// The building stands (hit points above 50).
  bool IsComplete() const;
  /// The floating icon, null until made.
  InSceneIcon* ProduceBtn() const { return mProduceBtn.Get(); }
  /// Makes the icon when there is none: the building's function for a standing one, the site or block mark else.
  void EnableBtn();
  /// Tints the shared materials of RenderList: plain once built, a faint glow while a site.
  void ResetMesh();
  /// The icon picture of a building's function; "" for one without an icon.
  static std::string GetBuildingIconName(BUILDING_TYPE type);
  /// The icon's click (and the player's collect on a chosen building): walks the player there, then arrives.
  void OnClickProduceBtn();
  /// What arriving at the building does, by its kind and state.
  void ArrivedAction();
  /// After the player's work ends: a cleared block plays its clip and goes; a raised building shows its function.
  void BuildingFinishAction();
  /// Upgrades are not offered.
  void OnClickUpgradeBtn() {}

  /// Keeps the tutorial's callback for this building (one at a time).
  void RegisterTutorialEvent(TutorialCallback tutorialEvent);
  /// Runs and drops the kept callback when the tutorial stands at that step.
  void CheckTutorialEvent(TUTORIAL_STEP targetStep);
  void ClearTutorialEvent();

  engine::Ref<engine::Object> BuildingCamPos;                 // where a workshop window aims the camera
  engine::Ref<engine::Object> PlayerPos;                      // where the player stands to use it; may be absent
  std::vector<engine::Ref<engine::MeshRenderer>> RenderList;  // re-tinted by construction state

 protected:
  /// The building row of the record, or null.
  BuildingData* Building() const;

 private:
  /// Makes the icon with a picture.
  void MakeIcon(const std::string& sprite);
  /// The icon's click, safe to keep after the building is gone.
  DelegateDefine::NoParamDelegate ClickHandler();
  /// The icon's layer is set once it has been placed, a frame after it was made.
  engine::Routine DelaySetLayer(engine::Ref<engine::Object> icon);
  /// The block or box work without a window: the player works, then finishes here.
  void PlayWork(int textId);

  engine::Ref<InSceneIcon> mProduceBtn;
  TutorialCallback mOnClickTutorialBtn;
};

template <class T>
void BuildingItemObj::DescribeBuilding(engine::Fields<T>& fields) {
  fields.Optional("BuildingCamPos", static_cast<engine::Ref<engine::Object> T::*>(&BuildingItemObj::BuildingCamPos));
  fields.Optional("PlayerPos", static_cast<engine::Ref<engine::Object> T::*>(&BuildingItemObj::PlayerPos));
  fields.Optional("RenderList",
                  static_cast<std::vector<engine::Ref<engine::MeshRenderer>> T::*>(&BuildingItemObj::RenderList));
}
