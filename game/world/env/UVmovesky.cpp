/*
 * Drives the u offset through the ScrollTextureOffset shared with UVmove; a missing renderer or
 * material skips the frame.
 */
#include "game/world/env/UVmovesky.h"

#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/world/env/UVmove.h"

void UVmovesky::Describe(engine::Fields<UVmovesky>& fields) { fields.Optional("rate", &UVmovesky::rate); }

void UVmovesky::OnFrame() {
  auto* renderer = GetObject().GetComponent<engine::MeshRenderer>();
  if (!renderer || renderer->MaterialCount() == 0) return;
  auto material = renderer->GetMaterial(0);
  if (!material) return;
  engine::Vec4 offset = material->GetVector("_MainTexOffset");
  // Only x is moved, so the other parts read above are written back unchanged.
  offset.x = ScrollTextureOffset(offset.x, engine::Time::DeltaTime() * rate);
  material->SetVector("_MainTexOffset", offset);
}
