/*
 * Draws one texture as a single tinted quad over the widget's rectangle; while no texture is set
 * it draws nothing and leaves the size alone.
 */
#include "engine/widget/TextureWidget.h"

#include "engine/render/Texture.h"
#include "engine/widget/UISpace.h"

#include <cmath>

namespace engine {

void TextureWidget::Describe(Fields<TextureWidget>& fields) {
  DescribeWidget(fields);
  fields.Optional("Texture", &TextureWidget::mTexture);
  fields.Optional("UV", &TextureWidget::mUV);
}

void TextureWidget::MakePixelPerfect() {
  if (!mTexture) return;
  // Texture pixels become units here: on a 720-pixel-high screen the scale is 1.5, so a
  // 300-pixel-wide texture gets a width of 200.
  float scale = UISpace::PixelScale();
  SetSize(static_cast<int>(std::lround(mTexture->Width() / scale)),
          static_cast<int>(std::lround(mTexture->Height() / scale)));
}

void TextureWidget::BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const {
  if (!mTexture) return;
  Color color = mColor;
  color.a *= containerAlpha;
  AddQuad(out, mTexture.get(), LocalRect(), mUV, color, space);
}

}  // namespace engine
