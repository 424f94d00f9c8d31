// The player's work on scene objects: gathering by hand, felling, mining, opening boxes, clearing blocks, raising
// buildings, producing and picking up. The collect action walks the player to the object; the closures below carry
// on when the walk ends and when their timers fire. Every work timer is a free one-shot timer on unscaled time, so
// it runs on while a window pauses the game, and dies with the map; only the chips of a blow run on game time.

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemContainerTools.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/ProgressLineLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/ResourceItemObj.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeaponLayer = 1;           // the armed upper body, faded out for work
constexpr int kShadowCasterLayer = 18;    // held models
constexpr float kLayerFade = 0.3f;        // seconds of a weapon-layer blend around a blow or a gather
constexpr float kLoopLayerOut = 3.3333f;  // per second: the layer's fade as a loop starts
constexpr float kLoopLayerIn = 10.0f;     // per second: its return as a loop ends
constexpr float kLoopFade = 0.3f;         // seconds of the cross-fade into a loop
constexpr float kLoopEndFade = 0.1f;      // seconds of the cross-fade back to standing
constexpr double kLoopUnbreakable = 0.4;  // real seconds a loop cannot be broken after it starts
constexpr float kFaceTime = 0.5f;         // seconds to turn towards the object
constexpr float kEffectDelay = 0.5f;      // game seconds from the start of a blow to its chips
constexpr float kGatherStop = 1.0f;       // metres: how near a hand gather walks
constexpr float kToolStop = 0.5f;         // metres: how near a blow or a box walks
constexpr float kBlockStop = 1.0f;        // metres: how near the clearing of a block walks
constexpr float kStandOffInside = 1.0f;   // metres past the radius when the player stands inside it
constexpr float kGatherHit = 0.5f;        // seconds from a hand gather to its pick
constexpr float kGatherEnd = 0.8f;        // seconds from a hand gather to the weapon's return
constexpr float kGetItemFade = 0.3f;
constexpr float kGetItemTime = 1.0f;  // seconds of the pick-up before standing again
constexpr int kOpenedBoxHp = 200;     // a box's record at this or more has been opened
constexpr int kFinishedHp = 100;      // a raised building's record
constexpr int kToolWear = 1;          // endurance a blow costs its tool
constexpr int kGatherSound = 112;
constexpr int kDoneSound = 113;
constexpr int kNoAxeText = 2002;
constexpr int kNoPickaxeText = 2003;
constexpr int kOpenBoxText = 1002;
constexpr int kClearBlockText = 1004;
constexpr int kAxeLoop = 1;  // BuildingData::UnlockAnim
constexpr int kPickaxeLoop = 2;
constexpr int kHandLoop = 3;
constexpr const char* kWeaponFolder = "WeaponPrefab/";
constexpr const char* kHandLoopAnim = "CollectItemLoop";
constexpr const char* kWoodLoopAnim = "CollectWoodLoop";
constexpr const char* kStoneLoopAnim = "CollectStoneLoop";
constexpr const char* kGetItemAnim = "GetItem";

/// What felling and mining differ in.
struct BlowKind {
  PLAYER_FIGHTING_STATE state;
  int sound;
  float spacing;  // game seconds a new blow waits after the last attack or blow
  float hit;      // seconds from the start to the blow
  float end;      // seconds from the start to the end of the swing
  int noToolText;
  bool tree;
  const char* clipState;  // the animator state of one swing
};
constexpr BlowKind kFelling{PLAYER_FIGHTING_STATE::COLLECT_WOOD, 105, 0.8f, 0.7f, 0.9f, kNoAxeText, true, "Fell"};
constexpr BlowKind kMining{PLAYER_FIGHTING_STATE::COLLECT_STONE, 106, 1.2f, 1.0f, 1.3f, kNoPickaxeText, false, "Mine"};

float GameNow() { return static_cast<float>(engine::Time::TimeSinceStart()); }

engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0.0f;
  return v;
}

/// The unit vector from the object to the player on the ground plane; the player's back when they coincide.
engine::Vec3 FromObjectToPlayer(const engine::Vec3& object, const engine::Object& player) {
  engine::Vec3 d = Flat(player.Position() - object);
  if (glm::length(d) > 1e-4f) return glm::normalize(d);
  engine::Vec3 back = Flat(-player.Forward());
  return glm::length(back) > 1e-4f ? glm::normalize(back) : engine::Vec3(0.0f, 0.0f, -1.0f);
}

/// Where the player stands to work on an object of a radius: on its rim on the player's side, or a metre past the
/// rim when the player already stands inside it.
engine::Vec3 StandPoint(const engine::Vec3& object, const engine::Object& player, float radius) {
  float distance = glm::length(Flat(player.Position() - object));
  float standOff = distance < radius ? radius + kStandOffInside : radius;
  return object + FromObjectToPlayer(object, player) * standOff;
}

void ShowTip(int textId) { SystemTipRootLogic::ShowTips(DataManager::GetTextById(textId)); }

CtlBtnLogic* ShownButtons() { return CtlBtnLogic::IsActive() ? CtlBtnLogic::Instance() : nullptr; }

/// Opens a window and runs fill once it is on screen.
void OpenWindow(const UIPathData& entry, std::function<void()> fill) {
  if (!UIManager::Exists()) return;
  UIManager::Instance()->ShowUI(entry, [fill = std::move(fill)](bool, const std::any&) {
    if (fill) fill();
  });
}

void CloseProgressLine() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ProgressLineRoot);
}

/// Whether a container still holds this very cell.
bool Holds(const std::shared_ptr<ItemContainer>& container, const std::shared_ptr<ItemDataGameData>& cell) {
  if (!container) return false;
  const auto& list = container->ItemList();
  return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

// ---- the tool ----

bool MainPlayerCtl::IsHaveTargetResourceWeapon(RESOURCE_TYPE resourceType,
                                               std::shared_ptr<ItemDataGameData>& curWeaponData) {
  std::shared_ptr<ItemDataGameData> tool;
  if (const auto& equipPack = EquipPackContainer()) {
    auto cell = equipPack->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON));
    if (cell && !cell->IsEmpty() && cell->GetEquipData() && cell->GetEquipData()->ResourceTypeE() == resourceType)
      tool = cell;
  }
  if (!tool)
    if (const auto& backpack = BackpackContainer())
      tool = ItemContainerTools::IsHaveTargetResourceWeapon(*backpack, resourceType);
  if (!tool) return false;
  if (resourceType == RESOURCE_TYPE::TREE)
    CheckResourceWeapon(mAxeObj, tool);
  else if (resourceType == RESOURCE_TYPE::STONE)
    CheckResourceWeapon(mPickaxeObj, tool);
  curWeaponData = tool;
  return true;
}

void MainPlayerCtl::CheckResourceWeapon(engine::Ref<WeaponBaseObj>& toolModel,
                                        const std::shared_ptr<ItemDataGameData>& curWeaponData) {
  if (!curWeaponData || !curWeaponData->GetEquipData()) return;
  const std::string& prefab = curWeaponData->GetEquipData()->PrefabName;
  if (auto held = WeaponBaseObj::EquipOf(toolModel.Get()); held && held->PrefabName == prefab) {
    toolModel->WeaponData()->Reset(std::make_shared<ItemDataGameData>(*curWeaponData), 0);
    return;
  }
  if (toolModel) engine::World::Current().Destroy(&toolModel->GetObject());
  toolModel.Reset();
  engine::Object* obj = ResourcesManager::LoadAndInstantiate(kWeaponFolder + prefab).instance.Get();
  if (!obj) return;
  WeaponBaseObj* model = obj->GetComponent<WeaponBaseObj>();
  if (!model) {
    engine::World::Current().Destroy(obj);
    return;
  }
  obj->SetParent(WeaponRoot ? WeaponRoot.Get() : &GetObject(), false);
  obj->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  obj->SetLocalScale(engine::Vec3(1.0f));
  obj->SetLayerRecursively(kShadowCasterLayer);  // drawn into the projected shadow like a weapon in hand
  obj->SetActive(false);
  auto record = std::make_shared<EquipBaseGameData>();
  record->Reset(std::make_shared<ItemDataGameData>(*curWeaponData), 0);
  model->Reset(record);
  toolModel = model;
}

// ---- the collect action ----

void MainPlayerCtl::CollectResource() {
  // Nothing while dead, using an item or in a work loop: the walk would only be refused afterwards.
  if (IsBusy()) return;
  Obj* target = mCurSelectTarget ? mCurSelectTarget.Get() : mPreSelectTarget.Get();
  if (!target) return;
  if (mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::FREE) SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);

  engine::Ref<MainPlayerCtl> self(this);
  if (target->ObjType() == OBJ_TYPE::RESOURCE) {
    auto* resource = dynamic_cast<ResourceItemObj*>(target);
    if (!resource || !resource->CurData() || !resource->CurData()->ItemData()) return;
    const SceneItemData& row = *resource->CurData()->ItemData();
    const auto& backpack = BackpackContainer();
    if (!backpack || !backpack->IsContainerHaveEnoughSize(row.ResourceItemId, row.ResourceItemNum)) {
      ShowTip(kBagFullText);
      AutoMoveFinishWeaponCheck();
      return;
    }
    engine::Ref<ResourceItemObj> res(resource);
    switch (row.ResourceType()) {
      case RESOURCE_TYPE::GRASS:
      case RESOURCE_TYPE::BERRY:
        MoveTo(resource->Position(), kGatherStop, [self, res] {
          if (self && res) self->HandGather(res.Get());
        });
        return;
      case RESOURCE_TYPE::TREE:
      case RESOURCE_TYPE::STONE: {
        bool tree = row.ResourceType() == RESOURCE_TYPE::TREE;
        const BlowKind& kind = tree ? kFelling : kMining;
        std::shared_ptr<ItemDataGameData> tool;
        if (!IsHaveTargetResourceWeapon(row.ResourceType(), tool)) {
          ShowTip(kind.noToolText);
          AutoMoveFinishWeaponCheck();
          return;
        }
        if (GameNow() - mLastFireTime <= kind.spacing) return;
        engine::Vec3 dir = FromObjectToPlayer(resource->Position(), GetObject());
        engine::Vec3 stand = StandPoint(resource->Position(), GetObject(), row.PrefabRadiusMeter());
        MoveTo(stand, kToolStop, [self, res, tool, dir, tree] {
          if (self && res) self->StartBlow(res.Get(), tool, dir, tree);
        });
        return;
      }
      default:
        return;
    }
  }

  if (target->ObjType() == OBJ_TYPE::BUILDING) {
    auto* building = dynamic_cast<BuildingItemObj*>(target);
    if (!building || !building->CurData() || !building->CurData()->ItemData()) return;
    std::shared_ptr<BuildingData> data = building->CurData()->GetBuildingData();
    if (!data) return;
    engine::Ref<BuildingItemObj> obj(building);
    engine::Vec3 dir = FromObjectToPlayer(building->Position(), GetObject());
    engine::Vec3 stand =
        StandPoint(building->Position(), GetObject(), building->CurData()->ItemData()->PrefabRadiusMeter());
    switch (data->BuildingFunctionTypeE()) {
      case BUILDING_FUNCTION_TYPE::BOX:
        MoveTo(stand, kToolStop, [self, obj, dir] {
          if (self && obj) self->ArriveAtBuilding(obj.Get(), dir);
        });
        return;
      case BUILDING_FUNCTION_TYPE::DISAPPEAR:
        MoveTo(stand, kBlockStop, [self, obj, dir] {
          if (self && obj) self->ArriveAtBuilding(obj.Get(), dir);
        });
        return;
      default:
        switch (building->CurData()->ItemData()->BuildingType()) {
          case BUILDING_TYPE::IRON_HOUSE:
          case BUILDING_TYPE::ITEM_HOUSE:
          case BUILDING_TYPE::STORE_HOUSE:
          case BUILDING_TYPE::MAIL_BOX:
            building->OnClickProduceBtn();
            return;
          default:
            return;
        }
    }
  }
}

bool MainPlayerCtl::IsHarvested(ResourceItemObj* resource) const {
  if (!resource || !resource->GetObject().ActiveInHierarchy() || !resource->CurData()) return true;
  const auto& record = resource->CurData();
  return std::any_of(mHarvestedRecords.begin(), mHarvestedRecords.end(),
                     [&](const std::weak_ptr<SceneItemGameData>& done) { return done.lock() == record; });
}

void MainPlayerCtl::NoteHarvest(ResourceItemObj* resource, bool taken) {
  if (!taken || !resource || !resource->CurData()) return;
  // Records of resources that have gone from the map drop out as their objects let go of them.
  std::erase_if(mHarvestedRecords, [](const std::weak_ptr<SceneItemGameData>& done) { return done.expired(); });
  mHarvestedRecords.push_back(resource->CurData());
}

void MainPlayerCtl::FaceDirection(const engine::Vec3& dir) {
  engine::Vec3 heading = Flat(-dir);
  if (glm::length(heading) < 1e-4f || !engine::Tweens::Exists()) return;
  engine::Tweens::Current().Kill(mFaceTween);
  mFaceTween = engine::Tweens::Current().Rotate(engine::Ref<engine::Object>(&GetObject()),
                                                engine::LookRotation(glm::normalize(heading)), kFaceTime,
                                                engine::TweenOptions().Unscaled());
}

void MainPlayerCtl::StopBody() {
  mFinalVelocity = engine::Vec3(0.0f);
  mFinalAngleVelocity = engine::Vec3(0.0f);
}

void MainPlayerCtl::ShowHandWeapon(bool show) { ShowModel(mCurWeaponObj.Get(), show); }

// ---- hand gathering ----

void MainPlayerCtl::HandGather(ResourceItemObj* resource) {
  if (mCurFightingState != PLAYER_FIGHTING_STATE::IDLE || IsHarvested(resource)) return;
  StopBody();
  SetLayerWeight(kWeaponLayer, 1.0f, 0.0f, kLayerFade);
  SetFightingState(PLAYER_FIGHTING_STATE::COLLECT_GRASS);
  PlaySound(kGatherSound);
  engine::Ref<MainPlayerCtl> self(this);
  engine::Ref<ResourceItemObj> res(resource);
  engine::Scheduler::Instance().AddTimer(kGatherHit, [self, res] {
    if (!self) return;
    self->SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
    // Two gathers may be under way on one plant (the button repeats): only the first one picks it.
    if (!res || self->IsHarvested(res.Get())) return;
    self->NoteHarvest(res.Get(), res->CollectItem(0));
    UIManager::UpdateBackPackUI();  // the yield is in the back pack
  });
  engine::Scheduler::Instance().AddTimer(kGatherEnd, [self] {
    if (!self) return;
    if (self->mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::FREE)
      self->SetLayerWeight(kWeaponLayer, 0.0f, 1.0f, kLayerFade);
    self->AutoMoveFinishWeaponCheck();
  });
}

// ---- felling and mining ----

void MainPlayerCtl::StartBlow(ResourceItemObj* resource, const std::shared_ptr<ItemDataGameData>& tool,
                              const engine::Vec3& dir, bool tree) {
  const BlowKind& kind = tree ? kFelling : kMining;
  FaceDirection(dir);
  mLastFireTime = GameNow();
  StopBody();
  SetLayerWeight(kWeaponLayer, 1.0f, 0.0f, kLayerFade);
  // A blow started before the last one ended keeps the fighting state: its swing starts over by itself.
  bool overlapping = mCurFightingState == kind.state;
  SetFightingState(kind.state);
  if (overlapping && mAnimator) mAnimator->Play(kind.clipState);
  PlaySound(kind.sound);
  engine::Ref<MainPlayerCtl> self(this);
  engine::Scheduler::Instance().After(*this, kEffectDelay, true, [self, tree] {
    if (!self) return;
    if (tree)
      self->CollectAxeEffect();
    else
      self->CollectPickAxeEffect();
  });
  ShowModel((tree ? mAxeObj : mPickaxeObj).Get(), true);
  ShowHandWeapon(false);

  engine::Scheduler& timers = engine::Scheduler::Instance();
  timers.CancelTimer(mCollectResourceHandle);
  mCollectResourceHandle = timers.AddTimer(kind.end, [self, tree] {
    if (self) self->EndBlow(tree);
  });
  engine::Ref<ResourceItemObj> res(resource);
  int toolId = tool ? tool->UUId : 0;
  timers.AddTimer(kind.hit, [self, res, tool, toolId, tree] {
    if (self && res) self->LandBlow(res.Get(), tool, toolId, tree);
  });
}

void MainPlayerCtl::LandBlow(ResourceItemObj* resource, const std::shared_ptr<ItemDataGameData>& tool, int toolId,
                             bool tree) {
  // A tool moved, dropped or thrown away since the swing began strikes nothing and wears nothing.
  if (!tool || tool->IsEmpty() || tool->UUId != toolId || !tool->GetEquipData() ||
      !(Holds(EquipPackContainer(), tool) || Holds(BackpackContainer(), tool)))
    return;
  if (IsHarvested(resource)) return;

  bool finished = resource->CollectItem(tool->GetEquipData()->Atk);
  NoteHarvest(resource, finished);
  if (finished && tree) CheckTutorialEvent(TUTORIAL_STEP::WAIT_COLLECT_TREE);

  // A blow too weak to count wears the tool all the same.
  tool->SetEndurance(tool->Endurance() - kToolWear);
  for (WeaponBaseObj* inHand : {mCurWeaponObj.Get(), mmCurColdWeaponObj.Get()}) {
    if (!inHand || !inHand->WeaponData() || !inHand->WeaponData()->ItemData()) continue;
    std::shared_ptr<ItemDataGameData> copy = inHand->WeaponData()->ItemData();
    if (copy->UUId != toolId) continue;
    // The equipped tool: the weapon's own copy wears with it, and goes when it is worn out.
    copy->SetEndurance(copy->Endurance() - kToolWear);
    if (copy->Endurance() <= 0) UnEquipItem(copy, nullptr, true);
    if (CtlBtnLogic* buttons = ShownButtons()) buttons->UpdateFireBtn();
    break;
  }

  CtlBtnLogic* buttons = ShownButtons();
  if (tool->Endurance() <= 0) {
    tool->Reset();
    engine::Ref<WeaponBaseObj>& model = tree ? mAxeObj : mPickaxeObj;
    if (model) engine::World::Current().Destroy(&model->GetObject());
    model.Reset();
    if (buttons) buttons->UpdateCollectEndurance(0.0f);
  } else if (buttons) {
    buttons->UpdateCollectEndurance(tool->GetEndurancePercent());
  }
  // Once the yield is in and the tool worn: a single broadcast a frame, so it comes after both.
  UIManager::UpdateBackPackUI();
}

void MainPlayerCtl::EndBlow(bool tree) {
  if (mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::FREE) SetLayerWeight(kWeaponLayer, 0.0f, 1.0f, kLayerFade);
  SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  AutoMoveFinishWeaponCheck();
  ShowModel((tree ? mAxeObj : mPickaxeObj).Get(), false);
  ShowHandWeapon(true);
}

void MainPlayerCtl::CollectAxeEffect() {
  if (!AxeEffect) return;
  AxeEffect->Clear();
  AxeEffect->Play();
}

void MainPlayerCtl::CollectPickAxeEffect() {
  if (!PickAxeEffect) return;
  PickAxeEffect->Clear();
  PickAxeEffect->Play();
}

// ---- buildings ----

void MainPlayerCtl::ArriveAtBuilding(BuildingItemObj* building, const engine::Vec3& dir) {
  FaceDirection(dir);
  mLastFireTime = GameNow();
  StopBody();
  SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  std::shared_ptr<BuildingData> data = building->CurData() ? building->CurData()->GetBuildingData() : nullptr;
  if (!data) return;
  data->InitResource();
  bool hasMaterials = !data->ResourceIdList().empty();
  engine::Ref<MainPlayerCtl> self(this);
  engine::Ref<BuildingItemObj> obj(building);
  auto openBuildPage = [obj] {
    OpenWindow(UIInfo::BuildingRoot, [obj] {
      if (obj && BuildingRootLogic::Exists()) BuildingRootLogic::Instance()->Reset(obj->CurData(), obj.Get());
    });
  };
  auto work = [self, obj, data](int textId) {
    self->PlayBuildingLoopAnim(
        data,
        [self, obj] {
          if (self && obj) self->BuildingFinishAction(obj.Get());
        },
        DataManager::GetTextById(textId));
  };

  if (data->BuildingFunctionTypeE() == BUILDING_FUNCTION_TYPE::BOX) {
    if (building->CurData()->HP() >= kOpenedBoxHp) {
      OpenWindow(UIInfo::BoxRoot, [obj] {
        auto* box = dynamic_cast<BoxObj*>(obj.Get());
        if (box && BoxRootLogic::Exists()) BoxRootLogic::Instance()->Reset(box->BoxContainer(), box->ID);
      });
    } else if (!hasMaterials) {
      work(kOpenBoxText);
    } else {
      openBuildPage();
    }
  } else if (data->BuildingFunctionTypeE() == BUILDING_FUNCTION_TYPE::DISAPPEAR) {
    if (hasMaterials)
      openBuildPage();
    else
      work(kClearBlockText);
  }
}

void MainPlayerCtl::PlayBuildingLoopAnim(const std::shared_ptr<BuildingData>& data,
                                         const DelegateDefine::NoParamDelegate& onFinish,
                                         const std::string& progressStr) {
  if (!data) return;
  ForceSetSpeed(engine::Vec3(0.0f), engine::Vec3(0.0f));
  const char* anim = nullptr;
  engine::Ref<WeaponBaseObj>* toolModel = nullptr;
  std::shared_ptr<ItemDataGameData> tool;
  switch (data->UnlockAnim) {
    case kHandLoop:
      anim = kHandLoopAnim;
      break;
    case kPickaxeLoop:
      if (!IsHaveTargetResourceWeapon(RESOURCE_TYPE::STONE, tool)) {
        engine::Log::Warn("No PickAxe !!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
      }
      anim = kStoneLoopAnim;
      toolModel = &mPickaxeObj;
      break;
    case kAxeLoop:
      if (!IsHaveTargetResourceWeapon(RESOURCE_TYPE::TREE, tool)) {
        engine::Log::Warn("No Axe !!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        return;
      }
      anim = kWoodLoopAnim;
      toolModel = &mAxeObj;
      break;
    default:
      return;
  }
  if (toolModel) ShowModel(toolModel->Get(), true);
  ShowHandWeapon(false);
  engine::Ref<MainPlayerCtl> self(this);
  bool axe = toolModel == &mAxeObj;
  bool pickaxe = toolModel == &mPickaxeObj;
  // Either way the loop ends, the tool goes back and the weapon in hand comes out again.
  auto putAway = [self, axe, pickaxe] {
    if (!self) return;
    if (axe) self->ShowModel(self->mAxeObj.Get(), false);
    if (pickaxe) self->ShowModel(self->mPickaxeObj.Get(), false);
    self->ShowHandWeapon(true);
  };
  PlayLoopAnima(
      anim, data->AnimTimeS(),
      [putAway, onFinish] {
        putAway();
        if (onFinish) onFinish();
      },
      putAway, true, progressStr);
}

void MainPlayerCtl::BuildingFinishAction(BuildingItemObj* obj) {
  if (!obj || !obj->CurData()) return;
  std::shared_ptr<BuildingData> data = obj->CurData()->GetBuildingData();
  if (!data) return;
  switch (data->BuildingFunctionTypeE()) {
    case BUILDING_FUNCTION_TYPE::DISAPPEAR:
      if (SceneManager* manager = CurSceneManager()) manager->RecycleSceneItemById(obj->ID);
      obj->BuildingFinishAction();
      break;
    case BUILDING_FUNCTION_TYPE::BOX:
      if (!IsDie) {
        engine::Ref<MainPlayerCtl> self(this);
        engine::Ref<BuildingItemObj> building(obj);
        OpenWindow(UIInfo::BoxRoot, [self, building] {
          auto* box = dynamic_cast<BoxObj*>(building.Get());
          if (!box || !BoxRootLogic::Exists()) return;
          BoxRootLogic::Instance()->Reset(box->BoxContainer(), box->ID);
          if (self) self->CheckTutorialEvent(TUTORIAL_STEP::WAIT_BOX_OPEN);
        });
        obj->CurData()->SetHP(kOpenedBoxHp);
      }
      break;
    case BUILDING_FUNCTION_TYPE::NORMAL:
      obj->CurData()->SetHP(kFinishedHp);
      obj->BuildingFinishAction();
      CheckTutorialEvent(TUTORIAL_STEP::WAIT_STORE_BUILD);
      break;
    default:
      break;
  }
  AutoMoveFinishWeaponCheck();
  PlaySound(kDoneSound);
}

// ---- work loops ----

void MainPlayerCtl::PlayLoopAnima(const std::string& animaName, float loopTime,
                                  DelegateDefine::NoParamDelegate onLoopSuccess,
                                  DelegateDefine::NoParamDelegate onLoopFail, bool showProgressLine,
                                  const std::string& ProgressStr) {
  mLoopAnimaFlag = true;
  BlendLayer(kWeaponLayer, 1.0f, 0.0f, kLoopLayerOut);
  if (mAnimator) mAnimator->CrossFade(animaName, kLoopFade);
  if (showProgressLine) {
    OpenWindow(UIInfo::ProgressLineRoot, [loopTime, ProgressStr] {
      if (!ProgressLineLogic::Exists()) return;
      ProgressLineLogic* line = ProgressLineLogic::Instance();
      line->SetTargetProgressTime(loopTime, true);
      if (!ProgressStr.empty()) line->ResetLabel(ProgressStr);
    });
  }
  mOnLoopAnimaPlaySuccess = std::move(onLoopSuccess);
  mOnLoopAnimaPlayFail = std::move(onLoopFail);
  engine::Scheduler& timers = engine::Scheduler::Instance();
  timers.CancelTimer(mLoopAnimaHandle);
  engine::Ref<MainPlayerCtl> self(this);
  mLoopAnimaHandle = timers.AddTimer(loopTime, [self] {
    if (self) self->LoopAnimaSuccess();
  });
  loopAnimaStartTime = engine::Time::RealTimeSinceStartup();
}

void MainPlayerCtl::LoopAnimaSuccess() {
  if (mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::FREE) BlendLayer(kWeaponLayer, 0.0f, 1.0f, kLoopLayerIn);
  uint32_t grounded = mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)];
  if (mAnimator && grounded != 0) mAnimator->CrossFade(grounded, kLoopEndFade);
  mLoopAnimaFlag = false;
  CloseProgressLine();
  auto success = std::move(mOnLoopAnimaPlaySuccess);
  mOnLoopAnimaPlaySuccess = nullptr;
  mOnLoopAnimaPlayFail = nullptr;
  if (success) success();
}

void MainPlayerCtl::BreakLoopAnimaHandle() {
  if (!mLoopAnimaFlag || engine::Time::RealTimeSinceStartup() - loopAnimaStartTime <= kLoopUnbreakable) return;
  engine::Scheduler::Instance().CancelTimer(mLoopAnimaHandle);
  if (mCurWeaponTypeState != PLAYER_WEAPONTYPE_STATE::FREE) BlendLayer(kWeaponLayer, 0.0f, 1.0f, kLoopLayerIn);
  uint32_t grounded = mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)];
  if (mAnimator && grounded != 0) mAnimator->CrossFade(grounded, 0.0f);
  mLoopAnimaFlag = false;
  CloseProgressLine();
  mOnLoopAnimaPlaySuccess = nullptr;
  auto fail = std::move(mOnLoopAnimaPlayFail);
  mOnLoopAnimaPlayFail = nullptr;
  if (fail) fail();
}

void MainPlayerCtl::ProduceItem(float t) {
  ShowHandWeapon(false);
  engine::Ref<MainPlayerCtl> self(this);
  auto showAgain = [self] {
    if (self) self->ShowHandWeapon(true);
  };
  PlayLoopAnima(kHandLoopAnim, t, showAgain, showAgain, false, "");
}

void MainPlayerCtl::GetItem() {
  if (!mAnimator) return;
  mAnimator->CrossFade(kGetItemAnim, kGetItemFade);
  engine::Ref<MainPlayerCtl> self(this);
  engine::Scheduler::Instance().AddTimer(kGetItemTime, [self] {
    if (!self || !self->mAnimator) return;
    uint32_t grounded = self->mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)];
    if (grounded != 0) self->mAnimator->CrossFade(grounded, kGetItemFade);
  });
}
