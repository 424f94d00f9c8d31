/*
 * Adds the frame's share of rate to the v offset and writes it back, so the material itself holds
 * the scroll position between frames.
 */
#include "game/world/env/UVmove.h"

#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

float ScrollTextureOffset(float offset, float step) {
  float moved = offset + step;
  // What runs past 1 is dropped: 0.98 plus 0.05 gives 0, not 0.03.
  return moved >= 1.0f ? 0.0f : moved;
}

void UVmove::Describe(engine::Fields<UVmove>& fields) { fields.Optional("rate", &UVmove::rate); }

void UVmove::OnFrame() {
  auto* renderer = GetObject().GetComponent<engine::MeshRenderer>();
  if (!renderer || renderer->MaterialCount() == 0) return;
  auto material = renderer->GetMaterial(0);
  if (!material) return;
  engine::Vec4 offset = material->GetVector("_MainTexOffset");
  offset.y = ScrollTextureOffset(offset.y, engine::Time::DeltaTime() * rate);
  material->SetVector("_MainTexOffset", offset);
}
