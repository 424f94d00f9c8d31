/*
 * Flies one gull by a velocity that is steered, followed and animated in turn each frame. OnFrame
 * measures the speed once, before Steer changes the velocity, and hands that figure to all three
 * steps. Steer bends the velocity by the pushes and turns the object to face it, Fly moves the
 * object or bounces it, and Animate picks flapping or gliding. RandomPushes runs beside them as a
 * routine and replaces randomPush, which Steer reads.
 */
#include "game/world/env/Seagull.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Random.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {

constexpr float kBankFollow = 0.8f;         // share of the bank's gap closed per second
constexpr float kMaxLengthChange = 100.0f;  // m/s the speed may change in one turn step
constexpr float kAnimationBlend = 0.2f;     // seconds between flapping and gliding
constexpr float kGlideBelow = -0.2f;        // share of the speed going down at which a gull starts to glide
const char* const kFly = "fly";
const char* const kGlide = "glide";

// Draws from the cube and keeps the first point inside the unit ball, so the cube's corners favour
// no direction; about half the draws are kept.
engine::Vec3 InsideUnitSphere() {
  for (;;) {
    engine::Vec3 p(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                   engine::Random::Range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace

// Length and direction change apart: from 10 to 4 with maxLength 2 gives 8, whatever the angle.
engine::Vec3 RotateVectorTowards(const engine::Vec3& from, const engine::Vec3& to, float maxRadians, float maxLength) {
  float fromLength = glm::length(from), toLength = glm::length(to);
  float length = fromLength + std::clamp(toLength - fromLength, -maxLength, maxLength);
  if (fromLength < 1e-6f || toLength < 1e-6f) return engine::Normalize(to) * length;
  engine::Vec3 a = from / fromLength, b = to / toLength;
  // Rounding can push the dot product just past 1, where acos gives NaN.
  float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  if (angle <= maxRadians || angle < 1e-6f) return b * length;
  engine::Vec3 axis = glm::cross(a, b);
  // Opposite vectors have a zero cross product, which cannot be normalized into an axis.
  if (glm::length(axis) < 1e-6f) {
    // Straight back: turn about any axis square to the way it goes.
    axis = glm::cross(a, std::fabs(a.y) < 0.9f ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0));
  }
  engine::Quat turn = glm::angleAxis(maxRadians, glm::normalize(axis));
  return glm::normalize(turn * a) * length;
}

void Seagull::Describe(engine::Fields<Seagull>& fields) {
  fields.Optional("minSpeed", &Seagull::minSpeed);
  fields.Optional("turnSpeed", &Seagull::turnSpeed);
  fields.Optional("randomFreq", &Seagull::randomFreq);
  fields.Optional("randomForce", &Seagull::randomForce);
  fields.Optional("toOriginForce", &Seagull::toOriginForce);
  fields.Optional("toOriginRange", &Seagull::toOriginRange);
  fields.Optional("damping", &Seagull::damping);
  fields.Optional("gravity", &Seagull::gravity);
  fields.Optional("avoidanceRadius", &Seagull::avoidanceRadius);
  fields.Optional("avoidanceForce", &Seagull::avoidanceForce);
  fields.Optional("followVelocity", &Seagull::followVelocity);
  fields.Optional("followRadius", &Seagull::followRadius);
  fields.Optional("bankTurn", &Seagull::bankTurn);
  fields.Optional("raycast", &Seagull::raycast);
  fields.Optional("bounce", &Seagull::bounce);
  fields.Optional("velocity", &Seagull::velocity);
}

void Seagull::OnFirstFrame() {
  // Objects carry no tags in this engine, so there is no parent's tag to take.
  transformComponent = &GetObject();
  animationComponent = GetObject().GetComponentInChildren<engine::ClipPlayer>();
  if (animationComponent) {
    if (auto* fly = animationComponent->GetState(kFly)) {
      animationComponent->SetWrap(kFly, engine::ClipPlayer::Wrap::Loop);
      animationComponent->CrossFade(kFly, 0.0f);
      fly->SetNormalizedTime(engine::Random::Value());  // gulls do not flap in step
    }
  }
  origin = GetObject().Parent();
  objects.clear();
  otherSeagulls.clear();
  StartRoutine(RandomPushes());
}

engine::Routine Seagull::RandomPushes() {
  for (;;) {
    randomPush = InsideUnitSphere() * randomForce;
    // Between half and one and a half times randomFreq: 2 gives 1 to 3 seconds.
    float wait = randomFreq + engine::Random::Range(-randomFreq / 2.0f, randomFreq / 2.0f);
    // A zero period would spin here for ever within one frame.
    if (wait > 0.0f)
      co_await engine::WaitSeconds{wait};
    else
      co_await engine::NextFrame{};
  }
}

void Seagull::OnFrame() {
  float dt = engine::Time::DeltaTime();
  float speed = glm::length(velocity);
  Steer(dt, speed);
  Fly(dt, speed);
  Animate(speed);
  normalizedVelocity = engine::Normalize(velocity);
}

void Seagull::Steer(float dt, float speed) {
  engine::Vec3 p = GetObject().Position();
  if (origin) {
    engine::Vec3 toOrigin = origin->Position() - p;
    float d = glm::length(toOrigin);
    // The pull grows with distance: with range 10 and force 4 it is 2 at 5 m and 8 at 20 m.
    if (d > 0.0f) originPush = toOrigin / d * (d / toOriginRange) * toOriginForce;
  }
  // A gull at rest has no direction to scale up, so minSpeed leaves it to the pushes.
  if (speed > 0.0f && speed < minSpeed) velocity = velocity / speed * minSpeed;
  engine::Vec3 wanted = velocity - velocity * damping * dt + randomPush * dt + originPush * dt;
  engine::Vec3 local = engine::Normalize(GetObject().InverseTransformDirection(wanted - velocity));
  bank += (local.x - bank) * dt * kBankFollow;
  velocity = RotateVectorTowards(velocity, wanted, turnSpeed * dt, kMaxLengthChange);
  if (glm::length(velocity) > 1e-6f) {
    engine::Quat facing = engine::LookRotation(velocity);
    // Multiplied on the right, the roll turns about the gull's own forward axis; bank 0.5 with
    // bankTurn 40 makes 20 degrees.
    GetObject().SetRotation(facing * glm::angleAxis(-bank * bankTurn * engine::kDegToRad, engine::Vec3(0, 0, 1)));
  }
}

void Seagull::Fly(float dt, float speed) {
  engine::Vec3 p = GetObject().Position();
  float reach = speed * dt;
  auto* physics = engine::PhysicsWorld::Current();
  if (raycast && reach > 0.0f && physics &&
      physics->Raycast(p, engine::Normalize(velocity), reach, engine::PhysicsWorld::kAllLayers, hit)) {
    // A hit spends the frame on the bounce: the position stays, and a bounce of 0.8 turns 10 m/s
    // into 8.
    velocity = glm::reflect(velocity, hit.normal) * bounce;
    return;
  }
  GetObject().SetPosition(p + velocity * dt);
}

void Seagull::Animate(float speed) {
  if (speed <= 0.0f) return;
  // The gap between the two thresholds stops the clips flickering: at 10 m/s gliding starts below
  // -2 m/s of fall and lasts until the gull climbs.
  float v = velocity.y / speed;
  if (gliding && v > 0.0f) {
    gliding = false;
    BlendTo(kGlide, 0.0f, kAnimationBlend);
    BlendTo(kFly, 1.0f, kAnimationBlend);
  } else if (!gliding && v < kGlideBelow) {
    gliding = true;
    BlendTo(kGlide, 1.0f, kAnimationBlend);
    BlendTo(kFly, 0.0f, kAnimationBlend);
    if (animationComponent) animationComponent->SetSpeed(kGlide, 0.0f);  // a held pose
  }
}

// The fade rate is taken from the present weight, so a blend takes `seconds` wherever it starts:
// 0.5 to 1 in 0.2 s is 2.5 per second.
void Seagull::BlendTo(const char* clip, float weight, float seconds) {
  if (!animationComponent) return;
  engine::ClipPlayer::State* state = animationComponent->GetState(clip);
  if (!state) return;
  // A clip still fading out keeps its time, so turning a blend round does not restart it.
  if (!state->playing && weight > 0.0f) {
    state->playing = true;
    state->time = 0.0f;
    state->wrap = engine::ClipPlayer::Wrap::Loop;
  }
  state->targetWeight = weight;
  state->fadeRate = std::fabs(weight - state->weight) / seconds;
}
