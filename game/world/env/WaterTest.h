#pragma once
// A lake's surface. Before each camera draws it, it renders the scene mirrored in the surface (and, when its
// material allows, the scene seen straight through it and that view's depth) into textures its shader reads, and
// picks the shader's variant by global keywords; each frame it scrolls the waves. Scenes and templates carry it.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
class Shader;
}  // namespace engine

class WaterTest : public engine::Component {
 public:
  enum class WaterMode { Simple = 0, Reflective = 1, Refractive = 2 };
  enum class Gerstner { Off = 0, On = 1 };

  static void Describe(engine::Fields<WaterTest>& fields);
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnWillRender(engine::Camera& camera) override;

  /// A quality switch for a control: refraction off, reflection kept.
  void SetUiWater();
  /// What is drawn: the lesser of what is wanted and what the material supports.
  WaterMode GetWaterMode() const { return std::min(_mHardwareWaterSupport, _waterMode); }
  Gerstner GetGerstnerMode() const { return _gerstner; }
  /// What the renderer's shared material supports, by its "WATERMODE" tag.
  WaterMode FindHardwareWaterSupport() const;
  static float Sgn(float a) { return a > 0.0f ? 1.0f : a < 0.0f ? -1.0f : 0.0f; }
  /// The wave offsets for a material's "WaveSpeed" and "_WaveScale" at seconds since the level loaded.
  static engine::Vec4 WaveOffset(const engine::Vec4& speed, float waveScale, double secondsSinceLoad);
  /// The reflection in a plane (normal x, y, z; w the distance term).
  static engine::Mat4 CalculateReflectionMatrix(const engine::Vec4& plane);
  /// A projection whose near plane is the camera-space plane `clipPlane`.
  static engine::Mat4 CalculateObliqueMatrix(const engine::Mat4& projection, const engine::Vec4& clipPlane);

  Gerstner _gerstner = Gerstner::On;
  WaterMode _waterMode = WaterMode::Refractive;
  bool DisablePixelLights = true;
  int TextureSize = 256;
  float ClipPlaneOffset = 0.07f;
  int ReflectLayers = -1;
  int RefractLayers = -1;
  // One extra camera per rendering camera: (rendering camera, its reflection or refraction camera).
  using CameraMap = std::vector<std::pair<engine::Ref<engine::Camera>, engine::Ref<engine::Camera>>>;
  CameraMap _mReflectionCameras;
  CameraMap _mRefractionCameras;
  std::shared_ptr<engine::RenderTexture> _mReflectionTexture;
  std::shared_ptr<engine::RenderTexture> _mRefractionTexture;
  std::shared_ptr<engine::RenderTexture> _mDepthTexture;
  WaterMode _mHardwareWaterSupport = WaterMode::Refractive;
  int _mOldReflectionTextureSize = 0;
  int _mOldRefractionTextureSize = 0;
  int _mOldDepthTextureSize = 0;
  static bool _sInsideWater;
  std::shared_ptr<engine::Shader> _renderDepth;

 private:
  void CreateWaterObjects(engine::Camera& current, engine::Camera*& reflection, engine::Camera*& refraction);
  engine::Camera* FindOrMakeCamera(CameraMap& cameras, engine::Camera& current, const char* kind);
  void RenderReflection(engine::Camera& current, engine::Camera& reflection, const engine::Vec3& pos,
                        const engine::Vec3& normal);
  void RenderRefraction(engine::Camera& current, engine::Camera& refraction);
  /// The reflection's cull plane: what lies wholly nearer the eye than the surface's near edge is left out.
  engine::Vec4 NearSideCut(const engine::Vec3& eye, const engine::Vec3& pos, const engine::Vec3& normal) const;
  void SetKeywords(WaterMode mode) const;
  engine::Vec4 CameraSpacePlane(engine::Camera& camera, const engine::Vec3& pos, const engine::Vec3& normal,
                                float side) const;
  void DestroyWaterObjects();

  int mId = 0;  // tells the textures and cameras of two surfaces apart
};
