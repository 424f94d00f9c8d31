#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr float kTouchDistance = 0.01f;    // metres: contact points closer than this count as touching
constexpr float kMinExtent = 0.001f;       // metres: no shape is thinner than this
constexpr float kCcdShare = 0.5f;          // a body sweeps once it moves more than this share of its thinnest size
constexpr float kCcdSphereShare = 0.4f;    // the swept sphere's radius as a share of the thinnest size
constexpr float kScaleTolerance = 1e-5f;   // relative change of scale that rebuilds a shape
constexpr float kEmptyBodyRadius = 0.01f;  // metres: the placeholder shape of a body without colliders
constexpr float kFallbackInertia = 0.1f;   // kg m² per kg when a body's shape gives no usable inertia

PhysicsWorld* gCurrent = nullptr;
int gNextId = 1;  // process-wide, so handles from a previous world never match a later one

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vec3& position, const Quat& rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

bool IsFinite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
         std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

bool SameScale(const Vec3& a, const Vec3& b) {
  for (int i = 0; i < 3; ++i)
    if (std::fabs(a[i] - b[i]) > kScaleTolerance * std::max(1.0f, std::fabs(b[i]))) return false;
  return true;
}

float Thin(float v) { return std::max(std::fabs(v), kMinExtent); }

// Of two touching colliders the more slippery one sets the friction and the bouncier one the bounce: a frictionless
// character slides along any wall, and a bouncy ball bounces on dull ground (the library would multiply them).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  const btCollisionObject* oa = a->getCollisionObject();
  const btCollisionObject* ob = b->getCollisionObject();
  point.m_combinedFriction = std::min(oa->getFriction(), ob->getFriction());
  point.m_combinedRestitution = std::max(oa->getRestitution(), ob->getRestitution());
  return true;
}

/// One model's triangles as the library sees them; colliders of that model share it.
struct MeshShape {
  std::shared_ptr<const TriangleMesh> mesh;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

enum class ActorKind { Scenery, Trigger, Body };

/// One thing the library simulates: a scenery collider, a trigger, or a body made of its colliders. It watches its
/// object, and notes itself among the moved when that moves.
struct Actor final : TransformWatcher {
  ActorKind kind = ActorKind::Scenery;
  int id = 0;
  Ref<Object> owner;                   // the object it follows or moves
  Ref<Collider> collider;              // scenery and triggers
  Ref<Rigidbody> body;                 // bodies
  std::vector<Ref<Collider>> members;  // a body's colliders, in the order of its compound's children
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> parts;
  std::shared_ptr<MeshShape> mesh;
  btTransform offset = btTransform::getIdentity();  // a body's centre-of-mass frame in its object's frame
  uint64_t version = 0;                             // the owner's transform version when last matched
  Vec3 scale{1.0f};
  bool dirty = true;
  bool inWorld = false;
  bool dynamic = false;
  btVector3 preLinear{0, 0, 0};
  btVector3 preAngular{0, 0, 0};
  btVector3 preCenter{0, 0, 0};
  std::vector<int>* moved = nullptr;  // the ids of the actors to match to their objects at the next look
  bool queued = false;                // its id is among them

  void TransformChanged() override { Queue(); }
  void Queue() {
    if (queued || !moved) return;
    queued = true;
    moved->push_back(id);
  }

  /// False when none of its colliders stands on a layer of the mask.
  bool MayHit(uint32_t mask) const {
    if (kind != ActorKind::Body) {
      const Collider* own = collider.Get();
      return !own || (mask & (1u << own->GetObject().Layer()));
    }
    for (const Ref<Collider>& member : members) {
      const Collider* part = member.Get();
      if (!part || (mask & (1u << part->GetObject().Layer()))) return true;
    }
    return members.empty();
  }

  btRigidBody* Rigid() const { return kind == ActorKind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  Collider* ColliderAt(const btCollisionWorld::LocalShapeInfo* info) const {
    if (kind != ActorKind::Body) return collider.Get();
    if (members.size() == 1) return members[0].Get();
    if (info && info->m_shapePart == -1 && info->m_triangleIndex >= 0 &&
        static_cast<size_t>(info->m_triangleIndex) < members.size())
      return members[info->m_triangleIndex].Get();
    return nullptr;
  }
};

/// A contact that was touching at the end of a step.
struct Touch {
  Ref<Object> a, b;
  Collision forA, forB;
};

/// A trigger overlap at the end of a step.
struct Overlap {
  Ref<Object> a, b;
};

template <class Fn>
void Deliver(Object* target, Fn&& fn) {
  if (!target) return;
  Ref<Object> alive(target);
  for (size_t i = 0; alive && i < target->ComponentCount(); ++i) {
    Component* component = target->ComponentAt(i);
    if (component->IsActiveAndEnabled()) fn(*component);
  }
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::map<int, std::unique_ptr<Actor>> actors;  // by id: ids only grow, so this is creation order
  std::vector<Actor*> bodies, triggers;          // the actors of those kinds, in the same order: the step's few
  std::map<const TriangleMesh*, std::weak_ptr<MeshShape>> meshes;
  std::map<std::pair<int, int>, Touch> touching;
  std::map<std::pair<int, int>, Vec3> closing;  // pairs with contact points, touching or not: their approach speed
  std::map<std::pair<int, int>, Overlap> overlapping;
  std::vector<int> moved;     // actors whose objects moved, or that wait to be built, since the last match
  std::vector<int> matching;  // the ones being matched now

  Impl() {
    world.setGravity(btVector3(0, kGravity, 0));
    // Scenery is moved by hand and its bounds updated then; walking every collider each step would cost a big map.
    world.setForceUpdateAllAabbs(false);
    gContactAddedCallback = CombineMaterials;
  }

  ~Impl() {
    for (auto& [id, actor] : actors) {
      Unbuild(*actor);
      if (Object* owner = actor->owner.Get()) owner->Unwatch(*actor);
    }
  }

  Actor* Find(int id) {
    auto found = actors.find(id);
    return found == actors.end() ? nullptr : found->second.get();
  }

  Actor& Make(ActorKind kind, Object& owner) {
    auto actor = std::make_unique<Actor>();
    actor->kind = kind;
    actor->id = gNextId++;
    actor->owner = &owner;
    actor->moved = &moved;
    Actor& made = *actor;
    owner.Watch(made);
    made.Queue();
    actors.emplace(made.id, std::move(actor));
    if (kind == ActorKind::Body) bodies.push_back(&made);
    if (kind == ActorKind::Trigger) triggers.push_back(&made);
    return made;
  }

  void Erase(int id) {
    auto found = actors.find(id);
    if (found == actors.end()) return;
    Unbuild(*found->second);
    if (Object* owner = found->second->owner.Get()) owner->Unwatch(*found->second);
    if (found->second->kind == ActorKind::Body) std::erase(bodies, found->second.get());
    if (found->second->kind == ActorKind::Trigger) std::erase(triggers, found->second.get());
    actors.erase(found);
  }

  // ---- building ----

  void Unbuild(Actor& actor) {
    if (actor.object && actor.inWorld) {
      if (btRigidBody* rigid = actor.Rigid())
        world.removeRigidBody(rigid);
      else
        world.removeCollisionObject(actor.object.get());
    }
    actor.inWorld = false;
    actor.object.reset();
    actor.shape.reset();
    actor.parts.clear();
    actor.mesh.reset();
  }

  std::shared_ptr<MeshShape> MeshFor(const std::shared_ptr<const TriangleMesh>& mesh) {
    auto& slot = meshes[mesh.get()];
    if (auto shared = slot.lock(); shared && shared->mesh == mesh) return shared;
    auto made = std::make_shared<MeshShape>();
    made->mesh = mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->TriangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    made->triangles = std::make_unique<btTriangleIndexVertexArray>();
    made->triangles->addIndexedMesh(part, PHY_INTEGER);
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    slot = made;
    return made;
  }

  /// The library's shape for a collider at a world scale; nullptr when it has nothing to collide with.
  std::unique_ptr<btCollisionShape> MakeShape(Collider& collider, const Vec3& scale, bool forBody, Actor& actor,
                                              float& volume) {
    Vec3 s = glm::abs(scale);
    float largest = std::max({s.x, s.y, s.z});
    switch (collider.GetShape()) {
      case Collider::Shape::Box: {
        Vec3 half = 0.5f * static_cast<BoxCollider&>(collider).Size() * s;
        half = {Thin(half.x), Thin(half.y), Thin(half.z)};
        volume = 8.0f * half.x * half.y * half.z;
        return std::make_unique<btBoxShape>(ToBt(half));
      }
      case Collider::Shape::Sphere: {
        float radius = Thin(static_cast<SphereCollider&>(collider).Radius() * largest);
        volume = 4.0f / 3.0f * kPi * radius * radius * radius;
        return std::make_unique<btSphereShape>(radius);
      }
      case Collider::Shape::Capsule: {
        auto& capsule = static_cast<CapsuleCollider&>(collider);
        int axis = std::clamp(capsule.Direction(), 0, 2);
        float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        float radius = Thin(capsule.Radius() * across);
        float length = std::max(capsule.Height() * s[axis] - 2.0f * radius, 0.0f);
        volume = kPi * radius * radius * (length + 4.0f / 3.0f * radius);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, length);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, length);
        return std::make_unique<btCapsuleShape>(radius, length);
      }
      case Collider::Shape::Mesh: {
        auto& meshCollider = static_cast<MeshCollider&>(collider);
        const auto& mesh = meshCollider.Mesh();
        if (!mesh || mesh->TriangleCount() == 0 || !mesh->IsValid()) return nullptr;
        if (forBody) {
          // A moving body cannot carry a triangle soup: it takes the convex hull of the points.
          auto hull = std::make_unique<btConvexHullShape>();
          for (const Vec3& p : mesh->positions) hull->addPoint(ToBt(p * scale), false);
          hull->recalcLocalAabb();
          btVector3 lo, hi;
          hull->getAabb(btTransform::getIdentity(), lo, hi);
          btVector3 size = hi - lo;
          volume = Thin(size.x()) * Thin(size.y()) * Thin(size.z());
          return hull;
        }
        actor.mesh = MeshFor(mesh);
        volume = 0.0f;
        return std::make_unique<btScaledBvhTriangleMeshShape>(actor.mesh->shape.get(), ToBt(scale));
      }
    }
    return nullptr;
  }

  /// The pose of a collider's shape: its object's pose moved to the centre.
  static btTransform ColliderPose(const Collider& collider) {
    const Object& object = collider.GetObject();
    return Pose(object.TransformPoint(collider.Center()), object.Rotation());
  }

  static bool PoseIsFinite(const Object& object) {
    const Mat4& m = object.LocalToWorld();
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r)
        if (!std::isfinite(m[c][r])) return false;
    return IsFinite(object.Rotation());
  }

  void Build(Actor& actor) {
    Unbuild(actor);
    actor.dirty = false;
    Object* owner = actor.owner.Get();
    if (!owner || !PoseIsFinite(*owner)) {
      actor.dirty = true;  // try again once the object stands somewhere
      return;
    }
    actor.scale = owner->LossyScale();
    actor.version = owner->TransformVersion();
    if (actor.kind == ActorKind::Body)
      BuildBody(actor);
    else
      BuildCollider(actor);
  }

  void BuildCollider(Actor& actor) {
    Collider* collider = actor.collider.Get();
    if (!collider) return;
    float volume = 0;
    actor.shape = MakeShape(*collider, actor.scale, false, actor, volume);
    if (!actor.shape) return;
    actor.object = std::make_unique<btCollisionObject>();
    actor.object->setCollisionShape(actor.shape.get());
    actor.object->setWorldTransform(ColliderPose(*collider));
    actor.object->setFriction(collider->Friction());
    actor.object->setRestitution(collider->Bounciness());
    actor.object->setUserIndex(actor.id);
    actor.object->setUserPointer(&actor);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (actor.kind == ActorKind::Trigger) {
      // Triggers stay out of the simulation: each step asks what overlaps them.
      actor.object->setCollisionFlags(flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      return;
    }
    actor.object->setCollisionFlags(flags);
    world.addCollisionObject(actor.object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    actor.inWorld = true;
  }

  void GatherMembers(Actor& actor, Rigidbody& body) {
    actor.members.clear();
    std::vector<Collider*> found;
    body.GetObject().GetComponentsInChildren<Collider>(found, false);
    for (Collider* collider : found)
      if (collider->mPhysicsId == actor.id && collider->IsActiveAndEnabled()) actor.members.emplace_back(collider);
  }

  void BuildBody(Actor& actor) {
    Rigidbody* body = actor.body.Get();
    if (!body) return;
    Object& object = body->GetObject();
    GatherMembers(actor, *body);
    btTransform bodyPose = Pose(object.Position(), object.Rotation());
    btTransform toBody = bodyPose.inverse();

    std::vector<btTransform> placements;
    std::vector<btScalar> masses;
    float totalVolume = 0;
    std::vector<Ref<Collider>> kept;
    for (auto& member : actor.members) {
      Collider& collider = *member;
      float volume = 0;
      auto part = MakeShape(collider, collider.GetObject().LossyScale(), true, actor, volume);
      if (!part) continue;
      placements.push_back(toBody * ColliderPose(collider));
      masses.push_back(volume);
      totalVolume += volume;
      actor.parts.push_back(std::move(part));
      kept.push_back(member);
    }
    actor.members = std::move(kept);

    float mass = std::max(body->Mass(), 0.001f);
    bool hasParts = !actor.parts.empty();
    for (btScalar& share : masses) share = totalVolume > 0 ? mass * share / totalVolume : mass / masses.size();

    btTransform principal = btTransform::getIdentity();
    btVector3 inertia(0, 0, 0);
    std::unique_ptr<btCollisionShape> shape;
    if (actor.parts.size() == 1 && actor.parts[0]->isConvex()) {
      // One convex collider (a stone, a crate, a trunk) is used as it is: its middle is the centre of mass, and the
      // library sweeps only convex shapes, so a fast stone needs this to be stopped by a thin wall.
      principal = placements[0];
      actor.parts[0]->calculateLocalInertia(mass, inertia);
      shape = std::move(actor.parts[0]);
      actor.parts.clear();
    } else {
      auto compound = std::make_unique<btCompoundShape>(false);
      if (hasParts) {
        btCompoundShape measured(false);
        for (size_t i = 0; i < actor.parts.size(); ++i) measured.addChildShape(placements[i], actor.parts[i].get());
        measured.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        if (!IsFinite(principal)) principal.setIdentity();
        btTransform fromPrincipal = principal.inverse();
        for (size_t i = 0; i < actor.parts.size(); ++i)
          compound->addChildShape(fromPrincipal * placements[i], actor.parts[i].get());
      } else {
        actor.parts.push_back(std::make_unique<btSphereShape>(kEmptyBodyRadius));
        compound->addChildShape(btTransform::getIdentity(), actor.parts.back().get());
      }
      shape = std::move(compound);
    }
    if (!(std::isfinite(inertia.x()) && std::isfinite(inertia.y()) && std::isfinite(inertia.z())) || inertia.x() <= 0 ||
        inertia.y() <= 0 || inertia.z() <= 0)
      inertia = btVector3(1, 1, 1) * (mass * kFallbackInertia);
    actor.offset = principal;

    bool kinematic = body->IsKinematic();
    actor.dynamic = !kinematic;
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, shape.get(),
                                                  kinematic ? btVector3(0, 0, 0) : inertia);
    info.m_startWorldTransform = bodyPose * principal;
    info.m_linearDamping = std::clamp(body->Drag(), 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(body->AngularDrag(), 0.0f, 1.0f);
    if (hasParts) {
      info.m_friction = actor.members[0]->Friction();
      info.m_restitution = actor.members[0]->Bounciness();
    }
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserIndex(actor.id);
    rigid->setUserPointer(&actor);
    int flags = rigid->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (!hasParts) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (kinematic) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      rigid->setActivationState(DISABLE_DEACTIVATION);
    } else {
      rigid->setLinearFactor(
          btVector3(body->mFreezePositionX ? 0 : 1, body->mFreezePositionY ? 0 : 1, body->mFreezePositionZ ? 0 : 1));
      rigid->setAngularFactor(
          btVector3(body->mFreezeRotationX ? 0 : 1, body->mFreezeRotationY ? 0 : 1, body->mFreezeRotationZ ? 0 : 1));
      if (!body->UseGravity()) {
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(btVector3(0, 0, 0));
      }
      // Sweep fast bodies, so a thrown stone cannot skip through a thin wall between two steps.
      btVector3 lo, hi;
      shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 size = hi - lo;
      float thinnest = std::max(std::min({size.x(), size.y(), size.z()}), kMinExtent);
      rigid->setCcdMotionThreshold(thinnest * kCcdShare);
      rigid->setCcdSweptSphereRadius(thinnest * kCcdSphereShare);
      rigid->setLinearVelocity(ToBt(body->mVelocity));
      rigid->setAngularVelocity(ToBt(body->mAngularVelocity));
    }
    rigid->setCollisionFlags(flags);
    actor.shape = std::move(shape);
    world.addRigidBody(rigid.get());
    actor.object = std::move(rigid);
    actor.inWorld = true;
    body->mCenterOfMass = ToVec((bodyPose * principal).getOrigin());
  }

  // ---- following objects ----

  void Follow(Actor& actor, bool force) {
    Object* owner = actor.owner.Get();
    if (!owner) return;
    uint64_t version = owner->TransformVersion();
    if (!force && version == actor.version && !actor.dirty) return;
    if (!PoseIsFinite(*owner)) return;  // a broken transform leaves the shape where it was
    if (actor.dirty || !SameScale(owner->LossyScale(), actor.scale)) {
      Build(actor);
      return;
    }
    actor.version = version;
    if (!actor.object) return;
    if (actor.kind == ActorKind::Body) {
      btRigidBody* rigid = actor.Rigid();
      btTransform pose = Pose(owner->Position(), owner->Rotation()) * actor.offset;
      rigid->setWorldTransform(pose);
      Rigidbody* body = actor.body.Get();
      // A kinematic body that follows its object gets its speed from the move; a teleport must not.
      bool teleport = actor.dynamic || (body && body->mTeleport);
      if (body) body->mTeleport = false;
      if (teleport) rigid->setInterpolationWorldTransform(pose);
      rigid->activate(true);
      world.updateSingleAabb(rigid);
      if (body) body->mCenterOfMass = ToVec(pose.getOrigin());
      return;
    }
    actor.object->setWorldTransform(ColliderPose(*actor.collider));
    if (actor.inWorld) world.updateSingleAabb(actor.object.get());
  }

  void MarkDirty(Actor& actor) {
    actor.dirty = true;
    actor.Queue();
  }

  /// Matches every actor to its object: only those that moved or wait to be built need a look, taken in creation
  /// order; free when nothing moved or changed since the last time.
  void Sync() {
    if (moved.empty()) return;
    matching.swap(moved);
    std::sort(matching.begin(), matching.end());
    for (int id : matching) {
      Actor* actor = Find(id);
      if (!actor) continue;
      actor->queued = false;
      // Read the object's world transform even when the actor need not move, so that its next change is heard.
      if (Object* owner = actor->owner.Get()) owner->LocalToWorld();
      Follow(*actor, false);
      if (actor->dirty) actor->Queue();  // tried again at the next look, once its object stands somewhere
    }
    matching.clear();
  }

  // ---- the step ----

  void ApplyBodyInput() {
    for (Actor* actor : bodies) {
      btRigidBody* rigid = actor->Rigid();
      Rigidbody* body = actor->body.Get();
      if (!rigid || !body) continue;
      if (!actor->dynamic) {
        body->mPendingForce = body->mPendingImpulse = Vec3(0.0f);
        body->mPendingPointForces.clear();
        body->mVelocityDirty = false;
        continue;
      }
      bool wake = false;
      if (body->mVelocityDirty) {
        rigid->setLinearVelocity(ToBt(body->mVelocity));
        rigid->setAngularVelocity(ToBt(body->mAngularVelocity));
        body->mVelocityDirty = false;
        wake = true;
      }
      btVector3 center = rigid->getCenterOfMassPosition();
      if (body->mPendingImpulse != Vec3(0.0f)) {
        rigid->applyCentralImpulse(ToBt(body->mPendingImpulse));
        wake = true;
      }
      if (body->mPendingForce != Vec3(0.0f)) {
        rigid->applyCentralForce(ToBt(body->mPendingForce));
        wake = true;
      }
      for (const auto& push : body->mPendingPointForces) {
        if (push.impulse)
          rigid->applyImpulse(ToBt(push.force), ToBt(push.point) - center);
        else
          rigid->applyForce(ToBt(push.force), ToBt(push.point) - center);
        wake = true;
      }
      body->mPendingForce = body->mPendingImpulse = Vec3(0.0f);
      body->mPendingPointForces.clear();
      if (wake) rigid->activate(true);
      actor->preLinear = rigid->getLinearVelocity();
      actor->preAngular = rigid->getAngularVelocity();
      actor->preCenter = center;
    }
  }

  void WriteBack() {
    for (Actor* actor : bodies) {
      btRigidBody* rigid = actor->Rigid();
      Rigidbody* body = actor->body.Get();
      Object* owner = actor->owner.Get();
      if (!rigid || !body || !owner) continue;
      if (actor->dynamic && rigid->isActive()) {
        btTransform pose = rigid->getWorldTransform() * actor->offset.inverse();
        btVector3 linear = rigid->getLinearVelocity(), angular = rigid->getAngularVelocity();
        bool finite = IsFinite(pose) && std::isfinite(linear.length2()) && std::isfinite(angular.length2());
        if (!finite) {
          Log::Warn(Str("the body of ", owner->Name(), " left the finite world; it was put back"));
          rigid->setLinearVelocity(btVector3(0, 0, 0));
          rigid->setAngularVelocity(btVector3(0, 0, 0));
          Follow(*actor, true);
          continue;
        }
        owner->SetPosition(ToVec(pose.getOrigin()));
        owner->SetRotation(ToQuat(pose.getRotation()));
        actor->version = owner->TransformVersion();
      }
      body->mVelocity = ToVec(rigid->getLinearVelocity());
      body->mAngularVelocity = ToVec(rigid->getAngularVelocity());
      body->mCenterOfMass = ToVec(rigid->getCenterOfMassPosition());
    }
  }

  btVector3 PointVelocity(const Actor* actor, const btVector3& point, bool before) const {
    const btRigidBody* rigid = actor ? actor->Rigid() : nullptr;
    if (!rigid) return btVector3(0, 0, 0);
    if (before && actor->dynamic) return actor->preLinear + actor->preAngular.cross(point - actor->preCenter);
    return rigid->getVelocityInLocalPoint(point - rigid->getCenterOfMassPosition());
  }

  std::map<std::pair<int, int>, Touch> FindTouches() {
    std::map<std::pair<int, int>, Touch> found;
    std::map<std::pair<int, int>, Vec3> closingNow;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* oa = manifold->getBody0();
      const btCollisionObject* ob = manifold->getBody1();
      if (!oa->hasContactResponse() || !ob->hasContactResponse()) continue;
      int deepest = -1;
      for (int p = 0; p < manifold->getNumContacts(); ++p)
        if (deepest < 0 ||
            manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance())
          deepest = p;
      if (deepest < 0) continue;
      Actor* a = Find(oa->getUserIndex());
      Actor* b = Find(ob->getUserIndex());
      if (!a || !b || !a->owner || !b->owner) continue;
      if (a->id > b->id) {
        std::swap(a, b);
        std::swap(oa, ob);
      }
      auto key = std::make_pair(a->id, b->id);
      if (found.count(key)) continue;
      const btManifoldPoint& point = manifold->getContactPoint(deepest);
      bool swapped = manifold->getBody0() != oa;
      btVector3 onA = swapped ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
      btVector3 onB = swapped ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
      btVector3 normalToA = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;  // from b towards a
      btVector3 middle = 0.5f * (onA + onB);
      btVector3 relative = PointVelocity(a, middle, true) - PointVelocity(b, middle, true);
      // A swept body is slowed by a contact made ahead of it one step before it touches: the impact speed is
      // the faster of that step's and this one's.
      Vec3& approach = closingNow[key];
      if (glm::length(ToVec(relative)) > glm::length(approach)) approach = ToVec(relative);
      if (point.getDistance() >= kTouchDistance) continue;
      if (auto before = closing.find(key);
          before != closing.end() && !touching.count(key) && glm::length(before->second) > relative.length())
        relative = ToBt(before->second);

      Touch touch;
      touch.a = a->owner;
      touch.b = b->owner;
      touch.forA.other = b->owner;
      touch.forA.otherLayer = b->owner->Layer();
      touch.forA.point = ToVec(onB);
      touch.forA.normal = ToVec(normalToA);
      touch.forA.relativeVelocity = ToVec(relative);
      touch.forA.relativeSpeed = relative.length();
      touch.forB.other = a->owner;
      touch.forB.otherLayer = a->owner->Layer();
      touch.forB.point = ToVec(onA);
      touch.forB.normal = -ToVec(normalToA);
      touch.forB.relativeVelocity = -ToVec(relative);
      touch.forB.relativeSpeed = touch.forA.relativeSpeed;
      found.emplace(key, std::move(touch));
    }
    closing = std::move(closingNow);
    return found;
  }

  /// Collects what overlaps a trigger, through the library's narrow phase.
  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::vector<int> ids;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
      if (point.getDistance() > 0) return 0;
      for (const btCollisionObjectWrapper* side : {a, b}) {
        int id = side->getCollisionObject()->getUserIndex();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      }
      return 0;
    }
  };

  static bool HasBody(const Actor& actor) {
    if (actor.kind == ActorKind::Body) return true;
    Collider* collider = actor.collider.Get();
    return collider && collider->AttachedBody();
  }

  static Rigidbody* BodyOf(const Actor& actor) {
    if (actor.kind == ActorKind::Body) return actor.body.Get();
    Collider* collider = actor.collider.Get();
    return collider ? collider->AttachedBody() : nullptr;
  }

  std::map<std::pair<int, int>, Overlap> FindOverlaps() {
    std::map<std::pair<int, int>, Overlap> found;
    std::vector<Actor*> triggers;
    for (Actor* actor : this->triggers)
      if (actor->object && actor->owner) triggers.push_back(actor);
    auto consider = [&](Actor& trigger, Actor& other) {
      if (&trigger == &other || !other.owner || !other.object) return;
      if (!other.object->hasContactResponse() && other.kind != ActorKind::Trigger) return;
      if (!HasBody(trigger) && !HasBody(other)) return;
      Rigidbody* mine = BodyOf(trigger);
      if (mine && mine == BodyOf(other)) return;  // a body's own trigger does not overlap the body
      auto key = std::make_pair(std::min(trigger.id, other.id), std::max(trigger.id, other.id));
      if (found.count(key)) return;
      Overlap overlap;
      overlap.a = trigger.id < other.id ? trigger.owner : other.owner;
      overlap.b = trigger.id < other.id ? other.owner : trigger.owner;
      found.emplace(key, std::move(overlap));
    };
    for (Actor* trigger : triggers) {
      OverlapCollector collector;
      world.contactTest(trigger->object.get(), collector);
      std::sort(collector.ids.begin(), collector.ids.end());
      for (int id : collector.ids)
        if (Actor* other = Find(id)) consider(*trigger, *other);
    }
    // Triggers are outside the simulation, so pairs of them are tested one by one.
    for (size_t i = 0; i < triggers.size(); ++i)
      for (size_t j = i + 1; j < triggers.size(); ++j) {
        Actor& a = *triggers[i];
        Actor& b = *triggers[j];
        if (!HasBody(a) && !HasBody(b)) continue;
        btVector3 loA, hiA, loB, hiB;
        a.object->getCollisionShape()->getAabb(a.object->getWorldTransform(), loA, hiA);
        b.object->getCollisionShape()->getAabb(b.object->getWorldTransform(), loB, hiB);
        if (!TestAabbAgainstAabb2(loA, hiA, loB, hiB)) continue;
        OverlapCollector collector;
        world.contactPairTest(a.object.get(), b.object.get(), collector);
        if (!collector.ids.empty()) consider(a, b);
      }
    return found;
  }

  void Step() {
    Sync();
    ApplyBodyInput();
    world.stepSimulation(Time::kStep, 0, Time::kStep);
    auto touches = FindTouches();
    WriteBack();
    Sync();  // triggers and scenery under bodies that just moved
    auto overlaps = FindOverlaps();

    // Everything is found before anything is told: the calls below may create, destroy or move anything.
    std::vector<Touch> ended, begun;
    for (auto& [key, touch] : touching)
      if (!touches.count(key)) ended.push_back(touch);
    for (auto& [key, touch] : touches)
      if (!touching.count(key)) begun.push_back(touch);
    std::vector<Overlap> left, entered;
    for (auto& [key, overlap] : overlapping)
      if (!overlaps.count(key)) left.push_back(overlap);
    for (auto& [key, overlap] : overlaps)
      if (!overlapping.count(key)) entered.push_back(overlap);
    touching = std::move(touches);
    overlapping = std::move(overlaps);

    for (Touch& touch : ended) {
      // Only the sides still standing hear of it; a destroyed side has no object left to name.
      if (!touch.a || !touch.b) continue;
      Collision forA = touch.forA, forB = touch.forB;
      forA.relativeVelocity = forB.relativeVelocity = Vec3(0.0f);
      forA.relativeSpeed = forB.relativeSpeed = 0.0f;
      Deliver(touch.a.Get(), [&](Component& c) { c.OnCollisionExit(forA); });
      if (touch.a && touch.b) Deliver(touch.b.Get(), [&](Component& c) { c.OnCollisionExit(forB); });
    }
    for (Touch& touch : begun) {
      if (!touch.a || !touch.b) continue;
      Deliver(touch.a.Get(), [&](Component& c) { c.OnCollisionEnter(touch.forA); });
      if (touch.a && touch.b) Deliver(touch.b.Get(), [&](Component& c) { c.OnCollisionEnter(touch.forB); });
    }
    for (Overlap& overlap : left) {
      if (!overlap.a || !overlap.b) continue;
      Deliver(overlap.a.Get(), [&](Component& c) {
        if (overlap.b) c.OnTriggerExit(*overlap.b);
      });
      Deliver(overlap.b.Get(), [&](Component& c) {
        if (overlap.a) c.OnTriggerExit(*overlap.a);
      });
    }
    for (Overlap& overlap : entered) {
      if (!overlap.a || !overlap.b) continue;
      Deliver(overlap.a.Get(), [&](Component& c) {
        if (overlap.b) c.OnTriggerEnter(*overlap.b);
      });
      Deliver(overlap.b.Get(), [&](Component& c) {
        if (overlap.a) c.OnTriggerEnter(*overlap.a);
      });
    }
  }

  // ---- rays ----

  /// Keeps the nearest hit that passes the layer mask and does not start inside its collider.
  struct NearestHit : btCollisionWorld::RayResultCallback {
    Impl& impl;
    Vec3 origin;
    uint32_t mask;
    Ref<Collider> collider;
    btVector3 normal{0, 1, 0};

    NearestHit(Impl& owner, const Vec3& from, uint32_t layerMask) : impl(owner), origin(from), mask(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (!object->hasContactResponse()) return false;
      // A collider on no layer of the mask is never the hit: the triangles and shapes of such are not tested.
      const auto* actor = static_cast<const Actor*>(object->getUserPointer());
      return !actor || actor->MayHit(mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
      if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      Actor* actor = impl.Find(result.m_collisionObject->getUserIndex());
      Collider* hit = actor ? actor->ColliderAt(result.m_localShapeInfo) : nullptr;
      if (!hit) return m_closestHitFraction;
      int layer = hit->GetObject().Layer();
      if (!(mask & (1u << layer))) return m_closestHitFraction;
      if (hit->Contains(origin)) return m_closestHitFraction;
      m_closestHitFraction = result.m_hitFraction;
      m_collisionObject = result.m_collisionObject;
      collider = hit;
      normal = normalInWorldSpace ? result.m_hitNormalLocal
                                  : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      return result.m_hitFraction;
    }
  };

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask, RaycastHit& hit) {
    if (!engine::IsFinite(origin) || !engine::IsFinite(direction) || std::isnan(maxDistance)) return false;
    float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
    Vec3 unit = direction / length;
    float reach = std::min(maxDistance, kMaxRayLength);
    Sync();
    NearestHit nearest(*this, origin, layerMask);
    world.rayTest(ToBt(origin), ToBt(origin + unit * reach), nearest);
    if (!nearest.hasHit() || !nearest.collider) return false;
    hit.distance = nearest.m_closestHitFraction * reach;
    // Computed here rather than by the library's interpolation, so that a vertical ray keeps x and z exactly.
    hit.point = origin + unit * hit.distance;
    Vec3 normal = ToVec(nearest.normal);
    hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : -unit;
    hit.collider = nearest.collider;
    hit.object = &nearest.collider->GetObject();
    hit.layer = hit.object->Layer();
    return true;
  }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld(Engine& engine) : mImpl(std::make_unique<Impl>()), mEngine(&engine) {
  gCurrent = this;
  engine.AddSystem(*this);
  World& world = engine.GetWorld();
  for (Rigidbody* body : world.FindComponents<Rigidbody>())
    if (body->IsActiveAndEnabled()) Add(*body);
  for (Collider* collider : world.FindComponents<Collider>())
    if (collider->IsActiveAndEnabled()) Add(*collider);
}

PhysicsWorld::~PhysicsWorld() {
  if (Engine::Exists() && &Engine::Current() == mEngine) mEngine->RemoveSystem(*this);
  if (gCurrent == this) gCurrent = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() { return gCurrent; }

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit) {
  return mImpl->Raycast(origin, direction, maxDistance, layerMask, hit);
}

void PhysicsWorld::SyncTransforms() { mImpl->Sync(); }

void PhysicsWorld::OnPhysics() { mImpl->Step(); }

void PhysicsWorld::Add(Collider& collider) {
  if (collider.mPhysicsId && mImpl->Find(collider.mPhysicsId)) return;
  collider.mPhysicsId = 0;
  if (!collider.IsActiveAndEnabled()) return;
  Rigidbody* body = collider.IsTrigger() ? nullptr : collider.AttachedBody();
  if (body && body->mPhysicsId) {
    if (Actor* actor = mImpl->Find(body->mPhysicsId)) {
      collider.mPhysicsId = actor->id;
      mImpl->MarkDirty(*actor);
      return;
    }
  }
  Actor& actor = mImpl->Make(collider.IsTrigger() ? ActorKind::Trigger : ActorKind::Scenery, collider.GetObject());
  actor.collider = &collider;
  collider.mPhysicsId = actor.id;
}

void PhysicsWorld::Remove(Collider& collider) {
  int id = collider.mPhysicsId;
  collider.mPhysicsId = 0;
  Actor* actor = mImpl->Find(id);
  if (!actor) return;
  if (actor->kind == ActorKind::Body)
    mImpl->MarkDirty(*actor);  // rebuilt without it
  else
    mImpl->Erase(id);
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.mPhysicsId && mImpl->Find(body.mPhysicsId)) return;
  body.mPhysicsId = 0;
  if (!body.IsActiveAndEnabled()) return;
  Actor& actor = mImpl->Make(ActorKind::Body, body.GetObject());
  actor.body = &body;
  body.mPhysicsId = actor.id;
  // Colliders below that stood as scenery now move with the body.
  std::vector<Collider*> colliders;
  body.GetObject().GetComponentsInChildren<Collider>(colliders, false);
  for (Collider* collider : colliders) {
    if (collider->IsTrigger() || collider->AttachedBody() != &body) continue;
    if (Actor* old = mImpl->Find(collider->mPhysicsId); old && old->kind == ActorKind::Scenery) mImpl->Erase(old->id);
    collider->mPhysicsId = actor.id;
  }
}

void PhysicsWorld::Remove(Rigidbody& body) {
  int id = body.mPhysicsId;
  body.mPhysicsId = 0;
  Actor* actor = mImpl->Find(id);
  if (!actor) return;
  std::vector<Collider*> colliders;
  body.GetObject().GetComponentsInChildren<Collider>(colliders, false);
  mImpl->Erase(id);
  // Its colliders stay behind as scenery (or go, when they are being switched off with it).
  for (Collider* collider : colliders)
    if (collider->mPhysicsId == id) {
      collider->mPhysicsId = 0;
      Add(*collider);
    }
}

void PhysicsWorld::Rebuild(Rigidbody& body) {
  if (Actor* actor = mImpl->Find(body.mPhysicsId)) mImpl->MarkDirty(*actor);
}

}  // namespace engine
