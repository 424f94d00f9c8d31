#pragma once
// Registration of the physics components, so that templates and scenes can name them.

namespace engine {

/// Registers BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and Rigidbody.
void RegisterPhysicsComponents();

}  // namespace engine
