#include "game/world/env/WaterTest.h"

#include "engine/core/Engine.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kWaterLayerBit = 1 << 4;  // the surface itself is never in its own pictures
constexpr int kTargetFrameRate = 60;
constexpr double kWaveTimeDivisor = 20.0;  // seconds of level time per unit of wave phase
const char* const kDepthShader = "Custom/RenderDepth";
constexpr float kRefractionMargin = 0.3f;  // metres above the water still drawn through it, for the ripples' bend

int gNextId = 0;
int gNextCameraId = 0;

/// The surface's shared material; a renderer switched off has none to draw with unless `evenIfOff`.
std::shared_ptr<engine::Material> SharedMaterialOf(const engine::Object& object, bool evenIfOff = false) {
  auto* renderer = object.GetComponent<engine::MeshRenderer>();
  if (!renderer || (!evenIfOff && !renderer->IsActiveAndEnabled()) || renderer->MaterialCount() == 0) return nullptr;
  return renderer->SharedMaterial(0);
}

/// Made again when missing or of another size than asked.
void EnsureTexture(std::shared_ptr<engine::RenderTexture>& texture, int& madeSize, int size) {
  if (texture && madeSize == size) return;
  texture = engine::RenderTexture::Create({size, size}, true);
  madeSize = size;
}

/// Whether any of a box lies inside a camera's view: the six planes of its frustum and its cull distance.
bool InView(engine::Camera& camera, const engine::Bounds& box, int layer) {
  engine::Mat4 t = glm::transpose(camera.ViewProjection());
  engine::Vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (const engine::Vec4& plane : planes) {
    engine::Vec3 n(plane);
    engine::Vec3 farthest(n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                          n.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(n, farthest) + plane.w < 0.0f) return false;
  }
  // Measured to the box's middle, as the renderer culls.
  return glm::distance(camera.GetObject().Position(), box.Center()) <= camera.CullDistance(layer);
}

void CopyCamera(const engine::Camera& from, engine::Camera& to) {
  to.Clear = from.Clear;
  to.Background = from.Background;
  to.Far = from.Far;
  to.Near = from.Near;
  to.Orthographic = from.Orthographic;
  to.FieldOfView = from.FieldOfView;
  to.OrthographicSize = from.OrthographicSize;
  // Far scenery the player's camera leaves out is left out of its mirror image too.
  to.LayerCullDistances = from.LayerCullDistances;
}

}  // namespace

bool WaterTest::_sInsideWater = false;

void WaterTest::Describe(engine::Fields<WaterTest>& fields) {
  fields.Optional("_gerstner", &WaterTest::_gerstner);
  fields.Optional("_waterMode", &WaterTest::_waterMode);
  fields.Optional("DisablePixelLights", &WaterTest::DisablePixelLights);
  fields.Optional("TextureSize", &WaterTest::TextureSize);
  fields.Optional("ClipPlaneOffset", &WaterTest::ClipPlaneOffset);
  fields.Optional("ReflectLayers", &WaterTest::ReflectLayers);
  fields.Optional("RefractLayers", &WaterTest::RefractLayers);
}

void WaterTest::OnCreate() {
  // The engine always steps at 60 frames a second; the water only asks for it. Both modes are forced here, over
  // what the object says.
  static_assert(kTargetFrameRate == 60);
  _gerstner = Gerstner::On;
  _waterMode = WaterMode::Refractive;
  mId = ++gNextId;
}

void WaterTest::OnEnable() { engine::Renderer::AddCameraListener(*this); }

// Without the depth shader the water draws without its depth picture, once the missing shader has been logged.
void WaterTest::OnFirstFrame() { _renderDepth = engine::Shader::Find(kDepthShader); }

void WaterTest::OnDisable() {
  engine::Renderer::RemoveCameraListener(*this);
  DestroyWaterObjects();
}

void WaterTest::DestroyWaterObjects() {
  _mReflectionTexture.reset();
  _mRefractionTexture.reset();
  _mDepthTexture.reset();
  _mOldReflectionTextureSize = _mOldRefractionTextureSize = _mOldDepthTextureSize = 0;
  engine::World& world = engine::Engine::Current().GetWorld();
  for (auto* cameras : {&_mReflectionCameras, &_mRefractionCameras}) {
    for (auto& entry : *cameras)
      if (entry.second) world.Destroy(&entry.second->GetObject());
    cameras->clear();
  }
}

void WaterTest::SetUiWater() {
  if (_waterMode == WaterMode::Refractive) _waterMode = WaterMode::Reflective;
}

WaterTest::WaterMode WaterTest::FindHardwareWaterSupport() const {
  auto material = SharedMaterialOf(GetObject(), true);
  if (!material) return WaterMode::Simple;
  std::string mode = material->GetShader()->GetTag("WATERMODE");
  if (mode == "Refractive") return WaterMode::Refractive;
  if (mode == "Reflective") return WaterMode::Reflective;
  return WaterMode::Simple;
}

engine::Vec4 WaterTest::WaveOffset(const engine::Vec4& speed, float waveScale, double secondsSinceLoad) {
  engine::Vec4 scale(waveScale, waveScale, waveScale * 0.4f, waveScale * 0.45f);
  double t = secondsSinceLoad / kWaveTimeDivisor;
  engine::Vec4 offset;
  for (int i = 0; i < 4; ++i)
    offset[i] = static_cast<float>(std::remainder(static_cast<double>(speed[i]) * scale[i] * t, 1.0));
  return offset;
}

void WaterTest::OnFrame() {
  // The waves go on under a hidden surface, so it shows them where they should be when it comes back.
  auto material = SharedMaterialOf(GetObject(), true);
  if (!material) return;
  float s = material->GetFloat("_WaveScale");
  engine::Vec4 scale(s, s, s * 0.4f, s * 0.45f);
  double since = engine::Engine::Current().GetWorld().TimeSinceSceneLoad();
  material->SetVector("_WaveOffset", WaveOffset(material->GetVector("WaveSpeed"), s, since));
  material->SetVector("_WaveScale4", scale);
}

engine::Mat4 WaterTest::CalculateReflectionMatrix(const engine::Vec4& p) {
  engine::Mat4 r(1.0f);  // columns in GLM: r[column][row]
  r[0][0] = 1 - 2 * p.x * p.x;
  r[1][0] = -2 * p.x * p.y;
  r[2][0] = -2 * p.x * p.z;
  r[3][0] = -2 * p.x * p.w;
  r[0][1] = -2 * p.y * p.x;
  r[1][1] = 1 - 2 * p.y * p.y;
  r[2][1] = -2 * p.y * p.z;
  r[3][1] = -2 * p.y * p.w;
  r[0][2] = -2 * p.z * p.x;
  r[1][2] = -2 * p.z * p.y;
  r[2][2] = 1 - 2 * p.z * p.z;
  r[3][2] = -2 * p.z * p.w;
  r[0][3] = r[1][3] = r[2][3] = 0;
  r[3][3] = 1;
  return r;
}

engine::Mat4 WaterTest::CalculateObliqueMatrix(const engine::Mat4& projection, const engine::Vec4& clipPlane) {
  engine::Vec4 q = glm::inverse(projection) * engine::Vec4(Sgn(clipPlane.x), Sgn(clipPlane.y), 1.0f, 1.0f);
  engine::Vec4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
  engine::Mat4 result = projection;
  // The third row becomes c minus the fourth.
  for (int column = 0; column < 4; ++column) result[column][2] = c[column] - projection[column][3];
  return result;
}

engine::Vec4 WaterTest::CameraSpacePlane(engine::Camera& camera, const engine::Vec3& pos, const engine::Vec3& normal,
                                         float side) const {
  engine::Vec3 offsetPos = pos + normal * ClipPlaneOffset;
  engine::Mat4 m = camera.ViewMatrix();
  engine::Vec3 cpos = engine::Vec3(m * engine::Vec4(offsetPos, 1.0f));
  engine::Vec3 cnormal = glm::normalize(engine::Vec3(m * engine::Vec4(normal, 0.0f))) * side;
  return {cnormal, -glm::dot(cpos, cnormal)};
}

void WaterTest::OnWillRender(engine::Camera& current) {
  auto material = SharedMaterialOf(GetObject());
  if (!IsActiveAndEnabled() || !material || _sInsideWater) return;
  // A camera that does not see the surface does not draw it, so it needs none of its pictures.
  auto* surface = GetObject().GetComponent<engine::MeshRenderer>();
  if (!InView(current, surface->WorldBounds(), GetObject().Layer())) return;
  _sInsideWater = true;
  _mHardwareWaterSupport = FindHardwareWaterSupport();
  WaterMode mode = GetWaterMode();
  engine::Camera* reflection = nullptr;
  engine::Camera* refraction = nullptr;
  CreateWaterObjects(current, reflection, refraction);
  engine::Vec3 pos = GetObject().Position();
  engine::Vec3 normal = GetObject().Up();
  // Our renderer lights everything with the sun and the ambient alone: it has no per-pixel lights to turn off
  // for the extra pictures, so DisablePixelLights costs and changes nothing.
  if (reflection) CopyCamera(current, *reflection);
  if (refraction) CopyCamera(current, *refraction);
  if (mode >= WaterMode::Reflective && reflection) {
    RenderReflection(current, *reflection, pos, normal);
    material->SetTexture("_ReflectionTex", _mReflectionTexture->ColorTexture());
  }
  if (mode == WaterMode::Refractive && refraction) RenderRefraction(current, *refraction);
  SetKeywords(mode);
  _sInsideWater = false;
}

void WaterTest::RenderReflection(engine::Camera& current, engine::Camera& reflection, const engine::Vec3& pos,
                                 const engine::Vec3& normal) {
  float d = -glm::dot(normal, pos) - ClipPlaneOffset;
  engine::Mat4 r = CalculateReflectionMatrix(engine::Vec4(normal, d));
  reflection.SetWorldToCameraMatrix(current.ViewMatrix() * r);
  engine::Vec4 clipPlane = CameraSpacePlane(reflection, pos, normal, 1.0f);
  reflection.SetProjectionMatrix(CalculateObliqueMatrix(current.ProjectionMatrix(), clipPlane));
  reflection.CullingMask = ReflectLayers & ~kWaterLayerBit;
  reflection.CullPlane = NearSideCut(current.GetObject().Position(), pos, normal);
  reflection.SetTarget(_mReflectionTexture);
  engine::Object& eye = reflection.GetObject();
  engine::Vec3 currentPos = current.GetObject().Position();
  engine::Vec3 euler = current.GetObject().EulerAngles();
  bool invert = engine::Renderer::InvertCulling();
  engine::Renderer::SetInvertCulling(!invert);
  eye.SetPosition(engine::Vec3(r * engine::Vec4(currentPos, 1.0f)));
  eye.SetEulerAngles({-euler.x, euler.y, euler.z});
  if (auto* renderer = engine::Renderer::Current()) renderer->Render(reflection);
  eye.SetPosition(currentPos);
  engine::Renderer::SetInvertCulling(invert);
}

namespace {

/// How far along a direction from the eye the nearest point of a renderer's mesh lies.
float NearestAlong(const engine::MeshRenderer& renderer, const engine::Vec3& eye, const engine::Vec3& way) {
  const engine::Mat4& world = renderer.GetObject().LocalToWorld();
  float nearest = std::numeric_limits<float>::max();
  auto scan = [&](const engine::Mesh& mesh, const engine::Mat4& matrix) {
    for (const engine::Vec3& p : mesh.positions)
      nearest = std::min(nearest, glm::dot(way, engine::Vec3(matrix * engine::Vec4(p, 1.0f)) - eye));
  };
  if (renderer.ModelAsset) {
    for (const auto& node : renderer.ModelAsset->nodes)
      if (node.mesh >= 0) scan(*renderer.ModelAsset->meshes[node.mesh], world * node.toModel);
  } else if (renderer.MeshAsset) {
    scan(*renderer.MeshAsset, world);
  }
  if (nearest == std::numeric_limits<float>::max()) {  // no vertices to go by: the box
    engine::Bounds box = renderer.WorldBounds();
    nearest = glm::dot(way, box.Center() - eye) - glm::dot(glm::abs(way), box.Extents());
  }
  return nearest;
}

}  // namespace

engine::Vec4 WaterTest::NearSideCut(const engine::Vec3& eye, const engine::Vec3& pos,
                                    const engine::Vec3& normal) const {
  // The oblique near plane already cuts away what is under the water. What stands between the eye and the
  // surface's near edge cannot be seen in it either: a point's mirror image meets the water nearer to the eye
  // than the point stands. So what lies wholly on the eye's side of the near edge is not sent.
  auto* surface = GetObject().GetComponent<engine::MeshRenderer>();
  engine::Vec3 toSurface = pos - eye;
  toSurface -= normal * glm::dot(toSurface, normal);
  float along = glm::length(toSurface);
  if (!surface || along < 1e-3f || glm::dot(eye - pos, normal) <= 0.0f)
    return engine::Vec4(normal, -glm::dot(normal, pos));
  engine::Vec3 way = toSurface / along;
  return engine::Vec4(way, -glm::dot(way, eye) - NearestAlong(*surface, eye, way));
}

void WaterTest::RenderRefraction(engine::Camera& current, engine::Camera& refraction) {
  auto material = SharedMaterialOf(GetObject());
  refraction.SetWorldToCameraMatrix(current.ViewMatrix());
  refraction.SetProjectionMatrix(current.ProjectionMatrix());  // the view's own lens and shape, square target or not
  refraction.CullingMask = RefractLayers & ~kWaterLayerBit;
  // Through the water only what lies under it can be seen; things wholly above it are left out.
  engine::Vec3 up = GetObject().Up();
  refraction.CullPlane = engine::Vec4(-up, glm::dot(up, GetObject().Position()) + kRefractionMargin);
  refraction.SetTarget(_mRefractionTexture);
  engine::Object& eye = refraction.GetObject();
  eye.SetPosition(current.GetObject().Position());
  eye.SetRotation(current.GetObject().Rotation());
  auto* renderer = engine::Renderer::Current();
  if (renderer) renderer->Render(refraction);
  material->SetTexture("_RefractionTex", _mRefractionTexture->ColorTexture());
  if (_renderDepth) {
    refraction.SetTarget(_mDepthTexture);
    if (renderer) renderer->RenderWithShader(refraction, _renderDepth, "RenderType");
    material->SetTexture("_DepthTex", _mDepthTexture->ColorTexture());
  }
}

void WaterTest::SetKeywords(WaterMode mode) const {
  const char* names[] = {"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"};
  for (int i = 0; i < 3; ++i) {
    if (i == static_cast<int>(mode))
      engine::Shader::EnableKeyword(names[i]);
    else
      engine::Shader::DisableKeyword(names[i]);
  }
  bool on = _gerstner == Gerstner::On;
  if (on) {
    engine::Shader::EnableKeyword("GERSTNER_ON");
    engine::Shader::DisableKeyword("GERSTNER_OFF");
  } else {
    engine::Shader::EnableKeyword("GERSTNER_OFF");
    engine::Shader::DisableKeyword("GERSTNER_ON");
  }
}

void WaterTest::CreateWaterObjects(engine::Camera& current, engine::Camera*& reflection, engine::Camera*& refraction) {
  WaterMode mode = GetWaterMode();
  if (mode == WaterMode::Simple) return;
  EnsureTexture(_mReflectionTexture, _mOldReflectionTextureSize, TextureSize);
  reflection = FindOrMakeCamera(_mReflectionCameras, current, "Refl");
  if (mode == WaterMode::Refractive) {
    EnsureTexture(_mRefractionTexture, _mOldRefractionTextureSize, TextureSize);
    EnsureTexture(_mDepthTexture, _mOldDepthTextureSize, TextureSize);
    refraction = FindOrMakeCamera(_mRefractionCameras, current, "Refr");
  }
}

engine::Camera* WaterTest::FindOrMakeCamera(CameraMap& cameras, engine::Camera& current, const char* kind) {
  std::erase_if(cameras, [](const auto& entry) { return !entry.first || !entry.second; });
  for (auto& [camera, extra] : cameras)
    if (camera.Get() == &current) return extra.Get();
  std::string name =
      std::string("Water ") + kind + " Camera id" + std::to_string(mId) + " for " + std::to_string(++gNextCameraId);
  engine::Object* object = engine::Engine::Current().GetWorld().CreateObject(name);
  object->SetPosition(GetObject().Position());
  object->SetRotation(GetObject().Rotation());
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetEnabled(false);  // drawn only when the water asks
  cameras.emplace_back(&current, camera);
  return camera;
}
