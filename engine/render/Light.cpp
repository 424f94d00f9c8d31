/*
 * Keeps the enabled lights in a list and answers from it which light is the sun and how much
 * ambient light there is.
 */
#include "engine/render/Light.h"

#include "engine/object/Object.h"

#include <vector>

namespace engine {

namespace {
std::vector<Ref<Light>>& Registry() {
  static std::vector<Ref<Light>> lights;
  return lights;
}
}  // namespace

void Light::Describe(Fields<Light>& fields) {
  fields.Optional("Type", &Light::Type);
  fields.Optional("Color", &Light::LightColor);
  fields.Optional("Intensity", &Light::Intensity);
}

void Light::OnEnable() { Registry().emplace_back(this); }

void Light::OnDisable() {
  std::erase_if(Registry(), [this](const Ref<Light>& light) { return !light || light.Get() == this; });
}

// List order is enabling order, so a sun switched off and on again moves behind the others.
Light* Light::Sun() {
  for (const Ref<Light>& light : Registry())
    if (light && light->IsActiveAndEnabled() && light->IsDirectional()) return light.Get();
  return nullptr;
}

// Leaves out untouched when it returns false, so a caller can put its fallback there beforehand.
bool Light::AmbientSum(Color& out) {
  bool any = false;
  Vec3 sum(0.0f);
  for (const Ref<Light>& light : Registry())
    if (light && light->IsActiveAndEnabled() && !light->IsDirectional()) {
      // The sum is not clamped here: grey 0.25 at intensity 2 plus grey 0.75 at 1 gives 1.25.
      sum += Vec3(light->LightColor.r, light->LightColor.g, light->LightColor.b) * light->Intensity;
      any = true;
    }
  if (any) out = Color(sum.x, sum.y, sum.z);
  return any;
}

Vec3 Light::Direction() const { return Normalize(GetObject().Forward()); }

}  // namespace engine
