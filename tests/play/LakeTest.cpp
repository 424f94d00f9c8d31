// The lake shore fixture: the water mirrors the shore and shows what lies under it, picks its drawing by what its
// material supports, keeps one pair of extra cameras per camera that sees it, and gulls circle over it.

#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "game/world/env/Seagull.h"
#include "game/world/env/WaterTest.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace play {
namespace {

class LakeTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    UseFixtureContent();
  }
  void LaunchLake(bool draw = true, const char* scene = "FixtureLake") {
    Launch(1280, 720);
    World().LoadScene(scene);
    Steps(2);
    mWater = World().FindComponent<WaterTest>();
    ASSERT_NE(mWater, nullptr);
    if (draw) mFirst = Shot("lake_shore");  // drawing starts with the first shot
  }
  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  engine::Picture Frame() { return engine::Screenshot::Capture(mGame->GetEngine()); }
  /// Pixels of the screen rectangle (from the top left) that differ clearly between two pictures.
  static int Changed(const engine::Picture& a, const engine::Picture& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, a.size.y); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, a.size.x); ++x) {
        engine::Color p = a.At(x, y), q = b.At(x, y);
        if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.08f) ++changed;
      }
    return changed;
  }
  /// Where the landmark tree stands on the screen: its foot's pixel (from the top left).
  engine::Vec2 LandmarkFoot() {
    engine::Object* tree = World().FindObject("Landmark");
    engine::Vec3 v = engine::Camera::Main()->WorldToViewportPoint(tree->Position());
    return {v.x * 1280.0f, (1.0f - v.y) * 720.0f};
  }
  /// How much of the water under the landmark changes when the tree is taken away.
  int MirrorPixels() {
    engine::Object* tree = World().FindObject("Landmark");
    engine::Picture with = Frame();
    tree->SetActive(false);
    engine::Picture without = Frame();
    tree->SetActive(true);
    engine::Vec2 foot = LandmarkFoot();
    return Changed(with, without, static_cast<int>(foot.x) - 60, static_cast<int>(foot.y) + 4,
                   static_cast<int>(foot.x) + 60, static_cast<int>(foot.y) + 160);
  }

  WaterTest* mWater = nullptr;
  nlohmann::json mFirst;
};

TEST_F(LakeTest, TheLakeMirrorsTheShoreAndShowsThroughAtTheEdge) {
  LaunchLake();
  EXPECT_LE(mFirst["triangles"].get<int>(), 40000) << "over all passes, the lake's own included";
  EXPECT_LE(mFirst["drawCalls"].get<int>(), 200);
  int mirrored = MirrorPixels();
  EXPECT_GT(mirrored, 300) << "the tree on the far shore shows upside down in the water below it";
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled("WATER_SIMPLE"));
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("GERSTNER_ON"));
  ASSERT_TRUE(mWater->_mRefractionTexture && mWater->_mDepthTexture);
  EXPECT_TRUE(mWater->_renderDepth) << "the depth shader is found, so the shallows show the bed's depth";
  // The water's own pictures, for looking at.
  std::string folder = FOGBOUND_SCREENSHOT_DIR;
  engine::Screenshot::SavePng(engine::Screenshot::ReadRenderTexture(*mWater->_mReflectionTexture),
                              folder + "/lake_reflection.png");
  engine::Screenshot::SavePng(engine::Screenshot::ReadRenderTexture(*mWater->_mRefractionTexture),
                              folder + "/lake_refraction.png");
  EXPECT_EQ(mWater->_mRefractionCameras.size(), 1u);

  // Plain water mirrors nothing.
  mWater->_waterMode = WaterTest::WaterMode::Simple;
  EXPECT_LT(MirrorPixels(), mirrored / 10);
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_SIMPLE"));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
  auto plain = Shot("lake_shore_simple");
  std::printf("triangles: %d with the lake's pictures, %d without\n", mFirst["triangles"].get<int>(),
              plain["triangles"].get<int>());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

// The map itself keeps its mirror to a few layers of its own: the lighthouse, and a coarse ground and forest that
// only the water's camera draws. Looking west across the water from the east bank, the lighthouse on the far shore
// and those banks show in the lake.
TEST_F(LakeTest, TheLakeShoreMapMirrorsItsLighthouseAndItsBanks) {
  LaunchLake(false, "map_lakeshore");
  engine::Object& eye = engine::Camera::Main()->GetObject();
  eye.SetPosition({26.0f, 3.0f, -3.7f});
  eye.LookAt({-11.0f, 5.0f, 22.0f});
  Shot("lake_shore_map");
  int mirrored = MirrorPixels();
  EXPECT_GT(mirrored, 300) << "the lighthouse shows upside down in the water before it";

  // The mirror's own ground is drawn in the water and nowhere else.
  engine::Object* banks = World().FindObject("Lake Mirror");
  ASSERT_NE(banks, nullptr);
  engine::Picture with = Frame();
  banks->SetActive(false);
  engine::Picture without = Frame();
  banks->SetActive(true);
  engine::Vec2 foot = LandmarkFoot();
  int above = static_cast<int>(foot.y) - 40;  // the far shore and the sky over it
  EXPECT_GT(Changed(with, without, 0, above + 40, 1280, 720), 300) << "the banks show in the water";
  EXPECT_LT(Changed(with, without, 0, 0, 1280, above), 20) << "the player's camera leaves them to the water";

  mWater->_waterMode = WaterTest::WaterMode::Simple;
  EXPECT_LT(MirrorPixels(), mirrored / 10);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(LakeTest, OnlyTheReflectionIsDrawnWhenRefractionIsOff) {
  LaunchLake(false);
  mWater->SetUiWater();
  Shot("lake_shore_reflective");
  EXPECT_TRUE(engine::Shader::IsKeywordEnabled("WATER_REFLECTIVE"));
  EXPECT_FALSE(engine::Shader::IsKeywordEnabled("WATER_REFRACTIVE"));
  EXPECT_TRUE(mWater->_mReflectionTexture);
  EXPECT_FALSE(mWater->_mRefractionTexture) << "no refraction picture is made";
  EXPECT_TRUE(mWater->_mRefractionCameras.empty());
}

TEST_F(LakeTest, EachCameraGetsItsOwnPairAndANewSizeMakesNewPictures) {
  LaunchLake();
  Frame();
  auto firstReflection = mWater->_mReflectionTexture;
  ASSERT_TRUE(firstReflection);
  EXPECT_EQ(firstReflection->Size(), engine::IVec2(256, 256));

  // A second camera looking at the lake, drawn after the main one into a corner.
  engine::Object* second = World().CreateObject("Second Camera");
  second->SetPosition({14, 12, -12});
  second->SetEulerAngles({35, 0, 0});
  auto* camera = second->AddComponent<engine::Camera>();
  camera->Depth = 1;
  camera->Viewport = {0.7f, 0.7f, 0.3f, 0.3f};
  Frame();
  EXPECT_EQ(mWater->_mReflectionCameras.size(), 2u);
  EXPECT_EQ(mWater->_mRefractionCameras.size(), 2u);
  Frame();
  EXPECT_EQ(mWater->_mReflectionCameras.size(), 2u) << "kept, not made again";

  mWater->TextureSize = 128;
  Frame();
  ASSERT_TRUE(mWater->_mReflectionTexture);
  EXPECT_NE(mWater->_mReflectionTexture, firstReflection);
  EXPECT_EQ(mWater->_mReflectionTexture->Size(), engine::IVec2(128, 128));
  EXPECT_EQ(mWater->_mDepthTexture->Size(), engine::IVec2(128, 128));

  // Turned off, the surface lets go of its pictures and cameras.
  mWater->SetEnabled(false);
  Steps(1);
  EXPECT_FALSE(mWater->_mReflectionTexture);
  EXPECT_TRUE(mWater->_mReflectionCameras.empty());
  int left = 0;
  for (auto* c : World().FindComponents<engine::Camera>())
    if (c->GetObject().Name().rfind("Water ", 0) == 0) ++left;
  EXPECT_EQ(left, 0);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(LakeTest, GullsCircleOverTheWater) {
  LaunchLake();
  auto gulls = World().FindComponents<Seagull>();
  ASSERT_EQ(gulls.size(), 3u);
  Steps(60 * 10);
  for (Seagull* gull : gulls) {
    engine::Vec3 p = gull->GetObject().Position();
    EXPECT_GT(p.y, 0.5f) << "above the water";
    EXPECT_LT(glm::distance(p, engine::Vec3(16, 6, 16)), 30.0f) << "near the lake";
    EXPECT_GT(glm::length(gull->velocity), 1.0f);
  }
  Shot("lake_gulls");
  // A close look at one gull from beside it, against the lake.
  engine::Object& bird = gulls[0]->GetObject();
  engine::Object& eye = engine::Camera::Main()->GetObject();
  engine::Vec3 side = glm::normalize(glm::cross(gulls[0]->normalizedVelocity, engine::Vec3(0, 1, 0)));
  eye.SetPosition(bird.Position() + side * 2.5f + engine::Vec3(0, 0.8f, 0));
  eye.LookAt(bird.Position());
  engine::Vec3 at = engine::Camera::Main()->WorldToViewportPoint(bird.Position());
  EXPECT_NEAR(at.x, 0.5f, 0.05f);
  Shot("lake_gull_close");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(LakeTest, TheShoreIsDressedAndItsDressingRunsUnderAPause) {
  LaunchLake();
  Steps(60);
  auto* line = World().FindObject("Mooring Rope")->GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line->Points.size(), 50u) << "one curve of three control points";
  EXPECT_LT(line->Points[24].y, 0.7f) << "the rope sags between its ends";
  auto* clouds = World().FindObject("Clouds")->GetComponent<engine::MeshRenderer>();
  float drifted = clouds->GetMaterial(0)->GetVector("_MainTexOffset").x;
  EXPECT_GT(drifted, 0.0f);
  auto* midges = World().FindObject("Midges")->GetComponent<engine::ParticleSystem>();
  EXPECT_GT(midges->Particles().size(), 3u);

  // A window pauses the game: the clouds stop, the midges keep dancing.
  engine::Time::SetTimeScale(0.0f);
  auto before = midges->Particles()[0].position;
  Steps(30);
  EXPECT_EQ(clouds->GetMaterial(0)->GetVector("_MainTexOffset").x, drifted);
  EXPECT_NE(midges->Particles()[0].position, before);
  engine::Time::SetTimeScale(1.0f);
  Shot("lake_dressing");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
