/*
 * Turns a gathering hit into items, in a way that depends on the resource type. CollectItem first
 * wears down the hit points of stones and trees through TakeToolHit, then has the yield stored by
 * AddItem, and only after that changes the object or the map's lists. Grass and stones go through
 * Harvest, which hides them; berry bushes and trees go through PreRecycleItem, which leaves them
 * standing. A tree then continues in FallDown, whose two timers start the fade and later call
 * LeaveStump.
 */
#include "game/world/ResourceItemObj.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/time/Scheduler.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/world/DisappearTreeObj.h"
#include "game/world/SceneManager.h"

namespace {

const engine::Color kNightTint{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kDayTint{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kFellForce = 100.0f;      // newtons, for one physics step
constexpr float kFellForceHeight = 8.0f;  // metres above the trunk's origin
constexpr float kFadeDelay = 1.0f;        // seconds (unscaled) from the fall to the fade
constexpr float kFadeTime = 3.0f;         // seconds
constexpr float kStumpDelay = 5.0f;       // seconds (unscaled) from the fall to the stump

}  // namespace

void ResourceItemObj::Describe(engine::Fields<ResourceItemObj>& fields) {
  fields.Optional("SubObj", &ResourceItemObj::SubObj);
  fields.Optional("SubObj2", &ResourceItemObj::SubObj2);
  fields.Optional("MatArray", &ResourceItemObj::MatArray);
}

void ResourceItemObj::Reset(std::shared_ptr<SceneItemGameData> data) {
  // The argument is moved away here, so everything below reads mCurData.
  SceneItemObj::Reset(std::move(data));
  bool night = GameManager::Exists() && GameManager::Instance()->IsNight();
  // The tint is applied before the record is checked, so an object without a record gets it too.
  for (auto& material : MatArray)
    if (material) material->SetColor("_Color", night ? kNightTint : kDayTint);
  if (!mCurData || !mCurData->ItemData()) return;
  RESOURCE_TYPE type = mCurData->ItemData()->ResourceType();
  if (type == RESOURCE_TYPE::GRASS || type == RESOURCE_TYPE::BERRY) {
    // Only a real ground normal turns the object; a record without one keeps it upright.
    if (glm::length(mCurData->UpDir) > 0.0f) {
      engine::Vec3 forward = GetObject().Forward();
      engine::Vec3 up = glm::normalize(mCurData->UpDir);
      // Removes the part of forward that points along the normal, so the object leans but keeps
      // its heading. Forward (0, 0, 1) on a normal of (0, 0.8, 0.6) leaves (0, -0.48, 0.64), which
      // normalises to (0, -0.6, 0.8).
      engine::Vec3 alongGround = forward - up * glm::dot(forward, up);
      // When forward runs along the normal nothing is left to normalise, and the rotation from the
      // base Reset stays.
      if (glm::length(alongGround) > 1e-4f)
        GetObject().SetRotation(engine::LookRotation(glm::normalize(alongGround), up));
    }
  }
  if (type == RESOURCE_TYPE::BERRY && SubObj) SubObj->SetActive(true);
}

// Damage counts only for stones and trees; grass and berries are taken by any hit. Types not
// listed answer false.
bool ResourceItemObj::CollectItem(int damage) {
  if (!mCurData || !mCurData->ItemData()) return false;
  switch (mCurData->ItemData()->ResourceType()) {
    case RESOURCE_TYPE::GRASS:
      return Harvest();
    case RESOURCE_TYPE::BERRY:
      // The berries go only once they are in the pack: a full pack leaves the bush as it was.
      if (!PreRecycleItem()) return false;
      if (SubObj) SubObj->SetActive(false);
      return true;
    case RESOURCE_TYPE::STONE:
      // The yield is tried only once the hit points are gone. If the pack is full the stone stays
      // with none left, and the next blow above the minimum tries the yield again.
      return TakeToolHit(damage) && Harvest();
    case RESOURCE_TYPE::TREE:
      if (!TakeToolHit(damage)) return false;
      if (!PreRecycleItem()) return false;
      FallDown();
      return true;
    default:
      return false;
  }
}

// The caller must have checked the record and its table row. With a minimum of 5, a blow of 5
// changes nothing, while blows of 8 on 20 hit points leave 12, then 4, and the third returns true.
bool ResourceItemObj::TakeToolHit(int damage) {
  if (damage <= mCurData->ItemData()->WeaponMinDamage) return false;
  mCurData->SetHP(mCurData->HP() - damage);
  return mCurData->HP() <= 0;
}

bool ResourceItemObj::AddItem() {
  if (!mCurData || !mCurData->ItemData() || !GameManager::Exists()) return false;
  const SceneItemData& row = *mCurData->ItemData();
  auto backPack = GameManager::Instance()->PlayerData().GetItemContainerByType(ITEM_CONTAINER_TYPE::BACK_PACK);
  if (!backPack) return false;
  ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
  stack.SetItemId(row.ResourceItemId);
  stack.SetStackNum(row.ResourceItemNum);
  if (!backPack->AddItem(stack)) return false;
  // Shown only after the pack has accepted the stack.
  GetItemTipLogic::GetItem(row.ResourceItemId, row.ResourceItemNum, true);
  return true;
}

void ResourceItemObj::RecycleItem() { Harvest(); }

bool ResourceItemObj::Harvest() {
  if (!AddItem()) return false;
  GetObject().SetActive(false);
  // The game manager needs no test here, because AddItem succeeds only when one exists.
  if (auto manager = GameManager::Instance()->CurSceneManager()) manager->RescycleSceneItemObj(this);
  return true;
}

bool ResourceItemObj::PreRecycleItem() {
  if (!AddItem()) return false;
  if (auto manager = GameManager::Instance()->CurSceneManager()) manager->RescycleSceneItemObj(this);
  return true;
}

void ResourceItemObj::FallDown() {
  if (SubObj) {
    if (auto* body = SubObj->GetComponent<engine::Rigidbody>()) {
      body->SetKinematic(false);
      body->SetUseGravity(true);
      // Without a player the push points from the world's origin towards the tree.
      engine::Vec3 away = Position();
      if (auto player = ObjManager::MainPlayer()) away = Position() - player->Position();
      // Normalising a zero vector would give invalid numbers; a player exactly at the tree's
      // position results in no push instead.
      if (glm::length(away) > 0.0f) away = glm::normalize(away);
      // Pushing 8 m above the trunk's origin makes it tip over: a level push of 100 N turns it
      // with 800 newton-metres about that origin.
      body->AddForceAtPosition(away * kFellForce, SubObj->Position() + engine::Vec3(0.0f, kFellForceHeight, 0.0f));
    }
  }
  // The timers hold a Ref in place of a plain pointer, because the object may be gone by the time
  // they fire; each callback tests it first.
  engine::Ref<ResourceItemObj> self(this);
  engine::Scheduler::Instance().AddTimer(kFadeDelay, [self] {
    if (!self || !self->SubObj) return;
    if (auto* fade = self->SubObj->GetComponent<DisappearTreeObj>()) fade->Reset(kFadeTime);
  });
  // Both timers start together. The fade begins after 1 s and takes 3, so it is due to end a
  // second before the stump appears.
  engine::Scheduler::Instance().AddTimer(kStumpDelay, [self] {
    if (!self) return;
    self->GetObject().SetActive(false);
    self->LeaveStump();
  });
}

void ResourceItemObj::LeaveStump() {
  if (!SubObj2) return;
  engine::Object& original = *SubObj2;
  // The stump is placed under this object's parent: the object itself has just been switched off
  // and would hide whatever hangs under it.
  engine::Object* stump = engine::World::Current().Clone(original, GetObject().Parent(), false);
  if (!stump) return;
  stump->SetLayer(original.Layer());
  stump->SetPosition(original.Position());
  stump->SetRotation(original.Rotation());
  stump->SetActive(true);
}
