/*
 * Builds the player in two stages. CreateMainPlayer instantiates the template, sets it on the
 * ground and passes four model names to LoadPlayerVisual, which compares them with what the player
 * wants and shows and requests the differences. Each answer ends in OnLoadPlayerPartFinished,
 * which swaps the model in and closes the batch on its last arrival. These two methods share the
 * batch counters and the player's arrays of wanted, shown and pending parts, indexed by
 * EQUIP_PART_TYPE. Scene items and weapons are made inside the call, while NPC models go through
 * the same loader as the parts.
 */
#include "game/characters/combat/ObjManager.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Random.h"
#include "engine/time/Scheduler.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/GlobalEvent.h"
#include "game/core/records/LoadModelMeshData.h"
#include "game/core/records/NPCInitData.h"
#include "game/core/records/PlayerInitData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/PlayerDialog.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/RealTimeShadow.h"
#include "game/world/SceneManager.h"

#include <array>

namespace {

constexpr const char* kPlayerTemplate = "PlayerRoot/PlayerRoot";
constexpr const char* kSceneItemFolder = "SceneItemPrefab/";
constexpr const char* kWeaponFolder = "WeaponPrefab/";
constexpr const char* kNpcFolder = "Npc";
constexpr const char* kPartShader = "Outline_/OutLineHighLightSelfIllumVirtualLightDir";
constexpr const char* kOutlineMaterial = "Material/XRay";
constexpr const char* kShadowObjectName = "RealTimeShadow";
constexpr size_t kPartHolderChild = 2;  // the player root's child that holds the worn parts

constexpr float kGreetingDelay = 2.0f;  // seconds after the player appears, unscaled
constexpr int kGreetingDraws = 5;       // r is drawn from 0 to 4
constexpr int kGreetingLines = 3;       // r of 0 to 2 speaks, three chances in five
constexpr int kGreetingNightText = 3601;
constexpr int kGreetingDayText = 3701;

constexpr size_t Index(EQUIP_PART_TYPE part) { return static_cast<size_t>(part); }

/// The object's name for each worn part, as the part types are named.
const char* PartName(EQUIP_PART_TYPE part) {
  switch (part) {
    case EQUIP_PART_TYPE::HEAD:
      return "HEAD";
    case EQUIP_PART_TYPE::BODY:
      return "BODY";
    case EQUIP_PART_TYPE::LEG:
      return "LEG";
    case EQUIP_PART_TYPE::BAG:
      return "BAG";
    default:
      return "PART";
  }
}

// Brings 0 to 255 channels into the 0 to 1 range at full alpha: 70 becomes about 0.275 and 137
// about 0.537.
engine::Color Grey255(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Counts as day while there is no game manager.
bool IsNightNow() { return GameManager::Exists() && GameManager::Instance()->IsNight(); }

/// Drops a part's pending request: its answer is never delivered, and a load already started makes nothing.
void ForgetPendingLoad(MainPlayerCtl& player, size_t part) {
  auto& pending = player.LoadingModelData()[part];
  if (pending) {
    pending->OnLoadFinished = nullptr;
    QuenbySimpleBundleTool::RemoveFromLoadBundleList(pending->ID);
  }
  // An empty slot with id -1 means no load is on its way; LoadPlayerVisual reads the empty slot to
  // decide whether a wanted part must be asked for again.
  pending.reset();
  player.LoadingModelDataId()[part] = -1;
}

/// The renderer that draws a part: its own, or its first child's, or (a model whose bones come first) the first one
/// below it.
engine::MeshRenderer* PartRenderer(engine::Object& part) {
  if (auto* own = part.GetComponent<engine::MeshRenderer>()) return own;
  engine::Object* first = part.Child(0);
  if (auto* firstChilds = first ? first->GetComponent<engine::MeshRenderer>() : nullptr) return firstChilds;
  return part.GetComponentInChildren<engine::MeshRenderer>(true);
}

/// Draws the part a second time with the see-through outline, over its own tinted material.
void DressPartMaterials(engine::Object& part) {
  engine::MeshRenderer* renderer = PartRenderer(part);
  if (!renderer || renderer->MaterialCount() == 0) return;
  std::shared_ptr<engine::Material> partMat = renderer->GetMaterial(0);
  if (!partMat) return;
  // The list starts with the first material and later replaces the renderer's whole list, so any
  // further materials of the model are dropped.
  std::vector<std::shared_ptr<engine::Material>> materials{partMat};
  // A shipped material of that name is copied; without one, a fresh material of the outline shader serves.
  auto outline = std::dynamic_pointer_cast<engine::Material>(ResourcesManager::Load(kOutlineMaterial));
  // The part's own texture is set on the copy, which leaves the loaded material as it was.
  if (outline)
    outline = outline->Clone();
  else if (engine::Shader::Find(kOutlineMaterial, false))
    outline = engine::Material::Create(kOutlineMaterial);
  if (outline) {
    outline->SetTexture("_MainTex", partMat->GetTexture("_MainTex"));
    materials.push_back(outline);
  }
  renderer->Materials = materials;
  // By night this passes false and picks the 137 greys; by day it passes true and picks 70 and 80.
  ObjManager::SetMatColor(partMat, !IsNightNow());
}

}  // namespace

engine::Ref<MainPlayerCtl> ObjManager::MainPlayer() { return Instance()->mMainPlayer; }

void ObjManager::SetMainPlayer(MainPlayerCtl* player) { Instance()->mMainPlayer = player; }

void ObjManager::CreateMainPlayer(const PlayerInitData& initData) {
  if (mMainPlayer) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  PlayerDataManager& playerData = game->PlayerData();
  engine::Object* root = ResourcesManager::LoadAndInstantiate(kPlayerTemplate).instance.Get();
  MainPlayerCtl* player = root ? root->GetComponent<MainPlayerCtl>() : nullptr;
  if (!player) {
    engine::Log::Error(engine::Str("CreateMainPlayer: ", kPlayerTemplate, " gives no player"));
    // A template without the controller is removed again, so no half-made player stays in the
    // scene.
    if (root) engine::World::Current().Destroy(root);
    return;
  }
  // Only x and z come from the record; the height is looked up for that spot, and the record's own
  // y is not used.
  root->SetPosition({initData.Pos.x, SceneManager::GetHitHeight(initData.Pos.x, initData.Pos.z), initData.Pos.z});
  root->SetEulerAngles(initData.Angle);
  // Set before Reset and the dressing, so code they run can already reach him through
  // MainPlayer().
  mMainPlayer = player;
  if (player->CamLookTargetObj) player->CamLookTargetObj->SetEulerAngles(initData.Angle);
  player->Reset();
  player->ForceSetSpeed(engine::Vec3(0.0f), engine::Vec3(0.0f));

  // An empty cell shows the default model; only a missing equipment pack leaves every part at its default.
  std::array<std::string, 6> models{};
  // DefaultModel may hold at most six names, the size of the array they are copied into.
  for (size_t i = 0; i < GameDefine::DefaultModel.size(); ++i) models[i] = GameDefine::DefaultModel[i];
  if (playerData.EquipPackContainer())
    if (auto list = playerData.EquipPackContainer()->GetEquipModelList()) models = *list;
  // The order is bag, head, body, leg. All four are plain strings, so a swapped pair would still
  // compile and dress the wrong parts.
  LoadPlayerVisual(player, models[Index(EQUIP_PART_TYPE::BAG)], models[Index(EQUIP_PART_TYPE::HEAD)],
                   models[Index(EQUIP_PART_TYPE::BODY)], models[Index(EQUIP_PART_TYPE::LEG)]);

  // A greeting on arrival, three times in five; day or night is judged when it is spoken.
  int r = engine::Random::Range(0, kGreetingDraws);
  if (r >= kGreetingLines) return;
  engine::Scheduler::Instance().AddTimer(kGreetingDelay, [r] {
    // r picks one of three neighbouring texts: 2 gives 3603 by night and 3703 by day. It is
    // captured by value, since this function has returned long before the timer fires.
    int text = (IsNightNow() ? kGreetingNightText : kGreetingDayText) + r;
    PlayerDialog::StaticShowWord(DataManager::GetTextById(text));
  });
}

// Works in two passes: the first settles every part's state and counts the expected arrivals, the
// second sends the requests. The order matters because a load may finish inside its own request.
// With a new bag and a new head the target is already 2 when the bag arrives at once, so it counts
// as 1 of 2 and does not close the batch early.
void ObjManager::LoadPlayerVisual(MainPlayerCtl* player, const std::string& partBagId, const std::string& partHeadId,
                                  const std::string& partBodyId, const std::string& partLegId) {
  // Each call starts a new batch, even with a null player; loads still under way and still wanted
  // are counted again below.
  mPlayerMeshLoadNum = 0;
  mPlayerMeshLoadTargetNum = 0;
  if (!player) return;
  struct Request {
    EQUIP_PART_TYPE part;
    const std::string& name;
    bool removable;  // a head or bag may be taken off; body and legs always show something
    bool load = false;
  };
  std::array<Request, 4> requests{
      Request{EQUIP_PART_TYPE::LEG, partLegId, false}, Request{EQUIP_PART_TYPE::HEAD, partHeadId, true},
      Request{EQUIP_PART_TYPE::BODY, partBodyId, false}, Request{EQUIP_PART_TYPE::BAG, partBagId, true}};
  for (Request& request : requests) {
    size_t i = Index(request.part);
    // Both are references into the player's own arrays. SetTargetPartObjId may change the text
    // behind target, so target is compared before that call and not read after it.
    const std::string& target = player->TargetPartModelId()[i];
    const std::string& shown = player->PartModelId()[i];
    // Taking a part off needs no load and adds nothing to the target. The wanted name, shown name,
    // pending request and model all go together, so a late answer cannot put the part back on.
    if (request.removable && request.name.empty()) {
      player->SetTargetPartObjId(request.part, "");
      player->PartModelId()[i].clear();
      ForgetPendingLoad(*player, i);
      if (engine::Object* old = player->PartModelObj()[i].Get()) engine::World::Current().Destroy(old);
      player->PartModelObj()[i].Reset();
      continue;
    }
    if (request.name != target) {
      player->SetTargetPartObjId(request.part, request.name);
      // Going back to what is still worn needs no load: with A shown and B pending, asking for A
      // only makes A the wanted name and drops B's request.
      if (request.name != shown) {
        ++mPlayerMeshLoadTargetNum;
        request.load = true;
      }
      ForgetPendingLoad(*player, i);  // so a stale load never lands
    } else if (request.name != shown) {
      // Still wanted but not shown: a pending load will arrive and count; a lost one is asked for again.
      ++mPlayerMeshLoadTargetNum;
      request.load = !player->LoadingModelData()[i];
    }
  }
  engine::Ref<MainPlayerCtl> playerRef(player);
  for (EQUIP_PART_TYPE part :
       {EQUIP_PART_TYPE::LEG, EQUIP_PART_TYPE::BAG, EQUIP_PART_TYPE::HEAD, EQUIP_PART_TYPE::BODY}) {
    const Request* request = nullptr;
    for (const Request& r : requests)
      if (r.part == part) request = &r;
    if (!request || !request->load) continue;
    LoadModelMeshData meshData;
    meshData.ModelName = request->name;
    meshData.ModelPart = static_cast<int>(part);
    size_t i = Index(part);
    // A part the resource store holds arrives inside this call, which then returns no request.
    auto pending = QuenbySimpleBundleTool::LoadBundleInList(
        request->name, QuenbySimpleBundleTool::ModelBundlePath,
        [this](const ResourcesManager::Loaded& loaded, const std::vector<std::any>& params) {
          OnLoadPlayerPartFinished(loaded, params);
        },
        nullptr, {meshData, playerRef});
    // A part delivered inside the request has already run OnLoadPlayerPartFinished and perhaps its
    // event, so the Ref is checked before the raw pointer is used again.
    if (!playerRef) return;
    // For a part that arrived inside the call this stores an empty request and -1, the same values
    // its arrival has just written.
    player->LoadingModelData()[i] = pending;
    player->LoadingModelDataId()[i] = pending ? pending->ID : -1;
  }
}

// Checks the answer, swaps the new model for the old, attaches and dresses it, and only then
// counts it, so the finish steps run with the last part fully in place.
void ObjManager::OnLoadPlayerPartFinished(const ResourcesManager::Loaded& objBundle,
                                          const std::vector<std::any>& param) {
  engine::Object* part = objBundle.instance.Get();
  // The pointer form of any_cast gives null on a wrong type, so param must hold exactly a
  // LoadModelMeshData first and a Ref to the player second, as LoadPlayerVisual packs them.
  const auto* meshData = param.size() > 0 ? std::any_cast<LoadModelMeshData>(&param[0]) : nullptr;
  const auto* playerRef = param.size() > 1 ? std::any_cast<engine::Ref<MainPlayerCtl>>(&param[1]) : nullptr;
  MainPlayerCtl* player = playerRef ? playerRef->Get() : nullptr;
  if (!player || !meshData || !part || meshData->ModelPart < 0 ||
      meshData->ModelPart >= static_cast<int>(EQUIP_PART_TYPE::COUNT)) {
    // Its wearer is gone: the model would only stand about in the scene.
    if (part) engine::World::Current().Destroy(part);
    return;
  }
  auto type = static_cast<EQUIP_PART_TYPE>(meshData->ModelPart);
  size_t i = Index(type);
  // The old model is worn until its successor is here, so the player shows no gap while a part
  // loads.
  if (engine::Object* old = player->PartModelObj()[i].Get()) engine::World::Current().Destroy(old);
  player->PartModelObj()[i] = part;
  player->PartModelId()[i] = meshData->ModelName;
  player->LoadingModelData()[i].reset();
  player->LoadingModelDataId()[i] = -1;

  engine::Object& playerObject = player->GetObject();
  QuenbySimpleBundleTool::ResetShader(part, kPartShader);
  part->SetName(PartName(type));
  // Falls back to the player's root when it has no third child.
  part->SetParent(playerObject.Child(kPartHolderChild) ? playerObject.Child(kPartHolderChild) : &playerObject, false);
  part->SetLocalPosition(engine::Vec3(0.0f));
  part->SetLayerRecursively(static_cast<int>(LAYER_DEFINE::SHADOW_CASTER));
  DressPartMaterials(*part);
  if (type == EQUIP_PART_TYPE::HEAD) {
    // A head skips the bone rebuild and hangs on HeadRoot with no offset, no turn and unit scale;
    // without a HeadRoot it stays under the parent set above.
    if (player->HeadRoot) part->SetParent(player->HeadRoot.Get(), false);
    part->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
    part->SetLocalScale(engine::Vec3(1.0f));
  } else {
    QuenbySimpleBundleTool::RebuildBones(&playerObject, part);
  }
  // A part that arrives while the player is switched off starts off as well.
  part->SetActive(playerObject.ActiveInHierarchy());

  // Only the arrival that completes the batch goes on: with a target of 2 the first makes 1 and
  // returns, the second makes 2.
  if (++mPlayerMeshLoadNum != mPlayerMeshLoadTargetNum) return;
  if (player->ObjType() == OBJ_TYPE::MAIN_PLAYER) {
    GlobalEvent::OnMeshLoadFinished();
    if (GameSettingData::GetPhoneClass() == PHONE_CLASS::HIGH) {
      RealTimeShadow* shadow = RealTimeShadow::Instance();
      // The shadow object is made the first time it is needed; later batches find the instance and
      // only point it at the player again.
      if (!shadow) shadow = engine::World::Current().CreateObject(kShadowObjectName)->AddComponent<RealTimeShadow>();
      shadow->Reset(&playerObject);
    }
  }
  mPlayerMeshLoadNum = 0;
  mPlayerMeshLoadTargetNum = 0;
}

// Changes the material in place, so whatever else draws with it changes too. Only _Color,
// _DefaultColor and _RimColor depend on the flag; the other values are the same day and night.
void ObjManager::SetMatColor(const std::shared_ptr<engine::Material>& partMat, bool isNight) {
  if (!partMat) return;
  partMat->SetColor("_Color", isNight ? Grey255(70, 70, 70) : Grey255(137, 137, 137));
  partMat->SetColor("_DefaultColor", isNight ? Grey255(80, 80, 80) : Grey255(137, 137, 137));
  partMat->SetColor("_HighLightColor", Grey255(36, 31, 24));
  partMat->SetFloat("_PowValue", 1.0f);
  partMat->SetColor("_LightColor", Grey255(222, 238, 244));
  partMat->SetColor("_RimColor", isNight ? Grey255(28, 24, 24) : Grey255(68, 60, 54));
  partMat->SetVector("_LightDir", {44.0f, 92.0f, 19.0f, 0.0f});
}

void ObjManager::GetSceneItemObj(const std::shared_ptr<SceneItemGameData>& data,
                                 const OnGetSceneItemObjDele& onLoadFinished) {
  if (!data || !data->ItemData()) return;
  engine::Object* obj =
      ResourcesManager::LoadAndInstantiate(kSceneItemFolder + data->ItemData()->PrefabName).instance.Get();
  // The callback has already run when this method returns; if the template gives no object it is
  // not called at all, so a caller must not wait for it.
  if (obj && onLoadFinished) onLoadFinished(obj, data);
}

void ObjManager::GetWeaponObj(const std::shared_ptr<EquipBaseGameData>& data,
                              const OnGetWeaponObjDele& onLoadFinished) {
  // The checks run left to right, each guarding the next; an item without equipment data has no
  // weapon prefab to name.
  if (!data || !data->ItemData() || !data->ItemData()->GetEquipData()) return;
  const std::string& prefab = data->ItemData()->GetEquipData()->PrefabName;
  engine::Object* obj = ResourcesManager::LoadAndInstantiate(kWeaponFolder + prefab).instance.Get();
  if (obj && onLoadFinished) onLoadFinished(obj, data);
}

void ObjManager::GetNPC(const std::shared_ptr<NPCInitData>& data, const OnGetNPCDele& onLoadFinished) {
  if (!data) return;
  std::shared_ptr<NpcData> row = DataManager::GetNpcDataById(data->NpcDataId);
  if (!row) return;
  // The record and the callback are captured by value, because the model may arrive after this
  // call has returned and the caller's references are gone.
  QuenbySimpleBundleTool::LoadBundleInList(
      row->Model, kNpcFolder,
      [data, onLoadFinished](const ResourcesManager::Loaded& loaded, const std::vector<std::any>&) {
        engine::Object* model = loaded.instance.Get();
        // A load that gives no model ends here without telling the requester.
        if (!model) return;
        // Only the direct children, where the meshes hang; the root and the bones below keep their layers.
        for (size_t i = 0; i < model->ChildCount(); ++i) model->Child(i)->SetLayer(static_cast<int>(LAYER_DEFINE::NPC));
        if (onLoadFinished) onLoadFinished(model, data);
      },
      nullptr, {});
}
