#pragma once
// A particle system: bursts and steady emission of small camera-facing quads, each with a lifetime, a velocity,
// gravity, and colour and size that change over its life. It advances on scaled time by itself, or by a given time
// (effects that play on while the game is paused). The renderer draws what Particles() holds.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

class ParticleSystem : public Component {
 public:
  enum class Shape { Point = 0, Sphere = 1, Cone = 2 };
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
  };
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;  // the start size; the size over life scales it
    Color color;
  };

  static void Describe(Fields<ParticleSystem>& fields);

  // Settings, as templates write them.
  float Duration = 1.0f;  // seconds of one cycle
  bool Loop = false;
  bool PlayOnStart = true;
  bool Unscaled = false;
  bool WorldSpace = true;  // particles stay where they were born when the object moves
  int MaxParticles = 200;
  float Rate = 0;  // particles per second
  std::vector<Burst> Bursts;
  Vec2 Lifetime{0.5f, 1.0f};  // seconds, drawn between
  Vec2 Speed{1.0f, 2.0f};     // metres per second
  Vec2 Size{0.1f, 0.2f};      // metres
  float Gravity = 0;          // multiples of the world's gravity
  float Drag = 0;             // share of speed lost per second
  Shape EmitShape = Shape::Cone;
  float ShapeAngle = 25.0f;                                                   // degrees, the cone's half angle
  float ShapeRadius = 0.1f;                                                   // metres
  std::vector<Color> ColorOverLife = {Color(1, 1, 1, 1), Color(1, 1, 1, 0)};  // evenly spaced keys
  std::vector<float> SizeOverLife = {1.0f, 1.0f};                             // evenly spaced keys
  std::string Sprite;                                                         // texture path; empty: a soft round dot
  bool Additive = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Play();
  /// Stops emitting; what is alive fades out by its own life.
  void Stop();
  /// Removes every particle at once.
  void Clear();
  bool IsPlaying() const { return mPlaying; }
  /// Whether anything is emitting or still alive.
  bool IsAlive() const { return mPlaying || !mParticles.empty(); }
  /// Advances by seconds, whatever the clock (0 or less does nothing).
  void Simulate(float seconds);
  /// Emits now, outside the bursts.
  void Emit(int count);

  const std::vector<Particle>& Particles() const { return mParticles; }
  /// Every enabled system on an active object, for drawing.
  static std::vector<ParticleSystem*> All();
  /// A particle's colour and size at its age.
  Color ColorAt(const Particle& particle) const;
  float SizeAt(const Particle& particle) const;
  /// Where particles are, in world space (local ones are moved by the object's transform).
  Vec3 WorldPosition(const Particle& particle) const;

 private:
  void Spawn();
  void Step(float dt);

  // Bursts as templates write them: parallel lists of times and counts.
  std::vector<float> mBurstTimes;
  std::vector<int> mBurstCounts;
  std::vector<Particle> mParticles;
  bool mPlaying = false;
  float mCycleTime = 0;
  float mEmitCarry = 0;
  size_t mNextBurst = 0;
  uint64_t mRandom = 0;
};

void RegisterParticleComponents();

}  // namespace engine
