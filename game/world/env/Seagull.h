#pragma once
// A gull that circles its parent on its own: pushed about at random, pulled back towards the parent the farther it
// strays, turning at a limited rate and banking into its turns. It flaps while climbing or level and holds a
// glide while going down. Tuning comes with the template; the flock values are kept for it but a gull here has no
// neighbours, so they do nothing.

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {
class ClipPlayer;
class Routine;
}  // namespace engine

/// Turns `from` towards `to` by at most `maxRadians`, its length changing by at most `maxLength`.
engine::Vec3 RotateVectorTowards(const engine::Vec3& from, const engine::Vec3& to, float maxRadians, float maxLength);

class Seagull : public engine::Component {
 public:
  static void Describe(engine::Fields<Seagull>& fields);
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Turns the push period into a rate; nothing in the game calls it.
  void Main() { randomFreq = 1.0f / randomFreq; }

  float minSpeed = 0.0f;
  float turnSpeed = 0.0f;   // radians per second
  float randomFreq = 0.0f;  // seconds between random pushes
  float randomForce = 0.0f;
  float toOriginForce = 0.0f;
  float toOriginRange = 1.0f;  // metres at which the pull is toOriginForce
  float damping = 0.0f;
  float gravity = 0.0f;
  float avoidanceRadius = 0.0f;
  float avoidanceForce = 0.0f;
  float followVelocity = 0.0f;
  float followRadius = 0.0f;
  float bankTurn = 0.0f;  // degrees of roll per unit of bank
  bool raycast = false;
  float bounce = 0.8f;
  engine::Ref<engine::Object> origin;
  engine::Vec3 velocity{0.0f};
  engine::Vec3 normalizedVelocity{0.0f};
  engine::Vec3 randomPush{0.0f};
  engine::Vec3 originPush{0.0f};
  engine::Vec3 gravPush{0.0f};
  engine::RaycastHit hit;
  std::vector<engine::Ref<engine::Object>> objects;
  std::vector<engine::Ref<Seagull>> otherSeagulls;
  engine::Ref<engine::ClipPlayer> animationComponent;
  engine::Ref<engine::Object> transformComponent;
  bool gliding = false;
  float bank = 0.0f;

 private:
  engine::Routine RandomPushes();
  void Steer(float dt, float speed);
  void Fly(float dt, float speed);
  void Animate(float speed);
  void BlendTo(const char* clip, float weight, float seconds);
};
