#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
constexpr float kEpsilon = 1e-5f;
constexpr float kGimbalCos = 1e-5f;  // cos(pitch) below which the pitch counts as straight up or down

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::Parse(const char* text, Color& out) {
  if (!text) return false;
  if (*text == '#') ++text;
  size_t length = std::strlen(text);
  if (length != 6 && length != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < length / 2; ++i) {
    int high = HexDigit(text[i * 2]);
    int low = HexDigit(text[i * 2 + 1]);
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

float Repeat(float t, float length) {
  if (length <= 0) return 0.0f;
  float wrapped = std::clamp(t - std::floor(t / length) * length, 0.0f, length);
  // A hair below a multiple of length rounds up to length itself; on the circle that is 0.
  return wrapped >= length ? 0.0f : wrapped;
}

float DeltaAngle(float fromDeg, float toDeg) {
  float delta = Repeat(toDeg - fromDeg, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float aDeg, float bDeg, float t) { return aDeg + DeltaAngle(aDeg, bDeg) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  Vec3 delta = target - current;
  float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

float RoundHalfEven(float v) { return std::nearbyint(v); }  // the default rounding mode is to nearest, ties to even

Vec3 Normalize(const Vec3& v) {
  float length = glm::length(v);
  return length > kEpsilon ? v / length : Vec3(0.0f);
}

Vec2 Normalize(const Vec2& v) {
  float length = glm::length(v);
  return length > kEpsilon ? v / length : Vec2(0.0f);
}

float Heading(const Vec3& direction) {
  if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}

float Angle(const Vec3& a, const Vec3& b) {
  float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denominator < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
  float lengthSquared = glm::dot(planeNormal, planeNormal);
  if (lengthSquared < 1e-15f) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / lengthSquared);
}

Quat EulerToQuat(const Vec3& eulerDeg) {
  Quat qx = glm::angleAxis(eulerDeg.x * kDegToRad, axis::Right);
  Quat qy = glm::angleAxis(eulerDeg.y * kDegToRad, axis::Up);
  Quat qz = glm::angleAxis(eulerDeg.z * kDegToRad, axis::Forward);
  return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
  // Inverse of R = Ry * Rx * Rz. With m the rotation matrix: m[2][1] = -sin(x) (column 2, row 1), and the length of
  // (m[2][0], m[2][2]) is cos(x). The pitch comes from both, which stays exact near straight up or down.
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float cosX = std::hypot(m[2][0], m[2][2]);
  float x = std::atan2(sinX, cosX);
  float y, z;
  if (cosX > kGimbalCos) {
    // Yaw and roll stay well apart until the very last hair before vertical; splitting them this way keeps the
    // rotation exact (a cut-off further out loses the roll: half a degree at a pitch of 89.5).
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: yaw and roll are one freedom; fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float radians) { return Repeat(radians * kRadToDeg, 360.0f); };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Normalize(forward);
  if (f == Vec3(0.0f)) return Quat(1, 0, 0, 0);
  Vec3 right = glm::cross(up, f);
  if (glm::length(right) < kEpsilon) {
    // Forward is parallel to up. Straight up or down, lean up towards -z or +z, so the result is the unturned
    // rotation pitched (right stays +x) and reads back as a pitch of 270 or 90 with no yaw or roll.
    Vec3 lean = f.y > 0.0f ? -axis::Forward : axis::Forward;
    right = glm::cross(std::fabs(f.y) < 0.99f ? axis::Up : lean, f);
  }
  right = Normalize(right);
  Vec3 trueUp = glm::cross(f, right);
  Mat3 basis(right, trueUp, f);
  return glm::normalize(glm::quat_cast(basis));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(const Quat& a, const Quat& b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
}

Quat RotateTowards(const Quat& a, const Quat& b, float maxDegrees) {
  float angle = Angle(a, b);
  if (angle <= maxDegrees || angle == 0.0f) return b;
  return Slerp(a, b, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace engine
