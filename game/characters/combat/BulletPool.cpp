/*
 * Sets up six pools of combat objects and serves them through matching get and recycle calls.
 * OnFirstFrame loads one switched-off model per pool, and the pool's factory clones that model
 * through CreateFrom when it needs an element. A get takes an element and, except for the fire
 * bomb, switches it on; a recycle switches it off and returns it. Models and clones are parented
 * to this object, and the pools hold references to components rather than to the objects that
 * carry them.
 */
#include "game/characters/combat/BulletPool.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "game/characters/combat/FireBombObj.h"
#include "game/characters/combat/MissileObj.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/characters/combat/TrapObj.h"
#include "game/core/util/ResourcesManager.h"

namespace {

constexpr const char* kBulletEffectPath = "Items/BulletEffect";
constexpr const char* kBloodBulletPath = "Items/BloodBullet";
constexpr const char* kMissileStonePath = "Items/MissileStone";
constexpr const char* kFireBombPath = "Items/FireBomb";
constexpr const char* kPlayerBombPath = "Items/PlayerBomb";
constexpr const char* kTrapPath = "Items/Trap";

/// Turns an element's object off and hands it back to its pool.
template <class Pool, class T>
void HandBack(Pool& pool, T* element) {
  // Null is accepted and ignored, so a caller may pass on the result of a get that gave nothing.
  if (!element) return;
  element->GetObject().SetActive(false);
  pool.Recycle(element);
}

/// Turns an element's object and every object below it on.
void TurnOnAll(engine::Object& object) {
  // Switching on only the root would leave children that were switched off individually during an
  // earlier use still hidden.
  object.SetActive(true);
  for (size_t i = 0; i < object.ChildCount(); ++i) TurnOnAll(*object.Child(i));
}

template <class T>
void DestroyElement(const engine::Ref<T>& element) {
  // Destroys the whole object that carries the component, not just the component; an empty
  // reference is skipped.
  if (element) engine::World::Current().Destroy(&element->GetObject());
}

}  // namespace

void BulletPool::OnFirstFrame() {
  // Each pool needs its model; a missing template leaves it and the ones after it unset, so gets give nothing.
  if (!(mBulletPrefabObj = LoadModel(kBulletEffectPath))) return;
  // The model is stored before the pool is set up because the factory clones it. The factory
  // captures this object to reach the model, while the destroyer is static and needs only the
  // reference it is given.
  BulletSimplePool.Reset([this](const std::any&) { return CreateBullet(); }, &BulletPool::DestroyBullet,
                         kEffectCapacity);
  if (!(mBloodBulletPrefabObj = LoadModel(kBloodBulletPath))) return;
  BloodBulletPool.Reset([this](const std::any&) { return CreateBloodBullet(); }, &BulletPool::DestroyBullet,
                        kEffectCapacity);
  if (!(mMissileStonePrefabObj = LoadModel(kMissileStonePath))) return;
  MissileStonePool.Reset([this](const std::any&) { return CreateMessileStone(); }, &BulletPool::DestroyMessile,
                         kProjectileCapacity);
  if (!(mFireBombPrefabObj = LoadModel(kFireBombPath))) return;
  FireBombPool.Reset([this](const std::any&) { return CreateFireBomb(); }, &BulletPool::DestroyFireBomb,
                     kProjectileCapacity);
  if (!(mPlayerBombPrefabObj = LoadModel(kPlayerBombPath))) return;
  PlayerBombPool.Reset([this](const std::any&) { return CreatePlayerBomb(); }, &BulletPool::DestroyPlayerBomb,
                       kProjectileCapacity);
  if (!(mTrapPrefabObj = LoadModel(kTrapPath))) return;
  TrapPool.Reset([this](const std::any&) { return CreateTrap(); }, &BulletPool::DestroyTrap, kProjectileCapacity);
}

engine::Object* BulletPool::LoadModel(const std::string& path) {
  ResourcesManager::Loaded loaded = ResourcesManager::LoadAndInstantiate(path);
  engine::Object* model = loaded.instance.Get();
  if (!model) {
    engine::Log::Error(engine::Str("BulletPool: no template ", path, "; it and the pools after it stay empty"));
    return nullptr;
  }
  // The local pose and scale are reset after parenting, so whatever placement the template was
  // saved with does not carry over into the pool.
  model->SetParent(&GetObject(), false);
  model->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  model->SetLocalScale(engine::Vec3(1.0f));
  // The model is only a source for clones and must stay off, or it would appear in the map as a
  // stray effect or bomb.
  model->SetActive(false);
  return model;
}

template <class T>
engine::Ref<T> BulletPool::CreateFrom(const engine::Ref<engine::Object>& model) {
  // An empty model gives an empty reference, which the gets pass on to their callers as null.
  if (!model) return {};
  engine::Object* clone = engine::World::Current().Clone(*model, &GetObject());
  clone->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1, 0, 0, 0));
  T* element = clone->GetComponent<T>();
  // The component may sit below the clone's root, so the children are searched when the root lacks
  // it.
  if (!element) element = clone->GetComponentInChildren<T>(true);
  if (!element) {
    engine::Log::Error(engine::Str("BulletPool: the model ", model->Name(), " lacks its component"));
    // Without the component the clone could never be handed out or recycled, so it is removed at
    // once instead of being left under the pool.
    engine::World::Current().Destroy(clone);
    return {};
  }
  return element;
}

engine::Ref<engine::ParticleSystem> BulletPool::CreateBullet() {
  return CreateFrom<engine::ParticleSystem>(mBulletPrefabObj);
}
engine::Ref<engine::ParticleSystem> BulletPool::CreateBloodBullet() {
  return CreateFrom<engine::ParticleSystem>(mBloodBulletPrefabObj);
}
engine::Ref<MissileObj> BulletPool::CreateMessileStone() { return CreateFrom<MissileObj>(mMissileStonePrefabObj); }
engine::Ref<FireBombObj> BulletPool::CreateFireBomb() { return CreateFrom<FireBombObj>(mFireBombPrefabObj); }
engine::Ref<PlayerBombObj> BulletPool::CreatePlayerBomb() { return CreateFrom<PlayerBombObj>(mPlayerBombPrefabObj); }
engine::Ref<TrapObj> BulletPool::CreateTrap() { return CreateFrom<TrapObj>(mTrapPrefabObj); }

void BulletPool::DestroyBullet(const engine::Ref<engine::ParticleSystem>& bullet) { DestroyElement(bullet); }
void BulletPool::DestroyMessile(const engine::Ref<MissileObj>& stone) { DestroyElement(stone); }
void BulletPool::DestroyFireBomb(const engine::Ref<FireBombObj>& bomb) { DestroyElement(bomb); }
void BulletPool::DestroyPlayerBomb(const engine::Ref<PlayerBombObj>& bomb) { DestroyElement(bomb); }
void BulletPool::DestroyTrap(const engine::Ref<TrapObj>& trap) { DestroyElement(trap); }

engine::ParticleSystem* BulletPool::GetBullet() {
  // True lets the pool take back an element in use. With 20 sparks out, the 21st request gets the
  // oldest of them, so a pointer kept from an earlier get may by then belong to another hit.
  engine::ParticleSystem* bullet = BulletSimplePool.Get(true).Get();
  if (!bullet) return nullptr;
  // Off and on again, so a spark that is still playing starts over at its new place.
  bullet->GetObject().SetActive(false);
  bullet->GetObject().SetActive(true);
  // Clear drops particles left from the previous use before Play starts the effect again.
  bullet->Clear();
  bullet->Play();
  return bullet;
}

engine::ParticleSystem* BulletPool::GetBloodBullet() {
  engine::ParticleSystem* blood = BloodBulletPool.Get(true).Get();
  if (!blood) return nullptr;
  // Unlike the spark, blood is not switched off first; Clear and Play alone restart an effect that
  // is still running.
  blood->GetObject().SetActive(true);
  blood->Clear();
  blood->Play();
  return blood;
}

MissileObj* BulletPool::GetMissileStone() {
  MissileObj* stone = MissileStonePool.Get(true).Get();
  if (stone) stone->GetObject().SetActive(true);
  return stone;
}

// The element comes back in whatever state the pool held it, so the caller must run the bomb's own
// reset before it can be seen.
FireBombObj* BulletPool::GetFireBomb() { return FireBombPool.Get(true).Get(); }

PlayerBombObj* BulletPool::GetPlayerBomb() {
  PlayerBombObj* bomb = PlayerBombPool.Get(true).Get();
  // The children are switched on as well, since a bomb may come back from an earlier throw with
  // some of its parts hidden.
  if (bomb) TurnOnAll(bomb->GetObject());
  return bomb;
}

TrapObj* BulletPool::GetTrap() {
  TrapObj* trap = TrapPool.Get(true).Get();
  if (trap) TurnOnAll(trap->GetObject());
  return trap;
}

void BulletPool::RecycleBullet(engine::ParticleSystem* bullet) { HandBack(BulletSimplePool, bullet); }
void BulletPool::RecycleBloodBullet(engine::ParticleSystem* blood) { HandBack(BloodBulletPool, blood); }
void BulletPool::RecycleMissileStone(MissileObj* stone) { HandBack(MissileStonePool, stone); }
void BulletPool::RecycleFireBomb(FireBombObj* bomb) { HandBack(FireBombPool, bomb); }
void BulletPool::RecyclePlayerBomb(PlayerBombObj* bomb) { HandBack(PlayerBombPool, bomb); }
void BulletPool::RecycleTrap(TrapObj* trap) { HandBack(TrapPool, trap); }
