/*
 * Turns move orders, skill requests and health changes into agent, animation and sound calls for
 * one NPC. Init must run before anything else, and Reset calls it itself, because later steps
 * dereference the attributes and the skill runner unchecked. A move passes TakeTarget, then
 * StartMove or StartWalk, then the agent; UpdateMove ends it through StopMove, which fires the
 * arrival callback. A skill goes from UseSkill to EnterCombat and the skill runner, whose reports
 * come back through OnSkillUseSuccess, OnSkillUseFail and OnSkillFinished. IsDie ties these
 * together: once OnDie sets it, moves, skills, further damage and re-enabling the agent are all
 * refused.
 */
#include "game/characters/npc/NPCCtl.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/Object.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/AnimationLogic.h"
#include "game/characters/npc/ai/AILogic.h"
#include "game/characters/npc/ai/SkillLogic.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/ActionData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SkillData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/DropTools.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SkillGameData.h"
#include "game/ui/UIHpLineLogic.h"
#include "game/world/MiniMapCtl.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {
// Compared with NpcData::Type. Only this kind groans on setting out to walk, uses the common hit
// sound and counts towards the player's kills.
constexpr int kZombieType = 1;
const engine::Color kNightTint{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kDayTint{0.5f, 0.5f, 0.5f, 1.0f};

// Height is left out: points 3 m apart in x and 4 m in z are 5 m apart whatever their y.
// UpdateMove and CheckSkillDistance measure this way, whereas CheckArrive uses all three axes.
float HorizontalDistance(const engine::Vec3& a, const engine::Vec3& b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

NPCCtl::NPCCtl() { mObjType = OBJ_TYPE::NPC; }

// Defined here, where SkillLogic is a complete type: the header only forward-declares it, and the
// unique_ptr member needs the full type to delete it.
NPCCtl::~NPCCtl() = default;

void NPCCtl::OnCreate() { Init(); }

// ---------------------------------------------------------------- set-up

float NPCCtl::Radius() const { return CurNpcData ? CurNpcData->RadiusMeter() : Obj::Radius(); }

void NPCCtl::Init() {
  // Both OnCreate and Reset come through here. The flag is set before the work starts, so a nested
  // call returns at once too.
  if (mInitDone) return;
  mInitDone = true;
  engine::Object& obj = GetObject();
  if (!mAnimationLogic) {
    AnimationLogic* logic = obj.GetComponent<AnimationLogic>();
    if (!logic) logic = obj.AddComponent<AnimationLogic>();
    mAnimationLogic = logic;
  }
  if (!mSkillLogic) mSkillLogic = std::make_unique<SkillLogic>();
  CharacterRootCtl::Init();
  if (!mAttributeGameData) mAttributeGameData = std::make_shared<AttributeGameData>();
  if (mAnimationLogic) mAnimationLogic->Init(this);
  // The field is set directly, so no action is played yet; Reset goes through
  // SetCurAnimationState, which does play one.
  mCurAnimationState = ANIMATION_STATE::IDLE;
  if (!mNavMeshAgent) {
    mNavMeshAgent = obj.GetComponent<engine::NavAgent>();
    if (!mNavMeshAgent) mNavMeshAgent = obj.AddComponent<engine::NavAgent>();
  }
  // Acceleration, turning, area mask, braking and avoidance quality are the engine agent's own: instant, every
  // area, no braking, one avoidance quality.
  mNavMeshAgent->SetStoppingDistance(kAgentStoppingDistance);
  // Only a starting value: StartMove and StartWalk put the attribute speeds on the agent with each
  // order.
  mNavMeshAgent->SetSpeed(mMoveSpeed);
  if (!mAILogic) {
    mAILogic = obj.GetComponent<AILogic>();
    if (!mAILogic) mAILogic = obj.AddComponent<AILogic>();
  }
}

void NPCCtl::Reset(const NPCInitData& initData) {
  Init();
  CharacterRootCtl::Reset();
  IsDie = false;
  SetCurAnimationState(ANIMATION_STATE::IDLE);
  if (mNavMeshAgent && mNavMeshAgent->Enabled()) {
    mNavMeshAgent->Stop();
    mNavMeshAgent->ResetPath();
  }
  mSkillLogic->ResetSkillLogic();
  // An order left over from before the reset must not report an arrival, so its callback is
  // dropped without being called.
  DisactiveTargetArriveFinish();
  IsNeedSave = initData.IsNeedSave;
  auto& attribute = *mAttributeGameData;
  // Set from the record before the table lookup, so that the early return for a missing row still
  // leaves the NPC with health. With a record of 40 and a row of 100 the NPC ends up at 40 of 100.
  attribute.SetMaxHp(initData.Hp);
  attribute.SetCurHp(initData.Hp);

  CurNpcData = DataManager::GetNpcDataById(initData.NpcDataId);
  BornPos = initData.Pos;
  if (!CurNpcData) {
    // A placing record of an unknown kind: the NPC keeps its record's health and stands without a brain.
    engine::Log::Warn("NPC row " + std::to_string(initData.NpcDataId) + " is missing");
    return;
  }
  NpcData& row = *CurNpcData;
  attribute.SetCurAtk(row.Atk);
  attribute.SetCurDef(row.Def);
  attribute.SetMaxHp(row.Hp);  // the current health keeps the record's value: a saved NPC keeps its wounds
  attribute.CurSpeed = row.MoveSpeedMeter();
  if (mNavMeshAgent) mNavMeshAgent->SetRadius(row.RadiusMeter());
  IndexName = row.ActionIndex;
  if (mAILogic) mAILogic->ResetAI("", row.AIID, "");

  mSkillGameDataList.clear();
  if (const auto& skills = row.SkillList()) {
    for (int id : *skills) {
      // An id without a table row is skipped with a warning and the rest of the list still loads.
      // A null skill list simply adds none.
      if (!DataManager::GetSkillDataById(id)) {
        engine::Log::Warn("skill " + std::to_string(id) + " of NPC " + std::to_string(row.ID) + " is missing");
        continue;
      }
      mSkillGameDataList.push_back(std::make_shared<SkillGameData>(id));
      // A loaded skill goes on the ready list at once; it does not wait for UpdateSkillCD to
      // announce it.
      mEnableSkillIDList.push_back(id);
    }
  }

  // A bar is taken from the root only when none is held, so an NPC that is reset again keeps the
  // one it has. It starts hidden. Without a root or a free bar the NPC works on, since users of
  // HPLine test it for null.
  if (!mHPLine) {
    if (UIHpLineRootLogic* root = UIHpLineRootLogic::Instance()) {
      if (UIHpLineLogic* bar = root->GetHpLine()) {
        bar->Reset(&GetObject());
        bar->GetObject().SetActive(false);
        mHPLine = bar;
      }
    }
  }

  std::vector<engine::SkinnedMeshRenderer*> renderers;
  GetObject().GetComponentsInChildren(renderers, true);
  if (!renderers.empty()) {
    if (auto material = renderers.front()->SharedMaterial(0)) {
      // Without a game manager the day tint is used. Only the first material slot of the first
      // renderer found is coloured.
      bool night = GameManager::Exists() && GameManager::Instance()->IsNight();
      material->SetColor("_Color", night ? kNightTint : kDayTint);
    }
  }
}

// ---------------------------------------------------------------- frame step

void NPCCtl::OnFrame() {
  float dt = engine::Time::DeltaTime();
  BaseUpdate();
  if (mAnimationLogic) mAnimationLogic->AnimationLogicUpdate();
  if (mSkillLogic) mSkillLogic->UpdateSkill();
  // Arrival is tested after the skill step, and only while a move is under way. StopMove may run
  // the arrival callback from in here, so a new order can begin within this same frame.
  if (IsMoving()) UpdateMove(dt);
  UpdateSkillCD(dt);
  // The count may end slightly below zero; BeforeSkillCheck therefore tests for greater than zero,
  // not for equality.
  if (mHoldTimeCount > 0.0f) mHoldTimeCount -= dt;
  KeepOnGround();
}

void NPCCtl::KeepOnGround() {
  // The walking mesh follows the ground only to within its grid, a hand's breadth above it on a slope: the model
  // is lowered onto the ground itself. It is looked up again only once the NPC has moved.
  engine::Object& obj = GetObject();
  engine::Object* model = obj.ChildCount() > 0 ? obj.Child(0) : nullptr;
  if (!model) return;
  engine::Vec3 at = Position();
  engine::Vec3 moved = at - mGroundCheckedAt;
  // Horizontal movement is compared squared, 0.05 m becoming 0.0025, which saves a root each
  // frame. Height is tested separately, so a purely vertical shift also triggers a new lookup. The
  // flag forces the first lookup even for an NPC standing at the origin.
  if (mGroundChecked && moved.x * moved.x + moved.z * moved.z < kGroundRecheck * kGroundRecheck &&
      std::fabs(moved.y) < kGroundRecheck)
    return;
  mGroundChecked = true;
  // Stored before the lookup, so a miss is not retried each frame but only after the next
  // movement; until then the model keeps its last offset.
  mGroundCheckedAt = at;
  engine::RaycastHit hit;
  if (!SceneManager::GetSceneHitInfo(at.x, at.z, hit, 1 << static_cast<int>(LAYER_DEFINE::FLOOR))) return;
  // The model is only ever lowered. With the NPC at height 10, ground at 9.8 gives -0.2, ground at
  // 9.5 is limited to -0.3, and ground at 10.1 gives 0.
  float drop = std::clamp(hit.point.y - at.y, -kGroundMaxDrop, 0.0f);
  engine::Vec3 local = model->LocalPosition();
  model->SetLocalPosition({local.x, drop, local.z});
}

void NPCCtl::UpdateMove(float dt) {
  float d = HorizontalDistance(Position(), mTargetPos);
  // With a stop range of 1 the move ends once the NPC is within 1.3 m horizontally. The slack
  // covers an agent that halts a little short and would otherwise never count as arrived.
  if (d - mStopRange <= kArriveSlack) {
    StopMove();
  } else if (d - mMoveSpeed * dt <= kArriveSlack) {
    SetPosition(mTargetPos);
    StopMove();
  }
}

void NPCCtl::UpdateSkillCD(float dt) {
  for (const auto& skill : mSkillGameDataList) {
    // Finished cooldowns are skipped, so OnSkillEnable is called once, in the frame the count
    // crosses zero: 0.05 left and a dt of 0.1 gives -0.05 and one call.
    if (!skill || skill->CDTimeCount <= 0.0f) continue;
    skill->CDTimeCount -= dt;
    if (skill->CDTimeCount <= 0.0f) OnSkillEnable(skill->ID);
  }
}

// ---------------------------------------------------------------- movement

bool NPCCtl::BeforeMoveCheck() const { return IsDie || IsStun() || (mSkillLogic && mSkillLogic->IsUsingSkill()); }

bool NPCCtl::BeforeSkillCheck() const { return IsDie || IsStun() || mHoldTimeCount > 0.0f; }

bool NPCCtl::CheckArrive(const engine::Vec3& target) const {
  engine::Vec3 d = Position() - target;
  // Squares are compared to avoid the root. There is no slack here, so this is stricter than
  // UpdateMove.
  return d.x * d.x + d.y * d.y + d.z * d.z <= mStopRange * mStopRange;
}

bool NPCCtl::TakeTarget(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh) {
  // A refused order changes nothing: the earlier target and callback stay, and the new callback is
  // discarded uncalled.
  if (BeforeMoveCheck()) return false;
  // Stored before the arrival test, so an NPC already in place fires the new callback through
  // StopMove. The caller gets false in that case too, so false alone does not mean the order was
  // refused.
  targetArriveFinish = std::move(arriveFinsh);
  mStopRange = stopRange;
  mTargetPos = pos;
  if (CheckArrive(pos)) {
    StopMove();
    return false;
  }
  return true;
}

void NPCCtl::MoveTo(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh) {
  if (!TakeTarget(pos, stopRange, std::move(arriveFinsh))) return;
  StartMove();
  SetIsMoving(true);
  if (!mNavMeshAgent || !mNavMeshAgent->Enabled()) {
    engine::Log::Info("mNavMeshAgent.enabled == false");
    return;
  }
  // The agent gets the same stop range that UpdateMove tests, so the two agree on where the move
  // ends.
  mNavMeshAgent->SetStoppingDistance(stopRange);
  mNavMeshAgent->SetDestination(pos);
}

void NPCCtl::MoveTo(float x, float y, float z, float stopRange, TargetArriveFinsh arriveFinsh) {
  MoveTo(engine::Vec3(x, y, z), stopRange, std::move(arriveFinsh));
}

void NPCCtl::MoveTo(float x, float z, float stopRange, TargetArriveFinsh arriveFinsh) {
  // The height is looked up because CheckArrive also counts the vertical difference; a wrong y
  // would keep an NPC standing on the spot from being seen as there.
  MoveTo(engine::Vec3(x, SceneManager::GetHitHeight(x, z), z), stopRange, std::move(arriveFinsh));
}

void NPCCtl::WalkMoveTo(const engine::Vec3& pos, float stopRange, TargetArriveFinsh arriveFinsh) {
  if (!TakeTarget(pos, stopRange, std::move(arriveFinsh))) return;
  StartWalk();
  if (mNavMeshAgent && mNavMeshAgent->Enabled()) {
    mNavMeshAgent->SetStoppingDistance(stopRange);
    mNavMeshAgent->SetDestination(pos);
  }
  if (CurNpcData && CurNpcData->Type == kZombieType) {
    MainPlayerCtl* player = Mainplayer();
    SoundManager* sound = GetSoundManager();
    if (player && sound) sound->PlaySoundEffectAtPos2(kSoundWalk, Position(), player->Position());
  }
  SetIsMoving(true);
}

void NPCCtl::StartMove() {
  if (mNavMeshAgent && mAttributeGameData) mNavMeshAgent->SetSpeed(mAttributeGameData->CurSpeed);
  // An NPC already running keeps its clip, so repeated orders, such as chasing a target, do not
  // restart the stride. The speed above is still refreshed.
  if (mCurAnimationState != ANIMATION_STATE::RUN) SetCurAnimationState(ANIMATION_STATE::RUN);
}

void NPCCtl::StartWalk() {
  if (mNavMeshAgent && mAttributeGameData) mNavMeshAgent->SetSpeed(mAttributeGameData->WalkSpeed());
  SetCurAnimationState(ANIMATION_STATE::WALK);
}

// May be called when nothing moves: the agent and the animation are then left alone, but a pending
// callback still fires. TakeTarget relies on this for an NPC already at its target.
void NPCCtl::StopMove() {
  if (IsMoving()) {
    SetIsMoving(false);
    // The agent halts with the order, so it does not walk on past the point the game counts as arrived.
    if (mNavMeshAgent && mNavMeshAgent->Enabled()) mNavMeshAgent->ResetPath();
    SetCurAnimationState(ANIMATION_STATE::IDLE);
  }
  if (targetArriveFinish) {
    // Moved out and cleared before the call, so the callback may give a new order with its own
    // callback. Clearing afterwards would wipe the new one.
    TargetArriveFinsh callback = std::move(targetArriveFinish);
    targetArriveFinish = nullptr;
    callback(this);
  }
}

void NPCCtl::FaceToPub(const engine::Vec3& pos) {
  engine::Vec3 d = pos - Position();
  // Flattening the direction keeps the NPC upright when the point is higher or lower. If nothing
  // is left there is no direction to build a rotation from, so the facing stays.
  d.y = 0.0f;
  if (d.x == 0.0f && d.z == 0.0f) return;
  GetObject().SetRotation(engine::LookRotation(d, engine::axis::Up));
}

bool NPCCtl::CheckSkillDistance(const SkillData& skillData, const CharacterRootCtl& target) const {
  if (skillData.TraceDistance <= 0) return true;
  float d = HorizontalDistance(Position(), target.Position());
  // Reach is measured between the bodies' edges. A skill of 2 m with radii of 0.5 and 0.4 reaches
  // a target whose centre is up to 2.9 m away.
  return d - skillData.TraceDistanceMeter() - ModelRadius() - target.ModelRadius() <= 0.0f;
}

void NPCCtl::DisableNavMeshAgent() {
  if (mNavMeshAgent) mNavMeshAgent->SetEnabled(false);
}

void NPCCtl::PlayVoice(int soundId) {
  // ActionSound returns -1 for an action without a sound, so its result can be passed in directly
  // and stays silent.
  if (soundId < 0) return;
  double now = engine::Time::TimeSinceStart();
  // The window runs from the last sound let through, as a suppressed one does not renew it: the
  // same id at 1.00, 1.10 and 1.30 s plays the first and the third. A different id is never held
  // back.
  if (soundId == mLastVoice && now - mLastVoiceTime < kVoiceRepeat) return;
  mLastVoice = soundId;
  mLastVoiceTime = now;
  if (SoundManager* sound = GetSoundManager()) sound->PlaySoundEffect(soundId, 1.0f);
}

int NPCCtl::ActionSound(const std::string& actionName) const {
  std::shared_ptr<ActionData> row = DataManager::FindActionDataByName(GetActionName(actionName));
  return row ? row->SoundID : -1;
}

void NPCCtl::EnableNavMeshAgent() {
  // A corpse's agent stays off whatever ends afterwards, or it would push the living aside.
  if (mNavMeshAgent && !IsDie) mNavMeshAgent->SetEnabled(true);
}

MainPlayerCtl* NPCCtl::Mainplayer() {
  if (!mMainplayer) mMainplayer = ObjManager::MainPlayer();
  return mMainplayer.Get();
}

SoundManager* NPCCtl::GetSoundManager() {
  if (!mSoundManager) mSoundManager = SoundManager::Instance();
  return mSoundManager;
}

UIHpLineLogic* NPCCtl::HPLine() const { return mHPLine.Get(); }

CharacterRootCtl* NPCCtl::SelectedTarget() const { return mSelectedTarget.Get(); }

void NPCCtl::SetSelectedTarget(CharacterRootCtl* target) { mSelectedTarget = target; }

// ---------------------------------------------------------------- skills

CharacterRootCtl* NPCCtl::ChooseTarget() { return ObjManager::MainPlayer().Get(); }

void NPCCtl::UseSkill(int skillId, SkillUseSuccess onSkillUseSuccess) {
  if (BeforeSkillCheck()) return;
  CharacterRootCtl* target = SelectedTarget();
  // A dead selection is replaced by the player. The check for IsDie is repeated below because the
  // player may be dead as well.
  if (target && target->IsDie) target = nullptr;
  if (!target) target = ChooseTarget();
  SetSelectedTarget(target);
  if (!target || target->IsDie) return;
  // Must come before EnterCombat, which takes the skill from CurUseSkillId and not from a
  // parameter.
  SetCurUseSkillId(skillId);
  EnterCombat(target, std::move(onSkillUseSuccess));
}

void NPCCtl::EnterCombat(CharacterRootCtl* target, SkillUseSuccess onSkillUseSuccess) {
  std::shared_ptr<SkillData> skill = DataManager::GetSkillDataById(CurUseSkillId());
  if (!skill || !target) return;
  if (CheckSkillDistance(*skill, *target)) {
    // A second request for a skill whose first is still waiting replaces the waiting callback.
    if (onSkillUseSuccess) mSkillUseSuccessDic[CurUseSkillId()] = std::move(onSkillUseSuccess);
    mSkillLogic->UseSkill(CurUseSkillId(), this, target);
    // A kind whose attack has a voice of its own cries out with its action instead of the common snarl.
    if (ActionSound(skill->ActionName) < 0) PlayVoice(kSoundAttack);
    return;
  }
  // Out of reach, the request becomes a plain run to where the target stands now; the skill and
  // its callback are not kept, so the skill has to be requested again. The range stops the NPC 0.5
  // m inside the reach: for 2 m and radii 0.5 and 0.4 that is 2.4 m, and even with UpdateMove's
  // slack of 0.3 it halts by 2.7 m, within the 2.9 m CheckSkillDistance allows.
  MoveTo(target->Position(), skill->TraceDistanceMeter() + target->ModelRadius() + ModelRadius() - 0.5f, nullptr);
}

void NPCCtl::OnSkillUseSuccess(int skillId) {
  // The agent stays off while the skill runs and is switched on again by OnSkillFinished.
  DisableNavMeshAgent();
  auto it = mSkillUseSuccessDic.find(skillId);
  if (it != mSkillUseSuccessDic.end()) {
    // Taken out of the map before the call, so the callback can request the same skill again
    // without its new entry being erased afterwards.
    SkillUseSuccess callback = std::move(it->second);
    mSkillUseSuccessDic.erase(it);
    if (callback) callback(skillId);
  }
  OnSkillDisable(skillId);
}

// Erasing an id that has no entry does nothing, so this also fits a skill requested without a
// callback.
void NPCCtl::OnSkillUseFail(int skillId) { mSkillUseSuccessDic.erase(skillId); }

void NPCCtl::OnSkillFinished() {
  // Has no effect on a dead NPC, so a skill broken off by OnDie cannot bring the corpse's agent
  // back.
  EnableNavMeshAgent();
  // Copied, so a listener may take itself off while the event runs.
  auto listeners = onSkillFinished;
  for (auto& [id, func] : listeners)
    if (func) func();
}

void NPCCtl::OnSkillEnable(int skillID) {
  if (std::find(mEnableSkillIDList.begin(), mEnableSkillIDList.end(), skillID) == mEnableSkillIDList.end())
    mEnableSkillIDList.push_back(skillID);
}

void NPCCtl::OnSkillDisable(int skillID) {
  auto it = std::find(mEnableSkillIDList.begin(), mEnableSkillIDList.end(), skillID);
  if (it != mEnableSkillIDList.end()) mEnableSkillIDList.erase(it);
}

NPCCtl::ListenerId NPCCtl::RegisterOnBeaton(DelegateDefine::NoParamDelegate func) {
  // Both events draw from one counter starting at 1, so an id belongs to a single listener in a
  // single list. Handing it to the other event's removal method removes nothing.
  ListenerId id = mNextListenerId++;
  onBeaton.emplace_back(id, std::move(func));
  return id;
}

void NPCCtl::DeRegisterOnBeaton(ListenerId id) {
  std::erase_if(onBeaton, [id](const auto& entry) { return entry.first == id; });
}

NPCCtl::ListenerId NPCCtl::RegisterOnSkillFinished(OnSkillFinishedDelegate func) {
  ListenerId id = mNextListenerId++;
  onSkillFinished.emplace_back(id, std::move(func));
  return id;
}

void NPCCtl::DeRegisterOnSkillFinished(ListenerId id) {
  std::erase_if(onSkillFinished, [id](const auto& entry) { return entry.first == id; });
}

// ---------------------------------------------------------------- damage and death

void NPCCtl::ChangeHpDamage(int atk, int param) {
  if (!mAttributeGameData) return;
  int damage = GameDefine::GetAtkVal(atk, mAttributeGameData->CurDef());
  // ChangeHP takes the resulting health, not the damage: 100 health and a damage of 30 pass on 70.
  // The result may be negative and is limited there.
  ChangeHP(mAttributeGameData->CurHp() - damage, DAMAGE_TYPE::NPC, param);
}

void NPCCtl::ChangeHP(int newHP, DAMAGE_TYPE /*type*/, int /*param*/) {
  if (IsDie || !mAttributeGameData) return;
  AttributeGameData& attribute = *mAttributeGameData;
  // Worked out from the unlimited value, so the number shown is the full blow: 10 health and a
  // newHP of -5 show 15 while 0 is stored. Healing makes the loss negative and raises no hit
  // event.
  int loss = attribute.CurHp() - newHP;
  UpdateHpBoard(loss);
  // Listeners run before the new health is stored, so they still read the health from before the
  // blow.
  if (loss > 0) OnBeaton();
  int oldHp = attribute.CurHp(), oldMax = attribute.MaxHp();
  attribute.SetCurHp(std::max(newHP, 0));
  if (UIHpLineLogic* bar = HPLine()) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    auto fraction = [](int hp, int max) { return max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f; };
    bar->UpdateHPLine(fraction(attribute.CurHp(), attribute.MaxHp()), fraction(oldHp, oldMax));
  }
  if (attribute.CurHp() <= 0) OnDie();
  // Comes after OnDie, so the killing blow bleeds as well.
  SpillBlood();
}

void NPCCtl::SpillBlood() {
  BulletPool* pool = BulletPool::Instance();
  MainPlayerCtl* player = Mainplayer();
  if (!pool || !player) return;
  engine::ParticleSystem* blood = pool->GetBloodBullet();
  if (!blood) return;
  engine::Vec3 toPlayer = player->Position() - Position();
  float length = std::sqrt(toPlayer.x * toPlayer.x + toPlayer.y * toPlayer.y + toPlayer.z * toPlayer.z);
  // A player at exactly the NPC's position gives length 0; the division is skipped and only the
  // sideways scatter remains.
  if (length > 0.0f) toPlayer /= length;
  // The unit vector towards the player is mixed with up to 4 units sideways, so the spray mostly
  // swings well to either side. The result is not of unit length, and the spawn point below shifts
  // by a tenth of it.
  engine::Vec3 d = toPlayer + player->GetObject().Right() * engine::Random::Range(-kBloodScatter, kBloodScatter);
  engine::Object& obj = blood->GetObject();
  obj.SetPosition(Position() + engine::Vec3(0.0f, kBloodHeight, 0.0f) + 0.1f * d);
  obj.SetForward(d);
}

void NPCCtl::OnBeaton() {
  // Iterates over a copy, as OnSkillFinished does, so listeners may register or remove themselves.
  // One removed during the round is still called in that round.
  auto listeners = onBeaton;
  for (auto& [id, func] : listeners)
    if (func) func();
  if (CurNpcData && CurNpcData->Type == kZombieType)
    PlayVoice(kSoundBeaton);
  else
    PlayVoice(ActionSound("stun"));  // an animal cries out as it does when it flinches
}

void NPCCtl::OnDie() {
  if (IsDie) return;
  // Set before anything else: breaking the skill and stopping the move can run callbacks, and the
  // flag makes any move or skill they ask for be refused and a second OnDie return at once.
  IsDie = true;
  DisableNavMeshAgent();
  if (mSkillLogic && mSkillLogic->IsUsingSkill()) mSkillLogic->BreakCurSkill();
  // Must come before the DIE state, because StopMove switches to IDLE and would otherwise replace
  // the fall. The pending arrival callback fires here, with the NPC already marked dead.
  if (IsMoving()) StopMove();
  SetCurAnimationState(ANIMATION_STATE::DIE);
  engine::Object& obj = GetObject();
  if (engine::Object* model = obj.Child(0))
    for (size_t i = 0; i < model->ChildCount(); ++i) model->Child(i)->SetLayer(static_cast<int>(LAYER_DEFINE::BRIGE));
  if (auto* capsule = obj.GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
  if (MiniMapCtl* minimap = MiniMapCtl::Instance()) minimap->OnNpcDie(ID);
  // A DropID of -1 means the kind leaves no box. The NPC's ID goes along with the box.
  if (CurNpcData && CurNpcData->DropID != -1 && GameManager::Exists()) {
    if (const auto& scene = GameManager::Instance()->CurSceneManager())
      scene->CreateBox(kLootBoxItemId, Position(), DropTools::GetDropItemList(CurNpcData->DropID), ID);
  }
  // A kind with a death cry of its own has given it with its fall; the others moan the common death.
  if (ActionSound(AnimationLogic::dieAction) < 0) PlayVoice(kSoundDie);
  if (CurNpcData && CurNpcData->Type == kZombieType && GameManager::Exists()) {
    PlayerDataManager& player = GameManager::Instance()->PlayerData();
    // The task advances only while the current one is a kill task; the overall count below rises
    // with every zombie.
    if (const auto& task = player.CurTaskInfoData(); task && task->TaskTypeE() == TASK_TYPE::KILL) player.AddTaskVal(1);
    ++player.KillZombieNum;
    CheckTutorialEvent(TUTORIAL_STEP::KILL_NPC);
  }
}

void NPCCtl::OnRelife(int hp, const engine::Vec3& pos) {
  if (mAnimationLogic && mAnimationLogic->AnimaObj()) mAnimationLogic->AnimaObj()->StopAll();
  // Back on its feet: alive again, so the agent may come on.
  IsDie = false;
  SetCurAnimationState(ANIMATION_STATE::IDLE);
  // Written directly, not through ChangeHP, so coming back shows no number and raises no hit
  // event. The maximum is left as it was.
  if (mAttributeGameData) mAttributeGameData->SetCurHp(hp);
  EnableNavMeshAgent();
  UpdateHeadInfo();
  SetPosition(pos);
}

void NPCCtl::StunBegin(float duration) {
  if (mAnimationLogic) mAnimationLogic->ForcePlayAnimation(GetActionName("stun"));
  CharacterRootCtl::StunBegin(duration);
}

void NPCCtl::StunFinish() {
  CharacterRootCtl::StunFinish();
  // The stun action has replaced whatever was playing. Were the field still RUN, StartMove would
  // think the run clip was on and not start it again.
  mCurAnimationState = ANIMATION_STATE::IDLE;
}

// ---------------------------------------------------------------- animation states

void NPCCtl::AddPlayAnimationData(const std::string& actionName, float delayTime) {
  if (mAnimationLogic) mAnimationLogic->AddPlayAnimationData(actionName, delayTime);
}

void NPCCtl::OnSwithAnimState(ANIMATION_STATE state) {
  // Stored for every state, but only the four below play something; IDLE2 just changes the field.
  mCurAnimationState = state;
  switch (state) {
    case ANIMATION_STATE::IDLE:
      ChangeIdleState();
      break;
    case ANIMATION_STATE::RUN:
      ChangeRunState();
      break;
    case ANIMATION_STATE::WALK:
      ChangeWalkState();
      break;
    case ANIMATION_STATE::DIE:
      ChangeDieState();
      break;
    default:
      break;
  }
}

void NPCCtl::ChangeIdleState() {
  if (mAnimationLogic) mAnimationLogic->PlayAnimation(0, nullptr);
}

void NPCCtl::ChangeRunState() { PlayLocomotion(1); }

void NPCCtl::ChangeWalkState() { PlayLocomotion(2); }

void NPCCtl::PlayLocomotion(int id) {
  if (!mAnimationLogic) return;
  // A kind's own row times the shared clip to its own pace, so that its feet do not slide over the ground.
  if (auto own = DataManager::FindActionDataByName(GetActionName(AnimationLogic::animationName[id])))
    mAnimationLogic->PlayAnimation(own, nullptr, -1.0f, 0.0f);
  else
    mAnimationLogic->PlayAnimation(id, nullptr);
}

void NPCCtl::ChangeDieState() {
  if (!mAnimationLogic) return;
  // A kind may fall its own way (IndexName_die); the others share the common fall.
  std::string own = GetActionName(AnimationLogic::animationName[3]);
  mAnimationLogic->ForcePlayAnimation(DataManager::FindActionDataByName(own) ? own : AnimationLogic::animationName[3]);
}

// ---------------------------------------------------------------- tutorial

void NPCCtl::CheckTutorialEvent(TUTORIAL_STEP step) {
  if (!mOnClickTutorialBtn || step != TutorialManager::CurStep()) return;
  // Cleared before the call, so it fires once and the callback may register the next one. A step
  // that is not the current one leaves it waiting.
  TutorialManager::OnClickTutorialBtn callback = std::move(mOnClickTutorialBtn);
  mOnClickTutorialBtn = nullptr;
  callback(false);
}
