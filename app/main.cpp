// Fogbound: opens the window and runs the game. Until the game's first scene exists it shows a small lit clearing.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/SdlHost.h"
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr float kOrbitRadius = 11.0f;  // metres from the clearing's centre
constexpr float kOrbitHeight = 4.5f;   // metres above the ground
constexpr float kOrbitDegreesPerSecond = 4.0f;

/// The shipped content: next to the program in the build tree, under share/ once installed.
std::string FindContentFolder() {
  std::filesystem::path base = engine::SdlHost::ProgramFolder();
  std::error_code error;
  for (const auto& candidate : {base / "content", base / ".." / "share" / "fogbound" / "content"})
    if (std::filesystem::is_directory(candidate, error)) return std::filesystem::weakly_canonical(candidate).string();
  return (base / "content").string();
}

/// Turns the camera slowly round the clearing.
class Orbit : public engine::Component {
 public:
  void OnFrame() override {
    float yaw = static_cast<float>(engine::Time::TimeSinceStart()) * kOrbitDegreesPerSecond + 200.0f;
    engine::Vec3 at(std::sin(yaw * engine::kDegToRad) * kOrbitRadius, kOrbitHeight,
                    std::cos(yaw * engine::kDegToRad) * kOrbitRadius);
    GetObject().SetPosition(at);
    GetObject().LookAt({0.0f, 0.9f, 0.0f});
  }
};

engine::Object* Place(engine::World& world, const char* name, std::shared_ptr<engine::Mesh> mesh,
                      std::shared_ptr<engine::Material> material, engine::Vec3 at, float yaw = 0.0f,
                      engine::Vec3 scale = engine::Vec3(1.0f)) {
  engine::Object* object = world.CreateObject(name);
  object->SetPosition(at);
  object->SetEulerAngles({0.0f, yaw, 0.0f});
  object->SetLocalScale(scale);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->MeshAsset = std::move(mesh);
  renderer->Materials = {std::move(material)};
  return object;
}

/// A clearing at the edge of a fir wood: rolling grass, stones, a crate by a stone ring, one snow-capped boulder.
void BuildStartScene(engine::World& world, bool smoothEdges) {
  using engine::Color;
  using engine::Vec3;
  namespace shapes = engine::shapes;

  auto* settings = world.CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
  settings->FogStart = 18.0f;
  settings->FogEnd = 60.0f;

  engine::Object* sun = world.CreateObject("Sun");
  sun->SetEulerAngles({42.0f, 35.0f, 0.0f});
  sun->AddComponent<engine::Light>()->Intensity = 0.85f;

  engine::Object* eye = world.CreateObject("Main Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->IsMain = true;
  camera->Far = 120.0f;
  if (smoothEdges) camera->Effects = {"FXAA"};
  eye->AddComponent<Orbit>()->OnFrame();

  auto painted = engine::Material::Create("Diffuse");  // vertex colours carry the look
  Place(world, "Ground", shapes::Ground(140.0f, 56, Color::Hex(0x7FA650), Color::Hex(0x5E8C45), 7), painted, {});

  std::shared_ptr<engine::Mesh> stones[3] = {shapes::Rock(0.5f, Color::Hex(0x8E949A), 1),
                                             shapes::Rock(0.7f, Color::Hex(0x8E949A), 2),
                                             shapes::Rock(0.35f, Color::Hex(0x7E848A), 3)};
  for (int i = 0; i < 9; ++i) {  // the fire ring
    float a = i * 40.0f * engine::kDegToRad;
    Place(world, "RingStone", stones[2], painted, {std::sin(a) * 1.2f, 0.05f, std::cos(a) * 1.2f}, i * 53.0f);
  }
  auto trunk = shapes::Box({0.35f, 1.2f, 0.35f}, Color::Hex(0x4E3A2A));
  auto lowCrown = shapes::Cone(1.6f, 2.6f, 7, Color::Hex(0x3F6B43));
  auto highCrown = shapes::Cone(1.1f, 2.0f, 7, Color::Hex(0x5E8C45));
  for (int i = 0; i < 28; ++i) {
    float a = i * 137.5f * engine::kDegToRad;
    float r = 12.0f + (i % 7) * 3.1f;
    Vec3 at(std::sin(a) * r, 0.0f, std::cos(a) * r);
    float size = 0.8f + (i % 5) * 0.15f;
    Place(world, "FirTrunk", trunk, painted, at + Vec3(0, 0.6f * size, 0), 0.0f, Vec3(size));
    Place(world, "FirCrown", lowCrown, painted, at + Vec3(0, 1.0f * size, 0), i * 29.0f, Vec3(size));
    Place(world, "FirTop", highCrown, painted, at + Vec3(0, 2.6f * size, 0), i * 17.0f, Vec3(size));
  }
  for (int i = 0; i < 24; ++i) {
    float a = i * 97.0f * engine::kDegToRad;
    float r = 4.0f + (i % 6) * 2.3f;
    Place(world, "Stone", stones[i % 2], painted, {std::sin(a) * r, 0.0f, std::cos(a) * r}, i * 71.0f,
          Vec3(0.6f + (i % 4) * 0.25f));
  }
  Place(world, "Log", shapes::Box({2.2f, 0.4f, 0.4f}, Color::Hex(0x7A5638)), painted, {0.2f, 0.2f, 2.6f}, 12.0f);
  engine::Object* crate =
      Place(world, "Crate", shapes::Box({0.9f, 0.9f, 0.9f}, Color::Hex(0xB08D5F)), painted, {2.4f, 0.45f, 0.6f}, 25);
  auto snow = engine::Material::Create("Custom/BaseDiffuse");
  snow->SetFloat("_Snow", 0.22f);
  Place(world, "Boulder", shapes::Rock(1.4f, Color::Hex(0x8E949A), 9), snow, {-3.2f, 0.3f, -1.5f}, 40.0f);
  Place(world, "Embers", shapes::Rock(0.3f, Color::Hex(0xEA3614), 4), painted, {0.0f, 0.0f, 0.0f});

  engine::Object* circle = world.CreateObject("SelectionCircle", crate);
  circle->SetLocalPosition({0.0f, -0.4f, 0.0f});
  circle->AddComponent<engine::Decal>()->SetSize(1.9f);
}

}  // namespace

int main() {
  std::string error;
  auto host = engine::SdlHost::Open({}, error);
  if (!host) {
    std::fprintf(stderr, "Fogbound cannot start: %s\nIt needs a display with OpenGL ES 3.0.\n", error.c_str());
    return 1;
  }
  engine::Resources::SetContentRoot(FindContentFolder());
  engine::Engine engine(*host);
  engine::RegisterRenderComponents();
  engine::Renderer renderer;
  engine.AddSystem(renderer);
  BuildStartScene(engine.GetWorld(), !host->Multisampled());
  while (engine.RunFrame()) {
  }
  return 0;
}
