/*
 * Keeps a list of the enabled projectors and works out where each one's box lies in the world. The
 * renderer takes the drawable ones from All, then places the picture with WorldToVolume and finds
 * receivers with WorldBounds. Both rest on VolumeToWorld, so picture and culling agree.
 */
#include "engine/render/Projector.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
std::vector<Ref<Projector>>& Registry() {
  static std::vector<Ref<Projector>> projectors;
  return projectors;
}

/// The volume's unit cube (-1..1) in the world: placed and turned as the object, not scaled.
Mat4 VolumeToWorld(const Projector& projector) {
  const Object& object = projector.GetObject();
  float halfWidth = projector.OrthographicSize * projector.Aspect;
  float halfDepth = (projector.Far - projector.Near) * 0.5f;
  // Read from right to left: size the cube, move it to the middle of Near..Far, turn it, place it.
  // Near 0 and Far 10 give half depth 5 and centre 5, so z -1 lands at 0 m and +1 at 10 m.
  return glm::translate(Mat4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation()) *
         glm::translate(Mat4(1.0f), Vec3(0.0f, 0.0f, (projector.Near + projector.Far) * 0.5f)) *
         glm::scale(Mat4(1.0f), Vec3(halfWidth, projector.OrthographicSize, halfDepth));
}
}  // namespace

void Projector::Describe(Fields<Projector>& fields) {
  fields.Optional("OrthographicSize", &Projector::OrthographicSize);
  fields.Optional("Aspect", &Projector::Aspect);
  fields.Optional("Near", &Projector::Near);
  fields.Optional("Far", &Projector::Far);
  fields.Optional("IgnoreLayers", &Projector::IgnoreLayers);
  fields.Optional("Material", &Projector::ProjectorMaterial);
}

void Projector::OnEnable() { Registry().emplace_back(this); }

void Projector::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Projector>& p) { return !p || p.Get() == this; });
}

// The size and depth checks keep out volumes without height or depth, whose matrix WorldToVolume
// could not invert.
std::vector<Projector*> Projector::All() {
  std::vector<Projector*> all;
  for (const Ref<Projector>& projector : Registry())
    if (projector && projector->IsActiveAndEnabled() && projector->ProjectorMaterial &&
        projector->OrthographicSize > 0.0f && projector->Far > projector->Near)
      all.push_back(projector.Get());
  return all;
}

Mat4 Projector::WorldToVolume() const { return glm::inverse(VolumeToWorld(*this)); }

Bounds Projector::WorldBounds() const { return Bounds{Vec3(-1.0f), Vec3(1.0f)}.Transformed(VolumeToWorld(*this)); }

}  // namespace engine
