// The task chain, the bought upgrades, the values built from them and the effects of food, potions and events.

#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/core/tables/UpgradeData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/BloodRootLogic.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/TaskInfoRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"

#include <algorithm>

namespace {
constexpr int kTextBagFull = 2001;
constexpr int kMailItemsDidNotFit = 6;
constexpr int kHomeMaps[] = {600000, 600001};
constexpr int kBuiltHp = 51;  // a saved building with these hit points stands
constexpr float kTenths = 10.0f;
constexpr float kPercent = 100.0f;

// The window manager may not exist when a task ends, and then there is no panel to close.
void CloseTaskPanel() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::TaskInfoRoot);
}
}  // namespace

// Looks up the row together with the id so the two stay in step. A null row is the "no task" state
// that AddTaskVal, IsTaskComplete and FinishTask all test. Progress is not reset here: FinishTask
// sets it to 0 itself after the switch.
void PlayerDataManager::SetCurTaskId(int id) {
  mCurTaskId = id;
  mCurTaskInfoData = DataManager::GetTaskInfoDataById(id);
}

// Progress stops at the target: with a target of 5, standing at 4 and adding 3 stores 5.
void PlayerDataManager::AddTaskVal(int val) {
  if (!mCurTaskInfoData) return;
  mCurTaskVal = std::min(mCurTaskVal + val, mCurTaskInfoData->TaskValue);
  TaskInfoRootLogic::Reset(mCurTaskInfoData);
}

bool PlayerDataManager::IsTaskComplete() const {
  return mCurTaskInfoData && mCurTaskVal >= mCurTaskInfoData->TaskValue;
}

// Returns false in one case only: a finished task whose reward does not fit in the backpack. With
// no task, or with one still running, it closes or refreshes the panel and returns true, so true
// does not mean that a reward was paid.
bool PlayerDataManager::FinishTask() {
  if (!mCurTaskInfoData) {
    CloseTaskPanel();
    return true;
  }
  if (IsTaskComplete()) {
    auto task = mCurTaskInfoData;
    auto reward = MakeStack(task->RewardItem, task->RewardValue);
    // Room is checked before anything changes, so a full backpack leaves the task and its progress
    // as they were and the call can be repeated later.
    if (!mBackPackContainer->IsContainerHaveEnoughSize(*reward)) {
      SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
      return false;
    }
    mBackPackContainer->AddItem(*reward);
    GetItemTipLogic::GetItem(task->RewardItem, task->RewardValue, false);
    // Tasks follow each other by consecutive ids, and the first id without a row ends the chain.
    SetCurTaskId(mCurTaskId + 1);
    // Has to happen before the building count, which adds to the new task's progress; clearing it
    // later would wipe out what was just counted.
    mCurTaskVal = 0;
    // A build task may ask for something the player has already put up, so it is credited at once
    // instead of waiting for another one to be built.
    if (mCurTaskInfoData && mCurTaskInfoData->TaskTypeE() == TASK_TYPE::BUILD) CountStandingBuildings();
  }
  if (mCurTaskInfoData)
    TaskInfoRootLogic::Reset(mCurTaskInfoData);
  else
    CloseTaskPanel();
  return true;
}

// Needs a current task, because the row is read without a test; FinishTask makes sure of that. On
// a home map the live scene is asked, anywhere else the saved records of the home maps are read.
void PlayerDataManager::CountStandingBuildings() {
  int building = mCurTaskInfoData->TaskItem;
  GameManager* game = GameManager::Instance();
  auto manager = game ? game->CurSceneManager() : nullptr;
  bool onHomeMap = manager && manager->CurMapData && manager->CurMapData->MapTypeE() == MAP_TYPE::HOME_MAP;
  if (!onHomeMap) {
    for (int mapId : kHomeMaps) {
      auto records = LocalDataSaveManager::GetSceneItemData(mapId);
      if (!records) continue;
      for (auto& record : *records) {
        if (!record->ItemData() || record->ItemData()->ID != building) continue;
        if (record->HP() < kBuiltHp) break;
        AddTaskVal(1);
      }
    }
    return;
  }
  // The cast of a null object gives null, so a missing building, an object of another class and an
  // unfinished building all add nothing.
  auto target = manager->GetTargetItemObjByType(static_cast<int>(OBJ_TYPE::BUILDING), building);
  if (auto* standing = dynamic_cast<BuildingItemObj*>(target.Get()); standing && standing->IsComplete()) AddTaskVal(1);
}

void PlayerDataManager::UpgradePlayerData(int id) {
  // The list holds an id once, and a repeated purchase ends here without saving.
  // InitPlayerInfoData adds up every entry, so a duplicate would count twice.
  if (std::find(PlayerUpgradeDataList.begin(), PlayerUpgradeDataList.end(), id) != PlayerUpgradeDataList.end()) return;
  PlayerUpgradeDataList.push_back(id);
  LocalDataSaveManager::SetPlayerUpgradeInfo();
  FreshPlayerInfo();
}

// Each base value that ChangeLevelVal can touch is first set to its default and only then raised
// by the bought upgrades, so running this again does not stack them. FreshPlayerInfo copies these
// bases into the live values, so it relies on this having run before. BuffList is emptied as well.
void PlayerDataManager::InitPlayerInfoData() {
  BuffList.clear();
  CurLevelMaxHp = GameDefine::DefaultHpMaxVal;
  CurLevelMaxHungry = GameDefine::DefaultHungryMaxVal;
  CurLevelMaxThirsty = GameDefine::DefaultThistyMaxVal;
  CurLevelColdDef = GameDefine::DefaultColdDefVal;
  CurLevelDef = GameDefine::DefaultDefVal;
  CurLevelAtk = GameDefine::DefaultAtkVal;
  CurLevelRunSpeed = static_cast<float>(GameDefine::DefaultRunSpeed);
  CurLevelCollectSpeed = static_cast<float>(GameDefine::DefaultCollectSpeed);
  CurLevelPoisonDamage = GameDefine::DefaultPoisonReduceHpVal;
  CurLevelHungryDamage = GameDefine::DefaultHungryReduceHpVal;
  CurLevelThistyDamage = GameDefine::DefaultThistyReduceHpVal;
  CurLevelWorldSpeed = static_cast<float>(GameDefine::DefaultWorldSpeed);
  CurLevelPackNum = GameDefine::DefaultPackSlot;
  CurLevelLoseCondition = GameDefine::DefaultLoseCondition;
  CurLevelSilverReward = GameDefine::DefaultSilverReward;
  for (int id : PlayerUpgradeDataList)
    if (auto row = DataManager::GetUpgradeDataById(id)) ChangeLevelVal(row->EffectTypeE(), row->Eff_Value);
  // Only the missing cells are added: with 20 cells and a base of 25 it gains 5, with 30 cells
  // nothing happens.
  if (mBackPackContainer->ContainerSize() < CurLevelPackNum)
    mBackPackContainer->AddContainerSize(CurLevelPackNum - mBackPackContainer->ContainerSize());
}

// Adds one upgrade to the base values, below equipment and buffs. Types that have no base value,
// such as HP_VALUE, fall through to the default and change nothing.
void PlayerDataManager::ChangeLevelVal(ATTRIBUTE_TYPE type, int val) {
  switch (type) {
    case ATTRIBUTE_TYPE::HP_LIMIT:
      CurLevelMaxHp += val;
      break;
    case ATTRIBUTE_TYPE::HUNGRY_LIMIT:
      CurLevelMaxHungry += val;
      break;
    case ATTRIBUTE_TYPE::WATER_LIMIT:
      CurLevelMaxThirsty += val;
      break;
    case ATTRIBUTE_TYPE::COLD_LIMIT:
      CurLevelColdDef += val;
      break;
    case ATTRIBUTE_TYPE::DEF:
      CurLevelDef += val;
      break;
    case ATTRIBUTE_TYPE::ATK:
      CurLevelAtk += val;
      break;
    case ATTRIBUTE_TYPE::WALK_SPEED:
      // Upgrade rows give speeds in tenths, so 5 adds 0.5. The float divisor keeps the fraction
      // that an integer division would drop.
      CurLevelRunSpeed += val / kTenths;
      break;
    case ATTRIBUTE_TYPE::COLLECT_SPEED:
      CurLevelCollectSpeed += val / kTenths;
      break;
    case ATTRIBUTE_TYPE::POISON_DAMAGE:
      CurLevelPoisonDamage += val;
      break;
    case ATTRIBUTE_TYPE::HUNGRY_DAMAGE:
      CurLevelHungryDamage += val;
      break;
    case ATTRIBUTE_TYPE::THISTY_DAMAGE:
      CurLevelThistyDamage += val;
      break;
    case ATTRIBUTE_TYPE::WORLD_SPEED:
      CurLevelWorldSpeed += static_cast<float>(val);
      break;
    case ATTRIBUTE_TYPE::PACK_SLOT:
      CurLevelPackNum += val;
      break;
    case ATTRIBUTE_TYPE::LOSE_CONDITION:
      // Shares are given in hundredths, so 10 adds 0.1.
      CurLevelLoseCondition += val / kPercent;
      break;
    case ATTRIBUTE_TYPE::SILVER_REWARD:
      CurLevelSilverReward += val / kPercent;
      break;
    default:
      break;
  }
}

// Rebuilds the live values in layers: base values, then worn equipment, then buffs. Since the
// first layer overwrites the old results, repeated calls do not pile up, but a limit, speed or
// damage changed through ChangeEffectVal survives a refresh only if it is also in BuffList.
void PlayerDataManager::FreshPlayerInfo() {
  AttributeGameData& attr = *mAttributeGameData;
  attr.SetMaxHp(CurLevelMaxHp);
  mMaxHungry = CurLevelMaxHungry;
  mMaxThirsty = CurLevelMaxThirsty;
  mColdDefVal = CurLevelColdDef;
  attr.SetCurAtk(CurLevelAtk);
  attr.SetCurDef(CurLevelDef);
  attr.CurSpeed = CurLevelRunSpeed;
  CollectSpeed = CurLevelCollectSpeed;
  // These damages live in GameDefine, not in this object. They are assigned afresh before the
  // buffs add to them, otherwise each refresh would add the same buff again.
  GameDefine::PoisonStateReduceHPVal = CurLevelPoisonDamage;
  GameDefine::HungryStateReduceHPVal = CurLevelHungryDamage;
  GameDefine::ThistyStateReduceHPVal = CurLevelThistyDamage;
  WorldSpeed = CurLevelWorldSpeed;
  PackSlotNum = CurLevelPackNum;
  LoseCondition = CurLevelLoseCondition;
  SilverReward = CurLevelSilverReward;
  for (auto& slot : mEquipPackContainer->ItemList()) {
    if (slot->IsEmpty() || !slot->GetEquipData()) continue;
    const EquipData& equip = *slot->GetEquipData();
    switch (static_cast<EQUIP_PART_TYPE>(slot->GetItemData()->SubType)) {
      case EQUIP_PART_TYPE::HEAD:
      case EQUIP_PART_TYPE::BODY:
      case EQUIP_PART_TYPE::LEG:
        if (!equip.EffectVal.empty()) mColdDefVal += equip.ColdDefVal();
        attr.SetCurDef(attr.CurDef() + equip.Atk);  // armour keeps its defence in Atk
        attr.CurSpeed += static_cast<float>(equip.RunSpeed);
        break;
      case EQUIP_PART_TYPE::WEAPON:
        // A weapon takes the place of the default attack while upgrade bonuses stay: with a
        // default of 10, a base of 15 and a weapon of 30 the result is 15 + 30 - 10 = 35. The
        // value is set from the base, not added to, so attack buffs have to come later.
        attr.SetCurAtk(CurLevelAtk + equip.Atk - GameDefine::DefaultAtkVal);
        break;
      case EQUIP_PART_TYPE::BAG:
        PackSlotNum += equip.BulletNum;  // a bag keeps its extra cells in BulletNum
        break;
      default:
        break;
    }
  }
  // Taking off a bag lowers PackSlotNum, but this step does not shrink the container.
  if (mBackPackContainer->ContainerSize() < PackSlotNum)
    mBackPackContainer->AddContainerSize(PackSlotNum - mBackPackContainer->ContainerSize());
  auto buffs = BuffList;  // an effect may not change the list it is applied from
  for (auto& [type, value] : buffs) ChangeEffectVal(type, value, 0);
  // Comes last because armour and buffs both change CurSpeed. Without a player object only the
  // stored values change.
  if (MainPlayerCtl* player = ObjManager::MainPlayer().Get()) {
    player->SetForceWalkSpeed(attr.WalkSpeed());
    player->SetForceRunSpeed(attr.CurSpeed);
  }
}

// Works on the live values, where ChangeLevelVal works on the bases. val2 matters only for
// ITEM_CHANGE, where it is the item id and val the count. Hunger, thirst, cold and sickness go
// through their setters, which also speak and update the windows, so the fields should not be
// written directly here.
void PlayerDataManager::ChangeEffectVal(ATTRIBUTE_TYPE type, int val, int val2) {
  AttributeGameData& attr = *mAttributeGameData;
  switch (type) {
    case ATTRIBUTE_TYPE::ITEM_CHANGE:
      ChangeItemEffect(val, val2);
      break;
    case ATTRIBUTE_TYPE::HP_LIMIT:
      attr.SetMaxHp(attr.MaxHp() + val);
      attr.SetCurHp(attr.CurHp() + val);
      break;
    case ATTRIBUTE_TYPE::HP_VALUE:
      ChangeHpValue(val);
      break;
    case ATTRIBUTE_TYPE::HUNGRY_LIMIT:
      mMaxHungry += val;
      break;
    case ATTRIBUTE_TYPE::HUNGRY_VALUE:
      SetHungry(mHungry + val);
      break;
    case ATTRIBUTE_TYPE::WATER_LIMIT:
      mMaxThirsty += val;
      break;
    case ATTRIBUTE_TYPE::WATER_VALUE:
      SetThirsty(mThirsty + val);
      break;
    case ATTRIBUTE_TYPE::COLD_LIMIT:
      mColdDefVal += val;
      break;
    case ATTRIBUTE_TYPE::COLD_VALUE:
      SetColdVal(mColdVal + val);
      break;
    case ATTRIBUTE_TYPE::DEF:
      attr.SetCurDef(attr.CurDef() + val);
      break;
    case ATTRIBUTE_TYPE::ATK:
      attr.SetCurAtk(attr.CurAtk() + val);
      break;
    case ATTRIBUTE_TYPE::WALK_SPEED:
      attr.CurSpeed += static_cast<float>(val);
      break;  // whole m/s, not tenths
    case ATTRIBUTE_TYPE::COLLECT_SPEED:
      CollectSpeed += val / kTenths;
      break;
    case ATTRIBUTE_TYPE::POISON_DAMAGE:
      GameDefine::PoisonStateReduceHPVal += val;
      break;
    case ATTRIBUTE_TYPE::HUNGRY_DAMAGE:
      GameDefine::HungryStateReduceHPVal += val;
      break;
    case ATTRIBUTE_TYPE::THISTY_DAMAGE:
      GameDefine::ThistyStateReduceHPVal += val;
      break;
    case ATTRIBUTE_TYPE::WORLD_SPEED:
      WorldSpeed += static_cast<float>(val);
      break;
    case ATTRIBUTE_TYPE::PACK_SLOT:
      PackSlotNum += val;
      break;
    case ATTRIBUTE_TYPE::LOSE_CONDITION:
      LoseCondition += val / kPercent;
      break;
    case ATTRIBUTE_TYPE::SILVER_REWARD:
      SilverReward += val / kPercent;
      break;
    case ATTRIBUTE_TYPE::ADD_CONDITION:
      // Here val names a condition, not an amount. Adding one puts its meter at the value where
      // the condition begins, which makes IsSick or IsPoison true; cold is set to the current cold
      // limit.
      if (val == GameDefine::ConditionSick) SetSickVal(GameDefine::DefaultSickVal);
      if (val == GameDefine::ConditionPoison) SetIsPoison(true);
      if (val == GameDefine::ConditionCold) SetColdVal(mColdDefVal);
      break;
    case ATTRIBUTE_TYPE::REMOVE_CONDITION:
      // Removing a condition empties its meter instead of stopping just below the threshold, so
      // the next build-up starts from nothing.
      if (val == GameDefine::ConditionSick) SetSickVal(0);
      if (val == GameDefine::ConditionPoison) SetIsPoison(false);
      if (val == GameDefine::ConditionCold) SetColdVal(0);
      break;
    case ATTRIBUTE_TYPE::SICK_VAL:
      SetSickVal(mSickVal + val);
      break;
    default:
      break;
  }
}

// A positive val gives items, otherwise the opposite amount is taken: -3 removes 3. A gift that
// does not fit goes to the mailbox whole, so it is not lost.
void PlayerDataManager::ChangeItemEffect(int val, int itemId) {
  if (val > 0) {
    auto stack = MakeStack(itemId, val);
    if (mBackPackContainer->IsContainerHaveEnoughSize(*stack))
      mBackPackContainer->AddItem(*stack);
    else
      ReceiveMail(kMailItemsDidNotFit, std::vector<int>{itemId}, std::vector<int>{val}, true);
    return;
  }
  int take = -val;
  mBackPackContainer->RemoveItem(itemId, take);
}

// Healing stops at MaxHp and loss stops at EventReduceMinHp. With a floor of 10, 15 points and a
// val of -20 end at 10. A player already at 8 stays at 8, because applying the floor there would
// raise the points instead.
void PlayerDataManager::ChangeHpValue(int val) {
  AttributeGameData& attr = *mAttributeGameData;
  int old = attr.CurHp();
  int now = old;
  if (val > 0)
    now = std::min(old + val, attr.MaxHp());
  else if (old > GameDefine::EventReduceMinHp)
    now = std::max(old + val, GameDefine::EventReduceMinHp);  // an event never kills
  PlayerInfoRootLogic::UpdateHP(now, old);
  BackPackRootLogic::UpdateHp(now, old);
  attr.SetCurHp(now);
  // Checked after the new points are stored, so the blood effect closes on the call that brings
  // them up to the tip level.
  if (attr.CurHp() >= GameDefine::HpTipVal && BloodRootLogic::IsActive()) BloodRootLogic::CloseBlood();
}
