/*
 * Moves, ages and emits particles. OnFrame and Simulate both feed Step, which first advances what
 * is alive and then, while playing, emits through Emit and Spawn. Play rewinds the cycle and sorts
 * the bursts, an order Step relies on. Systems enter a shared registry in OnEnable and leave it in
 * OnDisable; All reads it to list what can be drawn.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;         // metres per second squared
constexpr float kMaxStep = 1.0f / 15.0f;  // seconds; a long Simulate runs in steps no longer than this

std::vector<Ref<ParticleSystem>>& Registry() {
  static std::vector<Ref<ParticleSystem>> systems;
  return systems;
}

// Blends between evenly spaced keys. Three keys at t 0.75 give position 1.5, so key 1 is blended
// half way to key 2. At t 1 the index is held at the last key but one and f becomes 1, which
// yields the last key without reading past the end.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (keys.size() == 1) return keys.front();
  float position = Clamp01(t) * static_cast<float>(keys.size() - 1);
  size_t index = std::min(static_cast<size_t>(position), keys.size() - 2);
  float f = position - static_cast<float>(index);
  if constexpr (std::is_same_v<T, Color>)
    return Lerp(keys[index], keys[index + 1], f);
  else
    return keys[index] + (keys[index + 1] - keys[index]) * f;
}
}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Optional("Duration", &ParticleSystem::Duration);
  fields.Optional("Loop", &ParticleSystem::Loop);
  fields.Optional("PlayOnStart", &ParticleSystem::PlayOnStart);
  fields.Optional("Unscaled", &ParticleSystem::Unscaled);
  fields.Optional("WorldSpace", &ParticleSystem::WorldSpace);
  fields.Optional("MaxParticles", &ParticleSystem::MaxParticles);
  fields.Optional("Rate", &ParticleSystem::Rate);
  fields.Optional("BurstTimes", &ParticleSystem::mBurstTimes);
  fields.Optional("BurstCounts", &ParticleSystem::mBurstCounts);
  fields.Optional("Lifetime", &ParticleSystem::Lifetime);
  fields.Optional("Speed", &ParticleSystem::Speed);
  fields.Optional("Size", &ParticleSystem::Size);
  fields.Optional("Gravity", &ParticleSystem::Gravity);
  fields.Optional("Drag", &ParticleSystem::Drag);
  fields.Optional("Shape", &ParticleSystem::EmitShape);
  fields.Optional("ShapeAngle", &ParticleSystem::ShapeAngle);
  fields.Optional("ShapeRadius", &ParticleSystem::ShapeRadius);
  fields.Optional("ColorOverLife", &ParticleSystem::ColorOverLife);
  fields.Optional("SizeOverLife", &ParticleSystem::SizeOverLife);
  fields.Optional("Sprite", &ParticleSystem::Sprite);
  fields.Optional("Additive", &ParticleSystem::Additive);
}

void ParticleSystem::OnCreate() {
  // Each system draws its own numbers from its place, so a scene plays the same every run without sharing the
  // game's random sequence.
  Vec3 p = GetObject().Position();
  mRandom = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(std::hash<float>()(p.x * 31 + p.y * 17 + p.z));
  // Times from a template replace whatever Bursts held. The two lists are paired by index, and
  // entries beyond the shorter one are dropped.
  if (!mBurstTimes.empty()) Bursts.clear();
  for (size_t i = 0; i < mBurstTimes.size() && i < mBurstCounts.size(); ++i)
    Bursts.push_back({mBurstTimes[i], mBurstCounts[i]});
}

void ParticleSystem::OnEnable() {
  Registry().emplace_back(this);
  if (PlayOnStart) Play();
}

void ParticleSystem::OnDisable() {
  // Entries whose system is gone are swept out along with this one.
  std::erase_if(Registry(), [this](const Ref<ParticleSystem>& s) { return !s || s.Get() == this; });
  mPlaying = false;
  mParticles.clear();
}

void ParticleSystem::OnFrame() {
  float dt = Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  if (dt > 0) Step(dt);
}

std::vector<ParticleSystem*> ParticleSystem::All() {
  std::vector<ParticleSystem*> all;
  for (const Ref<ParticleSystem>& system : Registry())
    if (system && system->IsActiveAndEnabled()) all.push_back(system.Get());
  return all;
}

void ParticleSystem::Play() {
  mPlaying = true;
  mCycleTime = 0;
  mEmitCarry = 0;
  mNextBurst = 0;
  // Step walks the bursts with one forward index and stops at the first that is not due, so an
  // unsorted list would hold back earlier bursts. Bursts added while playing are not sorted until
  // the next Play.
  std::sort(Bursts.begin(), Bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() { mPlaying = false; }

void ParticleSystem::Clear() { mParticles.clear(); }

void ParticleSystem::Simulate(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return;
  // Beyond a cycle and a lifetime nothing older is still to be seen.
  seconds = std::min(seconds, std::max(Duration, 0.0f) + std::max(Lifetime.x, Lifetime.y) + kMaxStep);
  // Equal steps rather than full ones and a remainder: 0.1 s is 1.5 times kMaxStep, so it runs as
  // two steps of 0.05 s.
  int steps = static_cast<int>(std::ceil(seconds / kMaxStep));
  for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Step(float dt) {
  // Age and move what is alive.
  Vec3 gravity(0.0f, -kGravity * Gravity, 0.0f);
  // Drag 2 over a 0.1 s step keeps 0.8 of the velocity. The floor at 0 stops a large drag or step
  // from reversing the motion.
  float keep = std::max(0.0f, 1.0f - Drag * dt);
  for (Particle& particle : mParticles) {
    particle.age += dt;
    particle.velocity = (particle.velocity + gravity * dt) * keep;
    particle.position += particle.velocity * dt;
  }
  // Removing the dead before emitting frees their places under MaxParticles for this step's new
  // particles.
  std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!mPlaying) return;

  mCycleTime += dt;
  auto burstUpTo = [this](float until) {
    for (; mNextBurst < Bursts.size() && Bursts[mNextBurst].time <= until; ++mNextBurst) Emit(Bursts[mNextBurst].count);
  };
  // The cap keeps bursts set after Duration from firing when a step overshoots the cycle's end.
  burstUpTo(std::min(mCycleTime, Duration));
  // The fraction is carried over so that low rates still emit: at Rate 30 and steps of 0.05 s each
  // step adds 1.5, giving one particle, then two.
  mEmitCarry += Rate * dt;
  int steady = static_cast<int>(mEmitCarry);
  mEmitCarry -= static_cast<float>(steady);
  Emit(steady);
  if (mCycleTime >= Duration) {
    if (Loop) {
      // The overshoot is kept so that loops don't drift: with Duration 1, a cycle time of 1.05
      // becomes 0.05, and bursts due by then fire in this same step.
      mCycleTime = Duration > 0 ? std::fmod(mCycleTime - Duration, Duration) : 0.0f;
      mNextBurst = 0;
      burstUpTo(mCycleTime);
    } else {
      mPlaying = false;
    }
  }
}

void ParticleSystem::Spawn() {
  // At the cap new particles are dropped; living ones are not replaced.
  if (static_cast<int>(mParticles.size()) >= MaxParticles) return;
  auto next = [this] {
    // xorshift64*: small and repeatable.
    mRandom ^= mRandom >> 12;
    mRandom ^= mRandom << 25;
    mRandom ^= mRandom >> 27;
    // The shift leaves 24 bits, which a float holds exactly, so the result is at least 0 and
    // always below 1.
    return static_cast<float>((mRandom * 2685821657736338717ull) >> 40) / static_cast<float>(1 << 24);
  };
  auto between = [&](const Vec2& range) { return range.x + (range.y - range.x) * next(); };
  Vec3 direction = axis::Up;
  Vec3 offset(0.0f);
  switch (EmitShape) {
    case Shape::Point:
      direction = Normalize(Vec3(next() - 0.5f, next() - 0.5f, next() - 0.5f));
      break;
    case Shape::Sphere:
      direction = Normalize(Vec3(next() * 2 - 1, next() * 2 - 1, next() * 2 - 1));
      offset = direction * ShapeRadius * next();
      break;
    case Shape::Cone: {
      float around = next() * 2 * kPi;
      // The square root keeps directions from bunching around the axis: with a 25 degree angle, a
      // draw of 0.25 tilts by 12.5 degrees.
      float tilt = ShapeAngle * kDegToRad * std::sqrt(next());
      direction = {std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around)};
      offset = Vec3(std::cos(around), 0, std::sin(around)) * ShapeRadius * next();
      break;
    }
  }
  if (direction == Vec3(0.0f)) direction = axis::Up;
  Particle particle;
  particle.age = 0;
  // The lower bound also keeps the divisions by lifetime in ColorAt and SizeAt away from zero.
  particle.lifetime = std::max(0.01f, between(Lifetime));
  particle.size = between(Size);
  particle.color = Color();
  Object& object = GetObject();
  if (WorldSpace) {
    particle.position = object.TransformPoint(offset);
    particle.velocity = object.TransformDirection(direction) * between(Speed);
  } else {
    particle.position = offset;
    particle.velocity = direction * between(Speed);
  }
  mParticles.push_back(particle);
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
  return SampleKeys(ColorOverLife, particle.age / particle.lifetime, Color());
}

float ParticleSystem::SizeAt(const Particle& particle) const {
  return particle.size * SampleKeys(SizeOverLife, particle.age / particle.lifetime, 1.0f);
}

// Local particles are transformed on every call, so they follow the object; world ones were
// already placed in Spawn.
Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return WorldSpace ? particle.position : GetObject().TransformPoint(particle.position);
}

void RegisterParticleComponents() { ComponentType::Register<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
