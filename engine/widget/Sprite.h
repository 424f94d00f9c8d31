#pragma once
// A picture from the sprite atlas. Simple sprites stretch the picture over the rectangle; sliced ones keep its
// nine-slice borders at their natural size (panels, buttons) and are drawn over the left FillAmount of their width,
// so a gauge with round ends drains towards the left keeping them; filled ones show the left FillAmount of the picture
// (bars that drain towards the left). An empty name draws nothing.

#include "engine/widget/Widget.h"

#include <string>

namespace engine {

/// A sprite's name as templates write it; loading checks that the atlas has it.
struct SpriteName {
  std::string name;
};

template <>
struct FieldCodec<SpriteName> {
  static bool Load(SpriteName& value, const JsonView& json, LoadContext& context);
  static void Copy(const SpriteName& from, SpriteName& to, const CloneContext&) { to = from; }
};

class Sprite : public Widget {
 public:
  enum class Kind { Simple = 0, Sliced = 1, Filled = 2 };
  static void Describe(Fields<Sprite>& fields);

  /// The picture's name ("" for none).
  const std::string& SpriteNameText() const { return mSprite.name; }
  /// Changes the picture; an unknown name is an error naming the object, and draws nothing.
  void SetSpriteName(const std::string& name);
  /// Simple, sliced or filled.
  Kind GetKind() const { return mKind; }
  void SetKind(Kind kind) { mKind = kind; }
  /// 0..1: the share of a filled sprite shown from its left.
  float FillAmount() const { return mFill; }
  /// Shows the left share of a filled sprite, clamped to 0..1.
  void SetFillAmount(float fill);
  /// Natural size of the current picture in units (0, 0 when there is none).
  IVec2 NaturalSize() const;
  void MakePixelPerfect() override;
  void BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const override;

 private:
  SpriteName mSprite;
  Kind mKind = Kind::Simple;
  float mFill = 1.0f;
  bool mFillCentre = true;  // a sliced frame without its middle shows what lies behind
};

}  // namespace engine
