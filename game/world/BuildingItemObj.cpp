/*
 * Runs a building's life on the map: its floating icon, its look while unbuilt or built, and what
 * happens when the player clicks it. A click on the icon sends the player walking, and only on
 * arrival does ArrivedAction choose between a window and a work animation. Finishing the work then
 * removes the object or redraws it as built. HP in the shared scene data decides whether it counts
 * as built. Walks, windows and timers end in callbacks, so these hold checked Refs to the building
 * instead of a bare this.
 */
#include "game/world/BuildingItemObj.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MailBoxRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"
#include "game/ui_inventory/WorkShopRootLogic.h"
#include "game/world/SceneManager.h"

namespace {

constexpr const char* kIconTemplate = "UI/UIItem/InSceneIcon";
const engine::Vec3 kIconOffset{0.0f, 1.5f, 0.0f};  // metres above the building's origin
constexpr float kPlayerPosStop = 0.1f;             // metres
constexpr float kApproachOut = 1.0f;               // metres out of the centre toward the player
constexpr int kBoxWorkText = 1002;                 // opening a box
constexpr int kBlockWorkText = 1004;               // clearing a block
// The test is <=, so a NORMAL building with 49 HP opens the build page and one with 50 goes on to
// its own window.
constexpr int kSiteMaxHp = 49;                     // up to this a site opens its build window on arrival
constexpr const char* kUnlockClip = "UnlockItem";
const engine::Color kBuiltColor{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kSiteTint{0.2f, 0.2f, 0.2f, 0.2f};

/// The scene manager of the map, or null.
std::shared_ptr<SceneManager> CurManager() {
  return GameManager::Exists() ? GameManager::Instance()->CurSceneManager() : nullptr;
}

/// Opens a window and fills it once it is shown; nothing without a window manager.
void OpenWindow(const UIPathData& entry, std::function<void()> fill) {
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(entry, [fill = std::move(fill)](bool, const std::any&) { fill(); });
}

}  // namespace

void BuildingItemObj::Describe(engine::Fields<BuildingItemObj>& fields) { DescribeBuilding(fields); }

// The pointer is borrowed, so use it only within the call. Code that runs later should keep the
// shared_ptr from GetBuildingData, as ArrivedAction does with row.
BuildingData* BuildingItemObj::Building() const { return mCurData ? mCurData->GetBuildingData().get() : nullptr; }

bool BuildingItemObj::IsComplete() const { return mCurData && mCurData->HP() >= kBuiltHp; }

void BuildingItemObj::Reset(std::shared_ptr<SceneItemGameData> data) {
  SceneItemObj::Reset(std::move(data));
  BuildingData* building = Building();
  if (!building) return;
  BUILDING_FUNCTION_TYPE kind = building->BuildingFunctionTypeE();
  // Boxes and ornaments stop here with no icon and no tint. A DISAPPEAR object gets an icon but
  // keeps its own materials, since only NORMAL goes on to ResetMesh.
  if (kind == BUILDING_FUNCTION_TYPE::BOX || kind == BUILDING_FUNCTION_TYPE::ORNAMENT) return;
  EnableBtn();
  if (kind == BUILDING_FUNCTION_TYPE::NORMAL) ResetMesh();
}

void BuildingItemObj::OnDisable() {
  // The icon is parented under the scene manager's board, not under this object, so it has to be
  // destroyed separately. Clearing the Ref also lets EnableBtn make a new one later.
  if (mProduceBtn) engine::World::Current().Destroy(&mProduceBtn->GetObject());
  mProduceBtn.Reset();
}

void BuildingItemObj::EnableBtn() {
  // An existing icon ends the call, so repeated calls never stack a second one.
  if (mProduceBtn || !mCurData || !mCurData->ItemData()) return;
  if (IsComplete()) {
    BUILDING_TYPE type = mCurData->ItemData()->BuildingType();
    if (type == BUILDING_TYPE::BOX) return;
    MakeIcon(GetBuildingIconName(type));
    return;
  }
  BuildingData* building = Building();
  bool block = building && building->BuildingFunctionTypeE() == BUILDING_FUNCTION_TYPE::DISAPPEAR;
  MakeIcon(block ? "Buildicon_Open" : "Buildicon_Block");
}

void BuildingItemObj::MakeIcon(const std::string& sprite) {
  auto manager = CurManager();
  engine::Object* parent = manager ? manager->DamageBoardRoot() : nullptr;
  engine::Object* icon = engine::World::Current().Instantiate(kIconTemplate, parent);
  if (!icon) return;
  auto* button = icon->GetComponent<InSceneIcon>();
  // An instance without the InSceneIcon component could not be clicked or tracked, so it is
  // destroyed instead of being left on the board.
  if (!button) {
    engine::World::Current().Destroy(icon);
    return;
  }
  mProduceBtn = button;
  StartRoutine(DelaySetLayer(icon));
  button->Reset(&GetObject(), kIconOffset, sprite, "", ClickHandler(), 0, 0);
}

DelegateDefine::NoParamDelegate BuildingItemObj::ClickHandler() {
  return [self = engine::Ref<BuildingItemObj>(this)] {
    if (self) self->OnClickProduceBtn();
  };
}

engine::Routine BuildingItemObj::DelaySetLayer(engine::Ref<engine::Object> icon) {
  // The layer is set one frame later, after MakeIcon has finished its Reset of the button. The
  // icon may be destroyed in between, for example by OnDisable, hence the check.
  co_await engine::NextFrame();
  if (icon) icon->SetLayerRecursively(static_cast<int>(LAYER_DEFINE::IN_SCENE_BTN));
}

std::string BuildingItemObj::GetBuildingIconName(BUILDING_TYPE type) {
  switch (type) {
    case BUILDING_TYPE::ITEM_HOUSE:
      return "Buildicon_ItemHouse";
    case BUILDING_TYPE::IRON_HOUSE:
      return "Buildicon_IronHouse";
    case BUILDING_TYPE::MAIL_BOX:
      return GameManager::Exists() ? GameManager::Instance()->PlayerData().GetMailPic() : "Buildicon_mailbox1";
    case BUILDING_TYPE::STORE_HOUSE:
      return "Buildicon_Box";
    default:
      return "";
  }
}

void BuildingItemObj::ResetMesh() {
  bool complete = IsComplete();
  for (auto& renderer : RenderList) {
    if (!renderer) continue;
    // The shared materials, so every object drawn with them shows the state; each buildable has its own.
    for (size_t i = 0; i < renderer->MaterialCount(); ++i) {
      std::shared_ptr<engine::Material> material = renderer->SharedMaterial(i);
      if (!material) continue;
      // Each shader is paired with the colour property set beside it, _Color or _TintColor, so
      // change the two together.
      if (complete) {
        material->SetShader("Diffuse");
        material->SetColor("_Color", kBuiltColor);
      } else {
        material->SetShader("Particles/Additive");
        material->SetColor("_TintColor", kSiteTint);
      }
    }
  }
}

void BuildingItemObj::OnClickProduceBtn() {
  auto player = ObjManager::MainPlayer();
  BuildingData* building = Building();
  if (!player || !building) return;
  engine::Ref<BuildingItemObj> self(this);
  // With a PlayerPos the player walks to that spot and takes its facing. If the spot is gone on
  // arrival, only the turn is skipped and the action still runs.
  if (PlayerPos) {
    engine::Ref<engine::Object> stand = PlayerPos;
    player->MoveTo(PlayerPos->Position(), kPlayerPosStop, [self, stand, player] {
      if (!self || !player) return;
      if (stand) player->GetObject().SetForward(stand->Forward());
      self->ArrivedAction();
    });
    return;
  }
  engine::Vec3 toPlayer = player->Position() - Position();
  // A player exactly at the centre gives no direction, and normalising a zero vector would yield
  // NaN, so the target becomes the centre itself.
  engine::Vec3 d = glm::length(toPlayer) > 0.0f ? glm::normalize(toPlayer) : engine::Vec3(0.0f);
  // With the building at (0, 0, 0) and the player at (4, 0, 0), d is (1, 0, 0): the walk aims at
  // (1, 0, 0), stops within the building's radius, and the player then faces (-1, 0, 0), toward
  // the centre.
  player->MoveTo(Position() + d * kApproachOut, building->RadiusMeter(), [self, player, d] {
    if (!self || !player) return;
    player->GetObject().SetForward(-d);
    self->ArrivedAction();
  });
}

void BuildingItemObj::ArrivedAction() {
  BuildingData* building = Building();
  // A non-null building implies a non-null mCurData, so mCurData needs no check of its own here or
  // below.
  if (!building || !mCurData->ItemData()) return;
  engine::Ref<BuildingItemObj> self(this);
  // Only a building site tells the tutorial that its build page is open; a block or a box that asks for
  // materials just shows the page.
  auto openBuildPage = [self](bool tellTutorial) {
    OpenWindow(UIInfo::BuildingRoot, [self, tellTutorial] {
      if (!self) return;
      if (BuildingRootLogic::Exists()) BuildingRootLogic::Instance()->Reset(self->CurData(), self.Get());
      if (tellTutorial) self->CheckTutorialEvent(TUTORIAL_STEP::WAIT_BUILD_PAGE_OPEN);
    });
  };
  building->InitResource();
  // Only the DISAPPEAR and BOX cases use this; a NORMAL building chooses by HP.
  bool hasMaterials = !building->ResourceIdList().empty();
  switch (building->BuildingFunctionTypeE()) {
    case BUILDING_FUNCTION_TYPE::NORMAL: {
      if (mCurData->HP() <= kSiteMaxHp) {
        openBuildPage(true);
        return;
      }
      // Both are copied for the workshop callbacks, which can then fill their window without this
      // object; the shared_ptr keeps the row alive until they run.
      std::shared_ptr<BuildingData> row = mCurData->GetBuildingData();
      engine::Ref<engine::Object> camPos = BuildingCamPos;
      switch (mCurData->ItemData()->BuildingType()) {
        case BUILDING_TYPE::STORE_HOUSE:
          OpenWindow(UIInfo::StoreHouseRoot, [] {
            if (StoreHouseRootLogic::Exists()) StoreHouseRootLogic::Instance()->Reset(0);
          });
          return;
        case BUILDING_TYPE::MAIL_BOX:
          OpenWindow(UIInfo::MailBoxRoot, [self] {
            if (!self || !MailBoxRootLogic::Exists()) return;
            // The icon is looked up when the window is shown, not at the click, because OnDisable
            // may have removed it meanwhile.
            InSceneIcon* icon = self->ProduceBtn();
            MailBoxRootLogic::Instance()->Reset(icon ? icon->IconPic.Get() : nullptr);
          });
          return;
        case BUILDING_TYPE::IRON_HOUSE:
          OpenWindow(UIInfo::WorkShopRoot, [row, camPos] {
            if (WorkShopRootLogic::Exists()) WorkShopRootLogic::Instance()->Reset(row, camPos.Get());
          });
          return;
        case BUILDING_TYPE::ITEM_HOUSE:
          OpenWindow(UIInfo::PackWorkShopRoot, [row, camPos] {
            if (PackWorkShopRootLogic::Exists()) PackWorkShopRootLogic::Instance()->Reset(row, camPos.Get());
          });
          return;
        default:
          return;
      }
    }
    case BUILDING_FUNCTION_TYPE::DISAPPEAR:
      if (hasMaterials)
        openBuildPage(false);
      else
        PlayWork(kBlockWorkText);
      return;
    case BUILDING_FUNCTION_TYPE::BOX:
      if (hasMaterials)
        openBuildPage(false);
      else
        PlayWork(kBoxWorkText);
      return;
    default:
      return;
  }
}

void BuildingItemObj::PlayWork(int textId) {
  auto player = ObjManager::MainPlayer();
  BuildingData* building = Building();
  if (!player || !building) return;
  engine::Ref<BuildingItemObj> self(this);
  player->PlayBuildingLoopAnim(
      mCurData->GetBuildingData(),
      [self, player] {
        // This calls the player's BuildingFinishAction with the building as argument, not the
        // method of the same name in this class.
        if (self && player) player->BuildingFinishAction(self.Get());
      },
      DataManager::GetTextById(textId));
}

void BuildingItemObj::BuildingFinishAction() {
  BuildingData* building = Building();
  if (!building) return;
  switch (building->BuildingFunctionTypeE()) {
    case BUILDING_FUNCTION_TYPE::DISAPPEAR: {
      engine::World& world = engine::World::Current();
      auto* clips = GetObject().GetComponent<engine::ClipPlayer>();
      // If there is no player component, the clip does not play or it has no state, clip is null
      // and the object goes at once. Otherwise it stays until the clip's length has passed.
      auto* clip = clips && clips->Play(kUnlockClip) ? clips->GetState(kUnlockClip) : nullptr;
      if (!clip) {
        world.Destroy(&GetObject());
        return;
      }
      engine::Ref<engine::Object> self(&GetObject());
      engine::Scheduler::Instance().AddTimer(clip->Length(), [self] {
        if (self) engine::World::Current().Destroy(self.Get());
      });
      return;
    }
    case BUILDING_FUNCTION_TYPE::NORMAL: {
      // ResetMesh reads HP again, so the finished HP must already be in mCurData, or the site tint
      // is applied once more.
      ResetMesh();
      if (mProduceBtn && mCurData && mCurData->ItemData()) {
        // The existing icon is refilled in place, since EnableBtn would return early while one is
        // set.
        mProduceBtn->Reset(&GetObject(), kIconOffset, GetBuildingIconName(mCurData->ItemData()->BuildingType()), "",
                           ClickHandler(), 0, 0);
      }
      if (!GameManager::Exists()) return;
      PlayerDataManager& player = GameManager::Instance()->PlayerData();
      const auto& task = player.CurTaskInfoData();
      // Progress counts only when the current task is a BUILD task for this very building ID;
      // finishing another building leaves it unchanged.
      if (task && task->TaskType == static_cast<int>(TASK_TYPE::BUILD) && task->TaskItem == building->ID)
        player.AddTaskVal(1);
      return;
    }
    default:
      return;
  }
}

void BuildingItemObj::RegisterTutorialEvent(TutorialCallback tutorialEvent) {
  // There is one slot, so registering again replaces a callback that has not fired.
  mOnClickTutorialBtn = std::move(tutorialEvent);
}

void BuildingItemObj::CheckTutorialEvent(TUTORIAL_STEP targetStep) {
  if (!mOnClickTutorialBtn || targetStep != TutorialManager::CurStep()) return;
  // The callback is moved out and the slot cleared before the call, so it fires once, and a
  // callback that registers a new one does not have it wiped afterwards. A call for a step other
  // than the current one leaves the slot untouched.
  TutorialCallback callback = std::move(mOnClickTutorialBtn);
  mOnClickTutorialBtn = nullptr;
  callback(false);
}

void BuildingItemObj::ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }
