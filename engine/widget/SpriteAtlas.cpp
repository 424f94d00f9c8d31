/*
 * Packs named pictures into texture pages and hands out frames that say where each one lies.
 * Loading the index or adding a picture only records it and marks the atlas dirty; the next Find
 * with a name packs the whole set again. A changed content root reloads the index and drops added
 * pictures too, while a new drawing context only forces a repack. Packing clears the frames, so a
 * pointer from Find must not be kept across later calls to the atlas.
 */
#include "engine/widget/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"
#include "engine/render/GlUtil.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {
constexpr int kPageSize = 2048;  // pixels; every shipped sprite fits one page at two pixels per unit
constexpr int kPadding = 2;      // pixels round each picture, filled by repeating its edge so filtering never bleeds
const char* const kIndex = "Sprites/index.json";
}  // namespace

SpriteAtlas& SpriteAtlas::Instance() {
  static SpriteAtlas atlas;
  return atlas;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) {
  if (!mLoaded || mLoadedRoot != Resources::ContentRoot()) LoadShipped();
  if (name.empty()) return nullptr;
  // Textures keep no pixels once uploaded, so a new drawing context needs the pages made again.
  if (mContext != gl::ContextGeneration()) mDirty = true;
  if (mDirty) Pack();
  auto found = mFrames.find(std::string(name));
  return found == mFrames.end() ? nullptr : &found->second;
}

void SpriteAtlas::Add(const std::string& name, int width, int height, const uint8_t* rgba, Vec4 borderPixels,
                      float pixelsPerUnit) {
  // Loading clears the pictures, so it has to happen before the new one is stored; otherwise the
  // next Find would load and wipe it.
  if (!mLoaded || mLoadedRoot != Resources::ContentRoot()) LoadShipped();
  Picture& picture = mPictures[name];
  picture.width = width;
  picture.height = height;
  picture.pixelsPerUnit = pixelsPerUnit;
  picture.borderPixels = borderPixels;
  // Pack prefers a stored PNG to raw pixels, so a shipped sprite replaced under its own name would
  // otherwise keep its old picture.
  picture.png.clear();
  // The pixels are copied, so the caller keeps its buffer. Rows must be tightly packed, four bytes
  // to a pixel.
  picture.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
  mDirty = true;
}

std::vector<std::string> SpriteAtlas::Names() {
  // Called for its side effect: an empty name loads the index if needed and returns before any
  // packing.
  Find("");
  std::vector<std::string> names;
  for (auto& [name, picture] : mPictures) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void SpriteAtlas::LoadShipped() {
  // Set before anything is read, so a missing or malformed index is not tried again on each
  // lookup.
  mLoaded = true;
  mLoadedRoot = Resources::ContentRoot();
  mPictures.clear();
  mFrames.clear();
  mDirty = true;
  std::string text;
  if (!Resources::ReadFile(Resources::FileName(kIndex), text)) return;  // no sprites baked (tests)
  JsonDocument document;
  std::string error;
  if (!document.Parse(text, error)) {
    Log::Error(Str(kIndex, ": ", error));
    return;
  }
  JsonView list = document.Root().Get("sprites");
  for (size_t i = 0; i < list.Size(); ++i) {
    JsonView entry = list.At(i);
    std::string name = entry.Get("name").AsString();
    std::string file = Resources::FileName("Sprites/" + entry.Get("file").AsString());
    std::string bytes;
    int width = 0, height = 0, channels = 0;
    // Only the size is read now: the pixels are decoded into the pages and dropped, so the atlas holds the
    // pictures once, on the GPU, and the small files on the CPU for the next time the pages are made.
    if (!Resources::ReadFile(file, bytes) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels) ||
        width <= 0 || height <= 0) {
      // One unreadable entry is skipped and the rest of the list still loads.
      Log::Error(Str(kIndex, ": sprite '", name, "': cannot read ", file));
      continue;
    }
    Picture& picture = mPictures[name];
    picture.width = width;
    picture.height = height;
    picture.pixelsPerUnit = static_cast<float>(entry.Get("scale").AsNumber(1.0));
    JsonView border = entry.Get("border");
    // The index gives borders in units and they are stored in pixels: 12 units at a scale of 2
    // become 24. Sides not listed are left alone.
    for (size_t k = 0; k < 4 && k < border.Size(); ++k)
      picture.borderPixels[static_cast<int>(k)] = static_cast<float>(border.At(k).AsNumber()) * picture.pixelsPerUnit;
    picture.png = std::move(bytes);
  }
}

void SpriteAtlas::Pack() {
  mDirty = false;
  mContext = gl::ContextGeneration();
  mFrames.clear();
  std::vector<std::string> names;
  for (auto& [name, picture] : mPictures) names.push_back(name);
  std::sort(names.begin(), names.end());  // the same layout every run
  std::vector<std::string> waiting = names;
  std::vector<std::string> broken;  // shipped files that turn out unreadable: no sprite, as if never listed
  // Each pass fills one page, and what found no room waits for the next. Oversized and unreadable
  // pictures are not put back, so they cannot keep the loop going.
  while (!waiting.empty()) {
    std::vector<stbrp_rect> rects(waiting.size());
    for (size_t i = 0; i < waiting.size(); ++i) {
      const Picture& picture = mPictures[waiting[i]];
      rects[i].id = static_cast<int>(i);
      // Capped so that no request exceeds the packer's target; the uncapped size is tested below,
      // where such a picture is reported and dropped.
      rects[i].w = std::min(picture.width + 2 * kPadding, kPageSize);
      rects[i].h = std::min(picture.height + 2 * kPadding, kPageSize);
    }
    // One node for each pixel of page width lets the packer place rectangles without rounding
    // their widths up.
    std::vector<stbrp_node> nodes(kPageSize);
    stbrp_context context;
    stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    int usedHeight = 1;
    for (auto& rect : rects)
      if (rect.was_packed) usedHeight = std::max(usedHeight, rect.y + rect.h);
    // The height is cut to the smallest power of two that holds the used rows: 600 rows give a
    // page 1024 high. As the page size is itself a power of two, it is never exceeded.
    int pageHeight = 1;
    while (pageHeight < usedHeight) pageHeight *= 2;
    std::vector<uint8_t> page(static_cast<size_t>(kPageSize) * pageHeight * 4, 0);
    std::vector<std::string> left;
    std::vector<std::pair<std::string, stbrp_rect>> placed;
    for (auto& rect : rects) {
      // The id set above leads from a rectangle back to its name.
      const std::string& name = waiting[static_cast<size_t>(rect.id)];
      const Picture& picture = mPictures[name];
      if (picture.width + 2 * kPadding > kPageSize || picture.height + 2 * kPadding > kPageSize) {
        Log::Error(Str("sprite '", name, "' is larger than an atlas page"));
        continue;
      }
      if (!rect.was_packed) {
        left.push_back(name);
        continue;
      }
      const uint8_t* rgba = picture.rgba.data();
      // Owns the decoded pixels until the end of this turn of the loop. The raw pointer rgba may
      // point into them, so they have to outlive the copy below.
      std::unique_ptr<stbi_uc, void (*)(void*)> decoded(nullptr, stbi_image_free);
      if (!picture.png.empty()) {
        int width = 0, height = 0, channels = 0;
        decoded.reset(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(picture.png.data()),
                                            static_cast<int>(picture.png.size()), &width, &height, &channels, 4));
        // The place on the page and the copy loops both rely on the recorded size, so an image
        // that decodes to another size would be read out of step.
        if (!decoded || width != picture.width || height != picture.height) {
          Log::Error(Str(kIndex, ": sprite '", name, "': not a readable PNG"));
          // Only noted here and erased after the last page, because looking a name up in mPictures
          // with [] would create it again.
          broken.push_back(name);
          continue;
        }
        rgba = decoded.get();
      }
      // Copy with the edge repeated into the padding.
      for (int y = -kPadding; y < picture.height + kPadding; ++y) {
        // Clamping the source row and column repeats the edge: y = -2 and y = -1 both copy picture
        // row 0, and the corners of the padding take the corner pixel.
        int sy = std::clamp(y, 0, picture.height - 1);
        for (int x = -kPadding; x < picture.width + kPadding; ++x) {
          int sx = std::clamp(x, 0, picture.width - 1);
          const uint8_t* from = &rgba[(static_cast<size_t>(sy) * picture.width + sx) * 4];
          uint8_t* to = &page[(static_cast<size_t>(rect.y + kPadding + y) * kPageSize + rect.x + kPadding + x) * 4];
          std::memcpy(to, from, 4);
        }
      }
      placed.emplace_back(name, rect);
    }
    // The frames of this page all share the one texture. It is made after the copying because the
    // page's pixels are moved into it.
    auto texture = Texture::FromPixels(kPageSize, pageHeight, std::move(page), {});
    for (auto& [name, rect] : placed) {
      const Picture& picture = mPictures[name];
      SpriteFrame frame;
      frame.texture = texture;
      float x0 = static_cast<float>(rect.x + kPadding), y0 = static_cast<float>(rect.y + kPadding);
      // The padding stays outside the uv: a picture 100 pixels wide in a rectangle at x = 0 spans
      // 2/2048 to 102/2048.
      frame.uv = {x0 / kPageSize, y0 / pageHeight, (x0 + picture.width) / kPageSize,
                  (y0 + picture.height) / pageHeight};
      // Sizes round to whole units: 101 pixels at 2 per unit give 50.5, which becomes 51.
      frame.size = {static_cast<int>(std::lround(picture.width / picture.pixelsPerUnit)),
                    static_cast<int>(std::lround(picture.height / picture.pixelsPerUnit))};
      // The same border is kept twice, in units for laying out the slices and as a share of the
      // page for cutting the texture; Sprite uses the two side by side.
      frame.border = picture.borderPixels / picture.pixelsPerUnit;
      frame.uvBorder = {picture.borderPixels.x / kPageSize, picture.borderPixels.y / pageHeight,
                        picture.borderPixels.z / kPageSize, picture.borderPixels.w / pageHeight};
      mFrames[name] = frame;
    }
    if (left.size() == waiting.size()) break;  // nothing more fits anywhere
    waiting = std::move(left);
  }
  // From here on Names no longer lists them and a later repack does not try to decode them again.
  for (const std::string& name : broken) mPictures.erase(name);
}

}  // namespace engine
