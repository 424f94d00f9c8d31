/*
 * Turns a camera's settings and its object's transform into matrices, pixel rectangles and rays,
 * and keeps the list of enabled cameras. Pixel sizes flow from TargetPixels through PixelRect and
 * Aspect into the projection, and the point and ray conversions build on the two matrices.
 * Enabling a camera registers it with a rising order number, which settles ties when cameras are
 * sorted for drawing. Effects are kept as an ordered list of names plus a second list of those
 * switched off.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace {
std::vector<Ref<Camera>>& Registry() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}
uint64_t gNextOrder = 1;
}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
  fields.Optional("Orthographic", &Camera::Orthographic);
  fields.Optional("FieldOfView", &Camera::FieldOfView);
  fields.Optional("OrthographicSize", &Camera::OrthographicSize);
  fields.Optional("Near", &Camera::Near);
  fields.Optional("Far", &Camera::Far);
  fields.Optional("CullingMask", &Camera::CullingMask);
  fields.Optional("LayerCullDistances", &Camera::LayerCullDistances);
  fields.Optional("Clear", &Camera::Clear);
  fields.Optional("Background", &Camera::Background);
  fields.Optional("Depth", &Camera::Depth);
  fields.Optional("Viewport", &Camera::Viewport);
  fields.Optional("IsMain", &Camera::IsMain);
  fields.Optional("Effects", &Camera::Effects);
  fields.Optional("TargetSize", &Camera::TargetSize);
  fields.Optional("DepthTexture", &Camera::DepthTexture);
  fields.Optional("ReplacementShader", &Camera::ReplacementShader);
}

void Camera::SetEffectMaterial(const std::string& name, std::shared_ptr<Material> material) {
  // The old entry goes first, so a name has at most one material and a null one just removes it.
  std::erase_if(mEffectMaterials, [&](const auto& entry) { return entry.first == name; });
  if (material) mEffectMaterials.emplace_back(name, std::move(material));
}

std::shared_ptr<Material> Camera::EffectMaterial(const std::string& name) const {
  for (const auto& [effect, material] : mEffectMaterials)
    if (effect == name) return material;
  return nullptr;
}

const std::shared_ptr<RenderTexture>& Camera::Target() {
  bool wanted = TargetSize.x > 0 && TargetSize.y > 0;
  // A texture made here is replaced when TargetSize changes; one that came from elsewhere is kept
  // whatever its size.
  if (wanted && (!mTarget || (mOwnTarget && mTarget->Size() != TargetSize))) {
    mTarget = RenderTexture::Create(TargetSize, true);
    mOwnTarget = true;
  }
  return mTarget;
}

void Camera::OnEnable() {
  // A camera that is enabled again gets a new number and so draws after others of equal Depth.
  mOrder = gNextOrder++;
  Registry().emplace_back(this);
}

void Camera::OnDisable() {
  // References that no longer resolve are swept out as well.
  std::erase_if(Registry(), [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

std::vector<Camera*> Camera::AllInDrawOrder() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : Registry())
    if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
    return a->Depth != b->Depth ? a->Depth < b->Depth : a->mOrder < b->mOrder;
  });
  return cameras;
}

// The first camera in draw order marked IsMain wins, then the first without a target. Asking for
// Target may create the texture.
Camera* Camera::Main() {
  auto cameras = AllInDrawOrder();
  for (Camera* camera : cameras)
    if (camera->IsMain) return camera;
  for (Camera* camera : cameras)
    if (!camera->Target()) return camera;
  return nullptr;
}

// Layers outside the list and entries of zero or less fall back to Far.
float Camera::CullDistance(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(LayerCullDistances.size())) return Far;
  float distance = LayerCullDistances[layer];
  return distance > 0.0f ? distance : Far;
}

void Camera::SetEffectEnabled(const std::string& name, bool enabled) {
  if (std::find(Effects.begin(), Effects.end(), name) == Effects.end()) {
    // Disabling an effect the camera does not have changes nothing, while enabling one appends it
    // to the end of the order.
    if (!enabled) return;
    Effects.push_back(name);
  }
  // Erasing before adding keeps the name in the off list at most once.
  std::erase(mDisabledEffects, name);
  if (!enabled) mDisabledEffects.push_back(name);
}

bool Camera::EffectEnabled(const std::string& name) const {
  return std::find(Effects.begin(), Effects.end(), name) != Effects.end() &&
         std::find(mDisabledEffects.begin(), mDisabledEffects.end(), name) == mDisabledEffects.end();
}

std::vector<std::string> Camera::ActiveEffects() const {
  std::vector<std::string> active;
  for (const std::string& name : Effects)
    if (EffectEnabled(name)) active.push_back(name);
  return active;
}

IVec2 Camera::TargetPixels() const {
  if (mTarget) return mTarget->Size();
  // Gives the size the texture will have before Target has made it.
  if (TargetSize.x > 0 && TargetSize.y > 0) return TargetSize;
  if (Engine::Exists()) return glm::max(Engine::Current().GetHost().DrawableSize(), IVec2(1));
  return {1, 1};
}

Vec4 Camera::PixelRect() const {
  Vec2 size(TargetPixels());
  Vec4 v = glm::clamp(Viewport, Vec4(0.0f), Vec4(1.0f));
  // Width and height are at least one pixel, so Aspect never divides by zero. A width of 0.5 on
  // 1921 pixels gives 960.
  return {std::floor(v.x * size.x), std::floor(v.y * size.y), std::max(1.0f, std::floor(v.z * size.x)),
          std::max(1.0f, std::floor(v.w * size.y))};
}

float Camera::Aspect() const {
  Vec4 rect = PixelRect();
  return rect.z / rect.w;
}

Mat4 Camera::ViewMatrix() const {
  if (mHasView) return mView;
  const Object& object = GetObject();
  // The view drops the object's scale: a scaled parent must not stretch the picture.
  Mat4 pose = glm::translate(Mat4(1.0f), object.Position()) * glm::mat4_cast(object.Rotation());
  return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const {
  if (mHasProjection) return mProjection;
  if (Orthographic) {
    // A box can reach behind its camera (a shadow camera sees casters on both sides of what it follows).
    float h = OrthographicSize, w = OrthographicSize * Aspect();
    // Far is kept beyond Near, since equal planes would divide by zero.
    return glm::orthoLH_NO(-w, w, -h, h, Near, std::max(Far, Near + 1e-3f));
  }
  // Unlike the orthographic case, a perspective near plane must lie in front of the camera.
  float nearPlane = std::max(Near, 1e-4f);
  float farPlane = std::max(Far, nearPlane + 1e-3f);
  return glm::perspectiveLH_NO(std::clamp(FieldOfView, 1.0f, 179.0f) * kDegToRad, Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
  Vec4 clip = ProjectionMatrix() * view;
  // Keeps the division finite for points level with the camera. The returned z is the distance
  // along the view direction; when it is negative the point lies behind, and a perspective x and y
  // come out mirrored.
  float w = std::fabs(clip.w) < 1e-7f ? 1e-7f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  Ray ray = ViewportPointToRay(Vec2(viewport));
  Vec3 forward = GetObject().Forward();
  // The orthographic ray starts on the near plane, so Near is taken off: depth 10 with Near 1
  // moves 9 forward.
  if (Orthographic) return ray.origin + forward * (viewport.z - Near);
  // Depth is measured along forward, so a slanted ray must go further: 60 degrees off axis the dot
  // is 0.5, and depth 10 needs 20 metres.
  return GetObject().Position() + ray.direction * (viewport.z / std::max(glm::dot(ray.direction, forward), 1e-6f));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  Mat4 inverse = glm::inverse(ViewProjection());
  // Maps 0..1 to the -1..1 clip range; the depths -1 and 1 below are the near and far planes.
  Vec2 ndc = viewport * 2.0f - 1.0f;
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, Normalize(b - a)};
}

Ray Camera::ScreenPointToRay(const Vec2& pixels) const {
  Vec4 rect = PixelRect();
  // Screen y counts down from the top, but the viewport counts up: with a full viewport 1080
  // pixels high, y 270 becomes 810, then 0.75.
  float fromBottom = static_cast<float>(TargetPixels().y) - pixels.y;
  return ViewportPointToRay({(pixels.x - rect.x) / rect.z, (fromBottom - rect.y) / rect.w});
}

}  // namespace engine
