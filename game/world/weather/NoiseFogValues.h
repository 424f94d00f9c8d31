#pragma once
// What the noise fog shader ("MyShader/Fog With Noise") is given each frame: fog colours, distances, noise drift,
// the clear space round the player and the time that moves the rain, as the high weather path sets them.

#include "engine/math/Math.h"

#include <memory>

namespace engine {
class Camera;
class Material;
class Texture;
}  // namespace engine

struct NoiseFogValues {
  /// The keyword that builds the fall into the shader.
  static constexpr const char* kRainKeyword = "RAIN_LAYER";
  /// The keywords that build in the fall's two kinds, rain streaks and snow flakes, each only where the fog's colour
  /// can show it (a fog white enough falls as snow).
  static constexpr const char* kStreaksKeyword = "FALL_STREAKS";
  static constexpr const char* kFlakesKeyword = "FALL_FLAKES";
  /// The keyword that builds in the test of the view cone in front of the target (viewAngle below a full view).
  static constexpr const char* kConeKeyword = "VIEW_CONE";
  /// A viewAngle of this many degrees or more keeps the whole view round the target clear.
  static constexpr float kFullView = 179.0f;

  float FogDensity = 1.0f;
  engine::Color FogColor = engine::Color(1.0f, 1.0f, 1.0f);
  engine::Color FloorFogColor = engine::Color(1.0f, 1.0f, 1.0f);
  float LineFogStart = 0.0f;  // metres from the camera
  float LineFogEnd = 2.0f;
  float FloorFogStart = 0.0f;  // metres above the ground plane
  float FloorFogEnd = 1.5f;
  float fogXSpeed = 0.1f;  // noise drift, texture widths per second
  float fogYSpeed = 0.1f;
  float noiseAmount = 1.0f;
  float noFogDis = 1.0f;  // metres round the player kept clear
  engine::Vec3 targetForward{0.0f};
  float viewAngle = 180.0f;  // degrees
  float fogType = 0.0f;

  /// Sets the shader's inputs for a camera: its four corner rays (bottom-left, bottom-right, top-right, top-left,
  /// each scaled to one metre of depth), the values above, the target (the player's position, pushed back along the
  /// view by 2 m for each fogType) and the real time in seconds.
  void Apply(engine::Material& material, const engine::Camera& camera, const engine::Vec3& player,
             float realTime) const;
  /// Gives the shader its falling rain or snow ("_RainPic"; none: no fall). The fall's code is built into the
  /// shader only while there is a picture for it, so a dry weather costs no more than its fog.
  static void SetRainPic(engine::Material& material, std::shared_ptr<engine::Texture> rainPic);
  /// How much of a fall is snow under a fog of this colour, from 0 (rain) to 1 (snow), as the shader reckons it.
  static float Snowiness(const engine::Color& fog);
};
