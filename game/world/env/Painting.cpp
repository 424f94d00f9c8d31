/*
 * Lets finger 0 paint on a screen-sized render texture shown under a panel of buttons and a
 * slider, built on the first frame. Each frame first brings the board in line with the fields,
 * then turns the finger's position into dabs, filling the gap since the last position so that a
 * fast stroke has no holes. The colour buttons and the slider just set fields, which the next dab
 * or frame picks up. A wipe that fails is remembered and tried again.
 */
#include "game/world/env/Painting.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Template.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "engine/widget/UISpace.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The slider counts in tenths of the brush scale: 1 to 50 stands for 0.1 to 5.0.
constexpr float kSliderMin = 1.0f;
constexpr float kSliderMax = 50.0f;
constexpr float kMinBrushScale = 0.1f;
constexpr int kBoardDepth = 90;         // above every window
constexpr int kButtonHeight = 30;       // pixels
constexpr float kSliderTrack = 240.0f;  // units: the slider template's track
const char* const kButtonTemplate = "UI/ButtonSecondary";
const char* const kSliderTemplate = "UI/Slider";

engine::IVec2 ScreenSize() { return engine::Engine::Current().GetHost().DrawableSize(); }

/// Puts a widget's object over a rectangle of screen pixels from the top left (x, y, width, height).
void PlaceOver(engine::Object& object, engine::Widget& widget, float x, float y, float w, float h) {
  // Pixels per unit: at a scale of 2, 100 pixels become 50 units. Sizes are rounded and kept at 1
  // or more.
  float scale = engine::UISpace::PixelScale();
  widget.SetPivot({0.0f, 1.0f});
  widget.SetSize(std::max(1, static_cast<int>(std::lround(w / scale))),
                 std::max(1, static_cast<int>(std::lround(h / scale))));
  engine::Vec2 at = engine::UISpace::PixelsToUnits({x, y});
  object.SetLocalPosition({at.x, at.y, 0.0f});
}

/// A button from the UI's own template over a pixel rectangle, labelled and running `click`.
engine::Object* MakeButton(engine::Object& board, const engine::Template& look, const std::string& text, float x,
                           float y, float w, float h, const std::function<void()>& click) {
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::Object* button = world.Instantiate(look, &board);
  if (!button) return nullptr;
  button->SetName(text);
  if (auto* sprite = button->GetComponent<engine::Sprite>()) PlaceOver(*button, *sprite, x, y, w, h);
  if (auto* label = button->GetComponentInChildren<engine::Label>()) {
    label->SetText(text);
    label->SetMarkup(false);
    float scale = engine::UISpace::PixelScale();
    // Six tenths of the button's height in units, but at least 8: 30 pixels give 18 at a scale of
    // 1, and 8 instead of 6 at a scale of 3.
    label->SetFontSize(std::max(8, static_cast<int>(h / scale * 0.6f)));
    // The label sits in the middle of the button's rectangle.
    label->GetObject().SetLocalPosition({w / scale * 0.5f, -h / scale * 0.5f, 0.0f});
  }
  // The handler copies click, because the reference ends with the caller's temporary.
  if (auto* tap = button->GetComponent<engine::Button>())
    tap->OnClickEvents().Add([click](engine::Object*) { click(); });
  return button;
}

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
  // The texture comes first, since the board's canvas takes its colour texture.
  texRender = engine::RenderTexture::Create(ScreenSize(), true);
  Clear(texRender);
  BuildBoard();
}

void Painting::OnDestroy() {
  // The board is created without a parent, so it has to be destroyed by hand; its handlers hold a
  // bare pointer to this component.
  if (mBoard) engine::Engine::Current().GetWorld().Destroy(mBoard.Get());
}

void Painting::BuildBoard() {
  auto button = engine::Resources::Load<engine::Template>(kButtonTemplate);
  auto slider = engine::Resources::Load<engine::Template>(kSliderTemplate);
  // Returning here leaves the board's references empty; ShowState tests each of them, and dabs
  // still go to the texture.
  if (!button || !slider) {
    engine::Log::Warn("the drawing board has no controls without the UI's button and slider");
    return;
  }
  engine::World& world = engine::Engine::Current().GetWorld();
  engine::Object* board = world.CreateObject("Painting Board");
  mBoard = board;
  board->AddComponent<engine::Panel>()->SetDepth(kBoardDepth);
  engine::IVec2 screen = ScreenSize();
  // Laid out before the first picture has told the UI the screen's size.
  if (engine::UISpace::ScreenPixels() != screen) engine::UISpace::SetScreenPixels(screen);
  float sw = static_cast<float>(screen.x), sh = static_cast<float>(screen.y);

  // The canvas over the whole screen, under the controls.
  engine::Object* canvas = world.CreateObject("Canvas", board);
  auto* picture = canvas->AddComponent<engine::TextureWidget>();
  picture->SetTexture(texRender ? texRender->ColorTexture() : nullptr);
  PlaceOver(*canvas, *picture, 0.0f, 0.0f, sw, sh);
  mCanvas = canvas;

  MakeButton(*board, *button, "clear", 0, 150, 100, kButtonHeight, [this] { OnClickClear(); });
  MakeButton(*board, *button, "hide", 100, 150, 100, kButtonHeight, [this] { OnClickHide(); });
  int w = screen.x / static_cast<int>(BrushColor::count);
  for (int i = 0; i < static_cast<int>(BrushColor::count); ++i)
    MakeButton(*board, *button, kColorNames[i], static_cast<float>(i * w), 0, static_cast<float>(w), kButtonHeight,
               [this, i] { OnClickColor(i); });

  engine::Object* label = world.CreateObject("Brush Scale", board);
  auto* text = label->AddComponent<engine::Label>();
  text->SetOverflow(engine::Label::Overflow::Clamp);
  text->SetAlign(engine::Label::Align::Left);
  text->SetMarkup(false);
  text->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1.0f));  // dark on the white canvas
  PlaceOver(*label, *text, 0, 200, 300, kButtonHeight);
  text->SetFontSize(std::max(8, text->Height() * 2 / 3));
  mScaleLabel = text;

  // The slider's centre on its rectangle, scaled from the template's track to the rectangle's width.
  engine::Object* bar = world.Instantiate(*slider, board);
  if (bar) {
    bar->SetName("Brush Slider");
    float scale = engine::UISpace::PixelScale();
    engine::Vec2 centre = engine::UISpace::PixelsToUnits({120.0f + 100.0f, 205.0f + kButtonHeight * 0.5f});
    bar->SetLocalPosition({centre.x, centre.y, 0.0f});
    // At a pixel scale of 2 this is 100 units over 240, about 0.42, used for x and y alike to keep
    // the template's shape.
    float across = 200.0f / scale / kSliderTrack;
    bar->SetLocalScale({across, across, 1.0f});
    if (auto* control = bar->GetComponent<engine::Slider>()) {
      mSlider = control;
      control->OnChangeEvents().Add([this, control](engine::Object*) {
        if (!mShowingValue) OnBrushSlider(kSliderMin + control->Value() * (kSliderMax - kSliderMin));
      });
    }
  }
  ShowState();
}

// Polls the fields instead of being told of changes, so a scale set by the slider or from
// elsewhere reaches the label the same way.
void Painting::ShowState() {
  if (mCanvasUnwiped) Clear(texRender);
  if (mCanvas && mCanvas->ActiveSelf() != bshow) mCanvas->SetActive(bshow);
  if (brushScale == mShownScale) return;
  mShownScale = brushScale;
  if (mScaleLabel) mScaleLabel->SetText(fmt::format("brushScale : {:.2f}", brushScale));
  if (mSlider) {
    // Setting the value may raise the slider's change event. Unguarded, that would write the scale
    // back cut to tenths: 0.55 shows as 5.5 and would return as 0.5.
    mShowingValue = true;
    mSlider->SetValue((std::clamp(brushScale * 10.0f, kSliderMin, kSliderMax) - kSliderMin) /
                      (kSliderMax - kSliderMin));
    mShowingValue = false;
  }
}

void Painting::OnFrame() {
  ShowState();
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

// One dab at the new position, then a row of dabs from the last position toward it. A start
// position of zero stands for no stroke begun, so the first touch leaves a single dab.
void Painting::OnMouseMove(const engine::Vec3& pos) {
  endPosition = pos;
  engine::Color color = brushColor[static_cast<size_t>(brushColorType)];
  DrawBrush(texRender, engine::Vec2(pos), brushTypeTexture, color, brushScale);
  if (startPosition != engine::Vec3(0.0f)) {
    float d = glm::distance(startPosition, endPosition);
    if (d > 1.0f) {
      // One dab per pixel of distance: from (10, 10) to (13, 14) d is 5, giving dabs at 0, 1/5 and
      // so on up to 4/5 of the way; the end already has its own.
      for (int i = 0; i < static_cast<int>(std::floor(d)); ++i) {
        engine::Vec3 at = startPosition + (static_cast<float>(i) / d) * (endPosition - startPosition);
        DrawBrush(texRender, engine::Vec2(at), brushTypeTexture, color, brushScale);
      }
    }
  }
  startPosition = endPosition;
}

// Without this reset, the next touch would be joined to the end of this stroke by a line of dabs.
void Painting::OnMouseUp() { startPosition = engine::Vec3(0.0f); }

// Wipes to white. A failed wipe of the canvas sets a flag that makes ShowState try again each
// frame; wiping another texture leaves the flag alone.
void Painting::Clear(const std::shared_ptr<engine::RenderTexture>& destTexture) {
  if (!destTexture) return;
  bool cleared = destTexture->Clear(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  // Before there is anything to draw with, the canvas is wiped as soon as there is.
  if (destTexture == texRender) mCanvasUnwiped = !cleared;
}

void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec2& pos,
                         const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color,
                         float scale) {
  DrawBrush(destTexture, static_cast<int>(pos.x), static_cast<int>(pos.y), sourceTexture, color, scale);
}

// Takes the dab's size from the picture; with none the rectangle is 0 by 0, but the dab is still
// recorded.
void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, int x, int y,
                         const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color,
                         float scale) {
  float w = sourceTexture ? static_cast<float>(sourceTexture->Width()) : 0.0f;
  float h = sourceTexture ? static_cast<float>(sourceTexture->Height()) : 0.0f;
  DrawBrush(destTexture, engine::Vec4(static_cast<float>(x), static_cast<float>(y), w, h), sourceTexture, color, scale);
}

// The other overloads end here. destRect holds the dab's centre in x and y, counted from the
// bottom left, and its unscaled size in z and w.
void Painting::DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec4& destRect,
                         const std::shared_ptr<engine::Texture>&, const engine::Color& color, float scale) {
  mDabs.emplace_back(destRect.x, destRect.y);
  // The dab is always the brush picture, whatever picture was passed.
  if (mat) {
    mat->SetTexture("_MainTex", brushTypeTexture);
    mat->SetColor("_Color", color);
  }
  // The wipe has to come before the dab, or a later retry would erase it.
  if (destTexture == texRender && mCanvasUnwiped) Clear(texRender);
  // A successful bind is undone by UnbindTarget at the end; returning in between would leave the
  // texture as the target.
  if (!destTexture || !destTexture->BindTarget()) return;
  engine::IVec2 screen = ScreenSize();
  // Laid out before the first picture has told the UI the screen's size.
  if (engine::UISpace::ScreenPixels() != screen) engine::UISpace::SetScreenPixels(screen);
  float sw = static_cast<float>(std::max(screen.x, 1)), sh = static_cast<float>(std::max(screen.y, 1));
  // On a screen 1000 wide, a 64 pixel picture at scale 0.5 centred on 500 runs from 0.484 to
  // 0.516.
  float left = (destRect.x - destRect.z * scale * 0.5f) / sw;
  float right = (destRect.x + destRect.z * scale * 0.5f) / sw;
  float top = (destRect.y - destRect.w * scale * 0.5f) / sh;
  float bottom = (destRect.y + destRect.w * scale * 0.5f) / sh;
  engine::CanvasVertex corners[4] = {{{left, top, 0}, {0, 0}, color},
                                     {{right, top, 0}, {1, 0}, color},
                                     {{right, bottom, 0}, {1, 1}, color},
                                     {{left, bottom, 0}, {0, 1}, color}};
  engine::Canvas2D& canvas = engine::Canvas2D::Instance();
  // A render texture's first row is its top one, so 0..1 from the bottom runs down its rows.
  canvas.Begin(glm::ortho(0.0f, 1.0f, 1.0f, 0.0f, -1.0f, 1.0f), destTexture->Size());
  canvas.DrawQuad(brushTypeTexture.get(), corners);
  canvas.End();
  engine::RenderTexture::UnbindTarget();
}

void Painting::OnClickClear() { Clear(texRender); }

void Painting::OnClickColor(int index) {
  // Tested before the cast, because OnMouseMove uses the value as an index into brushColor.
  if (index >= 0 && index < static_cast<int>(BrushColor::count)) brushColorType = static_cast<BrushColor>(index);
}

// Sets the scale in whole tenths: 12.7 becomes 1.2, and anything below 1 becomes 0.1.
void Painting::OnBrushSlider(float value) {
  value = std::clamp(value, kSliderMin, kSliderMax);
  brushScale = std::max(std::trunc(value) / 10.0f, kMinBrushScale);
}
