/*
 * Builds one carrier object that holds both an orthographic camera and a projector, so that a
 * single position and rotation drive the two. InitShadow creates the picture first, then the
 * camera that draws into it, then the projector whose material reads it as "_ShadowTex", and
 * leaves both switched off. Reset gives them their sizes and switches them on. From then on
 * OnLateFrame moves the carrier to the followed object and passes the carrier's direction and
 * position to the projector's material.
 */
#include "game/world/RealTimeShadow.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/core/GameManager.h"
#include "game/core/util/ResourcesManager.h"

namespace {

constexpr float kCameraSize = 20.0f;  // metres: half the side of the square the shadow covers
// The carrier stands at the followed object, so a negative near plane also takes in casters behind
// it, on the side the shadow comes from. With the far plane at 20 the camera sees a slab 40 m
// deep, centred on the object.
constexpr float kCameraNear = -20.0f;
constexpr float kCameraFar = 20.0f;
constexpr float kProjectorNear = -3.6f;  // metres along the shadow's direction
constexpr float kDrawnFirst = -100.0f;   // the shadow camera draws before the cameras that show it
constexpr float kNightLightness = 0.4f;
constexpr float kDayLightness = 0.6f;
// An exact half-size would be 0.5, so 0.7 gives extents 1.4 times as large as the box needs.
constexpr float kBoundsShare = 0.7f;   // of the box's full size, per axis
constexpr float kCasterReach = 16.0f;  // metres: the shadow fades out towards the box's sides, casters beyond go
constexpr int kLayers = 32;
const engine::Color kClearWhite(1.0f, 1.0f, 1.0f, 1.0f);

}  // namespace

void RealTimeShadow::OnCreate() {
  SingletonVireo<RealTimeShadow>::OnCreate();
  mRenderList.clear();
  InitShadow();
}

// The picture must exist before projectorMaterial() is first called: that method binds the picture
// once, when it makes its copy, and returns the cached copy afterwards.
void RealTimeShadow::InitShadow() {
  // Shadows fall away from the scene's sun; the fixed angle serves a scene without one.
  if (engine::Light* sun = engine::Light::Sun()) ShadowAngle = sun->GetObject().EulerAngles();
  mShadowPic = engine::RenderTexture::Create({ShadowPicSizeW, ShadowPicSizeH}, false);
  engine::Object* carrier = engine::World::Current().CreateObject(kCarrierName);
  carrier->SetEulerAngles(ShadowAngle);
  mShadowProjectorTrans = carrier;
  mShadowShader = shadowMaterial() ? shadowMaterial()->GetShader() : nullptr;

  engine::Camera* camera = carrier->AddComponent<engine::Camera>();
  camera->Clear = "Color";
  camera->Background = kClearWhite;
  // The mask 0x40640000 selects layers 18, 21, 22 and 30.
  camera->CullingMask = ShadowCasterLayer;
  camera->Orthographic = true;
  camera->Depth = kDrawnFirst;
  camera->SetTarget(mShadowPic);
  // Both branches lead to the shadow shader's name; the constant serves when no material could be
  // made.
  camera->ReplacementShader = mShadowShader ? mShadowShader->Name() : shadowMatString;
  camera->LayerCullDistances.assign(kLayers, kCasterReach);
  mShadowCamera = camera;

  engine::Projector* projector = carrier->AddComponent<engine::Projector>();
  // The projector takes the layers to skip, hence the inverted mask: ~512 leaves only layer 9 to
  // receive the shadow.
  projector->IgnoreLayers = ~ShadowReceiverLayer;
  projector->ProjectorMaterial = projectorMaterial();
  // The shadow is laid only on the ground under what the shadow camera drew: the rest of its picture is white.
  projector->PictureCamera = camera;
  mShadowProjector = projector;

  // Nothing is drawn until Reset or EnableRealTimeShadow switches the pair on.
  projector->SetEnabled(false);
  camera->SetEnabled(false);
  carrier->SetEulerAngles(ShadowAngle);
}

// Made on the first call that finds the shader. Until then the result is null, and each further
// call looks again.
std::shared_ptr<engine::Material> RealTimeShadow::shadowMaterial() {
  if (!m_ShadowMaterial && engine::Shader::Find(shadowMatString))
    m_ShadowMaterial = engine::Material::Create(shadowMatString);
  return m_ShadowMaterial;
}

std::shared_ptr<engine::Material> RealTimeShadow::projectorMaterial() {
  if (!m_ProjectorMaterial) {
    // The cast gives null for a failed load as well as for an asset of another type; nothing is
    // cached then, so the next call loads again.
    auto shared = std::dynamic_pointer_cast<engine::Material>(ResourcesManager::Load(kProjectorMaterialPath));
    if (shared) {
      // Its own copy: the shadow picture is this shadow's.
      m_ProjectorMaterial = shared->Clone();
      m_ProjectorMaterial->SetTexture("_ShadowTex", mShadowPic ? mShadowPic->ColorTexture() : nullptr);
    }
  }
  return m_ProjectorMaterial;
}

std::shared_ptr<engine::Material> RealTimeShadow::projectorNoFallOffMaterial() {
  if (!m_ProjectorNoFallOffMaterial && engine::Shader::Find(kNoFallOffShader, false))
    m_ProjectorNoFallOffMaterial = engine::Material::Create(kNoFallOffShader);
  return m_ProjectorNoFallOffMaterial;
}

void RealTimeShadow::Reset(engine::Object* targetObj) {
  TargetRenderObj = targetObj;
  // The vector type is spelled out on purpose: a bare {} would match the pointer overload better
  // and make this method call itself.
  Reset(std::vector<engine::Object*>{});
  GameManager* game = GameManager::Instance();
  // Without a game manager the daytime value is used.
  UpdateColor(game && game->IsNight() ? kNightLightness : kDayLightness);
}

void RealTimeShadow::Reset(const std::vector<engine::Object*>& /*targetRenderObjList*/) {
  if (mShadowCamera) {
    mShadowCamera->OrthographicSize = kCameraSize;
    mShadowCamera->Near = kCameraNear;
    mShadowCamera->Far = kCameraFar;
  }
  if (mShadowProjector) {
    mShadowProjector->OrthographicSize = kCameraSize;
    mShadowProjector->Near = kProjectorNear;
    // With the default CastingDistance of 10 the far plane lies at -3.6 + 10 = 6.4 m.
    mShadowProjector->Far = kProjectorNear + CastingDistance;
  }
  EnableRealTimeShadow();
}

void RealTimeShadow::EnableRealTimeShadow() {
  SetEnabled(true);
  if (mShadowProjector && !mShadowProjector->Enabled()) mShadowProjector->SetEnabled(true);
  if (mShadowCamera && !mShadowCamera->Enabled()) mShadowCamera->SetEnabled(true);
}

void RealTimeShadow::DisableRealTimeShadow() {
  SetEnabled(false);
  if (mShadowProjector && mShadowProjector->Enabled()) mShadowProjector->SetEnabled(false);
  if (mShadowCamera && mShadowCamera->Enabled()) mShadowCamera->SetEnabled(false);
}

// Turns camera and projector together through the carrier. ShadowAngle keeps its old value, and
// the material learns the new direction in the next OnLateFrame.
void RealTimeShadow::UpdateRotation(const engine::Quat& angle) {
  if (mShadowProjectorTrans) mShadowProjectorTrans->SetRotation(angle);
}

void RealTimeShadow::UpdateColor(float col) {
  engine::Material::SetGlobalColor("_ShadowLightness", engine::Color(col, col, col, 0.0f));
}

// Merges the widened boxes of the renderers that still exist. One renderer reaching from x = 4 to
// 6 is widened by 0.6 to 3.4 and 6.6, which gives a centre of 5 and an extent of 3.2 * 0.7 = 2.24.
// With no live renderer both results are zero and the answer is false.
bool RealTimeShadow::GetAllRendereBounds(engine::Vec3& center, engine::Vec3& extents) const {
  bool any = false;
  engine::Vec3 low(0.0f), high(0.0f);
  for (const auto& renderer : mRenderList) {
    if (!renderer) continue;
    engine::Bounds box = renderer->WorldBounds();
    engine::Vec3 a = box.min - engine::Vec3(extraWidth), b = box.max + engine::Vec3(extraWidth);
    // The first box replaces the zero start values; merging with them would stretch the result to
    // the world's origin.
    low = any ? glm::min(low, a) : a;
    high = any ? glm::max(high, b) : b;
    any = true;
  }
  center = (low + high) * 0.5f;
  extents = (high - low) * kBoundsShare;
  return any;
}

void RealTimeShadow::OnLateFrame() {
  if (!mShadowProjectorTrans) return;
  // The move comes before the material is filled, so that "_ProjPos" holds this frame's position.
  // Once the followed object is gone the carrier stays where it was last.
  if (TargetRenderObj) mShadowProjectorTrans->SetPosition(TargetRenderObj->Position());
  // Reads the field, not projectorMaterial(), so a missing asset is not loaded anew every frame.
  if (m_ProjectorMaterial) {
    m_ProjectorMaterial->SetVector("_ProjDir", engine::Vec4(mShadowProjectorTrans->Forward(), 0.0f));
    m_ProjectorMaterial->SetVector("_ProjPos", engine::Vec4(mShadowProjectorTrans->Position(), 0.0f));
  }
}
