/*
 * Shows one map of the world map and decides what the player can do with it: download its
 * resources, open its lock, or walk or run there. Reset picks one panel in that order, so a
 * pending download hides a lock and a lock hides travel. The download manager reports its steps to
 * OnChangeUpdateStep, which sets a target for the bar, and OnFrame moves the bar towards it. When
 * the bar is full Reset runs again and goes on to the lock or travel panel. Unlocking also ends in
 * Reset, followed by a save.
 */
#include "game/ui/MapInfoRootLogic.h"

#include "engine/object/Object.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MapData.h"
#include "game/services/EasyDownloadFireManager.h"
#include "game/services/Platform.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/PlayerChooseMapObj.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr const char* kLoadingPicFolder = "LightMap";
constexpr float kDownloadShare = 0.7f;     // of the bar; checking, copying and clearing fill the rest
constexpr float kDownloadBarSpeed = 0.5f;  // of the bar per second of game time

// An id without a table row gives an empty name, so callers need no null test of their own.
std::string IconOf(int itemId) {
  auto row = DataManager::GetItemDataById(itemId);
  return row ? row->BackPackIcon : std::string();
}
}  // namespace

void MapInfoRootLogic::Describe(engine::Fields<MapInfoRootLogic>& fields) {
  fields.Optional("MapNameLabel", &MapInfoRootLogic::MapNameLabel);
  fields.Optional("MapDescLabel", &MapInfoRootLogic::MapDescLabel);
  fields.Optional("ThreatPic", &MapInfoRootLogic::ThreatPic);
  fields.Optional("LoadingPicTex", &MapInfoRootLogic::LoadingPicTex);
  fields.Optional("ItemLockRoot", &MapInfoRootLogic::ItemLockRoot);
  fields.Optional("ItemLockPic", &MapInfoRootLogic::ItemLockPic);
  fields.Optional("ItemLockNumLabel", &MapInfoRootLogic::ItemLockNumLabel);
  fields.Optional("ItemUnLockBtn", &MapInfoRootLogic::ItemUnLockBtn);
  fields.Optional("TimeLockRoot", &MapInfoRootLogic::TimeLockRoot);
  fields.Optional("TimeLockLabel", &MapInfoRootLogic::TimeLockLabel);
  fields.Optional("TimeUnLockBtn", &MapInfoRootLogic::TimeUnLockBtn);
  fields.Optional("DownloadRoot", &MapInfoRootLogic::DownloadRoot);
  fields.Optional("DownloadNormalRoot", &MapInfoRootLogic::DownloadNormalRoot);
  fields.Optional("DownloadFailRoot", &MapInfoRootLogic::DownloadFailRoot);
  fields.Optional("DownloadPercentLabel", &MapInfoRootLogic::DownloadPercentLabel);
  fields.Optional("DownloadSizeLabel", &MapInfoRootLogic::DownloadSizeLabel);
  fields.Optional("DownloadSlider", &MapInfoRootLogic::DownloadSlider);
  fields.Optional("DownloadBtn", &MapInfoRootLogic::DownloadBtn);
  fields.Optional("UnlockRoot", &MapInfoRootLogic::UnlockRoot);
  fields.Optional("UnlockItemPic", &MapInfoRootLogic::UnlockItemPic);
  fields.Optional("RunTimeLabel", &MapInfoRootLogic::RunTimeLabel);
  fields.Optional("WalkTimeLabel", &MapInfoRootLogic::WalkTimeLabel);
  fields.Optional("RunActivityValLabel", &MapInfoRootLogic::RunActivityValLabel);
  fields.Optional("RunBtn", &MapInfoRootLogic::RunBtn);
  fields.Optional("WalkBtn", &MapInfoRootLogic::WalkBtn);
  fields.Optional("RunBtnRoot", &MapInfoRootLogic::RunBtnRoot);
  fields.Handler("OnClickWalkBtn", &MapInfoRootLogic::OnClickWalkBtn);
  fields.Handler("OnClickRunBtn", &MapInfoRootLogic::OnClickRunBtn);
  fields.Handler("OnClickItemUnlockBtn", &MapInfoRootLogic::OnClickItemUnlockBtn);
  fields.Handler("OnClickTimeUnlockBtn", &MapInfoRootLogic::OnClickTimeUnlockBtn);
  fields.Handler("OnClickCloseBtn", &MapInfoRootLogic::OnClickCloseBtn);
  fields.Handler("OnClickDownloadBtn", &MapInfoRootLogic::OnClickDownloadBtn);
  fields.Handler("OnClickRedownloadBtn", &MapInfoRootLogic::OnClickRedownloadBtn);
}

void MapInfoRootLogic::OnEnable() {
  Platform::showFeatureView();
  // Does nothing until Reset has once stored the download manager. It matters when the window is
  // enabled again with a manager already known, since OnDisable cleared the callback.
  ListenToUpdater(true);
}

void MapInfoRootLogic::OnDisable() {
  Platform::hideFeatureView();
  ListenToUpdater(false);
}

// Sets or clears the manager's step callback. Clearing it on disable keeps a hidden window from
// redrawing itself at each step.
void MapInfoRootLogic::ListenToUpdater(bool listen) {
  if (!mEasyDownloadManager) return;
  if (!listen) return mEasyDownloadManager->SetOnChangeUpdateStep(nullptr);
  // The manager may hold the callback longer than this window exists, so the callback tests a
  // reference and does not capture the bare pointer.
  engine::Ref<MapInfoRootLogic> me(this);
  mEasyDownloadManager->SetOnChangeUpdateStep([me](UPDATE_STEP step) {
    if (me) me->OnChangeUpdateStep(step);
  });
}

// Lights the first val pictures: 3 lights indices 0, 1 and 2. The index is cast to int so that a
// negative val lights none; compared as unsigned it would light them all.
void MapInfoRootLogic::ResetPic(const std::vector<engine::Ref<engine::Sprite>>& pics, int val) {
  for (size_t i = 0; i < pics.size(); ++i)
    if (pics[i]) pics[i]->GetObject().SetActive(static_cast<int>(i) < val);
}

bool MapInfoRootLogic::TravelPanelShown() const {
  // In the hierarchy: a window closed into the cache keeps its last panel switched on.
  return UnlockRoot && UnlockRoot->ActiveInHierarchy();
}

// The parameter is taken by value, so calls such as Reset(mCurData) keep the map alive while the
// member is replaced. The early returns leave the panels as they were.
void MapInfoRootLogic::Reset(std::shared_ptr<ChooseMapGameData> mapData) {
  mCurData = std::move(mapData);
  GameManager* game = GetGameManager();
  if (!mCurData || !mCurData->ChooseMapData || !game) return;
  ChooseMapData& row = *mCurData->ChooseMapData;
  // Day or night is chosen here only, so an open window keeps its row until the next Reset.
  mCurMapData = game->IsNight() ? row.NightMapData() : row.DayMapData();
  if (!mCurMapData) return;
  if (MapNameLabel) MapNameLabel->SetText(mCurMapData->Name);
  if (MapDescLabel) MapDescLabel->SetText(mCurMapData->Desc);
  ResetPic(ThreatPic, mCurMapData->ThreatVal);

  // The map's own loading picture: the row is left as it is, so its loading screen keeps its own too.
  engine::Ref<MapInfoRootLogic> me(this);
  QuenbySimpleBundleTool::LoadBundleInList(mCurMapData->LoadingPic, kLoadingPicFolder,
                                           [me](const ResourcesManager::Loaded& asset, const std::vector<std::any>&) {
                                             auto texture = std::dynamic_pointer_cast<engine::Texture>(asset.asset);
                                             // The picture may arrive after the window has gone or
                                             // as another asset type, so the window, the widget
                                             // and the cast are each tested.
                                             if (me && me->LoadingPicTex && texture)
                                               me->LoadingPicTex->SetTexture(texture);
                                           },
                                           nullptr, {});

  // Only rows with IsDirectLoad at 0 wait for the download, and only while the game still needs
  // it. A successful FINISH clears that need, which is how a later Reset gets past this block.
  if (mCurMapData->IsDirectLoad == 0 && game->IsNeedDownloadRes()) {
    Show(DownloadRoot, true);
    Show(UnlockRoot, false);
    Show(ItemLockRoot, false);
    Show(TimeLockRoot, false);
    EasyDownloadFireManager* manager = EasyDownloadFireManager::Instance();
    mEasyDownloadManager = engine::Ref<EasyDownloadFireManager>(manager);
    SetDownloadPercentLine(mDownloadCurPercent);  // the bar shows the progress so far, not the template's
    if (!manager) return;
    // OnEnable may have run before the manager was known, so the callback is set here too. The
    // current step is then handled by hand, so that the panel is right without waiting for the
    // next change.
    ListenToUpdater(true);
    OnChangeUpdateStep(manager->CurUpdateStep());
    return;
  }
  Show(DownloadRoot, false);
  PlayerDataManager& player = PlayerData();
  if (mCurData->IsLock()) {
    if (row.MapTypeE() == CHOOSE_MAP_TYPE::TIME_LOCK) {
      Show(TimeLockRoot, true);
      Show(UnlockRoot, false);
      Show(ItemLockRoot, false);
      // UnlockDay counts half days, and whole-number division turns it into a day number starting
      // at 1: both 6 and 7 read "Unlock At Day 4". The button below compares the undivided value,
      // so at 7 it opens in the second half of that day.
      if (TimeLockLabel) TimeLockLabel->SetText("Unlock At Day " + std::to_string(row.UnlockDay / 2 + 1));
      if (TimeUnLockBtn) TimeUnLockBtn->SetIsEnabled(game->CurDayTime >= row.UnlockDay);
    } else if (row.MapTypeE() == CHOOSE_MAP_TYPE::ITEM_LOCK) {
      Show(ItemLockRoot, true);
      Show(UnlockRoot, false);
      Show(TimeLockRoot, false);
      const auto& ids = row.UnlockItemIdList();
      const auto& nums = row.UnlockItemNumList();
      // Only complete pairs of id and number count; a missing list gives none, and the button then
      // stays enabled.
      size_t count = ids && nums ? std::min(ids->size(), nums->size()) : 0;
      bool enough = true;
      // Runs to the longer of the two widget lists, so that icons or labels left from another map
      // are switched off even when the lists differ in length.
      for (size_t i = 0; i < std::max(ItemLockPic.size(), ItemLockNumLabel.size()); ++i) {
        bool used = i < count;
        if (i < ItemLockPic.size() && ItemLockPic[i]) ItemLockPic[i]->GetObject().SetActive(used);
        if (i < ItemLockNumLabel.size() && ItemLockNumLabel[i]) ItemLockNumLabel[i]->GetObject().SetActive(used);
        if (!used) continue;
        int id = (*ids)[i], need = (*nums)[i];
        int have = player.BackPackContainer() ? player.BackPackContainer()->GetItemStackNumById(id) : 0;
        // One item short is enough to keep the map locked, and a later item in good supply does
        // not undo it.
        if (have < need) enough = false;
        if (i < ItemLockPic.size() && ItemLockPic[i]) ItemLockPic[i]->SetSpriteName(IconOf(id));
        if (i < ItemLockNumLabel.size() && ItemLockNumLabel[i])
          ItemLockNumLabel[i]->SetText((have < need ? "[ff0000]" : "[6fa62f]") + std::to_string(have) + "[-]/" +
                                       std::to_string(need));
      }
      // Past the unlock items of the row: with no item named there is nothing to take.
      for (size_t i = count; i < ItemLockPic.size(); ++i)
        if (ItemLockPic[i]) ItemLockPic[i]->GetObject().SetActive(false);
      // A debug build can press the button without holding the items.
      if (ItemUnLockBtn) ItemUnLockBtn->SetIsEnabled(enough || game->IsDebugBuild());
    }
    return;
  }
  Show(UnlockRoot, true);
  Show(ItemLockRoot, false);
  Show(TimeLockRoot, false);
  PlayerLocationData& location = player.LocationData();
  // Measured from the player's present place to this map. Both times are kept because UpdateBtn
  // compares them with the time a bonus map has left.
  mWalkTime = PlayerLocationData::GetMapWalkTime(location.CurChooseMapId(), row.ID);
  mRunTime = PlayerLocationData::GetMapRunTime(location.CurChooseMapId(), row.ID);
  if (RunTimeLabel) RunTimeLabel->SetText(std::to_string(mRunTime) + "s");
  if (WalkTimeLabel) WalkTimeLabel->SetText(std::to_string(mWalkTime) + "s");
  if (RunActivityValLabel)
    RunActivityValLabel->SetText(
        "-" + std::to_string(PlayerLocationData::GetRunTimeEnergy(location.CurChooseMapId(), row.ID)));
  // The row names three resources, so the loop stops at three even when the window has more
  // pictures.
  int resources[3] = {row.Res1, row.Res2, row.Res3};
  for (size_t i = 0; i < UnlockItemPic.size() && i < 3; ++i)
    if (UnlockItemPic[i]) UnlockItemPic[i]->SetSpriteName(IconOf(resources[i]));
  // Already above the one-second limit in UpdateBtn, so the call below checks a bonus map at once
  // instead of leaving its buttons in their old state for a second.
  timeCount = 1.1f;
  UpdateBtn();
}

// Maps other than BONUS can be entered at any time, so both buttons are simply on. A bonus map
// runs out, so its remaining time is checked once per second.
void MapInfoRootLogic::UpdateBtn() {
  if (!mCurData || !mCurData->ChooseMapData) return;
  auto enable = [](const engine::Ref<engine::Button>& button, bool on) {
    // UpdateBtn runs each frame, so the button is touched only when its state really changes.
    if (button && button->IsEnabled() != on) button->SetIsEnabled(on);
  };
  if (mCurData->ChooseMapData->MapTypeE() != CHOOSE_MAP_TYPE::BONUS) {
    enable(WalkBtn, true);
    enable(RunBtn, true);
    return;
  }
  timeCount += engine::Time::DeltaTime();
  if (timeCount <= 1.0f) return;
  timeCount -= 1.0f;
  int64_t rest = mCurData->RestTime();
  // The trip must fit into the time left: with 40 left, a walk of 60 and a run of 30, only running
  // is offered.
  enable(WalkBtn, rest >= mWalkTime);
  enable(RunBtn, rest >= mRunTime);
}

void MapInfoRootLogic::OnFrame() {
  UpdateBtn();
  if (mIsDownloading) UpdateDownload();
}

// Two values are at work: the target follows the real progress and the drawn value chases it at a
// fixed speed. Progress that jumps therefore still moves the bar smoothly.
void MapInfoRootLogic::UpdateDownload() {
  if (!mEasyDownloadManager) return;
  if (mEasyDownloadManager->CurUpdateStep() == UPDATE_STEP::DOWNLOAD_RES) {
    float share = mEasyDownloadManager->GetDownloadProgress();
    // The download fills only the first part of the bar: half downloaded gives a target of 0.35.
    mDownloadTargetPercent = share * kDownloadShare;
    int64_t total = mEasyDownloadManager->NeedDownloadSize();
    if (DownloadSizeLabel)
      DownloadSizeLabel->SetText(
          EasyDownloadFireManager::GetSizeStr(static_cast<int64_t>(share * static_cast<float>(total))) + "/" +
          EasyDownloadFireManager::GetSizeStr(total));
  }
  if (mDownloadCurPercent >= mDownloadTargetPercent) return;  // never backwards
  // At this speed an empty bar needs two seconds of game time to fill. The step is not cut at the
  // target, so the bar can pass it by part of a frame and then waits. The clamp makes the end
  // exactly 1.0, which the comparison below relies on.
  SetDownloadPercentLine(std::clamp(mDownloadCurPercent + engine::Time::DeltaTime() * kDownloadBarSpeed, 0.0f, 1.0f));
  if (mDownloadCurPercent == 1.0f) {
    mIsDownloading = false;
    // The download need was already cleared when FINISH reported success, so this Reset leaves the
    // download panel and shows the lock or travel panel.
    Reset(mCurData);
  }
}

// Rounds down, so 0.999 still reads 99% and 100% appears only on a full bar. It also stores the
// value, from which UpdateDownload goes on.
void MapInfoRootLogic::SetDownloadPercentLine(float percent) {
  if (DownloadPercentLabel)
    DownloadPercentLabel->SetText(std::to_string(static_cast<int>(std::floor(percent * 100.0f))) + "%");
  if (DownloadSlider) DownloadSlider->SetValue(percent);
  mDownloadCurPercent = percent;
}

// Steps fall into three groups: waiting for the player's tap, finished, and busy. The button is
// enabled only while waiting, and the failure face appears only after a finish without success.
void MapInfoRootLogic::OnChangeUpdateStep(UPDATE_STEP step) {
  auto enableDownload = [this](bool on) {
    if (DownloadBtn) DownloadBtn->SetIsEnabled(on);
  };
  auto showFace = [this](bool failed) {
    Show(DownloadNormalRoot, !failed);
    Show(DownloadFailRoot, failed);
  };
  switch (step) {
    case UPDATE_STEP::CHECK_IS_DOWNLOAD:
      showFace(false);
      if (DownloadSizeLabel && mEasyDownloadManager)
        DownloadSizeLabel->SetText("0/" +
                                   EasyDownloadFireManager::GetSizeStr(mEasyDownloadManager->NeedDownloadSize()));
      // Nothing is running yet, so the button is offered and OnFrame leaves the bar alone until a
      // busy step sets the flag again.
      enableDownload(true);
      mIsDownloading = false;
      if (DownloadSlider) DownloadSlider->SetValue(0.0f);
      return;
    case UPDATE_STEP::FINISH:
      enableDownload(false);
      if (mEasyDownloadManager && mEasyDownloadManager->CurUpdateResult() == UPDATE_RESULT::SUCCESS) {
        // Success does not switch panels here. It keeps the bar moving towards 1.0, and
        // UpdateDownload calls Reset once it is full. The need for a download is cleared first, or
        // that Reset would come straight back to this panel.
        mIsDownloading = true;
        if (GameManager* game = GetGameManager()) game->SetIsNeedDownloadRes(false);
        SetDownloadTargetPercent(1.0f);
      } else {
        showFace(true);
      }
      return;
    default: {
      // Checking starts at 0.7, where the download's share of the bar ends. DOWNLOAD_RES has no
      // entry and gets 0.0 here, because UpdateDownload works out its target from the progress in
      // each frame.
      float target = step == UPDATE_STEP::CHECK_RES     ? 0.7f
                     : step == UPDATE_STEP::COPY_RES    ? 0.8f
                     : step == UPDATE_STEP::CLEAR_CACHE ? 0.9f
                                                        : 0.0f;
      enableDownload(false);
      showFace(false);
      mIsDownloading = true;
      SetDownloadTargetPercent(target);
      return;
    }
  }
}

void MapInfoRootLogic::OnClickDownloadBtn() {
  if (!mEasyDownloadManager) return;
  // Switched off before the download starts, so a second tap cannot start it twice while the first
  // step report is on its way.
  if (DownloadBtn) DownloadBtn->SetIsEnabled(false);
  mEasyDownloadManager->DownloadFileList();
}

void MapInfoRootLogic::OnClickRedownloadBtn() {
  if (!mEasyDownloadManager) return;
  engine::Ref<MapInfoRootLogic> me(this);
  // The bar never moves backwards by itself, so a new attempt has to put it back to zero by hand.
  SetDownloadPercentLine(0.0f);
  mEasyDownloadManager->StartCheckRes(
      mEasyDownloadManager->mServerUrl,
      [me](UPDATE_STEP step) {
        if (me) me->OnChangeUpdateStep(step);
      },
      true, true);
}

void MapInfoRootLogic::Close() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::MapInfoRoot);
}

void MapInfoRootLogic::OnClickCloseBtn() { Close(); }

void MapInfoRootLogic::OnClickWalkBtn() {
  if (!mCurData || !mCurData->ChooseMapData || !GetGameManager()) return;
  // Setting out, on foot or running, is what ends the map's new state; only looking at this window
  // does not.
  mCurData->SetIsNew(false);
  PlayerData().LocationData().StartWalkMove(mCurData->ChooseMapData->ID);
  ChooseMapSceneManager::UpdateLockPic();
  Close();
}

void MapInfoRootLogic::OnClickRunBtn() {
  if (!mCurData || !mCurData->ChooseMapData || !GetGameManager()) return;
  mCurData->SetIsNew(false);
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  PlayerChooseMapObj* token = manager ? manager->PlayerChooseMapObj.Get() : nullptr;
  // The run starts where the player's token stands. Without a world map scene or a token it starts
  // from the origin.
  engine::Vec3 from = token && token->PlayerObj ? token->PlayerObj->Position() : engine::Vec3(0.0f);
  bool ok =
      PlayerData().LocationData().StartRunMove(mCurData->ChooseMapData->ID, from, mCurData->ChooseMapData->V3Pos());
  ChooseMapSceneManager::UpdateLockPic();
  // A refused run keeps the window open and goes to buying energy, so the player can try again.
  // The tutorial step counts only for a run that really began.
  if (ok) {
    Close();
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_RUN);
  } else {
    PlayerData().BuyEnergy();
  }
}

// Saves the maps together with the containers, because unlocking by item changes both. With only
// one saved, a reload could bring back spent items beside an open map, or a locked map with its
// price gone.
void MapInfoRootLogic::SaveUnlock() {
  LocalDataSaveManager::SaveChooseMapGameDataList();
  LocalDataSaveManager::SetContainerData();
}

void MapInfoRootLogic::OnClickItemUnlockBtn() {
  if (!mCurData || !mCurData->ChooseMapData || !GetGameManager()) return;
  ChooseMapData& row = *mCurData->ChooseMapData;
  const auto& ids = row.UnlockItemIdList();
  const auto& nums = row.UnlockItemNumList();
  // Pairs each id with its number and stops at the shorter list, as the display in Reset does, so
  // what is taken matches what was shown.
  if (ids && nums)
    for (size_t i = 0; i < ids->size() && i < nums->size(); ++i)
      PlayerData().UseAllContainerItem((*ids)[i], (*nums)[i]);
  mCurData->SetIsLock(false);
  // With the lock off, Reset now goes on to the travel panel. The save comes last, after the
  // items, the lock and the map's picture have all been brought up to date.
  Reset(mCurData);
  ChooseMapSceneManager::UpdateLockPic();
  SaveUnlock();
}

// Costs nothing. The day is not tested here, since Reset enables the button only once the unlock
// day has come.
void MapInfoRootLogic::OnClickTimeUnlockBtn() {
  if (!mCurData) return;
  mCurData->SetIsLock(false);
  Reset(mCurData);
  ChooseMapSceneManager::UpdateLockPic();
  SaveUnlock();
}
