/*
 * Builds a figure, dresses it with separately loaded part models and puts a weapon in its hand.
 * InitFakeObj asks for the parts through LoadPart; each arrival comes back to
 * OnLoadPlayerPartFinished, which attaches it, files it in its slot and either hides it or goes on
 * to ShowArrivedParts and the caller's callback. Arrivals can come inside the request itself, so
 * the counters, the callback and the first-dressing flag are set before any part is asked for.
 * InitWeapon works apart from this path and needs the figure and its weapon mount to exist first.
 */
#include "game/characters/preview/FakeObjLogic.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameEnums.h"
#include "game/core/records/LoadModelMeshData.h"
#include "game/core/tables/EquipData.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/ItemDataGameData.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/TransDicts.h"

#include <utility>

namespace {

// The order must match the names array in InitFakeObj, since both are read with the same index.
constexpr EQUIP_PART_TYPE kDressOrder[] = {EQUIP_PART_TYPE::BAG, EQUIP_PART_TYPE::HEAD, EQUIP_PART_TYPE::BODY,
                                           EQUIP_PART_TYPE::LEG};

/// The layers the preview may be asked to use, by name.
int LayerNamed(const std::string& name) {
  // Whatever the name, the result is the preview layer; an unknown one only adds a warning.
  if (name == FakeObjLogic::kDefaultLayer) return static_cast<int>(LAYER_DEFINE::FAKEOBJ);
  engine::Log::Warn("no layer named " + name + "; the preview layer is used");
  return static_cast<int>(LAYER_DEFINE::FAKEOBJ);
}

TransDicts* BonesOf(engine::Object& root) {
  if (auto* own = root.GetComponent<TransDicts>()) return own;
  return root.GetComponentInChildren<TransDicts>(true);
}

}  // namespace

FakeObjLogic::FakeObjLogic() = default;

FakeObjLogic::~FakeObjLogic() {
  // Loads still on their way must not land on a copy that no one owns any more.
  mPlayerModelObjData.StopLoadMesh();
}

engine::Animator* FakeObjLogic::FakeObjAnim() {
  // Looked up once and kept; DestroyFakeObj drops it so that the next copy finds its own animator.
  // Callers check for null, as a figure may have none.
  if (!mAnim && mFakeObj) {
    engine::Animator* anim = mFakeObj->GetComponent<engine::Animator>();
    if (!anim) anim = mFakeObj->GetComponentInChildren<engine::Animator>(true);
    mAnim = anim;
  }
  return mAnim.Get();
}

void FakeObjLogic::HangAtOrigin(engine::Object& obj, engine::Object* parent) const {
  obj.SetParent(parent, false);
  obj.SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  obj.SetLocalScale(engine::Vec3(1.0f));
}

void FakeObjLogic::PutOnLayer(engine::Object& obj) const { obj.SetLayerRecursively(LayerNamed(mLayerStr)); }

void FakeObjLogic::BuildFakeObj(engine::Object* parentTrans) {
  engine::Object* copy = ResourcesManager::LoadAndInstantiate(kFakeRootPath).instance.Get();
  if (!copy) {
    engine::Log::Error(std::string("the preview figure ") + kFakeRootPath + " is missing");
    return;
  }
  mFakeObj = copy;
  FakeObjParent = parentTrans;
  HangAtOrigin(*copy, parentTrans);
  PutOnLayer(*copy);
  // The last bone in the list is the weapon mount. The head mount is index 17, so it is taken only
  // from a list of at least 18 bones.
  if (TransDicts* bones = BonesOf(*copy); bones && !bones->boneList.empty()) {
    WeaponRoot = bones->boneList.back();
    if (bones->boneList.size() > static_cast<size_t>(kHeadBone)) HeadRoot = bones->boneList[kHeadBone];
  }
  if (engine::Animator* anim = FakeObjAnim()) anim->Play(kIdleState);
}

void FakeObjLogic::LoadPart(EQUIP_PART_TYPE part, const std::string& name, int& count) {
  // The callback holds a plain pointer to this object, so pending loads have to be cancelled
  // before it goes, as the destructor does.
  mPlayerModelObjData.LoadModel(
      part, name, mFakeObj.Get(),
      [this](const ResourcesManager::Loaded& loaded, const std::vector<std::any>& params) {
        OnLoadPlayerPartFinished(loaded.instance.Get(), params);
      },
      count, mLayerStr);
}

void FakeObjLogic::InitFakeObj(const std::string& bagName, const std::string& headName, const std::string& bodyName,
                               const std::string& legName, engine::Object* parentTrans, OnLoadFinishedDel func,
                               const std::string& layerName) {
  const std::string* names[] = {&bagName, &headName, &bodyName, &legName};
  mLayerStr = layerName;
  if (!mFakeObj) {
    BuildFakeObj(parentTrans);
    // Without a figure func is dropped uncalled, and the next call tries to build again.
    if (!mFakeObj) return;
    OnLoadFinished = std::move(func);
    mLoadPartNum = 0;
    mLoadPartCount = 0;
    mPlayerModelObjData.StopLoadMesh();
    // A model the store holds arrives inside its request; it waits hidden until every part has been asked for.
    mRequestingFirstDressing = true;
    for (size_t i = 0; i < std::size(kDressOrder); ++i)
      if (!names[i]->empty()) LoadPart(kDressOrder[i], *names[i], mLoadPartNum);
    mRequestingFirstDressing = false;
    // Covers the case where every part came from the store: four requests and four arrivals inside
    // the loop leave no later arrival to show them. With two still loading, 2 is below 4 and the
    // last arrival does it instead.
    if (mLoadPartNum > 0 && mLoadPartCount >= mLoadPartNum) ShowArrivedParts(nullptr);
    return;
  }
  // Stored before the requests below, because a part arriving inside its request already reports
  // through it.
  OnLoadFinished = std::move(func);
  mChangePartNum = 0;
  if (engine::Animator* anim = FakeObjAnim()) anim->Play(kIdleState);
  // A copy first dressed before its stage existed joins the stage it is given now.
  if (!FakeObjParent && parentTrans) FakeObjParent = parentTrans;
  if (FakeObjParent) HangAtOrigin(*mFakeObj, FakeObjParent.Get());
  // Empty names count here: they take that part off.
  for (size_t i = 0; i < std::size(kDressOrder); ++i) LoadPart(kDressOrder[i], *names[i], mChangePartNum);
  // With nothing to load no arrival will report, so the callback runs here. Otherwise each arrival
  // reports, and two changed parts can mean two calls.
  if (mChangePartNum == 0) OnInitFinished();
}

void FakeObjLogic::OnLoadPlayerPartFinished(engine::Object* objBundle, const std::vector<std::any>& param) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so odd
  // parameters end in the check below.
  const auto* meshData = param.size() > 0 ? std::any_cast<LoadModelMeshData>(&param[0]) : nullptr;
  const auto* rootRef = param.size() > 1 ? std::any_cast<engine::Ref<engine::Object>>(&param[1]) : nullptr;
  engine::Object* root = rootRef ? rootRef->Get() : nullptr;
  if (!objBundle) return;
  if (!meshData || !root || root != mFakeObj.Get()) {
    // Its copy is gone: the model would only stand about on the stage.
    engine::World::Current().Destroy(objBundle);
    return;
  }
  QuenbySimpleBundleTool::ResetShader(objBundle, kPartShader);
  PutOnLayer(*objBundle);
  objBundle->SetParent(root, false);
  objBundle->SetLocalPose(engine::Vec3(0.0f, kPartHeight, 0.0f), engine::Quat(1, 0, 0, 0));
  objBundle->SetLocalScale(engine::Vec3(1.0f));
  objBundle->SetName(meshData->ModelName);
  // A head hangs rigidly on its bone and loses the height set above; without a head mount it stays
  // under the root at that height. Other parts are tied to the figure's bones.
  if (static_cast<EQUIP_PART_TYPE>(meshData->ModelPart) == EQUIP_PART_TYPE::HEAD) {
    if (HeadRoot) HangAtOrigin(*objBundle, HeadRoot.Get());
  } else {
    QuenbySimpleBundleTool::RebuildBones(root, objBundle);
  }
  // Filed before anything is shown, because ActiveModelObj reaches models only through their
  // slots.
  mPlayerModelObjData.LoadModelFinished(*meshData, objBundle);

  ++mLoadPartCount;
  // With four parts awaited, arrivals one to three are hidden and the fourth goes on. Afterwards
  // the count stays at or above mLoadPartNum, so later parts pass straight through.
  if (mRequestingFirstDressing || mLoadPartCount < mLoadPartNum) {
    // The first dressing shows its parts together, when the last one is in.
    objBundle->SetActive(false);
    return;
  }
  ShowArrivedParts(objBundle);
}

void FakeObjLogic::ShowArrivedParts(engine::Object* arrived) {
  // Needs the figure and all its parents active, so a hidden stage counts as not showing.
  if (mFakeObj && mFakeObj->ActiveInHierarchy())
    mPlayerModelObjData.ActiveModelObj();
  else if (arrived)
    arrived->SetActive(false);
  OnInitFinished();
}

void FakeObjLogic::RemoveWeapon() {
  if (mWeaponObj) engine::World::Current().Destroy(mWeaponObj.Get());
  mWeaponObj.Reset();
  // Forgotten together with the model; otherwise InitWeapon would take the same weapon as still
  // held and not load it again.
  mCurWeaponData.reset();
}

void FakeObjLogic::InitWeapon(const std::shared_ptr<ItemDataGameData>& curData) {
  engine::Animator* anim = FakeObjAnim();
  if (!curData || curData->IsEmpty()) {
    RemoveWeapon();
    if (anim) anim->CrossFade(kFreeState, kUnarmFadeSeconds);
    return;
  }
  const std::shared_ptr<EquipData>& weapon = curData->GetEquipData();
  // A weapon with the same prefab name keeps its model and only replays the fade. After a failed
  // load mCurWeaponData is empty, so the next call tries again.
  if (weapon && (!mCurWeaponData || mCurWeaponData->PrefabName != weapon->PrefabName)) {
    RemoveWeapon();
    engine::Object* model = ResourcesManager::LoadAndInstantiate(kWeaponFolder + weapon->PrefabName).instance.Get();
    if (model) {
      mWeaponObj = model;
      mCurWeaponData = weapon;
      HangAtOrigin(*model, WeaponRoot ? WeaponRoot.Get() : mFakeObj.Get());
      QuenbySimpleBundleTool::ResetShader(model, kPartShader);
      PutOnLayer(*model);
      // The held model keeps only its first material: the others are the play's own passes.
      if (engine::Object* mesh = model->FindDeep(weapon->PrefabName))
        if (auto* renderer = mesh->GetComponent<engine::MeshRenderer>(); renderer && renderer->Materials.size() > 1)
          renderer->Materials.resize(1);
    } else {
      engine::Log::Warn(std::string("no held model ") + kWeaponFolder + weapon->PrefabName);
    }
  }
  if (anim) anim->CrossFade(kFreeState, kWeaponFadeSeconds);
}

// Hidden parts are included. The pointers are borrowed: taking a part off destroys the model
// behind its pointer.
std::vector<engine::Object*> FakeObjLogic::GetBodyPartList() {
  std::vector<engine::Object*> parts;
  for (ModelObjData& slot : mPlayerModelObjData.PartModelObjData())
    if (slot.ModelObj) parts.push_back(slot.ModelObj.Get());
  return parts;
}

// Clearing mFakeObj sends the next InitFakeObj down the first-dressing path again, with a new
// figure and fresh counters.
void FakeObjLogic::DestroyFakeObj() {
  mPlayerModelObjData.UnloadAllModel();
  RemoveWeapon();
  if (mFakeObj) engine::World::Current().Destroy(mFakeObj.Get());
  mFakeObj.Reset();
  mAnim.Reset();
}

void FakeObjLogic::OnInitFinished() {
  // The callback is kept after the call, so it can run again for later arrivals; an empty one is
  // allowed.
  if (OnLoadFinished) OnLoadFinished(*this);
}
