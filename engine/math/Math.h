#pragma once
// The game's maths: metres, +y up, +z forward, +x right. Yaw 0 faces +z and yaw 90 faces +x; positive pitch looks
// down. Euler angles are degrees applied Z, then X, then Y. Interpolations clamp their factor; normalising a zero
// vector gives zero. Everything is single precision.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Linear colour with alpha, 0..1 per channel.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  /// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); false when the text is no colour.
  static bool Parse(const char* text, Color& out);
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

namespace axis {
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

float Clamp01(float t);
/// a + (b - a) * t with t clamped to 0..1.
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
/// Where value lies between a and b, clamped to 0..1; reversed bounds work, equal bounds give 0.
float InverseLerp(float a, float b, float value);
/// Shortest signed difference from one angle to another, in degrees within (-180, 180].
float DeltaAngle(float fromDeg, float toDeg);
/// Interpolates angles the shorter way round, factor clamped.
float LerpAngle(float aDeg, float bDeg, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
/// Wraps t into [0, length).
float Repeat(float t, float length);
/// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfEven(float v);

/// Unit vector, or zero for a zero (or tiny) vector.
Vec3 Normalize(const Vec3& v);
Vec2 Normalize(const Vec2& v);
/// Heading in degrees of a direction on the ground: atan2(x, z); 0 is +z, 90 is +x; a zero vector gives 0.
float Heading(const Vec3& direction);
/// Unsigned angle between two vectors in degrees; 0 when either is zero.
float Angle(const Vec3& a, const Vec3& b);
/// The vector with its component along the plane normal removed.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);

/// Rotation from Euler degrees (x = pitch, y = yaw, z = roll), applied Z, then X, then Y.
Quat EulerToQuat(const Vec3& eulerDeg);
/// Euler degrees of a rotation, each in [0, 360).
Vec3 QuatToEuler(const Quat& q);
/// Rotation whose +z looks along forward and whose +y leans to up. A zero forward gives the identity; a forward
/// along up gives the unturned rotation pitched to it.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::Up);
/// Spherical interpolation, factor clamped, result normalised.
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Turns a towards b by at most maxDegrees.
Quat RotateTowards(const Quat& a, const Quat& b, float maxDegrees);
/// Angle between two rotations in degrees.
float Angle(const Quat& a, const Quat& b);

/// Translation, rotation and scale to a matrix.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

// Inline: every transform change asks.
inline bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quat& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace engine
