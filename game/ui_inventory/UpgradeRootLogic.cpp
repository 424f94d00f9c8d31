/*
 * Sorts the upgrade table into classes and turns it, with the ids the player owns, into the rows
 * of two pages. Group fills the class maps once; FlashShowData picks one entry per class and sorts
 * them into a show list; FlashPage draws a list into the one set of lines that both pages share.
 * So a show list has to be rebuilt before its page is drawn, or the lines show the state before
 * the last purchase. After a purchase a line calls RefreshAfterPurchase, which goes the same way
 * through RefreshPage.
 */
#include "game/ui_inventory/UpgradeRootLogic.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Scheduler.h"
#include "engine/widget/Grid.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Toggle.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/UpgradeData.h"
#include "game/services/Platform.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerUpgradeTempData.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/UpgradeLineRoot.h"

#include <algorithm>
#include <string>

void UpgradeRootLogic::Describe(engine::Fields<UpgradeRootLogic>& fields) {
  fields.Optional("UpgradeLineList", &UpgradeRootLogic::UpgradeLineList);
  fields.Optional("LineGrid", &UpgradeRootLogic::LineGrid);
  fields.Optional("ScrollView", &UpgradeRootLogic::ScrollView);
  fields.Optional("StrengthTog", &UpgradeRootLogic::StrengthTog);
  fields.Optional("GeniusTog", &UpgradeRootLogic::GeniusTog);
  fields.Handler("OnClickStrengthBtn", &UpgradeRootLogic::OnClickStrengthBtn);
  fields.Handler("OnClickGeniusBtn", &UpgradeRootLogic::OnClickGeniusBtn);
  fields.Handler("OnClickCloseBtn", &UpgradeRootLogic::OnClickCloseBtn);
}

void UpgradeRootLogic::Group() {
  // One loop fills both maps, so a filled Strength map stands for both; without this test a second
  // call would push the same rows again.
  if (!mCurStrengthDic.empty()) return;
  for (const auto& row : DataManager::GetUpgradeDataList()) {
    if (!row) continue;
    if (row->SkillType == kStrengthType)
      mCurStrengthDic[row->SkillClass].push_back(row);
    else if (row->SkillType == kGeniusType)
      mCurGeniusDic[row->SkillClass].push_back(row);
  }
}

void UpgradeRootLogic::Init() {
  Group();
  FlashStrengthShowData();
  FlashGeniusShowData();
  OnClickStrengthBtn();
}

// Calls Group itself, so it does not depend on Init having run. A level past the last one gives
// null, by which a line knows that its class is complete.
std::shared_ptr<UpgradeData> UpgradeRootLogic::GetTargetUpgradeData(int skillType, int skillClass, int subClass) {
  Group();
  const auto& classes = skillType == kStrengthType ? mCurStrengthDic : mCurGeniusDic;
  auto found = classes.find(skillClass);
  if (found == classes.end()) return nullptr;
  for (const auto& row : found->second)
    if (row->SubClass == subClass) return row;
  return nullptr;
}

void UpgradeRootLogic::FlashShowData(const std::map<int, Rows>& classes, ShowList& list) {
  list.clear();
  PlayerDataManager& player = PlayerData();
  const auto& owned = player.PlayerUpgradeDataList;
  auto isOwned = [&](const std::shared_ptr<UpgradeData>& row) {
    return std::find(owned.begin(), owned.end(), row->ID) != owned.end();
  };
  for (const auto& [skillClass, rows] : classes) {
    int n = static_cast<int>(rows.size());
    // Walks down from the top level, which needs the rows in rising level order. With 5 levels and
    // 1 and 2 owned, levels 5 and 4 are passed over, and level 3 is taken because the row below it
    // is owned; with nothing owned the walk ends at level 1.
    for (int a = n - 1; a >= 0; --a) {
      auto entry = std::make_shared<PlayerUpgradeTempData>();
      entry->maxLv = n;
      // Only the top row can match here: a lower owned row is already met from the row above it,
      // which then becomes the entry.
      if (isOwned(rows[a])) {
        entry->data = rows[a];
        entry->isFinish = rows[a]->SubClass == n;
      } else if ((a > 0 && isOwned(rows[a - 1])) || a == 0) {
        entry->data = rows[a];
        entry->isFinish = false;
      } else {
        continue;
      }
      entry->UpdateLock(player);
      list.push_back(entry);
      break;
    }
  }
  // Levels for sale come first, then locked ones, then finished classes; between equal states the
  // lower id leads.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    if (a->isFinish != b->isFinish) return !a->isFinish;
    if (a->isLock != b->isLock) return !a->isLock;
    return a->data->ID < b->data->ID;
  });
}

void UpgradeRootLogic::FlashStrengthShowData() {
  Group();
  FlashShowData(mCurStrengthDic, mStrengthShowList);
}
void UpgradeRootLogic::FlashGeniusShowData() {
  Group();
  FlashShowData(mCurGeniusDic, mGeniusShowList);
}

void UpgradeRootLogic::FlashPage(const ShowList& list, bool reposition) {
  if (UpgradeLineList.empty() || !UpgradeLineList.front()) return;
  engine::Object& first = UpgradeLineList.front()->GetObject();
  // Lines are added by cloning the first and are not removed again: with 3 lines and 5 entries the
  // clones are named 3 and 4. Lines beyond the end of the list are hidden below.
  while (UpgradeLineList.size() < list.size()) {
    std::string name = std::to_string(UpgradeLineList.size());
    engine::Object* clone = engine::World::Current().Clone(first, first.Parent());
    if (!clone) break;
    clone->SetName(name);
    clone->SetLocalPosition(engine::Vec3(0.0f));
    clone->SetLocalScale(engine::Vec3(1.0f));
    clone->SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    UpgradeLineList.push_back(clone->GetComponent<UpgradeLineRoot>());
  }
  for (size_t i = 0; i < UpgradeLineList.size(); ++i) {
    if (!UpgradeLineList[i]) continue;
    bool shown = i < list.size();
    UpgradeLineList[i]->GetObject().SetActive(shown);
    if (shown) UpgradeLineList[i]->Reset(list[i]);
  }
  if (!reposition) return;
  if (LineGrid) LineGrid->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
}

void UpgradeRootLogic::OnClickStrengthBtn() {
  FlashStrengthShowData();
  FlashPage(mStrengthShowList, true);
  if (StrengthTog) StrengthTog->SetValue(true);
}

void UpgradeRootLogic::OnClickGeniusBtn() {
  FlashGeniusShowData();
  FlashPage(mGeniusShowList, true);
  if (GeniusTog) GeniusTog->SetValue(true);
}

void UpgradeRootLogic::FlashStrengthPage() {
  FlashPage(mStrengthShowList, false);
  if (StrengthTog) StrengthTog->SetValue(true);
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN);
}

void UpgradeRootLogic::FlashGeniusPage() { FlashPage(mGeniusShowList, false); }

void UpgradeRootLogic::RefreshPage(int skillType) {
  if (skillType == kStrengthType) {
    FlashStrengthShowData();
    FlashStrengthPage();
  } else if (skillType == kGeniusType) {
    FlashGeniusShowData();
    // The player may have turned to the Strength page meanwhile: its rows must not be drawn over.
    if (GeniusTog && GeniusTog->Value()) FlashGeniusPage();
  }
}

void UpgradeRootLogic::RefreshAfterPurchase(int skillType) {
  if (TutorialManager::CurStep() == TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN) return RefreshPage(skillType);
  // The window may be gone when the timer fires, so the lambda holds a Ref and tests it instead of
  // using this.
  engine::Ref<UpgradeRootLogic> self(this);
  engine::Scheduler::Instance().AddTimer(kRefreshDelay, [self, skillType] {
    if (self) self->RefreshPage(skillType);
  });
}

void UpgradeRootLogic::OnClickCloseBtn() {
  if (MainSceneMenuRootLogic::IsActive()) MainSceneMenuRootLogic::Instance()->UpdateUpgradeTip();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::UpgradeRoot);
}

void UpgradeRootLogic::OnEnable() {
  UIBase<UpgradeRootLogic>::OnEnable();
  Platform::showFeatureView();
}

void UpgradeRootLogic::OnDisable() {
  Platform::hideFeatureView();
  UIBase<UpgradeRootLogic>::OnDisable();
}
