#pragma once
// The player character.
// PENDING: the player controller; only the speeds the player model sets are here.

#include "game/characters/CharacterRootCtl.h"
#include "game/core/DelegateDefine.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <array>
#include <cstdint>
#include <string>

#include <memory>

class BuildingData;
class BuildingItemObj;
class ItemDataGameData;

class MainPlayerCtl : public CharacterRootCtl {
 public:
  MainPlayerCtl() { mObjType = OBJ_TYPE::MAIN_PLAYER; }

  /// Pistol, rifle or shotgun in hand.
  // PENDING(player): the weapon states; bare hands until they come.
  bool IsGunState() const { return false; }
  /// Reloads the gun in hand.
  // PENDING(player): reloading.
  void Reload() {}
  /// Stops the player and ends a walk to a target.
  // PENDING(player): movement.
  void StopMove() {}
  /// Uses a trap or a potion from the quick-use slot.
  // PENDING(player): item use.
  void UseItem(const std::shared_ptr<ItemDataGameData>& /*item*/) {}

  /// Takes the cold away (a campfire is near).
  // PENDING(player): the cold mark, the overlay and the cold value.
  void BreakCold() {}
  /// Walks to a point and calls onMoveFinished on arrival (within stopDis metres).
  // PENDING(player): movement; until it comes the player stands still and arrives at once.
  void MoveTo(const engine::Vec3& /*pos*/, float /*stopDis*/, DelegateDefine::NoParamDelegate onMoveFinished) {
    if (onMoveFinished) onMoveFinished();
  }
  /// The work on a building with the progress bar; onFinish once it is done.
  // PENDING(player): the work animation and the progress bar; the work is done at once.
  void PlayBuildingLoopAnim(const std::shared_ptr<BuildingData>& /*data*/, DelegateDefine::NoParamDelegate onFinish,
                            const std::string& /*progressStr*/) {
    if (onFinish) onFinish();
  }
  /// Ends the work on a building by its kind.
  // PENDING(player): the ends of the work.
  void BuildingFinishAction(BuildingItemObj* /*obj*/) {}

  /// Makes obj the target of the next action (null for none).
  // PENDING(player): the action target; only kept here.
  void SelectTarget(Obj* obj) { mCurSelectTarget = obj; }
  /// The nearest thing to act on, offered by the map's manager (null for none).
  // PENDING(player): the selection circle and the collect button.
  void UpdatePreSelectTarget(Obj* target) { mPreSelectTarget = target; }
  /// The player has turned cold.
  // PENDING(player): the cold mark and the overlay.
  void InCold() {}
  Obj* PreSelectTarget() const { return mPreSelectTarget.Get(); }
  Obj* CurSelectTarget() const { return mCurSelectTarget.Get(); }
  // ---- the avatar's worn parts, kept current by the object factory's part loader ----
  // PENDING(player): the name arrays are the player model's own; here the controller keeps them itself.
  using PartNames = std::array<std::string, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>;
  PartNames& TargetPartModelId() { return mTargetPartModelId; }
  PartNames& PartModelId() { return mPartModelId; }
  std::array<engine::Ref<engine::Object>, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>& PartModelObj() {
    return mPartModelObj;
  }
  std::array<std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData>, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>&
  LoadingModelData() {
    return mLoadingModelData;
  }
  std::array<int64_t, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>& LoadingModelDataId() { return mLoadingModelDataId; }
  void SetTargetPartObjId(EQUIP_PART_TYPE part, const std::string& id) {
    mTargetPartModelId[static_cast<size_t>(part)] = id;
  }
  /// The next physics step sets the body's velocity and angular velocity (radians per second) to these.
  // PENDING(player): the body; until it comes nothing moves it.
  void ForceSetSpeed(const engine::Vec3& /*velocity*/, const engine::Vec3& /*angleVelocity*/) {}

  engine::Ref<engine::Object> CamLookTargetObj;  // PENDING(player): taken from the scene at set-up
  engine::Ref<engine::Object> HeadRoot;          // PENDING(player): set on the template
  engine::Ref<engine::Object> WeaponRoot;        // PENDING(player): set on the template

  float ForceWalkSpeed = 0.0f;  // metres per second
  float ForceRunSpeed = 0.0f;

 private:
  engine::Ref<Obj> mPreSelectTarget;
  engine::Ref<Obj> mCurSelectTarget;
  PartNames mTargetPartModelId;
  PartNames mPartModelId;
  std::array<engine::Ref<engine::Object>, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)> mPartModelObj;
  std::array<std::shared_ptr<QuenbySimpleBundleTool::LoadBundleData>, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>
      mLoadingModelData;
  std::array<int64_t, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)> mLoadingModelDataId{-1, -1, -1, -1, -1, -1};
};
