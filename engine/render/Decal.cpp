/*
 * Keeps a list of enabled decals for the process and works out the box each one covers. OnEnable
 * and OnDisable maintain the list, All filters it, and both box queries start from BoxToWorld.
 */
#include "engine/render/Decal.h"

#include "engine/object/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
std::vector<Ref<Decal>>& Registry() {
  static std::vector<Ref<Decal>> decals;
  return decals;
}

// Scales first, then turns, then moves. With Size 2 and Height 4 the unit corner (0.5, 0.5, 0.5)
// becomes (1, 2, 1) before the turn.
Mat4 BoxToWorld(const Decal& decal) {
  const Object& object = decal.GetObject();
  return glm::translate(Mat4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation()) *
         glm::scale(Mat4(1.0f), Vec3(decal.Size, decal.Height, decal.Size));
}
}  // namespace

void Decal::Describe(Fields<Decal>& fields) {
  fields.Optional("Size", &Decal::Size);
  fields.Optional("Height", &Decal::Height);
  fields.Optional("Color", &Decal::DecalColor);
  fields.Optional("Texture", &Decal::Picture);
  fields.Optional("ReceiverMask", &Decal::ReceiverMask);
}

void Decal::OnEnable() { Registry().emplace_back(this); }

// Also sweeps out references whose decal is already gone.
void Decal::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Decal>& d) { return !d || d.Get() == this; });
}

std::vector<Decal*> Decal::All() {
  std::vector<Decal*> all;
  for (const Ref<Decal>& decal : Registry())
    if (decal && decal->IsActiveAndEnabled() && decal->Size > 0.0f) all.push_back(decal.Get());
  return all;
}

Mat4 Decal::WorldToBox() const { return glm::inverse(BoxToWorld(*this)); }

Bounds Decal::WorldBounds() const { return Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(BoxToWorld(*this)); }

}  // namespace engine
