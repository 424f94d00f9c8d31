// Money, level and experience, travel energy and the vitals of the player model.

#include "engine/core/Log.h"
#include "game/characters/combat/ObjManager.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ExpData.h"
#include "game/core/text/TextFormat.h"
#include "game/core/util/TimeTools.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/BloodRootLogic.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/IconMessageBoxLogic.h"
#include "game/ui/PlayerDialog.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/ui_inventory/ShopRootLogic.h"

#include <algorithm>

namespace {
constexpr const char* kEnergyTitle = "Energy";
constexpr const char* kEnergyText = "DO YOU WANNA PAY [00ff00]{0} GEM[-] TO FILL\nYOUR ENERGY?";
constexpr const char* kEnergyIcon = "minimap_shandian";

// Speech lines of the water and food levels, by the row that matches first.
struct LevelLines {
  int reachedHigh, fellBelowHalf, fellLow, atZero, recovered;
};
constexpr LevelLines kWaterLines{3201, 3202, 3203, 3204, 3205};
constexpr LevelLines kFoodLines{3101, 3102, 3103, 3104, 3105};
constexpr int kLevelHigh = 80;
constexpr int kLevelHalf = 50;
constexpr int kLevelLow = 20;

constexpr int kTextSick = 3401;
constexpr int kTextPoisoned = 3402;
constexpr int kTextCured = 3403;
constexpr int kTextColdLimit = 3303;
constexpr int kTextCold70 = 3302;
constexpr int kTextCold40 = 3301;
constexpr int kTextWarm = 3304;
constexpr float kColdShare70 = 0.7f;
constexpr float kColdShare40 = 0.4f;
constexpr float kColdShareWarm = 0.2f;

// Returns at most one line, the first that matches, so a big drop from 55 to 15 reports falling
// below half and not the low line. Levels are absolute points, not shares of the maximum. 0 stands
// for silence, which Speak ignores.
int LevelLine(const LevelLines& lines, int old, int now) {
  if (now >= kLevelHigh && old < kLevelHigh) return lines.reachedHigh;
  if (now < kLevelHalf && old >= kLevelHalf) return lines.fellBelowHalf;
  if (now < kLevelLow && old >= kLevelLow) return lines.fellLow;
  if (now == 0) return lines.atZero;
  if (now > 0 && old == 0) return lines.recovered;
  return 0;
}

void OpenShopPage(SHOP_TYPE page) {
  // No window manager (no scene yet, or a test): nothing to open.
  if (!UIManager::Exists()) return;
  // The page is chosen in the callback, once the window is shown, since there may be no shop
  // instance before that. page is captured by value because the callback can outlive this call.
  UIManager::Instance()->ShowUI(UIInfo::ShopRoot, [page](bool shown, const std::any&) {
    if (shown)
      if (ShopRootLogic* shop = ShopRootLogic::Instance()) shop->Reset(page);
  });
}
}  // namespace

// Text ids of 0 or less are silent, which lets callers pass the result of LevelLine directly.
// Without a player object nobody speaks.
void PlayerDataManager::Speak(int textId) const {
  if (textId > 0 && ObjManager::MainPlayer()) PlayerDialog::StaticShowWord(DataManager::GetTextById(textId));
}

// Changes the amount in memory and on screen only; callers such as CollectMail save it.
// ConsumeGold saves by itself.
void PlayerDataManager::AddGold(int val) {
  mGold += val;
  UIManager::UpdateMoneyUI();
}

void PlayerDataManager::AddDiamond(int val) {
  mDiamond += val;
  UIManager::UpdateMoneyUI();
}

// Having exactly the price is enough: 100 gold pays a price of 100 and leaves 0. When short,
// nothing is taken and the shop opens on its gold page.
bool PlayerDataManager::ConsumeGold(int val) {
  if (mGold < val) {
    OpenShopPage(SHOP_TYPE::GOLD);
    return false;
  }
  mGold -= val;
  UIManager::UpdateMoneyUI();
  LocalDataSaveManager::SetGoldData();
  return true;
}

bool PlayerDataManager::ConsumeDiamond(int val) {
  if (mDiamond < val) {
    OpenShopPage(SHOP_TYPE::DIAMOND);
    return false;
  }
  mDiamond -= val;
  UIManager::UpdateMoneyUI();
  LocalDataSaveManager::SetDiamondData();
  return true;
}

// An unknown cost type charges nothing and counts as not paid.
bool PlayerDataManager::Consume(int costType, int val) {
  if (costType == kCostDiamond) return ConsumeDiamond(val);
  if (costType == kCostGold) return ConsumeGold(val);
  return false;
}

// Keeps the row until the level differs from its id, so a level change needs no reset of the
// cache. If the level has no row the result is null, and callers must test it.
const std::shared_ptr<ExpData>& PlayerDataManager::CurLevelData() const {
  if (!mCurLevelData || mCurLevelData->ID != mLevel) mCurLevelData = DataManager::GetExpDataByLevel(mLevel);
  return mCurLevelData;
}

// The entry at mLevel - 1 holds the price of leaving the current level. One large gain can cross
// several levels and the rest carries over: with prices of 100 and 150, adding 270 at level 1
// leads to level 3 with 20 left. At the last level experience is set to 0.
void PlayerDataManager::AddExp(int val) {
  if (mExpValList.empty()) mExpValList = DataManager::GetAllExpData();
  int rows = static_cast<int>(mExpValList.size());
  if (mLevel >= rows) {
    mExp = 0;
    return;
  }
  mExp += val;
  // The range tests come before the indexing, so neither a level below 1 nor the last level reads
  // outside the prices meant for it.
  while (mLevel < rows && mLevel >= 1 && mExp >= mExpValList[mLevel - 1]->Exp) {
    mExp -= mExpValList[mLevel - 1]->Exp;
    ++mLevel;
  }
}

// Energy is worked out from the time gone by, so it also grows while the game is closed. With an
// interval of 300 and 700 elapsed, 2 units are added and the stamp is set 100 back, which keeps
// the started unit. The sum is limited in 64 bits before it is narrowed to int.
void PlayerDataManager::UpdateEnergy() {
  int64_t now = TimeTools::GetCurSystemTimeTicks();
  int64_t elapsed = now - mLastAddEnergyTimeTick;
  if (elapsed <= GameDefine::EnergyTimeInterval) return;
  int64_t gained = elapsed / GameDefine::EnergyTimeInterval;
  mEnergy = static_cast<int>(std::clamp<int64_t>(mEnergy + gained, 0, kMaxEnergy));
  mLastAddEnergyTimeTick = now - elapsed % GameDefine::EnergyTimeInterval;
}

// Updates first, so that whole intervals already passed are credited and the result is the time
// left in the current one.
int64_t PlayerDataManager::GetEnergyRemainTime() {
  UpdateEnergy();
  return mLastAddEnergyTimeTick + GameDefine::EnergyTimeInterval - TimeTools::GetCurSystemTimeTicks();
}

// Works on the stored energy without an update first. Restarting the clock at full matters because
// time spent at the maximum would otherwise refill the spent energy at once.
bool PlayerDataManager::ConsumeEnergy(int val) {
  if (mEnergy < val) return false;
  // The refill clock starts when energy leaves full.
  if (mEnergy == kMaxEnergy) mLastAddEnergyTimeTick = TimeTools::GetCurSystemTimeTicks();
  mEnergy -= val;
  if (ChooseMapBaseRootLogic::IsActive()) ChooseMapBaseRootLogic::UpdateEnergy();
  return true;
}

void PlayerDataManager::BuyEnergy() {
  if (mEnergy >= kMaxEnergy) return;
  // The price covers only the missing energy. It is fixed when the box opens and handed to the
  // callback, so the player pays the amount shown.
  int cost = GameDefine::GetEnergyCost(kMaxEnergy - mEnergy);
  IconMessageBoxLogic::ShowBox(
      kEnergyTitle, TextFormat::Format(kEnergyText, {cost}), kEnergyIcon, false, [this, cost] { OnBuyEnergyYes(cost); },
      nullptr, 0, true, true);
}

void PlayerDataManager::OnBuyEnergyYes(int cost) {
  // The balance is checked only now, on confirmation. If it is short, the shop opens and the
  // energy stays as it was.
  if (!ConsumeDiamond(cost)) return;
  mEnergy = kMaxEnergy;
  // The diamonds are saved by the purchase; the energy they bought is saved with them.
  LocalDataSaveManager::SetEnergyData();
  if (ChooseMapBaseRootLogic::IsActive()) ChooseMapBaseRootLogic::UpdateEnergy();
}

// The line is chosen from the requested value, while the windows and the field get the limited
// one.
void PlayerDataManager::SetThirsty(int value) {
  int old = mThirsty;
  Speak(LevelLine(kWaterLines, old, value));
  // The inner max keeps the upper bound from dropping below 0, since clamp is undefined when its
  // bounds are reversed.
  int stored = std::clamp(value, 0, std::max(0, mMaxThirsty));
  PlayerInfoRootLogic::UpdateThirsty(stored, old);
  BackPackRootLogic::UpdateThirsty(stored, old);
  mThirsty = stored;
}

void PlayerDataManager::SetHungry(int value) {
  int old = mHungry;
  Speak(LevelLine(kFoodLines, old, value));
  int stored = std::clamp(value, 0, std::max(0, mMaxHungry));
  PlayerInfoRootLogic::UpdateHungry(stored, old);
  BackPackRootLogic::UpdateHungry(stored, old);
  mHungry = stored;
}

// Speech and icon change only when the threshold is crossed, so setting a poisoned player to full
// again stays quiet. The stored value cannot pass full, so any later reduction brings it under the
// threshold and cures.
void PlayerDataManager::SetPoisonVal(int value) {
  int old = mPoisonVal;
  const int full = GameDefine::DefaultPoisonVal;
  if (old < full && value >= full) {
    Speak(kTextPoisoned);
    BloodRootLogic::OpenPoison();
    PlayerInfoRootLogic::UpdatePoison(true);
  } else if (old >= full && value < full) {
    Speak(kTextCured);
    PlayerInfoRootLogic::UpdatePoison(false);
  }
  mPoisonVal = std::clamp(value, 0, full);
  if (mPoisonVal < full && BloodRootLogic::IsActive()) BloodRootLogic::ClosePoison();
}

bool PlayerDataManager::IsPoison() const { return mPoisonVal >= GameDefine::DefaultPoisonVal; }

void PlayerDataManager::SetIsPoison(bool poisoned) { SetPoisonVal(poisoned ? GameDefine::DefaultPoisonVal : 0); }

// As with poison, only crossing the threshold speaks and switches the icon; changes on one side of
// it just store the number.
void PlayerDataManager::SetSickVal(int value) {
  const int sick = GameDefine::DefaultSickVal;
  if (mSickVal < sick && value >= sick) {
    Speak(kTextSick);
    PlayerInfoRootLogic::UpdateSick(true);
  } else if (mSickVal >= sick && value < sick) {
    Speak(kTextCured);
    PlayerInfoRootLogic::UpdateSick(false);
  }
  mSickVal = value;
}

bool PlayerDataManager::IsSick() const { return mSickVal >= GameDefine::DefaultSickVal; }

// The cold lines depend on shares of the current limit, so better clothing moves them up. The
// highest step reached wins: with a limit of 100, going from 30 to 75 speaks the 70 line and skips
// the 40 line. The warm line needs a drop to exactly 0 from above a fifth of the limit.
void PlayerDataManager::SetColdVal(int value) {
  float limit = static_cast<float>(mColdDefVal);
  float old = static_cast<float>(mColdVal);
  float now = static_cast<float>(value);
  if (old < limit && now >= limit)
    Speak(kTextColdLimit);
  else if (old < kColdShare70 * limit && now >= kColdShare70 * limit)
    Speak(kTextCold70);
  else if (old < kColdShare40 * limit && now >= kColdShare40 * limit)
    Speak(kTextCold40);
  else if (value == 0 && old > kColdShareWarm * limit)
    Speak(kTextWarm);
  mColdVal = std::max(0, value);
  if (mColdVal < mColdDefVal && BloodRootLogic::IsActive()) BloodRootLogic::CloseCold();
}
