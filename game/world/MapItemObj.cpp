/*
 * Puts a record's model on the world map, takes a screen button for it and keeps that button in
 * step with the player's trip. Reset fills in the record, the model, the button and the game
 * manager; UpdateBtn then decides what the button and the bonus countdown show, or whether the
 * place leaves the map. OnFrame repeats that decision about once a second while the answer can
 * change with time. The click handlers turn taps into an information window, a scene load or a
 * run.
 */
#include "game/world/MapItemObj.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/FollowTargetUIPic.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/PlayerChooseMapObj.h"

#include <algorithm>

namespace {
constexpr const char* kModelFolder = "MapItemObj/";

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Null while the overlay does not exist, so callers test it before they touch the countdown label.
FollowTargetUIPic* TipMarker() {
  ChooseMapBaseRootLogic* overlay = ChooseMapBaseRootLogic::Instance();
  return overlay ? overlay->TipsPic.Get() : nullptr;
}
}  // namespace

PlayerDataManager* MapItemObj::PlayerData() const { return mGameManager ? &mGameManager->PlayerData() : nullptr; }

// Gives -1 without a record or table row; OnFrame, OnClickItem and ClickMapEnterBtn check both
// before they use it.
int MapItemObj::Id() const { return mCurData && mCurData->ChooseMapData ? mCurData->ChooseMapData->ID : -1; }

// May run again with another record: the old model is replaced, while a button already taken is
// kept. A record without a table row is stored, but nothing on the map changes.
void MapItemObj::Reset(std::shared_ptr<ChooseMapGameData> curData, int layer) {
  mCurData = std::move(curData);
  if (!mCurData || !mCurData->ChooseMapData) return;
  const ChooseMapData& row = *mCurData->ChooseMapData;
  engine::Object& self = GetObject();
  // Position, scale and turn go on the place itself, so the model can hang under it with an
  // identity pose.
  self.SetPosition(row.Pos());
  self.SetLocalScale(engine::Vec3(row.ModelScale()));
  self.SetLocalEulerAngles({0.0f, row.AngleY, 0.0f});

  if (MeshObj) engine::World::Current().Destroy(MeshObj.Get());
  MeshObj = ResourcesManager::LoadAndInstantiate(kModelFolder + row.ModelName).instance;
  if (MeshObj) {
    MeshObj->SetParent(&self, false);
    MeshObj->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    MeshObj->SetLayerRecursively(layer);
  } else {
    engine::Log::Error("world-map place " + std::to_string(row.ID) + " has no model " + kModelFolder + row.ModelName);
  }

  if (!mInSceneMapBtn && ChooseMapScreenBtnRoot::Exists()) {
    engine::Ref<MapItemObj> me(this);
    mInSceneMapBtn = ChooseMapScreenBtnRoot::Instance()->GetChooseMapScreenBtn();
    if (mInSceneMapBtn) {
      mInSceneMapBtn->GetObject().SetName("Btn" + std::to_string(row.ID));
      // The callbacks hold a Ref instead of a bare this, so a tap that comes after the place is
      // destroyed finds it empty and does nothing.
      mInSceneMapBtn->Reset(
          &self,
          [me] {
            if (me) me->ClickMapRunBtn();
          },
          [me] {
            if (me) me->ClickMapEnterBtn();
          });
      // The day map's name: the place keeps its name through the night.
      auto day = row.DayMapData();
      mInSceneMapBtn->SetName(day ? day->Name : std::string());
      if (mCurData->IsLock()) {
        mInSceneMapBtn->UpdateLockPic(true);
      } else {
        mInSceneMapBtn->UpdateLockPic(false);
        mInSceneMapBtn->UpdateNewPic(mCurData->IsNew());
      }
    }
  }
  // UpdateBtn reaches the player through mGameManager and returns at once without it, so the
  // reference has to be set first.
  GameManager* game = GameManager::Instance();
  mGameManager = game;
  UpdateBtn();
}

// The button came from the screen button root, so it is destroyed by hand along with the place.
void MapItemObj::OnDestroy() {
  if (mInSceneMapBtn) engine::World::Current().Destroy(&mInSceneMapBtn->GetObject());
}

void MapItemObj::OnFrame() {
  if (!PlayerData() || !mCurData || !mCurData->ChooseMapData) return;
  PlayerLocationData& location = PlayerData()->LocationData();
  // These two cases change with the clock: a walk's energy price is worked out from where the
  // player's token now stands, and a bonus place counts down.
  bool target = location.IsMoving() && location.TargetChooseMapId() == Id();
  if (!target && mCurData->ChooseMapData->MapTypeE() != CHOOSE_MAP_TYPE::BONUS) return;
  timeCount += engine::Time::DeltaTime();
  // Subtracting keeps the overshoot, so the rhythm does not drift: 1.02 leaves 0.02 towards the
  // next second.
  if (timeCount > 1.0f) {
    timeCount -= 1.0f;
    UpdateBtn();
  }
}

// Picks one outcome from the trip, the kind of place, its visits and its remaining time. During a
// trip the target may show the run button; at rest the place the player stands on may show the
// enter button. Recycling comes last in each branch that reaches it, since it hands this very
// object to the scene manager.
void MapItemObj::UpdateBtn() {
  if (!mInSceneMapBtn || !PlayerData() || !mCurData || !mCurData->ChooseMapData) return;
  ChooseMapScreenBtn& button = *mInSceneMapBtn;
  PlayerLocationData& location = PlayerData()->LocationData();
  const ChooseMapData& row = *mCurData->ChooseMapData;
  int id = row.ID;
  bool bonus = row.MapTypeE() == CHOOSE_MAP_TYPE::BONUS;
  bool visited = Contains(PlayerData()->ArrivedChooseMapIdList(), id);
  bool timeLeft = mCurData->RestTime() > 0;
  FollowTargetUIPic* tip = TipMarker();
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  auto recycle = [&] {
    if (manager) manager->RecycleMapItemObj(this);
  };
  // Takes the id out of the arrived list and, with alsoShown, out of the shown list too. The
  // arrived list is changed in a copy and set back, while the shown list is edited in place.
  auto dropVisited = [&](bool alsoShown) {
    std::vector<int> arrived = PlayerData()->ArrivedChooseMapIdList();
    std::erase(arrived, id);
    PlayerData()->SetArrivedChooseMapIdList(arrived);
    if (alsoShown) std::erase(PlayerData()->ShowChooseMapIdList(), id);
    LocalDataSaveManager::SetArrivedMap();
  };

  if (location.IsMoving()) {
    if (location.TargetChooseMapId() == id) {
      if (location.IsRun) {
        button.HideBtn();
      } else {
        // Without an active token there is no starting point to price from, and the button stays
        // as it was.
        PlayerChooseMapObj* token = manager ? manager->PlayerChooseMapObj.Get() : nullptr;
        if (token && token->GetObject().ActiveInHierarchy() && token->PlayerObj) {
          engine::Vec3 from = token->PlayerObj->Position();
          engine::Vec3 to = row.V3Pos();
          // Heights are dropped so that only ground distance counts: (0, 5, 0) and (3, 1, 4) end
          // up 5 apart, not about 6.4.
          from.y = 0.0f;
          to.y = 0.0f;
          button.UpdateBtn(true, PlayerLocationData::GetRunTimeEnergy(from, to, row.WalkParamF()));
        }
      }
      if (bonus && tip) tip->HideLabel();
      return;
    }
    button.HideBtn();
    if (!bonus) return;
    if (location.CurChooseMapId() == id) {
      if (ChooseMapBaseRootLogic::IsActive()) ChooseMapBaseRootLogic::HideTipTarget();
    } else if (timeLeft) {
      if (tip) tip->ShowLabel(TimeTools::GetMinSecStr(mCurData->RestTime()));
    } else {
      // Time ran out during a trip: the id leaves the arrived list but stays in the shown list.
      dropVisited(false);
      recycle();
    }
    return;
  }

  if (location.CurChooseMapId() == id) {
    // ClickMapEnterBtn sets LastEnterChooseMapId, so the place entered last is not offered again
    // until another one has been entered.
    if (location.LastEnterChooseMapId != id) button.UpdateBtn(false, 0);
    return;
  }
  button.HideBtn();
  if (bonus) {
    // Unvisited with time left, it counts down; visited with time left, it leaves both lists and
    // the map; with no time left, it leaves the map and the lists stay.
    if (timeLeft && !visited) {
      if (tip) tip->ShowLabel(TimeTools::GetMinSecStr(mCurData->RestTime()));
    } else if (timeLeft) {
      dropVisited(true);
      recycle();
    } else {
      recycle();
    }
  } else if (row.MapTypeE() == CHOOSE_MAP_TYPE::ONCE && visited) {
    recycle();
  }
}

void MapItemObj::UpdateLockPic() {
  if (mInSceneMapBtn && mCurData) mInSceneMapBtn->UpdateLockPic(mCurData->IsLock());
}

void MapItemObj::UpdateNewPic() {
  if (!mInSceneMapBtn || !mCurData) return;
  mInSceneMapBtn->UpdateNewPic(!mCurData->IsLock() && mCurData->IsNew());
}

bool MapItemObj::OnClickItem() {
  if (!mCurData || !mCurData->ChooseMapData || !PlayerData()) return false;
  // A tap on an unlocked place clears its new mark even when the checks below open no window.
  if (!mCurData->IsLock()) {
    mCurData->SetIsNew(false);
    if (mInSceneMapBtn) mInSceneMapBtn->UpdateNewPic(false);
  }
  PlayerLocationData& location = PlayerData()->LocationData();
  int id = Id();
  if (location.IsMoving() || location.CurChooseMapId() == id) return false;
  // The new user's place opens only once the player has entered the place they stand on: standing
  // on 3 with 2 entered last, the tap is refused.
  if (id == GameDefine::NewUserChooseMapId && location.LastEnterChooseMapId != location.CurChooseMapId()) return false;
  if (ChooseMapCamMoveCtl* camera = ChooseMapCamMoveCtl::Instance()) camera->MoveTo(GetObject().Position());
  if (!UIManager::Exists()) return false;
  // The callback gets its own share of the record, which therefore outlives this place if it is
  // recycled before the window is up.
  std::shared_ptr<ChooseMapGameData> data = mCurData;
  UIManager::Instance()->ShowUI(UIInfo::MapInfoRoot, [data](bool, const std::any&) {
    if (MapInfoRootLogic* window = MapInfoRootLogic::Instance()) window->Reset(data);
  });
  return true;
}

void MapItemObj::ClickMapEnterBtn() {
  GameManager* game = GameManager::Instance();
  if (!game || !mCurData || !mCurData->ChooseMapData) return;
  PlayerDataManager& player = game->PlayerData();
  int id = Id();
  player.AddArrivedMap(id);
  player.LocationData().LastEnterChooseMapId = id;
  // Cleared before the refresh, so that FreshPlayerInfo meets an empty buff list.
  player.BuffList.clear();
  player.FreshPlayerInfo();
  LocalDataSaveManager::SetPlayerLocationData();
  const ChooseMapData& row = *mCurData->ChooseMapData;
  auto map = game->IsNight() ? row.NightMapData() : row.DayMapData();
  if (!map) {
    engine::Log::Error("world-map place " + std::to_string(id) + " leads to no map");
    return;
  }
  game->LoadScene(map->ID, mCurData->CurWeatherType(), false);
}

void MapItemObj::ClickMapRunBtn() {
  GameManager* game = GameManager::Instance();
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  if (!game || !mCurData || !mCurData->ChooseMapData) return;
  PlayerDataManager& player = game->PlayerData();
  PlayerLocationData& location = player.LocationData();
  PlayerChooseMapObj* token = manager ? manager->PlayerChooseMapObj.Get() : nullptr;
  // Without a token the run starts at the place itself, so start and end coincide.
  engine::Vec3 from = token && token->PlayerObj ? token->PlayerObj->Position() : mCurData->ChooseMapData->V3Pos();
  if (!location.StartRunMove(location.TargetChooseMapId(), from, mCurData->ChooseMapData->V3Pos())) player.BuyEnergy();
}
