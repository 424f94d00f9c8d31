#pragma once
// The aim line the player sees while holding a bomb: the ballistic arc from the throw's start, sampled every half
// second until it first meets something, with a marker where it lands.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

class BallisticEffect : public engine::Component {
 public:
  static constexpr float kTimeStep = 0.5f;  // seconds between two points of the arc
  static constexpr size_t kMaxPoints = 20;  // the arc ends once it holds more points than this

  static void Describe(engine::Fields<BallisticEffect>& fields);

  /// The ballistic point at t seconds from startPos with initial velocity speed (metres per second).
  static engine::Vec3 GetPos(const engine::Vec3& startPos, const engine::Vec3& speed, float t);

  /// Recomputes the arc of a throw from startPos along the unit vector dir at speed metres per second.
  void Reset(const engine::Vec3& startPos, const engine::Vec3& dir, float speed);

  /// The arc's points, the start first.
  const std::vector<engine::Vec3>& Points() const { return mPoints; }

  engine::Ref<engine::LineRenderer> EffectLineRender;
  engine::Ref<engine::Object> TargetPos;
  engine::Vec3 StartPos{0.0f};
  engine::Vec3 SpeedDir{0.0f};
  engine::Vec3 FinalPos{0.0f};
  float MoveTime = 0.0f;

 private:
  std::vector<engine::Vec3> mPoints;
};
