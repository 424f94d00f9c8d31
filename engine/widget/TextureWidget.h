#pragma once
// Shows a whole texture over its rectangle: a render texture such as the character preview or the minimap.

#include "engine/widget/Widget.h"

#include <memory>

namespace engine {

class TextureWidget : public Widget {
 public:
  static void Describe(Fields<TextureWidget>& fields);

  /// The texture shown (null shows nothing).
  const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
  void SetTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }
  void MakePixelPerfect() override;
  void BuildQuads(std::vector<WidgetQuad>& out, float containerAlpha, const Mat4& space) const override;

 private:
  std::shared_ptr<Texture> mTexture;
  Vec4 mUV{0, 0, 1, 1};  // left, top, right, bottom
};

}  // namespace engine
