#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class RendererTest : public testing_support::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    RegisterRenderComponents();
    mEngine->AddSystem(mRenderer);
    Object* sun = World().CreateObject("Sun");
    sun->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    mCamera = World().CreateObject("Camera")->AddComponent<Camera>();
    mCamera->GetObject().SetPosition({0, 0, -5});
    mSettings = World().CreateObject("Settings")->AddComponent<RenderSettings>();
    mSettings->Fog = false;
  }

  MeshRenderer* Cube(const Vec3& at, const Color& color, std::shared_ptr<Material> material = nullptr) {
    Object* object = World().CreateObject("Cube");
    object->SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->MeshAsset = mCube ? mCube : (mCube = shapes::Box(Vec3(1.0f), Color()));
    if (!material) {
      material = Material::Create("Diffuse");
      material->SetMainColor(color);
    }
    renderer->Materials = {material};
    return renderer;
  }

  Renderer mRenderer;
  Camera* mCamera = nullptr;
  RenderSettings* mSettings = nullptr;
  std::shared_ptr<Mesh> mCube;
};

TEST_F(RendererTest, LitRedCubeIsRedAtTheCentreUnderTheSky) {
  Cube({0, 0, 0}, Color(0.9f, 0.1f, 0.1f));
  Picture shot = Shoot("red-cube");
  ASSERT_FALSE(shot.Empty());
  Color centre = shot.At(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 0.35f);
  EXPECT_LT(centre.g, centre.r * 0.4f);
  EXPECT_LT(centre.b, centre.r * 0.4f);
  Color corner = shot.At(2, 2);
  EXPECT_GT(corner.b, corner.r) << "the sky is blue above";
  EXPECT_EQ(shot.stats.drawCalls, 2) << "the sky and the cube";
  EXPECT_EQ(shot.stats.triangles, 13);
}

}  // namespace
