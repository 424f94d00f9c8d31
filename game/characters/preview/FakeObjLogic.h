#pragma once
// The dressed copy of the player on the preview stage: the figure "PlayerRoot/PlayerFakeRoot" wearing the part
// models of the equip pack and holding the weapon in hand. It uses the unlit shader and the preview layer, so it
// looks the same by day and night and only the preview camera sees it. The first dressing shows its parts together
// when the last one has arrived; later ones show each part as it arrives.

#include "engine/object/Ref.h"
#include "game/characters/player/PlayerModelObjData.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
}  // namespace engine

class EquipData;
class ItemDataGameData;

class FakeObjLogic {
 public:
  using OnLoadFinishedDel = std::function<void(FakeObjLogic& obj)>;

  static constexpr const char* kFakeRootPath = "PlayerRoot/PlayerFakeRoot";
  static constexpr const char* kWeaponFolder = "WeaponPrefab/";
  static constexpr const char* kPartShader = "Unlit/Texture";
  static constexpr const char* kDefaultLayer = "FakeObj";
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kFreeState = "FreeState";
  static constexpr int kHeadBone = 17;               // index in the copy's bone list
  static constexpr float kPartHeight = 1.5f;         // metres; skinned parts follow their bones regardless
  static constexpr float kUnarmFadeSeconds = 0.2f;   // cross-fade when the hand empties
  static constexpr float kWeaponFadeSeconds = 0.1f;  // cross-fade when a weapon is shown

  FakeObjLogic();
  ~FakeObjLogic();
  FakeObjLogic(const FakeObjLogic&) = delete;
  FakeObjLogic& operator=(const FakeObjLogic&) = delete;

  /// Builds the copy under parentTrans on the first call and dresses it; later calls only change what differs.
  void InitFakeObj(const std::string& bagName, const std::string& headName, const std::string& bodyName,
                   const std::string& legName, engine::Object* parentTrans, OnLoadFinishedDel func,
                   const std::string& layerName);
  /// Puts the weapon of a stack in the copy's hand; none or an empty stack leaves the hand empty.
  void InitWeapon(const std::shared_ptr<ItemDataGameData>& curData);
  /// A part model arrived; param is the LoadModelMeshData and a Ref to the copy's root.
  void OnLoadPlayerPartFinished(engine::Object* objBundle, const std::vector<std::any>& param);

  /// The part models there are.
  std::vector<engine::Object*> GetBodyPartList();
  /// Destroys the parts and the copy.
  void DestroyFakeObj();
  void StopLoadMesh() { mPlayerModelObjData.StopLoadMesh(); }
  void OnInitFinished();

  engine::Object* FakeObj() const { return mFakeObj.Get(); }
  engine::Object* WeaponObj() const { return mWeaponObj.Get(); }
  PlayerModelObjData& GetPlayerModelObjData() { return mPlayerModelObjData; }
  const std::string& LayerStr() const { return mLayerStr; }
  int LoadPartNum() const { return mLoadPartNum; }
  int LoadPartCount() const { return mLoadPartCount; }
  int ChangePartNum() const { return mChangePartNum; }

  OnLoadFinishedDel OnLoadFinished;

 private:
  engine::Animator* FakeObjAnim();
  void BuildFakeObj(engine::Object* parentTrans);
  void LoadPart(EQUIP_PART_TYPE part, const std::string& name, int& count);
  /// Shows every part when the copy is on an active stage, else keeps the one that arrived hidden; then reports.
  void ShowArrivedParts(engine::Object* arrived);
  void RemoveWeapon();
  void PutOnLayer(engine::Object& obj) const;
  void HangAtOrigin(engine::Object& obj, engine::Object* parent) const;

  engine::Ref<engine::Object> mFakeObj;
  engine::Ref<engine::Object> FakeObjParent;
  PlayerModelObjData mPlayerModelObjData;
  engine::Ref<engine::Animator> mAnim;
  std::string mLayerStr = kDefaultLayer;
  int mLoadPartNum = 0;
  int mLoadPartCount = 0;
  int mChangePartNum = 0;
  bool mRequestingFirstDressing = false;
  engine::Ref<engine::Object> mWeaponObj;
  engine::Ref<engine::Object> WeaponRoot;
  engine::Ref<engine::Object> HeadRoot;
  std::shared_ptr<EquipData> mCurWeaponData;
};
