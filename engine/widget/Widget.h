#pragma once
// Base of everything drawn in the UI, and on its own a plain container that draws nothing: a rectangle of whole units
// round its object's position, placed by a pivot (0, 0 bottom left; 0.5, 0.5 the middle), with a colour and a depth
// inside its panel. Alpha passes down: a widget inside another is as faded as its container.

#include "engine/object/Object.h"

#include <vector>

namespace engine {

class Texture;

/// One textured quad in UI units (or, for billboards, the object's own plane), corners round from the bottom left.
struct WidgetQuad {
  Texture* texture = nullptr;  // null: plain colour
  Vec3 corners[4];
  Vec2 uv[4];
  Color color;
};

class Widget : public Component {
 public:
  static void Describe(Fields<Widget>& fields) { DescribeWidget(fields); }
  /// The fields every widget shares, for the Describe of each kind.
  template <class T>
  static void DescribeWidget(Fields<T>& fields);

  /// Width in whole units (a label's follows its text).
  int Width() const;
  virtual void SetWidth(int width);
  /// Height in whole units.
  int Height() const;
  virtual void SetHeight(int height);
  /// Sets width and height together.
  void SetSize(int width, int height);
  /// The point of the rectangle at the object's position, 0..1 each way.
  Vec2 Pivot() const { return mPivot; }
  void SetPivot(Vec2 pivot) { mPivot = pivot; }
  /// Order inside its panel: higher draws above and is hit first.
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  /// Tint and alpha of the widget itself.
  const Color& GetColor() const { return mColor; }
  void SetColor(const Color& color) { mColor = color; }
  /// Its own alpha, which also fades the widgets inside it.
  float Alpha() const { return mColor.a; }
  void SetAlpha(float alpha) { mColor.a = alpha; }

  /// The rectangle in the object's local units: x, y of the bottom left, width, height.
  Vec4 LocalRect() const;
  /// Axis-aligned bounds of the rectangle in UI units (x, y of the bottom left, width, height).
  Vec4 WorldRect() const;
  /// Whether a point in UI units lies inside the rectangle (rotation and scale included).
  bool Contains(Vec2 ui) const;
  /// Sets the size to the content's natural size (a sprite's picture, a label's text).
  virtual void MakePixelPerfect() {}
  /// Appends the quads that draw this widget, faded by the alpha of its containers. Corners go through the object's
  /// transform and then `space` (identity for the screen; a billboard's own frame for sprites in 3D).
  virtual void BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const;

 protected:
  /// Size computed from content (labels); the default is the stored size.
  virtual void UpdateSize() const {}
  /// A quad over a local rectangle with uv bounds (left, top, right, bottom), mapped through the object's transform
  /// and then `space`.
  void AddQuad(std::vector<WidgetQuad>& out, Texture* texture, Vec4 rect, Vec4 uv, const Color& color,
               const Mat4& space) const;

  mutable int mWidth = 100;
  mutable int mHeight = 100;
  Vec2 mPivot{0.5f, 0.5f};
  int mDepth = 0;
  Color mColor;
};

template <class T>
void Widget::DescribeWidget(Fields<T>& fields) {
  fields.Optional("Width", static_cast<int T::*>(&Widget::mWidth));
  fields.Optional("Height", static_cast<int T::*>(&Widget::mHeight));
  fields.Optional("Pivot", static_cast<Vec2 T::*>(&Widget::mPivot));
  fields.Optional("Depth", static_cast<int T::*>(&Widget::mDepth));
  fields.Optional("Color", static_cast<Color T::*>(&Widget::mColor));
}

}  // namespace engine
