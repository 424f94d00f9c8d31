/*
 * Reset gathers the renderer's materials, switches them to a transparent shader and arms the
 * timer; OnFrame then lowers their shared alpha until it reaches zero and disarms itself.
 */
#include "game/world/DisappearTreeObj.h"

#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"

namespace {
constexpr const char* kFadeShader = "Transparent/Diffuse";
}

void DisappearTreeObj::Reset(float t) {
  DisMat.clear();
  if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>()) {
    // The trunk's own copies, so the fade never reaches another tree of the same kind.
    for (size_t i = 0; i < renderer->MaterialCount(); ++i)
      if (auto material = renderer->GetMaterial(i)) DisMat.push_back(std::move(material));
  }
  for (auto& material : DisMat) {
    material->SetShader(kFadeShader);
    material->SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  DisTime = mFullT = t;
  mEnable = true;
}

void DisappearTreeObj::OnFrame() {
  if (!mEnable) return;
  DisTime -= engine::Time::UnscaledDeltaTime();
  // Alpha is the share of time left: 0.5 s of a 2 s fade gives 0.25. A zero length skips the
  // division and ends the fade on its first frame.
  float alpha = mFullT > 0.0f ? DisTime / mFullT : 0.0f;
  for (auto& material : DisMat) material->SetColor("_Color", engine::Color(1.0f, 1.0f, 1.0f, alpha));
  if (alpha <= 0.0f) mEnable = false;
}
