#pragma once
// The player character.
// PENDING: the player controller; only the speeds the player model sets are here.

#include "engine/object/ComponentType.h"
#include "engine/object/Json.h"
#include "engine/particle/ParticleSystem.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/core/DelegateDefine.h"
#include "game/core/records/MoveAnimation.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <memory>

namespace engine {

/// A locomotion entry as the player's template writes it: {"StateName", "Velocity", "Weight"}.
// PENDING(player): the player's own reading of its move entries.
template <>
struct FieldCodec<MoveAnimation> {
  static bool Load(MoveAnimation& value, const JsonView& json, LoadContext& context) {
    if (!json.IsObject()) return codec::Load(value.StateName, json, context);
    bool ok = true;
    if (json.Has("StateName")) ok = codec::Load(value.StateName, json.Get("StateName"), context) && ok;
    if (json.Has("Velocity")) ok = codec::Load(value.Velocity, json.Get("Velocity"), context) && ok;
    if (json.Has("Weight")) ok = codec::Load(value.Weight, json.Get("Weight"), context) && ok;
    return ok;
  }
  static void Copy(const MoveAnimation& from, MoveAnimation& to, const CloneContext&) { to = from; }
};
}  // namespace engine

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

  // PENDING(player): the rest of what the template sets, read so that the player can be made from it.
  static void Describe(engine::Fields<MainPlayerCtl>& fields) {
    fields.Optional("WeaponRoot", &MainPlayerCtl::WeaponRoot);
    fields.Optional("HeadRoot", &MainPlayerCtl::HeadRoot);
    fields.Optional("RootBone", &MainPlayerCtl::RootBone);
    fields.Optional("upperBodyBone", &MainPlayerCtl::upperBodyBone);
    fields.Optional("PlayerFacePos", &MainPlayerCtl::PlayerFacePos);
    fields.Optional("PlayerBombStartPos", &MainPlayerCtl::PlayerBombStartPos);
    fields.Optional("AxeEffect", &MainPlayerCtl::AxeEffect);
    fields.Optional("PickAxeEffect", &MainPlayerCtl::PickAxeEffect);
    fields.Optional("BombRightDis", &MainPlayerCtl::BombRightDis);
    fields.Optional("IdleAnimation", &MainPlayerCtl::IdleAnimation);
    fields.Optional("RifleForwardRun", &MainPlayerCtl::RifleForwardRun);
    fields.Optional("NoWeaponForwardRun", &MainPlayerCtl::NoWeaponForwardRun);
    fields.Optional("MoveAnimationList", &MainPlayerCtl::MoveAnimationList);
  }
  engine::Ref<engine::Object> RootBone;            // PENDING(player): bones twisted by the lower-body correction
  engine::Ref<engine::Object> upperBodyBone;       // PENDING(player)
  engine::Ref<engine::Object> PlayerFacePos;       // PENDING(player): close-up camera point
  engine::Ref<engine::Object> PlayerBombStartPos;  // PENDING(player): start of a throw
  engine::Ref<engine::ParticleSystem> AxeEffect;   // PENDING(player): chips of felling and mining
  engine::Ref<engine::ParticleSystem> PickAxeEffect;
  float BombRightDis = 0.0f;         // PENDING(player): metres to the left of the camera of a throw's aim point
  MoveAnimation IdleAnimation;       // PENDING(player): the armed locomotion states
  MoveAnimation RifleForwardRun;     // PENDING(player)
  MoveAnimation NoWeaponForwardRun;  // PENDING(player)
  std::vector<MoveAnimation> MoveAnimationList;  // PENDING(player)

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
