#pragma once
// The soft shadow under one object (the player on the play maps, the camera's centre on the world map): a camera
// looking along the shadow's direction draws the shadow casters black on white into a picture, and a projector on
// the same carrier lays that picture onto the ground round the object. It is drawn only on the high effects path.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class Projector;
class RenderTexture;
class Shader;
}  // namespace engine

class RealTimeShadow : public SingletonVireo<RealTimeShadow> {
 public:
  static inline const std::string shadowMatString = "Hidden/ShadowMat";
  static constexpr const char* kProjectorMaterialPath = "Material/ProjectorMat";
  static constexpr const char* kNoFallOffShader = "Custom/ShadowProjectorShader";
  static constexpr const char* kCarrierName = "ShadowProjecter";

  void OnCreate() override;
  void OnLateFrame() override;

  /// Follows an object: sizes and clip planes, switched on, as dark as the time of day asks.
  void Reset(engine::Object* targetObj);
  /// The same sizes and switching, keeping the followed object and the darkness; the list is not used.
  void Reset(const std::vector<engine::Object*>& targetRenderObjList);
  /// Turns the shadow on: this component, its projector and its camera.
  void EnableRealTimeShadow();
  void DisableRealTimeShadow();
  /// Turns the direction the shadow falls in.
  void UpdateRotation(const engine::Quat& angle);
  /// How light the shadow is: 0 darkest, 1 none (the global "_ShadowLightness").
  void UpdateColor(float col);
  /// The box round the renderers of the render list, widened by extraWidth; false for an empty list.
  bool GetAllRendereBounds(engine::Vec3& center, engine::Vec3& extents) const;

  engine::Projector* ShadowProjector() const { return mShadowProjector.Get(); }
  engine::Camera* ShadowCamera() const { return mShadowCamera.Get(); }
  engine::Object* Carrier() const { return mShadowProjectorTrans.Get(); }
  const std::shared_ptr<engine::RenderTexture>& ShadowPic() const { return mShadowPic; }
  std::shared_ptr<engine::Material> shadowMaterial();
  std::shared_ptr<engine::Material> projectorMaterial();
  std::shared_ptr<engine::Material> projectorNoFallOffMaterial();

  engine::Ref<engine::Object> TargetRenderObj;
  int ShadowReceiverLayer = 512;       // the floor
  int ShadowCasterLayer = 0x40640000;  // shadow casters, the near and middle scenery, NPCs
  float CastingDistance = 10.0f;       // metres
  int ShadowPicSizeW = 1024;           // pixels
  int ShadowPicSizeH = 1024;
  // Euler degrees of the way the shadow falls: the sun's, where the scene has one when the shadow is made.
  engine::Vec3 ShadowAngle{47.0f, -116.0f, -94.0f};
  std::vector<engine::Ref<engine::MeshRenderer>> mRenderList;
  float mLightNess = 0.4f;
  bool initFlag = false;
  float extraWidth = 0.6f;  // metres

 private:
  void InitShadow();

  std::shared_ptr<engine::Material> m_ShadowMaterial;
  std::shared_ptr<engine::Material> m_ProjectorMaterial;
  std::shared_ptr<engine::Material> m_ProjectorNoFallOffMaterial;
  std::shared_ptr<engine::RenderTexture> mShadowPic;
  engine::Ref<engine::Object> mShadowProjectorTrans;
  std::shared_ptr<engine::Shader> mShadowShader;
  engine::Ref<engine::Camera> mShadowCamera;
  engine::Ref<engine::Projector> mShadowProjector;
};
