/*
 * Runs one skill at a time for a character. UseSkill checks the rows, starts the animation and
 * queues up to three delayed effects; UpdateSkill, called once a frame, counts them down, lands
 * them through ApplyEffect and ends the skill when its animation is over. Ending the skill does
 * not empty the queue, so late effects still land; only a break or a reset drops them. Both of
 * those also raise mListGeneration, which tells a running UpdateSkill that its list is gone.
 */
#include "game/characters/npc/ai/SkillLogic.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EffInfoData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SkillData.h"
#include "game/core/util/RandomTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/SkillGameData.h"

#include <cmath>

namespace {

/// Area types whose first effect turns the sender towards its target.
bool TurnsToTarget(int areaType) {
  // Any other value, including one the enum does not know, leaves the sender facing as it was.
  switch (static_cast<SKILL_AREA_TYPE>(areaType)) {
    case SKILL_AREA_TYPE::TARGET:
    case SKILL_AREA_TYPE::FORWARD_SQUARE:
    case SKILL_AREA_TYPE::FORWARD_FAN:
    case SKILL_AREA_TYPE::BOMB:
    case SKILL_AREA_TYPE::MISSILE:
    case SKILL_AREA_TYPE::FIREBOMB:
      return true;
    default:
      return false;
  }
}

int SenderAtk(const CharacterRootCtl& sender) {
  const auto& attribute = sender.GetAttributeGameData();
  return attribute ? attribute->CurAtk() : 0;
}

// Gives -1 for a sender that is no NPC or has no data row.
int SenderNpcId(const CharacterRootCtl& sender) {
  auto* npc = dynamic_cast<const NPCCtl*>(&sender);
  return npc && npc->CurNpcData ? npc->CurNpcData->ID : -1;
}

}  // namespace

bool SkillLogic::UseSkill(int skillId, CharacterRootCtl* sender, CharacterRootCtl* target) {
  if (mIsUsingSkill) {
    // Only a different skill can interrupt, and only if the running one allows it; asking for the
    // running skill again is refused, so repeated calls do not restart it.
    if (mUsingSkillData && skillId != mUsingSkillData->ID && mUsingSkillData->CanBeBreak != 0) {
      BreakCurSkill();
    } else {
      return false;
    }
  }
  mSkillSender = sender;
  if (!sender) return false;
  mUsingSkillData = DataManager::GetSkillDataById(skillId);
  if (!mUsingSkillData) {
    sender->OnSkillUseFail(skillId);
    return false;
  }
  mCurActionData = DataManager::GetActionDataByName(sender->GetActionName(mUsingSkillData->ActionName));
  if (!mCurActionData || sender->IsDie) {
    sender->OnSkillUseFail(skillId);
    return false;
  }
  // Marked busy only after every check has passed, so a failed attempt blocks no later one and
  // costs no cooldown.
  mIsUsingSkill = true;
  if (sender->IsMoving()) sender->StopMove();
  sender->OnSkillUseSuccess(skillId);

  if (target && target != sender) {
    auto first = DataManager::GetEffInfoDataById(mUsingSkillData->EffId_0);
    // The first effect alone decides the turn. Rows whose Target is 1 are left out, the same ones
    // that deal no direct damage in ApplyEffect.
    if (first && TurnsToTarget(first->AreaType) && first->Target != 1) sender->FaceToPub(target->Position());
  }
  if (AnimationLogic* animation = sender->GetAnimationLogic().Get())
    animation->PlayAnimation(mUsingSkillData->ActionName, {}, -1.0f);

  const SkillData& skill = *mUsingSkillData;
  const int effIds[] = {skill.EffId_0, skill.EffId_1, skill.EffId_2};
  const float effTimes[] = {skill.EffTime_0Second(), skill.EffTime_1Second(), skill.EffTime_2Second()};
  // All delays count from the start of the skill, not from one another: 0.2 and 0.5 land 0.3 s
  // apart. A slot holding -1 is empty.
  for (int i = 0; i < 3; ++i) {
    if (effIds[i] == -1) continue;
    SkillEffInfoData entry;
    entry.skillId = skill.ID;
    entry.EffInfoId = effIds[i];
    entry.DelayTime = effTimes[i];
    entry.Target = target;
    mSkillEffectList.push_back(entry);
  }
  // The cooldown starts with the skill rather than at its end, so breaking the skill does not
  // refund it.
  if (auto cd = sender->GetSkillGameDataByID(skillId)) cd->CDTimeCount = skill.CDSecond();
  sender->SetHoldTimeCount(skill.HoldTimeSecond());
  mLastSkillId = skill.ID;
  return true;
}

void SkillLogic::UpdateSkill() {
  float dt = engine::Time::DeltaTime();
  int generation = mListGeneration;
  // Walked from the back so that erasing an entry does not shift those still to be visited, and
  // entries added by a landing effect wait for the next frame. Of two effects due in one frame,
  // the later in the list lands first.
  for (int i = static_cast<int>(mSkillEffectList.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(mSkillEffectList.size())) continue;
    SkillEffInfoData& entry = mSkillEffectList[i];
    entry.DelayTime -= dt;
    if (entry.DelayTime > 0.0f) continue;
    // Copied because the effect may clear or grow the list, which would leave the reference
    // dangling.
    SkillEffInfoData due = entry;
    ApplyEffect(due);
    if (generation != mListGeneration) break;  // the list was emptied while the effect landed
    mSkillEffectList.erase(mSkillEffectList.begin() + i);
  }
  if (mIsUsingSkill && ActionIsOver()) SkillFinished();
}

bool SkillLogic::ActionIsOver() const {
  CharacterRootCtl* sender = mSkillSender.Get();
  AnimationLogic* animation = sender ? sender->GetAnimationLogic().Get() : nullptr;
  // A sender without an action player has nothing to wait for.
  if (!animation) return true;
  const auto& current = animation->CurActionData();
  // The skill lasts while the animation shows either its own action or its cast action; no current
  // action at all counts as over.
  if (current && mCurActionData && current->ID == mCurActionData->ID) return false;
  return !(current && mUsingSkillData && current->AnimName == mUsingSkillData->CastAction);
}

void SkillLogic::SkillFinished() {
  // Cleared before the sender is told, so that a listener can start the next skill from within the
  // callback.
  mIsUsingSkill = false;
  mLastSkillId = -1;
  CharacterRootCtl* sender = mSkillSender.Get();
  if (!sender) return;
  sender->SetCurUseSkillId(-1);
  sender->OnSkillFinished();
}

void SkillLogic::BreakCurSkill() {
  if (!mIsUsingSkill) return;
  // Lowered first, so a call back into this method while the animation is being broken returns at
  // once.
  mIsUsingSkill = false;
  engine::Scheduler::Instance().CancelTimer(handle);
  mSkillEffectList.clear();
  ++mListGeneration;
  if (CharacterRootCtl* sender = mSkillSender.Get()) {
    if (AnimationLogic* animation = sender->GetAnimationLogic().Get()) animation->BreakCurAnima();
  }
  // A broken skill is announced like a completed one, so whoever waits for the end is not left
  // waiting.
  SkillFinished();
}

// Drops the skill silently: the animation is not stopped and the sender hears nothing, unlike in
// BreakCurSkill.
void SkillLogic::ResetSkillLogic() {
  mIsUsingSkill = false;
  mSkillEffectList.clear();
  ++mListGeneration;
}

void SkillLogic::ApplyEffect(const SkillEffInfoData& entry) {
  CharacterRootCtl* sender = mSkillSender.Get();
  CharacterRootCtl* target = entry.Target.Get();
  auto eff = DataManager::GetEffInfoDataById(entry.EffInfoId);
  if (!eff) {
    engine::Log::Warn(engine::Str("SkillLogic: skill ", entry.skillId, " names no EffInfoData row ", entry.EffInfoId));
    return;
  }
  // The sender is gone with its map, or the target was removed: the effect has nobody to land on.
  if (!sender) return;
  switch (static_cast<SKILL_AREA_TYPE>(eff->AreaType)) {
    case SKILL_AREA_TYPE::MISSILE: {
      if (!target) return;
      // Aimed at where the target stands now, not where it stood when the skill began.
      BulletPool* pool = BulletPool::Instance();
      // The projectile gets the sender's attack value and id at launch, since it lands after this
      // call; if the pool gives none, nothing is fired.
      if (MissileObj* stone = pool ? pool->GetMissileStone() : nullptr)
        stone->ResetPhysicsMissile(sender->Position() + engine::Vec3(0.0f, kLaunchHeight, 0.0f),
                                   target->Position() + engine::Vec3(0.0f, kAimHeight, 0.0f), kMissileSpeed,
                                   SenderAtk(*sender), SenderNpcId(*sender));
      return;
    }
    case SKILL_AREA_TYPE::FIREBOMB: {
      if (!target) return;
      BulletPool* pool = BulletPool::Instance();
      if (FireBombObj* bomb = pool ? pool->GetFireBomb() : nullptr)
        bomb->ResetLogicFireBomb(sender->Position() + engine::Vec3(0.0f, kLaunchHeight, 0.0f), target->Position(),
                                 eff->Param1Meter(), eff->Param2Meter(), SenderAtk(*sender), SenderNpcId(*sender),
                                 kFireBombSpeed);
      return;
    }
    case SKILL_AREA_TYPE::BOMB:
      DrawBombPoints(*eff);
      return;
    default:
      break;
  }
  // The remaining area types act on the chosen target directly, with no test of distance at this
  // moment.
  if (!target) return;
  if (eff->Target != 1 && !target->InvincibleFlag) target->ChangeHpDamage(SenderAtk(*sender), SenderNpcId(*sender));
  // The flash depends on HitAction alone, so an invincible target can still flash without losing
  // health.
  if (!eff->HitAction.empty()) target->FlashSkin();
}

std::vector<engine::Vec3> SkillLogic::DrawBombPoints(const EffInfoData& eff) const {
  std::vector<engine::Vec3> points;
  CharacterRootCtl* sender = mSkillSender.Get();
  if (!sender) return points;
  engine::Vec3 forward = sender->GetObject().Forward();
  // Param2 is the full angle, halved in whole degrees: 60 gives 30 to each side, 45 gives 22.
  int halfAngle = eff.Param2 / 2;
  for (int i = 0; i < eff.Param3; ++i) {
    float degrees = static_cast<float>(RandomTools::Range(-halfAngle, halfAngle));
    // Param1 is in centimetres, so 500 puts the points up to 5 m from the sender.
    float distance = RandomTools::Range(0.0f, eff.Param1 / 100.0f);
    float radians = glm::radians(degrees);
    // A turn about the vertical axis.
    engine::Vec3 dir(forward.x * std::cos(radians) + forward.z * std::sin(radians), forward.y,
                     -forward.x * std::sin(radians) + forward.z * std::cos(radians));
    points.push_back(sender->Position() + dir * distance);
  }
  return points;
}
