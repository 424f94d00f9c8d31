/*
 * Holds a widget's size and turns its rectangle into local bounds, world bounds, hit tests and
 * quads. Width and Height call UpdateSize first, so kinds that measure their content are up to
 * date wherever LocalRect is used. The base BuildQuads appends nothing; derived kinds can build
 * theirs through AddQuad.
 */
#include "engine/widget/Widget.h"

#include "engine/object/Object.h"

#include <algorithm>

namespace engine {

int Widget::Width() const {
  UpdateSize();
  return mWidth;
}

void Widget::SetWidth(int width) { mWidth = std::max(0, width); }

int Widget::Height() const {
  UpdateSize();
  return mHeight;
}

void Widget::SetHeight(int height) { mHeight = std::max(0, height); }

void Widget::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

Vec4 Widget::LocalRect() const {
  float w = static_cast<float>(Width());
  float h = static_cast<float>(Height());
  // A 200 x 100 widget with its pivot at (0.5, 0.5) gives (-100, -50, 200, 100).
  return {-mPivot.x * w, -mPivot.y * h, w, h};
}

Vec4 Widget::WorldRect() const {
  Vec4 rect = LocalRect();
  const Object& object = GetObject();
  // Starts inside out so that the first corner replaces both limits. All four corners are needed,
  // since under rotation any of them may be the outermost.
  Vec2 low(1e30f), high(-1e30f);
  for (Vec2 corner : {Vec2(rect.x, rect.y), Vec2(rect.x + rect.z, rect.y), Vec2(rect.x, rect.y + rect.w),
                      Vec2(rect.x + rect.z, rect.y + rect.w)}) {
    Vec3 world = object.TransformPoint(Vec3(corner, 0.0f));
    low = glm::min(low, Vec2(world));
    high = glm::max(high, Vec2(world));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Widget::Contains(Vec2 ui) const {
  // Taking the point into local space tests a rotated widget exactly, where WorldRect would also
  // accept the empty corners of its bounds.
  Vec3 local = GetObject().InverseTransformPoint(Vec3(ui, 0.0f));
  Vec4 rect = LocalRect();
  return local.x >= rect.x && local.x <= rect.x + rect.z && local.y >= rect.y && local.y <= rect.y + rect.w;
}

void Widget::BuildQuads(std::vector<WidgetQuad>&, float, const Mat4&) const {}

void Widget::AddQuad(std::vector<WidgetQuad>& out, Texture* texture, Vec4 rect, Vec4 uv, const Color& color,
                     const Mat4& space) const {
  if (rect.z <= 0.0f || rect.w <= 0.0f || color.a <= 0.0f) return;
  WidgetQuad quad;
  quad.texture = texture;
  quad.color = color;
  const Vec2 corners[4] = {
      {rect.x, rect.y}, {rect.x + rect.z, rect.y}, {rect.x + rect.z, rect.y + rect.w}, {rect.x, rect.y + rect.w}};
  // Corners start at the bottom left while v grows downwards, so the bottom two take uv.w and the
  // top two uv.y.
  const Vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
  Mat4 toSpace = space * GetObject().LocalToWorld();
  for (int i = 0; i < 4; ++i) {
    quad.corners[i] = Vec3(toSpace * Vec4(corners[i], 0.0f, 1.0f));
    quad.uv[i] = uvs[i];
  }
  out.push_back(quad);
}

}  // namespace engine
