/*
 * Turns a list of points into a flat strip of triangles that faces a given eye. BuildFor refills
 * one mesh per renderer, so a strip built for one camera must be drawn before the next call
 * replaces it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {
std::vector<Ref<LineRenderer>>& Registry() {
  static std::vector<Ref<LineRenderer>> lines;
  return lines;
}
}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
  fields.Optional("Points", &LineRenderer::Points);
  fields.Optional("WorldSpace", &LineRenderer::WorldSpace);
  fields.Optional("Width", &LineRenderer::Width);
  fields.Optional("Color", &LineRenderer::StartColor);
  fields.Optional("EndColor", &LineRenderer::EndColor);
  fields.Optional("Material", &LineRenderer::LineMaterial);
}

void LineRenderer::OnEnable() { Registry().emplace_back(this); }

void LineRenderer::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<LineRenderer>& l) { return !l || l.Get() == this; });
}

std::vector<LineRenderer*> LineRenderer::All() {
  std::vector<LineRenderer*> all;
  for (const Ref<LineRenderer>& line : Registry())
    if (line && line->IsActiveAndEnabled()) all.push_back(line.Get());
  return all;
}

// Points past the limit are dropped from the end.
void LineRenderer::SetPositions(std::vector<Vec3> points) {
  if (points.size() > kMaxPoints) points.resize(kMaxPoints);
  Points = std::move(points);
}

// The default is created on first use and kept in LineMaterial, so later calls return the same
// one.
std::shared_ptr<Material> LineRenderer::DrawMaterial() {
  if (!LineMaterial) LineMaterial = Material::Create("Unlit/Transparent");
  return LineMaterial;
}

bool LineRenderer::BuildFor(const Vec3& eye) {
  // Points is public and may be longer than SetPositions allows, so the limit is applied again.
  size_t count = std::min(Points.size(), kMaxPoints);
  if (count < 2 || Width <= 0.0f) return false;
  if (!mMesh) mMesh = std::make_shared<Mesh>();
  Mesh& mesh = *mMesh;
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.colors.clear();
  mesh.uvs.clear();
  mesh.indices.clear();
  std::vector<Vec3> world(count);
  for (size_t i = 0; i < count; ++i) world[i] = WorldSpace ? Points[i] : GetObject().TransformPoint(Points[i]);
  float half = Width * 0.5f;
  for (size_t i = 0; i < count; ++i) {
    // Inner points take the direction from the previous to the next point, which smooths the
    // corners; the two ends use their single segment.
    Vec3 along = Normalize(world[std::min(i + 1, count - 1)] - world[i > 0 ? i - 1 : 0]);
    Vec3 side = Normalize(glm::cross(along, eye - world[i])) * half;
    // With no usable side both edges would fall together and the strip would pinch shut here, so
    // world x stands in.
    if (side == Vec3(0.0f)) side = Vec3(half, 0, 0);
    // Five points give 0, 0.25, 0.5, 0.75 and 1; count is at least 2, so the divisor is never 0.
    float t = static_cast<float>(i) / static_cast<float>(count - 1);
    Vec4 colour = Lerp(StartColor, EndColor, t).ToVec4();
    for (float s : {-1.0f, 1.0f}) {
      mesh.positions.push_back(world[i] + side * s);
      mesh.normals.push_back(Normalize(eye - world[i]));
      mesh.colors.push_back(colour);
      mesh.uvs.emplace_back(t, s < 0 ? 0.0f : 1.0f);
    }
    if (i + 1 < count) {
      // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 4 and 3, 5, 4,
      // joining it to point 2.
      uint32_t base = static_cast<uint32_t>(i * 2);
      for (uint32_t index : {base, base + 1, base + 2, base + 1, base + 3, base + 2}) mesh.indices.push_back(index);
    }
  }
  mesh.RecalculateBounds();
  mesh.MarkChanged();
  return true;
}

}  // namespace engine
