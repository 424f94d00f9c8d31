#pragma once
// Low-poly meshes made in code, faceted and vertex-coloured: for the start-up scene, tests and placeholders that
// must still look like part of the world.

#include "engine/math/Math.h"

#include <memory>

namespace engine {

class Mesh;

namespace shapes {

/// A box of the given size centred on the origin, one colour.
std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color);
/// A faceted ball (an icosahedron split once), radius in metres, its colour varied slightly per face.
std::shared_ptr<Mesh> Rock(float radius, const Color& color, uint32_t seed);
/// A cone of `sides` facets standing on the origin: a fir's crown.
std::shared_ptr<Mesh> Cone(float radius, float height, int sides, const Color& color);
/// A square of ground, `cells` by `cells`, rolling gently, coloured in patches between two colours.
std::shared_ptr<Mesh> Ground(float size, int cells, const Color& a, const Color& b, uint32_t seed);

}  // namespace shapes
}  // namespace engine
