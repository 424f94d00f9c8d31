/*
 * Registers each physics component type under a fixed text name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
  // The name is a separate string, so renaming the class does not change it; data that uses the
  // name depends on it staying the same.
  ComponentType::Register<BoxCollider>("BoxCollider");
  ComponentType::Register<SphereCollider>("SphereCollider");
  ComponentType::Register<CapsuleCollider>("CapsuleCollider");
  ComponentType::Register<MeshCollider>("MeshCollider");
  ComponentType::Register<Rigidbody>("Rigidbody");
}

}  // namespace engine
