#pragma once
// Draws the world map's fog mask: a square of alpha values, 0 where fog lies and 1 where the player can see. The
// visible places span a polygon; its inside is clear, and every edge fades out over LineRadius pixels, with a soft
// disc at each corner. Every write keeps the larger alpha, so the order of the edges does not matter.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

/// The mask's pixels, row j along +z, each row along +x, one byte of alpha each.
struct FogMask {
  int size = 0;
  std::vector<uint8_t> alpha;

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size; }
  uint8_t At(int x, int y) const { return Inside(x, y) ? alpha[static_cast<size_t>(y) * size + x] : 0; }
  /// Offers an alpha of 0..1; the pixel keeps the larger. Pixels off the mask are skipped.
  void Offer(int x, int y, float value);
};

class GenerateFOVPic {
 public:
  /// The mask for points in 0..1 mask coordinates.
  static FogMask CreatePic(std::vector<engine::Vec2> posList, int lineRadius, int picSize);
  /// A one-channel texture of the mask, clamped and without mip levels.
  static std::shared_ptr<engine::Texture> ToTexture(const FogMask& mask);

  static void DrawLine(const engine::Vec2& start, const engine::Vec2& end, FogMask& mask);
  static void DrawCircle(int x, int y, int radius, FogMask& mask);
  static void DrawRect(int startX, int startY, int endX, int endY, int width, FogMask& mask);
  static void DrawPolygon(const std::vector<engine::Vec2>& points, FogMask& mask);
  /// Which side of the line p1 to p2 the point p lies on.
  static int GetCross(int p1x, int p1y, int p2x, int p2y, int px, int py);

  static inline int PicSize = 0;     // pixels, set by CreatePic
  static inline int LineRadius = 0;  // pixels, set by CreatePic
};
