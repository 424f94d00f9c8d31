/*
 * Finds the two keys around a time by binary search and blends their values by how far the time
 * lies between them; curves and gradients share both steps.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

namespace {

/// Index of the key at or after time (keys.size() when past the last), for keys sorted by their first member.
template <class Key>
size_t KeyAfter(const std::vector<Key>& keys, float time) {
  // Finds the first key not before time, so a.x < time <= b.x for the pair the callers blend. Of
  // two keys at one time the first is found, and the value jumps just after it.
  auto it = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.x < t; });
  return static_cast<size_t>(it - keys.begin());
}

template <class Key>
float Share(const Key& a, const Key& b, float time) {
  float span = b.x - a.x;
  return span > 0.0f ? std::clamp((time - a.x) / span, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

float EvaluateCurve(const std::vector<Vec2>& keys, float time) {
  if (keys.empty()) return 0.0f;
  size_t after = KeyAfter(keys, time);
  if (after == 0) return keys.front().y;
  if (after == keys.size()) return keys.back().y;
  const Vec2& a = keys[after - 1];
  const Vec2& b = keys[after];
  // Keys (0, 0) and (2, 10) at time 0.5 give a share of 0.25 and a value of 2.5.
  return a.y + (b.y - a.y) * Share(a, b, time);
}

Color EvaluateGradient(const std::vector<Vec4>& keys, float time) {
  if (keys.empty()) return Color(1.0f, 1.0f, 1.0f);
  auto colour = [](const Vec4& key) { return Color(key.y, key.z, key.w); };
  size_t after = KeyAfter(keys, time);
  if (after == 0) return colour(keys.front());
  if (after == keys.size()) return colour(keys.back());
  const Vec4& a = keys[after - 1];
  const Vec4& b = keys[after];
  return Lerp(colour(a), colour(b), Share(a, b, time));
}

}  // namespace engine
