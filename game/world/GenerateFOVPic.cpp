/*
 * Turns a set of points into a byte mask, and a mask into a texture. CreatePic first stores its
 * sizes in static fields that the drawing methods read, so those methods rely on it having run,
 * and two calls must not overlap on different threads. It then sorts the points, draws the closed
 * outline edge by edge and fills the inside. Every pixel goes through FogMask::Offer, so the
 * shapes may overlap and reach past the border.
 */
#include "game/world/GenerateFOVPic.h"

#include "engine/render/Texture.h"
#include "game/core/util/MathUtil.h"

#include <algorithm>
#include <cmath>

void FogMask::Offer(int x, int y, float value) {
  if (!Inside(x, y)) return;
  float clamped = std::clamp(value, 0.0f, 1.0f);
  // Rounds to the nearest byte: 0.5 becomes 127.5 and is stored as 128.
  auto byte = static_cast<uint8_t>(std::lround(clamped * 255.0f));
  uint8_t& pixel = alpha[static_cast<size_t>(y) * size + x];
  if (byte > pixel) pixel = byte;
}

FogMask GenerateFOVPic::CreatePic(std::vector<engine::Vec2> posList, int lineRadius, int picSize) {
  PicSize = picSize;
  LineRadius = lineRadius;
  FogMask mask;
  // A negative size becomes 0, and the empty mask is returned before anything is drawn.
  mask.size = std::max(picSize, 0);
  mask.alpha.assign(static_cast<size_t>(mask.size) * mask.size, 0);
  if (posList.empty() || mask.size == 0) return mask;
  // Neighbours in the list become edges, so the points must be in order around the polygon before
  // the loop. The sort works on the by-value copy.
  MathUtil::SortPolygonPoint(posList);
  for (size_t i = 0; i < posList.size(); ++i) {
    // The first point pairs with the last, which closes the outline. A single point pairs with
    // itself and leaves just a disc.
    const engine::Vec2& previous = posList[i == 0 ? posList.size() - 1 : i - 1];
    DrawLine(posList[i], previous, mask);
  }
  DrawPolygon(posList, mask);
  return mask;
}

std::shared_ptr<engine::Texture> GenerateFOVPic::ToTexture(const FogMask& mask) {
  engine::Texture::Options options;
  options.format = engine::Texture::Format::Alpha8;
  options.smooth = true;
  options.mipmaps = false;
  options.repeat = false;
  return engine::Texture::FromPixels(mask.size, mask.size, mask.alpha.data(), options);
}

namespace {
int ToPixel(float coordinate) {
  // Rounding down sends a slightly negative coordinate to pixel -1, off the mask, where a plain
  // cast would move it to pixel 0.
  return static_cast<int>(std::floor(coordinate * static_cast<float>(GenerateFOVPic::PicSize)));
}
}  // namespace

void GenerateFOVPic::DrawLine(const engine::Vec2& start, const engine::Vec2& end, FogMask& mask) {
  int sx = ToPixel(start.x), sy = ToPixel(start.y);
  int ex = ToPixel(end.x), ey = ToPixel(end.y);
  DrawCircle(sx, sy, LineRadius, mask);
  DrawCircle(ex, ey, LineRadius, mask);
  DrawRect(sx, sy, ex, ey, LineRadius, mask);
}

void GenerateFOVPic::DrawCircle(int x, int y, int radius, FogMask& mask) {
  if (radius <= 0) return;
  float r2 = static_cast<float>(radius) * static_cast<float>(radius);
  for (int a = 0; a < radius; ++a) {
    for (int b = 0; b < radius; ++b) {
      // One quadrant is computed and mirrored into the other three. With radius 10, the offset (3,
      // 4) gives 25 / 100, so an alpha of 0.75.
      float e = static_cast<float>(a * a + b * b) / r2;
      if (e >= 1.0f) continue;
      float value = 1.0f - e;
      mask.Offer(x + a, y + b, value);
      mask.Offer(x + a, y - b, value);
      mask.Offer(x - a, y + b, value);
      mask.Offer(x - a, y - b, value);
    }
  }
}

void GenerateFOVPic::DrawRect(int startX, int startY, int endX, int endY, int width, FogMask& mask) {
  int vx = endX - startX, vy = endY - startY;
  // A segment of no length has no side to fade from; the discs at its ends cover it.
  if ((vx == 0 && vy == 0) || width <= 0) return;
  int nx = startY - endY, ny = endX - startX;  // the segment turned by a right angle
  float length = std::sqrt(static_cast<float>(nx * nx + ny * ny));
  int ox = static_cast<int>(std::floor(static_cast<float>(nx) / length * static_cast<float>(width)));
  int oy = static_cast<int>(std::floor(static_cast<float>(ny) / length * static_cast<float>(width)));
  int size = PicSize;
  int x0 = std::clamp(std::min(startX, endX) - width, 0, size),
      x1 = std::clamp(std::max(startX, endX) + width, 0, size);
  int y0 = std::clamp(std::min(startY, endY) - width, 0, size),
      y1 = std::clamp(std::max(startY, endY) + width, 0, size);
  // For a segment from (0, 0) to (50, 0) and width 10, the normal is (0, 50). A pixel 5 away has
  // across = 250 and scale = 250000, so its alpha is 1 - 62500 / 250000 = 0.75, the same fade as
  // the discs have, and the shapes join without a seam.
  float scale = static_cast<float>(width) * static_cast<float>(width) * (length * length);
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      // Between the two side lines (start - o to end - o, start + o to end + o) ...
      long side1 = GetCross(startX - ox, startY - oy, endX - ox, endY - oy, x, y);
      long side2 = GetCross(startX + ox, startY + oy, endX + ox, endY + oy, x, y);
      // A positive product means the pixel lies on the same side of both lines, so outside the
      // strip. Zero, a pixel on a line, is kept.
      if (side1 * side2 > 0) continue;
      // ... and between the two lines across the segment's ends.
      long end1 = GetCross(startX, startY, startX + nx, startY + ny, x, y);
      long end2 = GetCross(endX, endY, endX + nx, endY + ny, x, y);
      if (end1 * end2 > 0) continue;
      float across = static_cast<float>(nx * (x - startX) + ny * (y - startY));
      mask.Offer(x, y, 1.0f - across * across / scale);
    }
  }
}

void GenerateFOVPic::DrawPolygon(const std::vector<engine::Vec2>& points, FogMask& mask) {
  if (points.empty()) return;
  std::vector<int> xs, ys;
  for (const auto& point : points) {
    xs.push_back(static_cast<int>(point.x * static_cast<float>(PicSize)));
    ys.push_back(static_cast<int>(point.y * static_cast<float>(PicSize)));
  }
  auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
  auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
  // The fill stops two short of the largest coordinate: columns 10 to 12 fill just column 10, and
  // 10 to 11 return here.
  if (*minX >= *maxX - 1) return;
  for (int x = *minX; x <= *maxX - 2; ++x)
    for (int y = *minY; y <= *maxY - 2; ++y)
      if (MathUtil::IsInPolygon(xs, ys, x, y)) mask.Offer(x, y, 1.0f);
}

// The sign tells the side and zero means on the line: for (0, 0) to (50, 0), the point (3, 5)
// gives 250 and (3, -5) gives -250.
int GenerateFOVPic::GetCross(int p1x, int p1y, int p2x, int p2y, int px, int py) {
  return (py - p1y) * (p2x - p1x) - (px - p1x) * (p2y - p1y);
}
