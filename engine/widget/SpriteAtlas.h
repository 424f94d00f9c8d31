#pragma once
// The UI's pictures, packed at load into a few large textures. The bake renders each SVG under assets/sprites into a
// PNG and lists them in Sprites/index.json with their nine-slice borders; a sprite's name is its SVG's file name.
// Pictures are rendered at several pixels per unit, so natural sizes are in units.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

struct SpriteFrame {
  std::shared_ptr<Texture> texture;
  Vec4 uv{0.0f};        // left, top, right, bottom in the texture (rows from the top)
  IVec2 size{0};        // natural size in units
  Vec4 border{0.0f};    // nine-slice borders in units: left, bottom, right, top
  Vec4 uvBorder{0.0f};  // the same borders as texture coordinates
};

class SpriteAtlas {
 public:
  /// The atlas of this process.
  static SpriteAtlas& Instance();

  /// A sprite by name, packing what is new first; null for an unknown name. "" is never a sprite.
  const SpriteFrame* Find(std::string_view name);
  /// Whether a sprite of that name exists.
  bool Has(std::string_view name) { return Find(name) != nullptr; }
  /// Adds (or replaces) a picture from RGBA pixels, rows from the top; border in pixels (left, bottom, right, top).
  void Add(const std::string& name, int width, int height, const uint8_t* rgba, Vec4 borderPixels = Vec4(0.0f),
           float pixelsPerUnit = 1.0f);
  /// Names of every sprite, sorted.
  std::vector<std::string> Names();

 private:
  struct Picture {
    int width = 0, height = 0;
    float pixelsPerUnit = 1.0f;
    Vec4 borderPixels{0.0f};
    std::string png;            // a shipped picture: its file as read, decoded only while the pages are made
    std::vector<uint8_t> rgba;  // a picture added at run time
  };
  void LoadShipped();
  void Pack();

  std::string mLoadedRoot;  // content root the shipped sprites came from
  bool mLoaded = false;
  bool mDirty = false;
  unsigned mContext = 0;  // drawing context the pages were made for
  std::unordered_map<std::string, Picture> mPictures;
  std::unordered_map<std::string, SpriteFrame> mFrames;
};

}  // namespace engine
