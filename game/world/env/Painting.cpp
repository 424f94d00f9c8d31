#include "game/world/env/Painting.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSliderMin = 1.0f;
constexpr float kSliderMax = 50.0f;
constexpr float kMinBrushScale = 0.1f;

engine::IVec2 ScreenSize() { return engine::Engine::Current().GetHost().DrawableSize(); }

}  // namespace

void Painting::Describe(engine::Fields<Painting>& fields) {
  fields.Optional("mat", &Painting::mat);
  fields.Optional("brushTypeTexture", &Painting::brushTypeTexture);
  fields.Optional("brushScale", &Painting::brushScale);
  fields.Optional("brushColorType", &Painting::brushColorType);
  fields.Handler("OnClickClear", &Painting::OnClickClear);
  fields.Handler("OnClickHide", &Painting::OnClickHide);
}

void Painting::OnFirstFrame() {
  texRender = engine::RenderTexture::Create(ScreenSize(), true);
  Clear(texRender);
}

void Painting::OnFrame() {
  mDabs.clear();
  const auto& fingers = engine::Input::Instance().Fingers();
  auto primary = std::find_if(fingers.begin(), fingers.end(), [](const auto& finger) { return finger.first == 0; });
  if (primary != fingers.end()) {
    // Fingers count from the top; the canvas from the bottom.
    float height = static_cast<float>(ScreenSize().y);
    OnMouseMove({primary->second.x, height - primary->second.y, 0.0f});
    return;
  }
  for (const engine::FingerEvent& event : engine::Input::Instance().FingerEvents())
    if (event.finger == 0 && event.kind == engine::FingerEvent::Kind::Up) OnMouseUp();
}

void Painting::OnMouseMove(const engine::Vec3& pos) {
  endPosition = pos;
  engine::Color color = brushColor[static_cast<size_t>(brushColorType)];
  DrawBrush(texRender, engine::Vec2(pos), brushTypeTexture, color, brushScale);
  if (startPosition != engine::Vec3(0.0f)) {
    float d = glm::distance(startPosition, endPosition);
    if (d > 1.0f) {
      for (int i = 0; i < static_cast<int>(std::floor(d)); ++i) {
        engine::Vec3 at = startPosition + (static_cast<float>(i) / d) * (endPosition - startPosition);
        DrawBrush(texRender, engine::Vec2(at), brushTypeTexture, color, brushScale);
      }
    }
  }
  startPosition = endPosition;
}

void Painting::OnMouseUp() { startPosition = engine::Vec3(0.0f); }

void Painting::Clear(const std::shared_ptr<engine::RenderTexture>& destTexture) {
  if (destTexture) destTexture->Clear(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec2& pos,
                         const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color,
                         float scale) {
  DrawBrush(destTexture, static_cast<int>(pos.x), static_cast<int>(pos.y), sourceTexture, color, scale);
}

void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, int x, int y,
                         const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color,
                         float scale) {
  float w = sourceTexture ? static_cast<float>(sourceTexture->Width()) : 0.0f;
  float h = sourceTexture ? static_cast<float>(sourceTexture->Height()) : 0.0f;
  DrawBrush(destTexture, engine::Vec4(static_cast<float>(x), static_cast<float>(y), w, h), sourceTexture, color, scale);
}

void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec4& destRect,
                         const std::shared_ptr<engine::Texture>&, const engine::Color& color, float scale) {
  mDabs.emplace_back(destRect.x, destRect.y);
  // The dab is always the brush picture, whatever picture was passed.
  if (mat) {
    mat->SetTexture("_MainTex", brushTypeTexture);
    mat->SetColor("_Color", color);
  }
  if (!destTexture || !destTexture->BindTarget()) return;
  engine::IVec2 screen = ScreenSize();
  float sw = static_cast<float>(std::max(screen.x, 1)), sh = static_cast<float>(std::max(screen.y, 1));
  float left = (destRect.x - destRect.z * scale * 0.5f) / sw;
  float right = (destRect.x + destRect.z * scale * 0.5f) / sw;
  float top = (destRect.y - destRect.w * scale * 0.5f) / sh;
  float bottom = (destRect.y + destRect.w * scale * 0.5f) / sh;
  engine::CanvasVertex corners[4] = {{{left, top, 0}, {0, 0}, color},
                                     {{right, top, 0}, {1, 0}, color},
                                     {{right, bottom, 0}, {1, 1}, color},
                                     {{left, bottom, 0}, {0, 1}, color}};
  engine::Canvas2D& canvas = engine::Canvas2D::Instance();
  canvas.Begin(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f), destTexture->Size());
  canvas.DrawQuad(brushTypeTexture.get(), corners);
  canvas.End();
  engine::RenderTexture::UnbindTarget();
}

void Painting::OnClickClear() { Clear(texRender); }

void Painting::OnClickColor(int index) {
  if (index >= 0 && index < static_cast<int>(BrushColor::count)) brushColorType = static_cast<BrushColor>(index);
}

void Painting::OnBrushSlider(float value) {
  value = std::clamp(value, kSliderMin, kSliderMax);
  brushScale = std::max(std::trunc(value) / 10.0f, kMinBrushScale);
}
