#pragma once
// Makes its object touchable: a box that catches fingers. With no size of its own it takes the rectangle of the
// widget on its object. It catches whatever the look: a mask at alpha 0.01 blocks what lies below it. Its depth
// is its widget's, or its own when the object has no widget.

#include "engine/object/Object.h"

namespace engine {

class TouchArea : public Component {
 public:
  static void Describe(Fields<TouchArea>& fields);

  /// Box size in units; (0, 0) follows the widget on the object.
  Vec2 Size() const { return mSize; }
  /// Changes the box size in units.
  void SetSize(Vec2 size) { mSize = size; }
  /// The box's centre from the object, in units.
  Vec2 Centre() const { return mCentre; }
  void SetCentre(Vec2 centre) { mCentre = centre; }
  /// Depth used when the object has no widget.
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  /// The box in the object's local units: x, y of the bottom left, width, height.
  Vec4 LocalBox() const;
  /// Whether a point in UI units falls in the box.
  bool Contains(Vec2 ui) const;

 private:
  Vec2 mSize{0.0f};
  Vec2 mCentre{0.0f};
  int mDepth = 0;
};

}  // namespace engine
