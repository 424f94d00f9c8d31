/*
 * Makes simple meshes in code: boxes, rocks, cones and rolling ground. Each shape works out its
 * corner points and hands them to Triangle, which settles winding and normal and gives every
 * triangle three vertices of its own, so facets stay flat and can differ in colour. Finish then
 * brings the bounds up to date and marks the mesh changed, so it has to come last. All variation
 * comes from Noise, so the same arguments give the same mesh.
 */
#include "engine/render/Shapes.h"

#include "engine/render/Mesh.h"

#include <array>
#include <cmath>
#include <map>

namespace engine::shapes {

namespace {

/// A small repeatable hash to vary colours and heights.
float Noise(uint32_t seed, int x, int y) {
  // Unsigned arithmetic wraps by definition, so large or negative coordinates are fine. The low 24
  // bits fit a float exactly, and the result runs from 0 to 1, both included.
  uint32_t h = seed * 374761393u + static_cast<uint32_t>(x) * 668265263u + static_cast<uint32_t>(y) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

/// Adds a triangle facing `outward` (the side it is seen from), wound for that side.
void Triangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, const Vec3& outward, const Vec4& color) {
  // Front faces must have cross(b - a, c - a) pointing away from the outside in this left-handed space.
  if (glm::dot(glm::cross(b - a, c - a), outward) > 0) std::swap(b, c);
  Vec3 normal = Normalize(outward);
  Vec3 faceNormal = Normalize(glm::cross(c - a, b - a));
  // 0.3 is the cosine of about 73 degrees: a facet tilted further than that from the hint takes
  // the hint as its normal.
  if (glm::dot(faceNormal, normal) > 0.3f) normal = faceNormal;  // keep true facets unless the hint disagrees
  for (const Vec3& p : {a, b, c}) {
    mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(p);
    mesh.normals.push_back(normal);
    mesh.colors.push_back(color);
  }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

// Brightens or darkens by a factor; the clamp stops light colours from passing 1, and alpha stays
// as it is.
Vec4 Vary(const Color& color, float amount) {
  return {std::clamp(color.r * amount, 0.0f, 1.0f), std::clamp(color.g * amount, 0.0f, 1.0f),
          std::clamp(color.b * amount, 0.0f, 1.0f), color.a};
}

}  // namespace

// Centred on the origin, with `size` as full edge lengths. For size (2, 4, 6) the +x face has its
// centre at (1, 0, 0), du (0, 2, 0) and dv (0, 0, 3).
std::shared_ptr<Mesh> Box(const Vec3& size, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  Vec3 h = size * 0.5f;
  Vec4 c = color.ToVec4();
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0.0f);
      n[axis] = sign;
      Vec3 u(0.0f), v(0.0f);
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      Vec3 centre = n * h;
      Vec3 du = u * h, dv = v * h;
      Vec3 p0 = centre - du - dv, p1 = centre + du - dv, p2 = centre + du + dv, p3 = centre - du + dv;
      Triangle(*mesh, p0, p1, p2, n, c);
      Triangle(*mesh, p0, p2, p3, n, c);
    }
  return Finish(mesh);
}

std::shared_ptr<Mesh> Rock(float radius, const Color& color, uint32_t seed) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
  std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                           {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                           {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                           {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (Vec3& p : points) p = glm::normalize(p);
  // Split each face once, sharing the new middle points so the surface stays closed.
  std::map<std::pair<int, int>, int> middles;
  auto middle = [&](int a, int b) {
    // Sorting the pair lets both faces at an edge find the same middle point, whichever way round
    // they name it. The 12 points grow to 42 and the 20 faces to 80.
    auto key = std::minmax(a, b);
    if (auto it = middles.find(key); it != middles.end()) return it->second;
    points.push_back(glm::normalize(points[a] + points[b]));
    return middles[key] = static_cast<int>(points.size() - 1);
  };
  std::vector<std::array<int, 3>> split;
  for (auto& f : faces) {
    int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
    split.push_back({f[0], ab, ca});
    split.push_back({f[1], bc, ab});
    split.push_back({f[2], ca, bc});
    split.push_back({ab, bc, ca});
  }
  for (size_t i = 0; i < points.size(); ++i) {
    // Scales each point by 0.8 to 1.15. The noise goes by point index, so faces that share a point
    // move together and no cracks open.
    float bump = 0.8f + 0.35f * Noise(seed, static_cast<int>(i), 7);
    points[i] *= radius * bump;
    points[i].y *= 0.7f;  // stones sit low
  }
  auto mesh = std::make_shared<Mesh>();
  int index = 0;
  for (auto& f : split) {
    Vec3 a = points[f[0]], b = points[f[1]], c = points[f[2]];
    // The rock surrounds the origin, so the direction to a face's middle points outwards.
    Vec3 outward = (a + b + c) / 3.0f;
    Triangle(*mesh, a, b, c, outward, Vary(color, 0.9f + 0.2f * Noise(seed, index++, 3)));
  }
  return Finish(mesh);
}

// Stands on y = 0 with its tip at `height`, which must not be 0 because the slope divides by it.
std::shared_ptr<Mesh> Cone(float radius, float height, int sides, const Color& color) {
  auto mesh = std::make_shared<Mesh>();
  Vec3 top(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
    Vec3 p0(std::sin(a0) * radius, 0, std::cos(a0) * radius), p1(std::sin(a1) * radius, 0, std::cos(a1) * radius);
    Vec3 side = (p0 + p1) * 0.5f;
    // A cone's side normal rises by radius / height for each unit outwards: radius 1 and height 2
    // give 0.5.
    side.y = radius * radius / height;
    Triangle(*mesh, p0, p1, top, side, Vary(color, 0.92f + 0.16f * (i % 2)));
    Triangle(*mesh, p0, Vec3(0.0f), p1, Vec3(0, -1, 0), Vary(color, 0.7f));
  }
  return Finish(mesh);
}

std::shared_ptr<Mesh> Ground(float size, int cells, const Color& a, const Color& b, uint32_t seed) {
  auto mesh = std::make_shared<Mesh>();
  float step = size / cells;
  // Goes by grid corner, so neighbouring cells agree on their shared edge. Heights stay within
  // 0.475 of zero.
  auto height = [&](int x, int z) {
    float fx = static_cast<float>(x), fz = static_cast<float>(z);
    return 0.35f * std::sin(fx * 0.45f + 1.3f) * std::cos(fz * 0.37f) + 0.25f * (Noise(seed, x, z) - 0.5f);
  };
  auto at = [&](int x, int z) { return Vec3(-size / 2 + x * step, height(x, z), -size / 2 + z * step); };
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Halving x and z as integers gives blocks of 2 by 2 cells the same noise, so colours change
      // in patches.
      float patch = std::clamp(0.5f + 0.5f * std::sin(x * 0.31f + z * 0.17f) * std::cos(z * 0.23f - x * 0.11f) +
                                   0.3f * (Noise(seed + 1, x / 2, z / 2) - 0.5f),
                               0.0f, 1.0f);
      Color colour = Lerp(a, b, patch);
      Vec3 p00 = at(x, z), p10 = at(x + 1, z), p01 = at(x, z + 1), p11 = at(x + 1, z + 1);
      Triangle(*mesh, p00, p10, p11, Vec3(0, 1, 0), Vary(colour, 0.96f + 0.08f * Noise(seed, x, z * 3)));
      Triangle(*mesh, p00, p11, p01, Vec3(0, 1, 0), Vary(colour, 0.96f + 0.08f * Noise(seed, x * 3, z)));
    }
  return Finish(mesh);
}

}  // namespace engine::shapes
