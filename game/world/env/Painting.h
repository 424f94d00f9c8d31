#pragma once
// A drawing board for trying out touch input: the finger paints with a brush picture on a screen-sized canvas
// drawn over everything. Strokes are joined dab by dab so a quick drag leaves no gaps. Test scenes carry it.
//
// Its controls are laid out in screen pixels from the top left: a row of eight colour buttons along the top, "clear"
// and "hide" at (0, 150) and (100, 150), the "brushScale : " label at (0, 200) and the brush slider (1..50) at
// (120, 205). They are ordinary widgets on a board of their own, above every window.

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Label;
class Material;
class RenderTexture;
class Slider;
class Texture;
}  // namespace engine

class Painting : public engine::Component {
 public:
  enum class BrushColor { red = 0, green, blue, pink, yellow, gray, black, white, count };
  static constexpr const char* kColorNames[] = {"red", "green", "blue", "pink", "yellow", "gray", "black", "white"};

  static void Describe(engine::Fields<Painting>& fields);
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// The finger at `pos` (pixels from the bottom left): a dab there, and dabs one pixel apart back to the last one.
  void OnMouseMove(const engine::Vec3& pos);
  /// The finger lifted: the next touch starts a new stroke.
  void OnMouseUp();
  /// Wipes a canvas to white.
  void Clear(const std::shared_ptr<engine::RenderTexture>& destTexture);
  void DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec2& pos,
                 const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color, float scale);
  void DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, int x, int y,
                 const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color, float scale);
  void DrawBrush(const std::shared_ptr<engine::RenderTexture>& destTexture, const engine::Vec4& destRect,
                 const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Color& color, float scale);
  /// The controls: clear, hide, a colour, and the brush slider (1..50, a tenth of the brush scale each).
  void OnClickClear();
  void OnClickHide() { bshow = !bshow; }
  void OnClickColor(int index);
  void OnBrushSlider(float value);
  /// The dab centres drawn since the last frame began, in order (pixels from the bottom left).
  const std::vector<engine::Vec2>& Dabs() const { return mDabs; }
  /// The board that holds the canvas and the controls (null until the first frame, or without the UI's templates).
  engine::Object* Board() const { return mBoard.Get(); }

  std::shared_ptr<engine::RenderTexture> texRender;
  std::shared_ptr<engine::Material> mat;
  std::shared_ptr<engine::Texture> brushTypeTexture;
  float brushScale = 0.5f;
  BrushColor brushColorType = BrushColor::black;
  std::array<engine::Color, 8> brushColor = {engine::Color(1, 0, 0, 1),
                                             engine::Color(0, 1, 0, 1),
                                             engine::Color(0, 0, 1, 1),
                                             engine::Color(255, 0, 255, 1),  // pink was given in bytes and is kept so
                                             engine::Color(1, 0.9215686f, 0.0156863f, 1),
                                             engine::Color(0.5f, 0.5f, 0.5f, 1),
                                             engine::Color(0, 0, 0, 1),
                                             engine::Color(1, 1, 1, 1)};
  engine::Vec3 startPosition{0.0f};
  engine::Vec3 endPosition{0.0f};
  bool bshow = true;

 private:
  void BuildBoard();
  /// Shows the canvas while bshow is set, and the brush scale on the label and the slider.
  void ShowState();

  std::vector<engine::Vec2> mDabs;
  engine::Ref<engine::Object> mBoard;
  engine::Ref<engine::Object> mCanvas;
  engine::Ref<engine::Label> mScaleLabel;
  engine::Ref<engine::Slider> mSlider;
  float mShownScale = -1.0f;
  bool mCanvasUnwiped = false;  // the canvas could not be wiped white yet: no drawing context
  bool mShowingValue = false;   // the slider is being set from brushScale, not by a finger
};
