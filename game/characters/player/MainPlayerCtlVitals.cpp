// The player's health and body: hits, every change of health, death, revival, cold and the use of items.

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/BulletPool.h"
#include "game/characters/combat/TrapObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/text/TextFormat.h"
#include "game/services/Platform.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/BloodRootLogic.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/DeadUIRootLogic.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/ProgressLineLogic.h"
#include "game/ui/RelifeRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kWeaponLayer = 1;
constexpr int kHitSound = 111;
constexpr int kPotionSound = 205;
constexpr int kSpeechAbove80 = 3501;  // the first real wound
constexpr int kSpeechAbove50 = 3502;  // half gone
constexpr int kSpeechLow = 3503;      // near the end
constexpr int kReviveText = 5011;
constexpr int kReviveShopRow = 401;
constexpr int kReviveMailText = 9;
constexpr int kReviveAskEvent = 917;
constexpr int kReviveDoneEvent = 918;
constexpr int kTutorialHpFloor = 50;
constexpr float kHitFade = 0.1f;
constexpr float kDieFade = 0.3f;
constexpr float kDieLayerRate = 10.0f;
constexpr float kReviveFade = 0.3f;
constexpr float kReviveLayerRate = 2.0f;
constexpr float kTrapFade = 0.3f;
constexpr float kTrapAhead = 0.5f;  // metres in front of the player a trap is set
constexpr const char* kAttackedState = "AttackedState";
constexpr const char* kDieState = "Die";
constexpr const char* kUseTrapState = "UseTrap";
constexpr const char* kReviveTitle = "Revive";

void OpenWindow(const UIPathData& entry, std::function<void()> fill) {
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(entry, [fill = std::move(fill)](bool, const std::any&) {
    if (fill) fill();
  });
}

void CloseWindow(const UIPathData& entry) {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(entry);
}

/// Takes one from a stack; the last one leaves an empty cell under a fresh id.
void TakeOne(ItemDataGameData& stack) {
  if (stack.StackNum() > 1) {
    stack.SetStackNum(stack.StackNum() - 1);
    return;
  }
  stack.Reset();
}

/// The revive offer's question, with the diamonds it costs: the player should know the price before answering.
std::string ReviveQuestion() {
  std::shared_ptr<ShopData> row = DataManager::GetShopDataById(kReviveShopRow);
  return TextFormat::Format(DataManager::GetTextById(kReviveText), {row ? row->Cost_Num : 0});
}

/// The death summary for a death of type.
void OpenDeathSummary(DAMAGE_TYPE type, int param) {
  OpenWindow(UIInfo::DeadUIRoot, [type, param] {
    if (DeadUIRootLogic::Exists()) DeadUIRootLogic::Instance()->Reset(type, param);
  });
}

/// The yes of the revive offer: pays the revive, hands out its bundle and brings the player back.
// Takes its handle by value: the offer's closure that calls it may be gone before it returns.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BuyRevive(engine::Ref<MainPlayerCtl> self) {
  if (!self) return;
  Platform::logEventMap(kReviveAskEvent);
  PlayerDataManager* player = self->PlayerData();
  std::shared_ptr<ShopData> row = DataManager::GetShopDataById(kReviveShopRow);
  if (!player || !row) return;
  // Short of diamonds the shop opens over the offer, which stays open for another try.
  if (!player->ConsumeDiamond(row->Cost_Num)) return;
  if (engine::Prefs::Exists()) {
    engine::Prefs::Current().SetInt("DeadFlag", 0);
    engine::Prefs::Current().Commit();
  }
  const std::vector<int>& ids = row->ItemIdList();
  const std::vector<int>& counts = row->ItemNumList();
  if (!ids.empty() && !counts.empty()) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BOX);
    stack.SetIsInBag(false);
    stack.SetItemId(ids.front());
    stack.SetStackNum(counts.front());
    // Equipment comes new, as it does by mail.
    if (stack.GetEquipData()) stack.SetEndurance(stack.GetEquipData()->Endurance);
    const std::shared_ptr<ItemContainer>& pack = self->BackpackContainer();
    bool taken = pack && pack->AddItem(stack);
    GetItemTipLogic::GetItem(ids.front(), counts.front(), false);
    if (!taken) player->ReceiveMail(kReviveMailText, ids, counts, true);
    UIManager::UpdateBackPackUI();
  }
  LocalDataSaveManager::SetRelifeTimes(player->RelifeTimes());
  self->OnRelife();
  Platform::logEventMap(kReviveDoneEvent);
  CloseWindow(UIInfo::RelifeRoot);
}

}  // namespace

void MainPlayerCtl::ChangeHpDamage(int atk, int param) {
  if (IsDie) return;
  // Every hit wears the armour a little; a piece worn out is thrown away.
  for (EQUIP_PART_TYPE part : {EQUIP_PART_TYPE::HEAD, EQUIP_PART_TYPE::BODY, EQUIP_PART_TYPE::LEG})
    ReduceEquipEndurance(part, kHitWear);
  ApplyDamage(atk, param);
}

void MainPlayerCtl::FireHitDamage(int atk, int npcId) {
  // Standing in fire burns twice a second at most, however many frames the flames touch the player.
  float now = static_cast<float>(engine::Time::TimeSinceStart());
  if (now - lastFireHitTime <= GameDefine::FireDamageInterval) return;
  lastFireHitTime = now;
  ChangeHpDamage(atk, npcId);
}

void MainPlayerCtl::ChangeHP(int newHP, DAMAGE_TYPE type, int param) {
  if (IsDie) return;
  const auto& attributes = GetAttributeGameData();
  if (!attributes) return;
  int oldHp = attributes->CurHp();
  if (oldHp - newHP > 0) {
    UpdateHpBoard(oldHp - newHP);
    OnBeaton();
    int speech = 0;
    if (newHP < 80 && oldHp >= 80)
      speech = kSpeechAbove80;
    else if (newHP < 50 && oldHp >= 50)
      speech = kSpeechAbove50;
    else if (newHP <= 24 && oldHp > 24)
      speech = kSpeechLow;
    if (speech != 0) PlayerDialog::StaticShowWord(DataManager::GetTextById(speech));
  }
  if (newHP > 0 && newHP <= GameDefine::HpTipVal) {
    OpenWindow(UIInfo::BloodRoot, [] { BloodRootLogic::ShowBlood(); });
  } else if (BloodRootLogic::IsActive()) {
    BloodRootLogic::CloseBlood();
  }
  int hp = newHP;
  GameManager* game = GameManager::Instance();
  if (game && !game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL)) {
    hp = std::max(hp, kTutorialHpFloor);
  } else {
    hp = std::max(hp, 0);
    if (game && game->IsDebugBuild()) hp = std::max(hp, kTutorialHpFloor);
  }
  PlayerInfoRootLogic::UpdateHP(hp, oldHp);
  BackPackRootLogic::UpdateHp(hp, oldHp);
  attributes->SetCurHp(hp);
  if (attributes->CurHp() <= 0) OnDie(type, param);
  if (mAnimator &&
      (mCurFightingState == PLAYER_FIGHTING_STATE::IDLE || mCurFightingState == PLAYER_FIGHTING_STATE::AIM))
    mAnimator->CrossFade(kAttackedState, kHitFade);
  if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateShopBtn();
  if (type == DAMAGE_TYPE::NPC) {
    std::shared_ptr<NpcData> npc = DataManager::GetNpcDataById(param);
    PlayerDataManager* player = PlayerData();
    if (npc && player && npc->PoisonValue != 0) player->SetPoisonVal(player->PoisonVal() + npc->PoisonValue);
  }
}

void MainPlayerCtl::OnBeaton() {
  if (onBeaton) onBeaton();
  PlaySound(kHitSound);
  // The camera shakes by its own clip.
  engine::Camera* camera = mMainCamera ? mMainCamera.Get() : engine::Camera::Main();
  if (!camera) return;
  if (auto* shake = camera->GetObject().GetComponent<engine::ClipPlayer>(); shake && !shake->DefaultClip.empty())
    shake->Play(shake->DefaultClip);
}

void MainPlayerCtl::OnDie(DAMAGE_TYPE type, int param) {
  if (IsDie) return;
  IsDie = true;
  // Death ends whatever was under way: a walk to a target (without its arrival), a work loop of any age, a trap
  // being set.
  OnMoveFinished = nullptr;
  if (mLoopAnimaFlag) {
    loopAnimaStartTime = -1000.0;
    BreakLoopAnimaHandle();
  }
  if (mIsUsingItem) {
    engine::Scheduler::Instance().CancelTimer(mUseItemHandle);
    mIsUsingItem = false;
    mCurUsingItem = nullptr;
    CloseWindow(UIInfo::ProgressLineRoot);
  }
  StopMove();
  ForceSetSpeed(engine::Vec3(0.0f), engine::Vec3(0.0f));
  if (mRigidbody) {
    mRigidbody->SetVelocity(engine::Vec3(0.0f));
    mRigidbody->SetAngularVelocity(engine::Vec3(0.0f));
  }
  BlendLayer(kWeaponLayer, 1.0f, 0.0f, kDieLayerRate);
  if (mAnimator) mAnimator->CrossFade(kDieState, kDieFade);
  // The death is on disk before any window asks anything, so a game closed at the offer meets it at the next start.
  if (engine::Prefs::Exists()) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt("DeadFlag", 1);
    prefs.SetInt("DeadType", static_cast<int>(type));
    prefs.SetInt("DeadParam", param);
    prefs.Commit();
  }
  PlayerDataManager* player = PlayerData();
  if (player && player->RelifeTimes() > 0 && type != DAMAGE_TYPE::GIVE_UP) {
    // The revive is spent by the offer itself and saved at once: neither declining it, nor the run's wipe reloading
    // the save, nor a game closed at the offer gives it back.
    player->SetRelifeTimes(player->RelifeTimes() - 1);
    LocalDataSaveManager::SetRelifeTimes(player->RelifeTimes());
    engine::Ref<MainPlayerCtl> self(this);
    OpenWindow(UIInfo::RelifeRoot, [self, type, param] {
      if (!RelifeRootLogic::Exists()) return;
      RelifeRootLogic::Instance()->Reset(
          kReviveTitle, ReviveQuestion(), [self] { BuyRevive(self); },
          [type, param] {
            CloseWindow(UIInfo::RelifeRoot);
            OpenDeathSummary(type, param);
          });
    });
    return;
  }
  OpenDeathSummary(type, param);
}

void MainPlayerCtl::OnRelife() {
  IsDie = false;
  if (PlayerDataManager* player = PlayerData()) {
    if (const auto& attributes = GetAttributeGameData()) attributes->SetCurHp(attributes->MaxHp());
    player->SetHungry(player->MaxHungry());
    player->SetThirsty(player->MaxThirsty());
    player->SetColdVal(0);
    player->SetSickVal(0);
    player->SetIsPoison(false);
  }
  if (mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::BOMB) {
    if (mBombBallisticEffect && mBombBallisticEffect->GetObject().ActiveSelf())
      mBombBallisticEffect->GetObject().SetActive(false);
    SetPreWeaponType();
  }
  uint32_t grounded = mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)];
  if (mAnimator && grounded != 0) mAnimator->CrossFade(grounded, kReviveFade);
  if (IsGunState()) {
    BlendLayer(kWeaponLayer, 0.0f, 1.0f, kReviveLayerRate);
    SetFightingState(PLAYER_FIGHTING_STATE::AIM);
  } else {
    SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  }
  if (PlayerInfoRootLogic::IsActive()) PlayerInfoRootLogic::Instance()->RelifeReset();
  if (const auto& attributes = GetAttributeGameData()) {
    PlayerInfoRootLogic::UpdateHP(attributes->CurHp(), 0);
    BackPackRootLogic::UpdateHp(attributes->CurHp(), 0);
    if (BloodRootLogic::IsActive()) BloodRootLogic::CloseBlood();
  }
  if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateShopBtn();
}

void MainPlayerCtl::CheckCold() {
  PlayerDataManager* player = PlayerData();
  if (!player) return;
  if (player->IsCold()) {
    if (BloodRootLogic::IsActive())
      BloodRootLogic::ShowCold();
    else
      OpenWindow(UIInfo::BloodRoot, [] { BloodRootLogic::ShowCold(); });
  } else if (BloodRootLogic::IsActive()) {
    BloodRootLogic::CloseCold();
  }
}

void MainPlayerCtl::InCold() {
  PlayerDataManager* player = PlayerData();
  if (!player) return;
  PlayerInfoRootLogic::UpdateCold(player->IsCold());
  OpenWindow(UIInfo::BloodRoot, [] { BloodRootLogic::ShowCold(); });
}

void MainPlayerCtl::BreakCold() {
  PlayerDataManager* player = PlayerData();
  if (!player) return;
  player->SetColdVal(0);
  PlayerInfoRootLogic::UpdateCold(player->IsCold());
  if (BloodRootLogic::IsActive()) BloodRootLogic::CloseCold();
}

void MainPlayerCtl::UseItem(const std::shared_ptr<ItemDataGameData>& curItem) {
  if (IsDie || mIsUsingItem || !curItem || curItem->IsEmpty()) return;
  if (mCurMovingAnimatorState != PLAYER_MOVING_ANIMATOR_STATE::GROUNDED) return;
  // Using an item ends a walk to a target without its arrival.
  OnMoveFinished = nullptr;
  StopMove();
  StopBody();
  if (curItem->GetItemData() && curItem->GetItemData()->ItemTypeE() != ITEM_TYPE::EQUIP) return;
  std::shared_ptr<EquipData> equip = curItem->GetEquipData();
  if (!equip) return;
  switch (equip->WeaponTypeE()) {
    case WEAPON_TYPE::TRAP: {
      if (mLoopAnimaFlag) return;  // no trap is set while the hands are busy with work
      if (mAnimator) mAnimator->CrossFade(kUseTrapState, kTrapFade);
      mIsUsingItem = true;
      mCurUsingItem = curItem;
      float placing = equip->ReloadTimeS();
      OpenWindow(UIInfo::ProgressLineRoot, [placing] {
        if (ProgressLineLogic::Exists()) ProgressLineLogic::Instance()->SetTargetProgressTime(placing, false);
      });
      // The trap set is the one in hand now, whatever the cell holds by the end.
      engine::Ref<MainPlayerCtl> self(this);
      engine::Scheduler& timers = engine::Scheduler::Instance();
      timers.CancelTimer(mUseItemHandle);
      mUsingTrapData = equip;
      mUseItemHandle = timers.AddTimer(placing, [self] {
        if (self) self->UseItemSuccess();
      });
      break;
    }
    case WEAPON_TYPE::POTION: {
      PlayerDataManager* player = PlayerData();
      if (!player) return;
      for (const auto& [attribute, value] : equip->FoodEffectVal()) {
        if (attribute == ATTRIBUTE_TYPE::COLD_LIMIT)
          player->BuffList.emplace_back(attribute, value);
        else
          player->ChangeEffectVal(attribute, value, 0);
      }
      TakeOne(*curItem);
      if (CtlBtnLogic::Exists() && EquipPackContainer())
        CtlBtnLogic::Instance()->UpdateEquipItem(
            EquipPackContainer()->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::ITEM)));
      UIManager::UpdateBackPackUI();
      PlaySound(kPotionSound);
      break;
    }
    default:
      break;
  }
}

void MainPlayerCtl::UseItemSuccess() {
  uint32_t grounded = mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)];
  if (mAnimator && grounded != 0) mAnimator->CrossFade(grounded, kTrapFade);
  mIsUsingItem = false;
  std::shared_ptr<EquipData> trap = std::move(mUsingTrapData);
  mUsingTrapData = nullptr;
  std::shared_ptr<ItemDataGameData> cell = std::move(mCurUsingItem);
  mCurUsingItem = nullptr;
  // A trap moved or used up meanwhile is not taken a second time; one still there is.
  bool stillHeld = cell && trap && !cell->IsEmpty() && cell->ItemId() == trap->ID;
  if (stillHeld) TakeOne(*cell);
  if (trap && stillHeld) {
    if (BulletPool* pool = mBulletPool ? mBulletPool.Get() : (BulletPool::Exists() ? BulletPool::Instance() : nullptr))
      if (TrapObj* placed = pool->GetTrap())
        placed->ResetTrap(GetObject().Position() + GetObject().Forward() * kTrapAhead, trap->ReloadTimeS(),
                          trap->AtkDisMeter(), trap->Atk);
  }
  if (CtlBtnLogic::Exists() && EquipPackContainer())
    CtlBtnLogic::Instance()->UpdateEquipItem(
        EquipPackContainer()->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::ITEM)));
  UIManager::UpdateBackPackUI();
  CloseWindow(UIInfo::ProgressLineRoot);
}
