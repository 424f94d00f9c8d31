#pragma once
// A layer of the UI. Panels are drawn and hit in order of depth (windows use 10..60); a panel inside another is a
// layer of that one, above its own widgets. A clipping panel shows and takes touches only inside its rectangle
// (scroll views). Its alpha fades everything in it.

#include "engine/object/Object.h"

namespace engine {

class Panel : public Component {
 public:
  static void Describe(Fields<Panel>& fields);

  /// Order among panels: higher draws above and is hit first.
  int Depth() const { return mDepth; }
  void SetDepth(int depth) { mDepth = depth; }
  /// Fades everything in the panel (0..1).
  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = alpha; }
  /// Whether it shows and takes touches only inside its clip rectangle.
  bool Clips() const { return mClip; }
  void SetClips(bool clip) { mClip = clip; }
  /// The clip rectangle's size in units, centred on the object plus ClipOffset.
  Vec2 ClipSize() const { return mClipSize; }
  /// Changes the clip rectangle's size in units.
  void SetClipSize(Vec2 size) { mClipSize = size; }
  /// Where the clip rectangle's centre lies from the object, in units.
  Vec2 ClipOffset() const { return mClipOffset; }
  void SetClipOffset(Vec2 offset) { mClipOffset = offset; }
  /// The clip rectangle in UI units (x, y of the bottom left, width, height).
  Vec4 WorldClipRect() const;

 private:
  int mDepth = 0;
  float mAlpha = 1.0f;
  bool mClip = false;
  Vec2 mClipSize{0.0f};
  Vec2 mClipOffset{0.0f};
};

}  // namespace engine
