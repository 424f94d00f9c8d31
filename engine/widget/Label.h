#pragma once
// Text in Open Sans. "[rrggbb]" starts a colour and "[-]" ends it (a run left open lasts to the end, as in
// "DAY:[00fce2]3"); "\n" breaks a line. Its size is valid as soon as the text is set: a freely sized label takes the
// size of its text, the others wrap at their width and grow in height, shrink to fit, or cut what falls outside.

#include "engine/widget/Font.h"
#include "engine/widget/Widget.h"

#include <string>
#include <vector>

namespace engine {

class Label : public Widget {
 public:
  enum class Overflow { ResizeFreely = 0, ResizeHeight = 1, Shrink = 2, Clamp = 3 };
  enum class Align { Left = 0, Centre = 1, Right = 2 };
  static void Describe(Fields<Label>& fields);

  /// The text with its markup.
  const std::string& Text() const { return mText; }
  void SetText(std::string text) { mText = std::move(text); }
  /// Height of the type in units.
  int FontSize() const { return mFontSize; }
  void SetFontSize(int size) { mFontSize = size; }
  /// Regular, semibold or bold.
  Font::Face GetFace() const { return mFace; }
  void SetFace(Font::Face face) { mFace = face; }
  /// What happens when the text does not fit the box.
  Overflow GetOverflow() const { return mOverflow; }
  void SetOverflow(Overflow overflow) { mOverflow = overflow; }
  /// How lines sit across the box.
  Align GetAlign() const { return mAlign; }
  void SetAlign(Align align) { mAlign = align; }
  /// Whether "[rrggbb]" and "[-]" are read as colours or shown as they are.
  bool Markup() const { return mMarkup; }
  void SetMarkup(bool markup) { mMarkup = markup; }
  /// The text without markup.
  std::string PlainText() const;
  /// Lines after wrapping.
  int LineCount() const;
  /// Size of the laid-out text in units, before rounding to the widget's whole units.
  Vec2 TextSize() const;
  /// Sets the wrapping width; a freely sized label starts wrapping there.
  void SetWidth(int width) override;
  /// Makes the label take the size of its text again.
  void MakePixelPerfect() override;
  void BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const override;

 protected:
  void UpdateSize() const override;

 private:
  struct Placed {
    uint32_t codepoint;
    float x;         // units from the left of the rectangle
    float baseline;  // units below the top of the rectangle
    bool coloured;   // markup gave it a colour of its own
    Color color;
  };
  void Layout() const;

  std::string mText;
  int mFontSize = 20;  // units
  Font::Face mFace = Font::Face::Regular;
  Overflow mOverflow = Overflow::ResizeFreely;
  Align mAlign = Align::Centre;
  bool mMarkup = true;
  float mLineSpacing = 0.0f;  // units added between lines

  // The layout, remade whenever what it was made from differs.
  mutable struct {
    std::string text;
    int fontSize = -1, width = -1, height = -1;
    Font::Face face = Font::Face::Regular;
    Overflow overflow = Overflow::ResizeFreely;
    Align align = Align::Centre;
    bool markup = true;
    float lineSpacing = 0;
    bool valid = false;
  } mMadeFrom;
  mutable std::vector<Placed> mPlaced;
  mutable Vec2 mTextSize{0.0f};
  mutable float mUsedSize = 0;  // font size after shrinking
  mutable int mLines = 0;
};

}  // namespace engine
