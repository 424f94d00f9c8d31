/*
 * Draws one row of the upgrade list from a shared temp-data entry and handles the purchase made on
 * it. Reset picks one of three states, finished, locked or for sale, and keeps the entry and its
 * table row for the next tap. A tap checks ownership, takes the gold, records the upgrade and then
 * moves the row on to the next level by itself; the window re-sorts the page through
 * RefreshAfterPurchase. The effect is started by the tap and hidden again by OnEffectFinish.
 */
#include "game/ui_inventory/UpgradeLineRoot.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTween.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/UpgradeData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerUpgradeTempData.h"
#include "game/ui/ShowParts.h"
#include "game/ui_inventory/UpgradeRootLogic.h"

#include <algorithm>
#include <string>

void UpgradeLineRoot::Describe(engine::Fields<UpgradeLineRoot>& fields) {
  fields.Optional("IconPic", &UpgradeLineRoot::IconPic);
  fields.Optional("NameLabel", &UpgradeLineRoot::NameLabel);
  fields.Optional("LvLabel", &UpgradeLineRoot::LvLabel);
  fields.Optional("InfoLabel", &UpgradeLineRoot::InfoLabel);
  fields.Optional("BtnLabel", &UpgradeLineRoot::BtnLabel);
  fields.Optional("BtnRoot", &UpgradeLineRoot::BtnRoot);
  fields.Optional("FinishRoot", &UpgradeLineRoot::FinishRoot);
  fields.Optional("LockRoot", &UpgradeLineRoot::LockRoot);
  fields.Optional("LockLabel", &UpgradeLineRoot::LockLabel);
  fields.Optional("EffectRoot", &UpgradeLineRoot::EffectRoot);
  fields.Optional("EffectPic", &UpgradeLineRoot::EffectPic);
  fields.Optional("EffectTw", &UpgradeLineRoot::EffectTw);
  fields.Optional("ColorArray", &UpgradeLineRoot::ColorArray);
  fields.Handler("OnClickUpgradeBtn", &UpgradeLineRoot::OnClickUpgradeBtn);
  fields.Handler("OnEffectFinish", &UpgradeLineRoot::OnEffectFinish);
}

// Entry 0 is the colour for level 0, nothing bought yet; a level past the end of the array gives
// white.
engine::Color UpgradeLineRoot::LevelColour(int level) const {
  if (level < 0 || level >= static_cast<int>(ColorArray.size())) return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  return ColorArray[level];
}

void UpgradeLineRoot::Reset(std::shared_ptr<PlayerUpgradeTempData> data) {
  mTempData = std::move(data);
  // Without an entry or its table row nothing is redrawn, and mCurData keeps the row set before.
  if (!mTempData || !mTempData->data) return;
  mCurData = mTempData->data;
  const UpgradeData& row = *mCurData;
  if (IconPic) IconPic->SetSpriteName(row.Skill_Icon);
  if (NameLabel) NameLabel->SetText(row.SkillName);
  if (InfoLabel) InfoLabel->SetText(row.SkillInfo);
  // An unfinished row holds the level on offer, so the level reached is one less: offering level 3
  // of 5 reads Lv.2/5, and the finished class reads Lv.5/5.
  int level = mTempData->isFinish ? row.SubClass : row.SubClass - 1;
  if (LvLabel) LvLabel->SetText("Lv." + std::to_string(level) + "/" + std::to_string(mTempData->maxLv));
  if (IconPic) IconPic->SetColor(LevelColour(level));
  // Exactly one of the three roots is on, and finished outranks locked, so a finished row never
  // shows a lock.
  Show(FinishRoot, mTempData->isFinish);
  Show(LockRoot, !mTempData->isFinish && mTempData->isLock);
  Show(BtnRoot, !mTempData->isFinish && !mTempData->isLock);
  if (mTempData->isFinish) return;
  if (mTempData->isLock) {
    if (!LockLabel) return;
    if (row.UnlockTypeE() == SKILL_UNLOCK_TYPE::LEVEL) {
      LockLabel->SetText("UNLOCK AT Lv." + std::to_string(row.UnlockValue));
    } else if (row.UnlockTypeE() == SKILL_UNLOCK_TYPE::SKILL) {
      auto needed = DataManager::GetUpgradeDataById(row.UnlockValue);
      if (needed) LockLabel->SetText("NEED UNLOCK " + needed->SkillName + " Lv." + std::to_string(needed->SubClass));
    }
    return;
  }
  if (BtnLabel) BtnLabel->SetText(std::to_string(row.Cost));
}

void UpgradeLineRoot::OnClickUpgradeBtn() {
  GameManager* game = GameManager::Instance();
  if (!mTempData || !mCurData || !game) return;
  PlayerDataManager& player = game->PlayerData();
  const auto& owned = player.PlayerUpgradeDataList;
  // The top level stays on screen until the page re-sorts: a second tap must not be paid for.
  if (mTempData->isFinish || std::find(owned.begin(), owned.end(), mCurData->ID) != owned.end()) return;
  if (!player.ConsumeGold(mCurData->Cost)) return;
  player.UpgradePlayerData(mCurData->ID);

  UpgradeRootLogic* window = UpgradeRootLogic::Instance();
  // Work on a copy: the entry is shared with the window's show list, which must stay as it is
  // until the page is rebuilt.
  auto bought = std::make_shared<PlayerUpgradeTempData>(*mTempData);
  auto next = window ? window->GetTargetUpgradeData(mCurData->SkillType, mCurData->SkillClass, mCurData->SubClass + 1)
                     : nullptr;
  if (mTempData->maxLv == mCurData->SubClass || !next) {
    bought->isFinish = true;
    mTempData = bought;  // the row stays as drawn, but knows it is done
  } else {
    bought->isFinish = false;
    bought->data = next;
    bought->UpdateLock(player);
    Reset(bought);
  }

  // After Reset mCurData is already the next level, and a row just finished is still drawn with
  // its old level, so in both cases subtracting one matches the colour the icon was last drawn in.
  int shownLevel = FinishRoot && FinishRoot->ActiveSelf() ? mCurData->SubClass : mCurData->SubClass - 1;
  if (EffectPic) EffectPic->SetColor(LevelColour(shownLevel));
  if (EffectTw) {
    EffectTw->ResetToBeginning();
    EffectTw->PlayForward();
  }
  Show(EffectRoot, true);
  if (SoundManager::Exists()) SoundManager::Instance()->PlaySoundEffect(kBuySound, 1.0f);
  if (window) window->RefreshAfterPurchase(mCurData->SkillType);
}

void UpgradeLineRoot::OnEffectFinish() { Show(EffectRoot, false); }
