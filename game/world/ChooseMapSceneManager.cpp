/*
 * Builds the world map in two stages and keeps it in step with the player's list of shown places.
 * Init settles that list first, since the weather, the fog and later the place objects are all
 * read from it, then sets up the token and camera. OnLoadingFinish creates one MapItemObj per
 * listed place and picks what greets the player. Afterwards the static refreshes reach the current
 * manager through Current and do nothing on other maps. A place leaves through RecycleMapItemObj,
 * which updates the player's list, the object list and the save together.
 */
#include "game/world/ChooseMapSceneManager.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/util/ResourcesManager.h"
#include "game/services/Platform.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/MapFogEffects.h"
#include "game/world/MapItemObj.h"
#include "game/world/PlayerChooseMapObj.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kDamageBoardName = "DamageBoadRoot";  // the scenes' own spelling
constexpr const char* kDamageBoardTemplate = "UIRoot/DamageBoardRoot";
constexpr const char* kTokenTemplate = "MapItemObj/PlayerChooseMapObj";
constexpr const char* kRateFlag = "RateFlag";
constexpr float kMapSizeX = 160.0f;  // metres the fog mask spans
constexpr float kMapSizeZ = 80.0f;
}  // namespace

ChooseMapSceneManager* ChooseMapSceneManager::Current() {
  GameManager* game = GameManager::Instance();
  return game ? dynamic_cast<ChooseMapSceneManager*>(game->CurSceneManager().get()) : nullptr;
}

void ChooseMapSceneManager::Init(int mapId) {
  engine::World& world = engine::World::Current();
  // A board already in the scene is kept as it is; only one made from the template gets the scale
  // and layer here.
  engine::Object* board = world.FindObject(kDamageBoardName);
  if (!board) {
    board = ResourcesManager::LoadAndInstantiate(kDamageBoardTemplate).instance.Get();
    if (board) {
      board->SetLocalScale(engine::Vec3(kDamageBoardScale));
      board->SetLayerRecursively(static_cast<int>(LAYER_DEFINE::IN_SCENE_BTN));
    }
  }
  mDamageBoardRoot = board;

  GameManager* game = GameManager::Instance();
  if (!game) return;
  mPlayerData = &game->PlayerData();
  SceneManager::Init(mapId);

  // The places to show: every one in a debug build, else those the player has seen or may see.
  if (game->IsDebugBuild()) {
    std::vector<int> every = DataManager::GetAllChooseMapId();
    LocalDataSaveManager::GetShowMapGameDataList(every);
  } else {
    LocalDataSaveManager::GetShowMapGameDataList(mPlayerData->ShowChooseMapIdList());
  }

  // Every entry draws each place's weather anew, never the one it had.
  for (auto& node : mPlayerData->CurMapGameDataList())
    if (node) node->SetCurWeatherType(ChooseMapGameData::GenerateMapWeather(node->CurWeatherType()));
  // Saved at once, so the stored list holds the weather just drawn. The object list is emptied
  // because OnLoadingFinish fills it again.
  LocalDataSaveManager::SaveChooseMapGameDataList();
  mCurMapItemList.clear();

  // Table positions are tenths of a metre around the map's centre, turned into 0 to 1 fractions of
  // the fog mask. PosX 400 is 40 m, and 40 / 160 + 0.5 gives 0.75; PosZ -200 gives -20 / 80 + 0.5
  // = 0.25.
  std::vector<engine::Vec2> fogPoints;
  for (auto& node : mPlayerData->CurMapGameDataList())
    if (node && node->ChooseMapData)
      fogPoints.emplace_back(node->ChooseMapData->PosX / 10.0f / kMapSizeX + 0.5f,
                             node->ChooseMapData->PosZ / 10.0f / kMapSizeZ + 0.5f);
  if (engine::Camera* camera = engine::Camera::Main()) {
    if (auto* fog = camera->GetObject().GetComponent<MapFogEffects>()) {
      fog->Init(fogPoints);
      if (GameSettingData::GetPhoneClass() == PHONE_CLASS::LOW) fog->SetEnabled(false);
    }
  }

  engine::Object* token = ResourcesManager::LoadAndInstantiate(kTokenTemplate).instance.Get();
  if (token) {
    token->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    token->SetLocalScale(engine::Vec3(1.0f));
    // The member has the same name as its class, so the class needs the leading :: here.
    PlayerChooseMapObj = token->GetComponent<::PlayerChooseMapObj>();
    if (PlayerChooseMapObj) PlayerChooseMapObj->Reset();
  } else {
    engine::Log::Error(std::string("the world map has no token template ") + kTokenTemplate);
  }
  if (ChooseMapCamMoveCtl* camera = ChooseMapCamMoveCtl::Instance())
    if (PlayerChooseMapObj && PlayerChooseMapObj->PlayerObj) camera->MoveTo(PlayerChooseMapObj->PlayerObj->Position());

  // Until its tutorial step starts at the end of loading, the first visit's map takes no touch.
  if (!game->IsTutorialFinish(TUTORIAL_TYPE::MAP_TUTORIAL))
    TutorialUIRootLogic::ShowChangePannelTutorial(nullptr, {}, 0, 0, std::string(), SCREEN_DIRECTION::BOTTOM, false,
                                                  true, false, false, false);
}

void ChooseMapSceneManager::Update() {}

void ChooseMapSceneManager::LeaveScene() { SceneManager::LeaveScene(); }

void ChooseMapSceneManager::OnLoadingFinish() {
  SceneManager::OnLoadingFinish();
  if (!mPlayerData) return;
  engine::World& world = engine::World::Current();
  // A copy: a place recycles itself from the list while it is set up.
  std::vector<std::shared_ptr<ChooseMapGameData>> nodes = mPlayerData->CurMapGameDataList();
  // Rows without table data get no object, as they got no fog point.
  for (auto& node : nodes) {
    if (!node || !node->ChooseMapData) continue;
    engine::Object* object = world.CreateObject(std::to_string(node->ChooseMapData->ID));
    object->SetLayer(kPlaceLayer);
    auto* item = object->AddComponent<MapItemObj>();
    // Listed before Reset, because Reset may recycle the place and RecycleMapItemObj must find it
    // in the list to remove it. After Reset the item may be on its way out, so it is not touched
    // again in this loop.
    mCurMapItemList.emplace_back(item);
    item->Reset(node, kPlaceLayer);
  }
  if (ChooseMapBaseRootLogic::IsActive()) ChooseMapBaseRootLogic::Instance()->FlashFollowObj();

  GameManager* game = GameManager::Instance();
  // Just one of three greetings follows: the tutorial step, the rating window or the plain
  // full-screen call. The tutorial returns before the rating flag is read, so the rating window
  // waits for a later entry.
  if (game && !game->IsTutorialFinish(TUTORIAL_TYPE::MAP_TUTORIAL)) {
    TutorialManager::ShowTutorial(TUTORIAL_STEP::CLICK_MAP_TARGET);
    Platform::showFullScreenSmall();
    return;
  }
  if (engine::Prefs::Exists() && engine::Prefs::Current().GetInt(kRateFlag, 0) == 0) {
    engine::Prefs::Current().SetInt(kRateFlag, 1);
    if (UIManager::Exists()) UIManager::Instance()->ShowUI(UIInfo::RateRoot);
    return;
  }
  Platform::showFullScreenSmall();
}

void ChooseMapSceneManager::UpdateMapObjBtn() {
  if (ChooseMapSceneManager* manager = Current()) manager->RefreshButtons();
}

void ChooseMapSceneManager::UpdateLockPic() {
  if (ChooseMapSceneManager* manager = Current()) manager->RefreshLockPics();
}

void ChooseMapSceneManager::RefreshButtons() {
  // Last to first, over a copy: a place may recycle itself on the way.
  std::vector<engine::Ref<MapItemObj>> items = mCurMapItemList;
  // An earlier UpdateBtn may have recycled a place that is still in the copy, hence the check for
  // objects awaiting destruction.
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (*it && !(*it)->GetObject().IsMarkedForDestruction()) (*it)->UpdateBtn();
  if (PlayerChooseMapObj) PlayerChooseMapObj->UpdatePlayerPos();
}

void ChooseMapSceneManager::RefreshLockPics() {
  // This walks the live list, unlike RefreshButtons, so neither call below may lead to
  // RecycleMapItemObj: its erase would invalidate the iterator.
  for (auto it = mCurMapItemList.rbegin(); it != mCurMapItemList.rend(); ++it) {
    if (!*it) continue;
    (*it)->UpdateLockPic();
    (*it)->UpdateNewPic();
  }
}

void ChooseMapSceneManager::RecycleMapItemObj(MapItemObj* item) {
  if (!item || !mPlayerData) return;
  int id = item->Id();
  // Taken by reference, so the erase below changes the player's own list and the save that follows
  // stores it.
  auto& nodes = mPlayerData->CurMapGameDataList();
  auto found = std::find_if(nodes.begin(), nodes.end(), [id](const auto& node) {
    return node && node->ChooseMapData && node->ChooseMapData->ID == id;
  });
  if (found != nodes.end()) {
    // The kind is read before the erase, which invalidates the iterator.
    if ((*found)->ChooseMapData->MapTypeE() == CHOOSE_MAP_TYPE::BONUS && ChooseMapBaseRootLogic::IsActive())
      ChooseMapBaseRootLogic::HideTipTarget();
    nodes.erase(found);
  }
  // Also sweeps out references that have already gone null.
  std::erase_if(mCurMapItemList, [item](const engine::Ref<MapItemObj>& ref) { return !ref || ref.Get() == item; });
  LocalDataSaveManager::SaveChooseMapGameDataList();
  // Comes last, since the item is still used for its id and for the comparison above.
  engine::World::Current().Destroy(&item->GetObject());
}
