/*
 * Looks a sprite name up in the shared atlas and builds the quads that draw it: one for a simple
 * or filled picture, up to nine for a sliced one. The frame is fetched again on each call and
 * never stored, so a repacked atlas needs no notice here.
 */
#include "engine/widget/Sprite.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/widget/SpriteAtlas.h"
#include "engine/widget/WidgetTree.h"

#include <algorithm>

namespace engine {

bool FieldCodec<SpriteName>::Load(SpriteName& value, const JsonView& json, LoadContext& context) {
  if (!json.IsString()) {
    context.Error("expected a sprite name");
    return false;
  }
  value.name = json.AsString();
  if (!value.name.empty() && !SpriteAtlas::Instance().Has(value.name)) {
    context.Error("no sprite '" + value.name + "'");
    return false;
  }
  return true;
}

void Sprite::Describe(Fields<Sprite>& fields) {
  DescribeWidget(fields);
  fields.Optional("Sprite", &Sprite::mSprite);
  fields.Optional("Kind", &Sprite::mKind);
  fields.Optional("FillAmount", &Sprite::mFill);
  fields.Optional("FillCentre", &Sprite::mFillCentre);
}

void Sprite::SetSpriteName(const std::string& name) {
  mSprite.name = name;
  // The unknown name stays set, so the picture appears if the atlas later gains a sprite of that
  // name.
  if (!name.empty() && !SpriteAtlas::Instance().Has(name))
    Log::Error(Str(WidgetTree::PathOf(GetObject()), ": no sprite '", name, "'"));
}

void Sprite::SetFillAmount(float fill) { mFill = std::clamp(fill, 0.0f, 1.0f); }

IVec2 Sprite::NaturalSize() const {
  const SpriteFrame* frame = SpriteAtlas::Instance().Find(mSprite.name);
  return frame ? frame->size : IVec2(0);
}

void Sprite::MakePixelPerfect() {
  // Without a frame the present size is kept rather than set to zero.
  if (const SpriteFrame* frame = SpriteAtlas::Instance().Find(mSprite.name)) SetSize(frame->size.x, frame->size.y);
}

void Sprite::BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const {
  const SpriteFrame* frame = SpriteAtlas::Instance().Find(mSprite.name);
  if (!frame) return;
  Color color = mColor;
  color.a *= containerAlpha;
  Vec4 rect = LocalRect();
  Texture* texture = frame->texture.get();
  if (mKind == Kind::Filled) {
    // Rectangle and texture are cut by the same share, so the picture is cropped and not squeezed:
    // at 0.25 a bar 200 units wide draws 50 units with the left quarter of the picture. The uv
    // holds two edges, not a width, hence the different sum.
    rect.z *= mFill;
    Vec4 uv = frame->uv;
    uv.z = uv.x + (uv.z - uv.x) * mFill;
    AddQuad(out, texture, rect, uv, color, space);
    return;
  }
  if (mKind == Kind::Simple || frame->border == Vec4(0.0f)) {
    AddQuad(out, texture, rect, frame->uv, color, space);
    return;
  }
  // Nine slices over the left share of the rectangle that the fill keeps: a gauge drains with its round ends.
  // Borders shrink together when the rectangle is smaller than both of them.
  rect.z *= mFill;
  if (rect.z <= 0.0f) return;
  Vec4 border = frame->border;
  // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each, so the slices never overlap.
  // The lower limit avoids dividing by zero when a side has no borders.
  float shrinkX = std::min(1.0f, rect.z / std::max(border.x + border.z, 1e-3f));
  float shrinkY = std::min(1.0f, rect.w / std::max(border.y + border.w, 1e-3f));
  float xs[4] = {rect.x, rect.x + border.x * shrinkX, rect.x + rect.z - border.z * shrinkX, rect.x + rect.z};
  float ys[4] = {rect.y, rect.y + border.y * shrinkY, rect.y + rect.w - border.w * shrinkY, rect.y + rect.w};
  const Vec4& uv = frame->uv;
  // Texture borders are not shrunk, so a narrowed border still shows its whole strip of the
  // picture.
  const Vec4& ub = frame->uvBorder;
  float us[4] = {uv.x, uv.x + ub.x, uv.z - ub.z, uv.z};
  float vs[4] = {uv.w, uv.w - ub.y, uv.y + ub.w, uv.y};  // v runs down the texture while y runs up
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !mFillCentre) continue;
      Vec4 part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // Row 0 is the bottom one; vs[row + 1] comes first to keep the smaller v first, as in the
      // frame's own uv.
      AddQuad(out, texture, part, {us[column], vs[row + 1], us[column + 1], vs[row]}, color, space);
    }
}

}  // namespace engine
