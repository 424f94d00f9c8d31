#pragma once
// Keeps a widget against a side or corner of its container (the screen unless Container names a widget), Offset
// units inward, or stretches it over the container less Margins (TopStretch: across the top, keeping its height,
// as a title bar does). It holds on every change of screen size, so a HUD
// fits from 4:3 to 21:9.

#include "engine/object/Object.h"

namespace engine {

class Anchor : public Component {
 public:
  enum class Side {
    None = 0,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Centre,
    Stretch,
    TopStretch
  };
  static void Describe(Fields<Anchor>& fields);

  /// Which side or corner it holds to (the overlay copies a target's nearest side).
  Side GetSide() const { return mSide; }
  void SetSide(Side side) { mSide = side; }
  /// Units in from the side, towards the middle.
  Vec2 Offset() const { return mOffset; }
  void SetOffset(Vec2 offset) { mOffset = offset; }
  /// Places the object now.
  void Apply();
  /// The container's rectangle in UI units: x, y of the bottom left, width, height.
  Vec4 ContainerRect() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Side mSide = Side::None;
  Vec2 mOffset{0.0f};
  Vec4 mMargins{0.0f};  // left, bottom, right, top, for stretching
  Ref<Object> mContainer;
  int mListener = 0;
};

}  // namespace engine
