/*
 * Runs start-up, the per-frame work, changes of map, the day step, the shop draws and the sale. A
 * change of map goes in two halves: LoadScene asks for a picture, then HandOver passes the map id
 * to LoadingSceneCtl at once or parks it until OnFrame finds no bundle in flight. ChangeScene
 * drops the old scene manager and remembers the new row, from which LoadScenneManager builds the
 * next one, so those two have to run in that order. Tutorial bits and sale state live in memory,
 * and their setters write them to the save as well.
 */
#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "game/core/GameDefine.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/GameProcessData.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/util/RandomTools.h"
#include "game/core/util/TimeTools.h"
#include "game/services/Platform.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SaveRecords.h"
#include "game/state/ShopDataGameData.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/EventTipRootLogic.h"
#include "game/ui/ExitUIRoot.h"
#include "game/ui/MainSceneTopLineRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/HomeSceneManager.h"
#include "game/world/LoadingSceneCtl.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/SimpleResourceSceneManager.h"

#include <algorithm>
#include <climits>

namespace {
// Keeps a shift count within 0 to 31, the range in which shifting a 32-bit int is defined.
constexpr int kTutorialBitMask = 31;
constexpr int kShopOfferCount = 6;
constexpr int kSaleTakenBit = 1;
constexpr int kNoLoginDay = -1;
constexpr const char* kLastLoginDayKey = "LastLoginDay";
constexpr const char* kLoadingPicFolder = "LightMap";
constexpr const char* kEscapeKey = "Escape";

// A missing manager or map reads as MAIN_SCENE, so a caller that must tell "no map" from the title
// menu has to test CurMapData first, as HandleEscape does.
MAP_TYPE MapTypeOf(const SceneManager* manager) {
  if (!manager || !manager->CurMapData) return MAP_TYPE::MAIN_SCENE;
  return static_cast<MAP_TYPE>(manager->CurMapData->MapType);
}
}  // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() = default;

PlayerDataManager* GameManager::CurPlayerData() {
  GameManager* game = Instance();
  return game ? &game->PlayerData() : nullptr;
}

void GameManager::OnCreate() {
  Platform::init();
  RegisterSelf();
  mPlayerData = std::make_shared<PlayerDataManager>();
  mIsNeedDownloadRes = false;
  LocalDataSaveManager::GetSettingData();
  TutorialFinishState = LocalDataSaveManager::IsTutorialFinish();
  ShopSaleState = LocalDataSaveManager::GetShopSaleState();
}

void GameManager::OnFirstFrame() {
  GameSettingData::InitGraphic();
  DataManager::InitData(this);
  IsCheckNewEnterGame();
  LocalDataSaveManager::LoadPlayerData();
}

// The waiting hand-over is checked last, so a change of map requested by the key or by the scene
// manager's update can still go out in the same frame.
void GameManager::OnFrame() {
  if (engine::Input::Instance().KeyReleased(kEscapeKey)) HandleEscape();
  if (mCurSceneManager) mCurSceneManager->Update();
  LoadingSceneCheck();
}

void GameManager::HandleEscape() {
  // A showing full-screen view uses up the key press; the exit page needs another one.
  if (Platform::isFullScreenSmallShowing()) {
    Platform::hideFullScreenSmall();
    return;
  }
  // Only the title menu and the world map answer the key; during the loading scene there is no map at all.
  if (!mCurSceneManager || !mCurSceneManager->CurMapData) return;
  MAP_TYPE type = MapTypeOf(mCurSceneManager.get());
  if (type != MAP_TYPE::MAIN_SCENE && type != MAP_TYPE::CHOOSE_MAP) return;
  UIManager* ui = UIManager::Instance();
  if (!UIManager::Exists() || !ui || ui->IsHideBaseUI) return;
  if (type == MAP_TYPE::CHOOSE_MAP && EventTipRootLogic::IsActive()) return;
  if (ExitUIRoot::IsActive()) return;
  ui->CloseAllPOPUI();
  ui->ShowUI(UIInfo::ExitRoot, [](bool, const std::any&) {
    // The page is looked up when the callback runs instead of being captured earlier, so a page
    // that does not exist at that moment is skipped.
    if (ExitUIRoot* exit = ExitUIRoot::Instance()) exit->ShowAdsPage();
  });
}

// ---------------------------------------------------------------- changes of map

void GameManager::LoadScene(int newMapId, WEATHER_TYPE weather, bool isDeadLeave) {
  if (!isDeadLeave) LocalDataSaveManager::ExitGameMapSaveData();
  mCurSceneWeatherType = weather;
  // The last request wins: an earlier one still waiting, for a load in flight or for its picture, is dropped, so
  // neither its hand-over nor its picture can arrive after this one's.
  int request = ++mLoadSceneRequest;
  // Without this reset LoadingSceneCheck could hand over the older map id while the new picture is
  // still on its way.
  mLoadingSceneFlag = false;
  mLoadingMapId = -1;
  std::shared_ptr<MapData> row = DataManager::GetMapDataById(newMapId);
  if (!row || row->LoadingPic.empty()) {
    HandOver(newMapId);
    return;
  }
  // The picture may arrive in a later frame; a game manager gone by then hands nothing over.
  engine::Ref<GameManager> self(this);
  QuenbySimpleBundleTool::LoadBundleInList(
      row->LoadingPic, kLoadingPicFolder,
      [self, newMapId, request](const ResourcesManager::Loaded& asset, const std::vector<std::any>&) {
        // If request 1 is waiting and a second call raises the counter to 2, the answer to request
        // 1 stops here.
        if (!self || self->mLoadSceneRequest != request) return;
        // The cast gives null for an asset that is not a texture; the change of map goes ahead all
        // the same.
        self->LoadingPic = std::dynamic_pointer_cast<engine::Texture>(asset.asset);
        self->HandOver(newMapId);
      },
      [self, newMapId, request]() {
        if (self && self->mLoadSceneRequest == request) self->HandOver(newMapId);
      },
      {});
}

// Both branches set the flag and the id together, so a raised flag goes with the map id of the
// latest hand-over.
void GameManager::HandOver(int newMapId) {
  if (QuenbySimpleBundleTool::LoadingBundleList().empty()) {
    mLoadingSceneFlag = false;
    mLoadingMapId = -1;
    LoadingSceneCtl::LoadScene(newMapId);
    return;
  }
  mLoadingSceneFlag = true;
  mLoadingMapId = newMapId;
}

void GameManager::LoadingSceneCheck() {
  if (!mLoadingSceneFlag || !QuenbySimpleBundleTool::LoadingBundleList().empty()) return;
  // Flag and id are cleared before the call, so a change of map started from inside it can park
  // its own id without having it wiped afterwards.
  mLoadingSceneFlag = false;
  int mapId = mLoadingMapId;
  mLoadingMapId = -1;
  LoadingSceneCtl::LoadScene(mapId);
}

void GameManager::NormalLeaveGameScene() { LoadScene(GameDefine::ChooseMapScene, WEATHER_TYPE::SUN, false); }

void GameManager::DamageLeaveGameScene() {
  if (const auto& attribute = mPlayerData->GetAttributeGameData()) {
    int hp = attribute->CurHp();
    // The cast cuts the fraction off: health 57 loses 11 and becomes 46, while health 4 gives 0.8
    // and loses nothing.
    int loss = static_cast<int>(static_cast<float>(hp) * GameDefine::LeaveSceneDamage);
    attribute->SetCurHp(std::max(hp - loss, 1));
  }
  // The reduced health has to be set before this call, because the leave counts as a normal one
  // and LoadScene saves the player first thing.
  NormalLeaveGameScene();
}

void GameManager::ChangeScene(int newMapId) {
  // LeaveScene runs while the manager is still the current one; after the reset there is none
  // until LoadScenneManager or a setter puts one in, which is why its users here test for null.
  if (mCurSceneManager) mCurSceneManager->LeaveScene();
  mCurSceneManager.reset();
  NewMapData = DataManager::GetMapDataById(newMapId);
}

void GameManager::LoadScenneManager() {
  if (!NewMapData) return;
  std::shared_ptr<SceneManager> manager;
  switch (static_cast<MAP_TYPE>(NewMapData->MapType)) {
    case MAP_TYPE::HOME_MAP:
      manager = std::make_shared<HomeSceneManager>();
      break;
    case MAP_TYPE::SIMPLE_RESOURCE_MAP:
      manager = std::make_shared<SimpleResourceSceneManager>();
      break;
    case MAP_TYPE::CHOOSE_MAP:
      manager = std::make_shared<ChooseMapSceneManager>();
      break;
    default:
      manager = std::make_shared<SceneManager>();
      break;
  }
  // Stored before Init, so code that Init reaches and that asks for the current manager gets the
  // new one. The local pointer keeps it alive even if the member is replaced meanwhile.
  mCurSceneManager = manager;
  manager->Init(NewMapData->ID);
}

void GameManager::InitScene(int mapId) {
  NewMapData = DataManager::GetMapDataById(mapId);
  LoadScenneManager();
}

void GameManager::OnLoadingFinish() {
  if (mCurSceneManager) mCurSceneManager->OnLoadingFinish();
}

// ---------------------------------------------------------------- day counter

void GameManager::ChangeTime() {
  CurGameProcess += 1;
  std::shared_ptr<GameProcessData> step = DataManager::GetGameProcessDataByID(CurGameProcess);
  // A step without a table row still moves on by one, so day and night keep alternating: 7 is
  // night, 8 is day.
  CurDayTime = step ? step->DayTime : CurDayTime + 1;
  LocalDataSaveManager::SetGameProcessData();
  const auto* mails = DataManager::GetShopDataListByType(SHOP_TYPE::MAIL_SEND);
  if (!mails) return;
  for (const auto& row : *mails) {
    // A mail row with Cost_Num 2 is due when CurDayTime reaches 3.
    if (row->Cost_Num + 1 != CurDayTime) continue;
    mPlayerData->ReceiveMail(row->Mail_Id, row->ItemIdList(), row->ItemNumList(), false);
    LocalDataSaveManager::SetMailData();
    // At most one mail goes out per step: the first matching row in list order.
    return;
  }
}

bool GameManager::IsGameScene() const {
  if (!mCurSceneManager || !mCurSceneManager->CurMapData) return false;
  MAP_TYPE type = MapTypeOf(mCurSceneManager.get());
  return type == MAP_TYPE::HOME_MAP || type == MAP_TYPE::SIMPLE_RESOURCE_MAP;
}

// ---------------------------------------------------------------- tutorial bits and the first login of the day

bool GameManager::IsTutorialFinish(TUTORIAL_TYPE type) const {
  // With state 18 (binary 10010), type 4 shifts to 1 and reads as finished, while type 2 shifts to
  // 4, whose lowest bit is 0.
  return (TutorialFinishState >> (static_cast<int>(type) & kTutorialBitMask)) & 1;
}

void GameManager::SetTutorialFinish(TUTORIAL_TYPE type) {
  TutorialFinishState |= 1 << (static_cast<int>(type) & kTutorialBitMask);
  LocalDataSaveManager::SetTutorialFinish(TutorialFinishState);
}

void GameManager::IsCheckNewEnterGame() {
  // With nothing stored the default of -1 lies below today's number, so a first start counts as
  // the first of the day. A second start on the same day finds equal numbers and leaves the record
  // alone.
  int last = SaveRecords::GetInt(kLastLoginDayKey, kNoLoginDay);
  int today = engine::Time::LocalDayOfYear();
  IsDayFirstEnterGame = last < today;
  if (IsDayFirstEnterGame) SaveRecords::SetInt(kLastLoginDayKey, today);
}

// ---------------------------------------------------------------- shop offers and the sale

const GameManager::ShopList& GameManager::MailBoxShopList() {
  // A flag is tested instead of an empty list, because a type without rows draws an empty list and
  // would otherwise be drawn again at each call.
  if (!mMailBoxShopDrawn) FlashMailBoxShopList();
  return mMailBoxShopList;
}

const GameManager::ShopList& GameManager::BosterShopList() {
  if (!mBosterShopDrawn) FlashBosterBoxShopList();
  return mBosterShopList;
}

void GameManager::FlashMailBoxShopList() {
  FlashShopList(SHOP_TYPE::MAIL_BOX, mMailBoxShopList, RefreshMailShopTime);
  mMailBoxShopDrawn = true;
}

void GameManager::FlashBosterBoxShopList() {
  FlashShopList(SHOP_TYPE::BOOSTER, mBosterShopList, RefreshBosterShopTime);
  mBosterShopDrawn = true;
}

void GameManager::FlashShopList(SHOP_TYPE type, ShopList& list, int64_t& stamp) {
  stamp = TimeTools::GetCurSystemTimeTicks();
  std::vector<std::shared_ptr<ShopData>> candidates;
  // This is a copy of the table's list, so erasing drawn rows below leaves the table itself whole.
  if (const auto* rows = DataManager::GetShopDataListByType(type)) candidates = *rows;
  // Fewer rows than offers: each row is offered once rather than an empty or repeated offer.
  size_t count = std::min<size_t>(kShopOfferCount, candidates.size());
  list.resize(count);
  for (auto& offer : list) {
    // Offer objects from an earlier draw are reused, so whoever still holds one sees it change to
    // the new row.
    if (!offer) offer = std::make_shared<ShopDataGameData>();
    // The index relies on Range leaving out its upper bound. With 8 rows the six draws pick from
    // 8, 7, 6, 5, 4 and 3 candidates, and the cap on count keeps the pool from running empty.
    int idx = RandomTools::Range(0, static_cast<int>(candidates.size()));
    offer->Reset(candidates[idx], false);
    candidates.erase(candidates.begin() + idx);
  }
}

int GameManager::GetRemainFreshTime(int64_t startTime, int flashTime) const {
  // Start 1000 with a period of 60 gives 15 at second 1045 and -40 at second 1100.
  int64_t remain = startTime + flashTime - TimeTools::GetCurSystemTimeTicks();
  return static_cast<int>(std::clamp<int64_t>(remain, INT_MIN, INT_MAX));
}

bool GameManager::IsOnSale() const {
  // The sale is still on with one second left and over at zero.
  return GetRemainFreshTime(SaleStartTime, GameDefine::SaleTime) >= 1 && (ShopSaleState & kSaleTakenBit) == 0;
}

void GameManager::SetSaleState(int costNum) {
  // costNum is a bit mask, not a price: state 1 with mask 4 becomes 5. Bits are only added here,
  // and adding bit 0 ends the sale for IsOnSale.
  ShopSaleState |= costNum;
  LocalDataSaveManager::SetShopSaleState(ShopSaleState);
  if (MainSceneTopLineRootLogic::IsActive()) MainSceneTopLineRootLogic::UpdateShopTip();
  if (ChooseMapBaseRootLogic::IsActive()) ChooseMapBaseRootLogic::UpdateShopTip();
}

void GameManager::InitAddItem(int id, int num, int endurance) {
  auto container = mPlayerData->GetItemContainerByType(ITEM_CONTAINER_TYPE::BACK_PACK);
  // Without a backpack container the item is dropped and the caller is not told.
  if (!container) return;
  ItemDataGameData item(ITEM_CONTAINER_TYPE::BACK_PACK);
  item.SetItemId(id);
  item.SetStackNum(num);
  item.SetEndurance(endurance);
  container->AddItem(item);
}

bool GameManager::IsEnglishLanguage() {
  if (!engine::Engine::Exists()) return true;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: "en" and "en-US" pass, "zh" does not.
  return engine::Engine::Current().GetHost().SystemLanguage().rfind("en", 0) == 0;
}
