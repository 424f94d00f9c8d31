#include "game/ui/MapInfoRootLogic.h"

#include "engine/object/Object.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/MapData.h"
#include "game/services/Platform.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/PlayerChooseMapObj.h"
#include "game/world/QuenbySimpleBundleTool.h"

#include <string>

namespace {
constexpr const char* kLoadingPicFolder = "LightMap";

void Show(const engine::Ref<engine::Object>& part, bool on) {
  if (part && part->ActiveSelf() != on) part->SetActive(on);
}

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
}

void MapInfoRootLogic::OnEnable() { Platform::showFeatureView(); }
void MapInfoRootLogic::OnDisable() { Platform::hideFeatureView(); }

void MapInfoRootLogic::ResetPic(const std::vector<engine::Ref<engine::Sprite>>& pics, int val) {
  for (size_t i = 0; i < pics.size(); ++i)
    if (pics[i]) pics[i]->GetObject().SetActive(static_cast<int>(i) < val);
}

bool MapInfoRootLogic::TravelPanelShown() const {
  // In the hierarchy: a window closed into the cache keeps its last panel switched on.
  return UnlockRoot && UnlockRoot->ActiveInHierarchy();
}

void MapInfoRootLogic::Reset(std::shared_ptr<ChooseMapGameData> mapData) {
  mCurData = std::move(mapData);
  GameManager* game = GetGameManager();
  if (!mCurData || !mCurData->ChooseMapData || !game) return;
  ChooseMapData& row = *mCurData->ChooseMapData;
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
                                             if (me && me->LoadingPicTex && texture)
                                               me->LoadingPicTex->SetTexture(texture);
                                           },
                                           nullptr, {});

  if (mCurMapData->IsDirectLoad == 0 && game->IsNeedDownloadRes()) {
    // PENDING: the per-map resource download and its progress; every shipped map loads directly.
    Show(DownloadRoot, true);
    Show(UnlockRoot, false);
    Show(ItemLockRoot, false);
    Show(TimeLockRoot, false);
    return;
  }
  Show(DownloadRoot, false);
  PlayerDataManager& player = PlayerData();
  if (mCurData->IsLock()) {
    if (row.MapTypeE() == CHOOSE_MAP_TYPE::TIME_LOCK) {
      Show(TimeLockRoot, true);
      Show(UnlockRoot, false);
      Show(ItemLockRoot, false);
      if (TimeLockLabel) TimeLockLabel->SetText("Unlock At Day " + std::to_string(row.UnlockDay / 2 + 1));
      if (TimeUnLockBtn) TimeUnLockBtn->SetIsEnabled(game->CurDayTime >= row.UnlockDay);
    } else if (row.MapTypeE() == CHOOSE_MAP_TYPE::ITEM_LOCK) {
      Show(ItemLockRoot, true);
      Show(UnlockRoot, false);
      Show(TimeLockRoot, false);
      const auto& ids = row.UnlockItemIdList();
      const auto& nums = row.UnlockItemNumList();
      size_t count = ids && nums ? std::min(ids->size(), nums->size()) : 0;
      bool enough = true;
      for (size_t i = 0; i < std::max(ItemLockPic.size(), ItemLockNumLabel.size()); ++i) {
        bool used = i < count;
        if (i < ItemLockPic.size() && ItemLockPic[i]) ItemLockPic[i]->GetObject().SetActive(used);
        if (i < ItemLockNumLabel.size() && ItemLockNumLabel[i]) ItemLockNumLabel[i]->GetObject().SetActive(used);
        if (!used) continue;
        int id = (*ids)[i], need = (*nums)[i];
        int have = player.BackPackContainer() ? player.BackPackContainer()->GetItemStackNumById(id) : 0;
        if (have < need) enough = false;
        if (i < ItemLockPic.size() && ItemLockPic[i]) ItemLockPic[i]->SetSpriteName(IconOf(id));
        if (i < ItemLockNumLabel.size() && ItemLockNumLabel[i])
          ItemLockNumLabel[i]->SetText((have < need ? "[ff0000]" : "[6fa62f]") + std::to_string(have) + "[-]/" +
                                       std::to_string(need));
      }
      // Past the unlock items of the row: with no item named there is nothing to take.
      for (size_t i = count; i < ItemLockPic.size(); ++i)
        if (ItemLockPic[i]) ItemLockPic[i]->GetObject().SetActive(false);
      if (ItemUnLockBtn) ItemUnLockBtn->SetIsEnabled(enough || game->IsDebugBuild());
    }
    return;
  }
  Show(UnlockRoot, true);
  Show(ItemLockRoot, false);
  Show(TimeLockRoot, false);
  PlayerLocationData& location = player.LocationData();
  mWalkTime = PlayerLocationData::GetMapWalkTime(location.CurChooseMapId(), row.ID);
  mRunTime = PlayerLocationData::GetMapRunTime(location.CurChooseMapId(), row.ID);
  if (RunTimeLabel) RunTimeLabel->SetText(std::to_string(mRunTime) + "s");
  if (WalkTimeLabel) WalkTimeLabel->SetText(std::to_string(mWalkTime) + "s");
  if (RunActivityValLabel)
    RunActivityValLabel->SetText(
        "-" + std::to_string(PlayerLocationData::GetRunTimeEnergy(location.CurChooseMapId(), row.ID)));
  int resources[3] = {row.Res1, row.Res2, row.Res3};
  for (size_t i = 0; i < UnlockItemPic.size() && i < 3; ++i)
    if (UnlockItemPic[i]) UnlockItemPic[i]->SetSpriteName(IconOf(resources[i]));
  timeCount = 1.1f;
  UpdateBtn();
}

void MapInfoRootLogic::UpdateBtn() {
  if (!mCurData || !mCurData->ChooseMapData) return;
  auto enable = [](const engine::Ref<engine::Button>& button, bool on) {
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
  enable(WalkBtn, rest >= mWalkTime);
  enable(RunBtn, rest >= mRunTime);
}

void MapInfoRootLogic::OnFrame() { UpdateBtn(); }

void MapInfoRootLogic::Close() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::MapInfoRoot);
}

void MapInfoRootLogic::OnClickCloseBtn() { Close(); }

void MapInfoRootLogic::OnClickWalkBtn() {
  if (!mCurData || !mCurData->ChooseMapData || !GetGameManager()) return;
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
  engine::Vec3 from = token && token->PlayerObj ? token->PlayerObj->Position() : engine::Vec3(0.0f);
  bool ok =
      PlayerData().LocationData().StartRunMove(mCurData->ChooseMapData->ID, from, mCurData->ChooseMapData->V3Pos());
  ChooseMapSceneManager::UpdateLockPic();
  if (ok) {
    Close();
    CheckTutorialEvent(TUTORIAL_STEP::CLICK_RUN);
  } else {
    PlayerData().BuyEnergy();
  }
}

void MapInfoRootLogic::SaveUnlock() {
  LocalDataSaveManager::SaveChooseMapGameDataList();
  LocalDataSaveManager::SetContainerData();
}

void MapInfoRootLogic::OnClickItemUnlockBtn() {
  if (!mCurData || !mCurData->ChooseMapData || !GetGameManager()) return;
  ChooseMapData& row = *mCurData->ChooseMapData;
  const auto& ids = row.UnlockItemIdList();
  const auto& nums = row.UnlockItemNumList();
  if (ids && nums)
    for (size_t i = 0; i < ids->size() && i < nums->size(); ++i)
      PlayerData().UseAllContainerItem((*ids)[i], (*nums)[i]);
  mCurData->SetIsLock(false);
  Reset(mCurData);
  ChooseMapSceneManager::UpdateLockPic();
  SaveUnlock();
}

void MapInfoRootLogic::OnClickTimeUnlockBtn() {
  if (!mCurData) return;
  mCurData->SetIsLock(false);
  Reset(mCurData);
  ChooseMapSceneManager::UpdateLockPic();
  SaveUnlock();
}
