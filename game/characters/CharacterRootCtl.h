#pragma once
// The base of every character that can fight: the player and the NPCs. Skills, the AI, projectiles, traps, bombs
// and the scene managers act on a character through its virtual operations without knowing its kind. Health
// changes of every kind enter through ChangeHP; attacks through ChangeHpDamage, which applies the defence rule and
// then calls ChangeHP. IsDie is the one test of death in the game.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/core/Obj.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class AttributeGameData;
class AnimationLogic;
class SkillGameData;

class CharacterRootCtl : public Obj {
 public:
  static constexpr float kModelRadius = 0.5f;     // metres each side adds to a skill's reach
  static constexpr float kHpBoardHeight = 2.0f;   // metres above the feet a health number appears
  static constexpr float kHpBoardScatter = 0.5f;  // metres it may wander sideways and forwards
  static constexpr float kFlashDelay = 0.1f;      // seconds from a hit to the rim flash
  static constexpr float kFlashInTime = 0.1f;     // seconds the rim light takes to come up
  static constexpr float kFlashOutTime = 0.05f;   // seconds it takes to go out again
  static constexpr float kFlashStartPower = 0.05f;
  static constexpr float kFlashGrey = 0.5f;

  // ---- virtual interface, in the order the characters' callers rely on ----
  /// Takes a new object id.
  void Reset() override { Obj::Reset(); }
  /// The character's hit points, attack, defence and speed; none until set up.
  virtual const std::shared_ptr<AttributeGameData>& GetAttributeGameData() const { return mAttributeGameData; }
  virtual void SetAttributeGameData(std::shared_ptr<AttributeGameData> data) { mAttributeGameData = std::move(data); }
  virtual const std::vector<std::shared_ptr<SkillGameData>>& SkillGameDataList() const { return mSkillGameDataList; }
  virtual void SetSkillGameDataList(std::vector<std::shared_ptr<SkillGameData>> list) {
    mSkillGameDataList = std::move(list);
  }
  /// One-time set-up when the component is created.
  virtual void Init() {}
  virtual void OnSkillUseSuccess(int /*skillId*/) {}
  virtual void OnSkillUseFail(int /*skillId*/) {}
  /// Ends the character's movement.
  virtual void StopMove() {}
  /// Turns at once to face a point on the horizontal plane.
  virtual void FaceToPub(const engine::Vec3& /*pos*/) {}
  virtual void OnSkillFinished() {}
  /// Every change of health ends here; param is the attacking NPC's row id for NPC damage.
  virtual void ChangeHP(int /*newHP*/, DAMAGE_TYPE /*type*/, int /*param*/) {}
  /// An attack of atk: the defence rule, then ChangeHP. The base does nothing; both kinds override it.
  virtual void ChangeHpDamage(int /*atk*/, int /*param*/) {}
  virtual void AddPlayAnimationData(const std::string& /*actionName*/, float /*delayTime*/) {}
  /// Starts a stun of duration seconds of game time.
  virtual void StunBegin(float duration);
  /// Ends the stun.
  virtual void StunFinish() { mIsStun = false; }

  // ---- shared behaviour ----
  /// The first skill of the list with this id, or none.
  std::shared_ptr<SkillGameData> GetSkillGameDataByID(int skillID) const;
  /// The character's own name for an action: prefix and action joined by "_".
  std::string GetActionName(const std::string& actname) const;
  /// Ends a stun whose time is up.
  void CheckStun();
  /// The per-frame share of the base; each kind runs it first in its own step.
  void BaseUpdate() { CheckStun(); }
  /// A floating health number over the character: "-{0}" for a loss, "+{0}" for a gain (negative hp).
  void UpdateHpBoard(int hp);
  /// A floating combat text of a type (DAMAGEBOARD_TYPE) over the character: a miss, a critical hit, a number.
  void UpdateDamgeBoard(int type, long cHP);
  /// A short rim-light flash on every skinned material of the character.
  void FlashSkin();
  /// The invincibility tint at its template strength, at once.
  void InvincibleFlashSkin();
  /// Rim light off on every skinned material.
  void ResetSkinColor();
  /// Applies the defence rule to atk and takes the result off the health through ChangeHP.
  void ApplyDamage(int atk, int param);

  /// World position of the character; the base's read plus a write.
  void SetPosition(const engine::Vec3& position);
  /// The reach each side adds in skill tests.
  float ModelRadius() const { return kModelRadius; }

  bool IsMoving() const { return mIsMoving; }
  void SetIsMoving(bool moving) { mIsMoving = moving; }
  float HoldTimeCount() const { return mHoldTimeCount; }
  void SetHoldTimeCount(float seconds) { mHoldTimeCount = seconds; }
  int CurUseSkillId() const { return mCurUseSkillId; }
  void SetCurUseSkillId(int id) { mCurUseSkillId = id; }
  const engine::Ref<AnimationLogic>& GetAnimationLogic() const { return mAnimationLogic; }
  void SetAnimationLogic(engine::Ref<AnimationLogic> logic) { mAnimationLogic = std::move(logic); }
  bool IsSleep() const { return mIsSleep; }
  void SetIsSleep(bool sleep) { mIsSleep = sleep; }
  bool IsKnockDown() const { return mIsKnockDown; }
  void SetIsKnockDown(bool knockDown) { mIsKnockDown = knockDown; }
  bool IsStun() const { return mIsStun; }
  float StunStrarTime() const { return mStunStartTime; }
  float StunDuration() const { return mStunDuration; }

  bool InvincibleFlag = false;  // NPC skills pass over the character; only its template sets it
  bool IsDie = false;
  std::string IndexName;                    // prefix of the character's action names
  bool IsNeedSave = false;                  // written into the map's NPC record
  float invincibleFlashSkinPercent = 0.0f;  // 0..1, set by the template or an animation

 protected:
  /// Gathers the instanced materials of every skinned mesh below, inactive ones too; false when there is none.
  bool CollectMeshMats();

  std::shared_ptr<AttributeGameData> mAttributeGameData;
  bool mIsMoving = false;
  float mHoldTimeCount = 0.0f;  // seconds; no new skill while above 0
  int mCurUseSkillId = -1;
  engine::Ref<AnimationLogic> mAnimationLogic;
  std::vector<std::shared_ptr<SkillGameData>> mSkillGameDataList;
  std::vector<std::shared_ptr<engine::Material>> meshMats;
  bool mIsSleep = false;
  bool mIsKnockDown = false;
  bool mIsStun = false;
  float mStunStartTime = 0.0f;  // seconds of game time
  float mStunDuration = 0.0f;   // seconds
};
