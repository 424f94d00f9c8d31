// The lake surface's arithmetic and mode choice; what it draws is checked by the lake's drawing test.

#include "game/world/env/WaterTest.h"

#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Mode = WaterTest::WaterMode;

class WaterSurfaceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterShaderLoader();
  }
  void TearDown() override {
    World().Clear();
    EngineFixture::TearDown();
  }
  /// A surface whose shader says what it supports ("" for a shader without the tag).
  WaterTest* Surface(const std::string& tag) {
    std::string name = "Test/Water" + tag;
    std::string tags = tag.empty() ? "" : ", \"tags\": {\"WATERMODE\": \"" + tag + "\"}";
    WriteContent("Shaders/" + name + ".json",
                 "{\"shader\": {\"vertex\": \"#version 300 es\\nvoid main() {}\", \"fragment\": \"#version 300 "
                 "es\\nvoid main() {}\"" +
                     tags + "}}");
    engine::Object* object = World().CreateObject("Lake");
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->Materials = {engine::Material::Create(name)};
    return object->AddComponent<WaterTest>();
  }
};

TEST_F(WaterSurfaceTest, TheMaterialsTagCapsTheWantedQuality) {
  struct Case {
    std::string tag;
    Mode supported;
  } cases[] = {
      {"Refractive", Mode::Refractive}, {"Reflective", Mode::Reflective}, {"", Mode::Simple}, {"Shiny", Mode::Simple}};
  for (const Case& c : cases) {
    WaterTest* water = Surface(c.tag);
    EXPECT_EQ(water->FindHardwareWaterSupport(), c.supported) << c.tag;
    water->_mHardwareWaterSupport = water->FindHardwareWaterSupport();
    EXPECT_EQ(water->GetWaterMode(), c.supported) << "wanted refractive, drawn at most what the material has";
    water->SetUiWater();
    EXPECT_EQ(water->_waterMode, Mode::Reflective);
    EXPECT_EQ(water->GetWaterMode(), std::min(c.supported, Mode::Reflective));
    water->_waterMode = Mode::Simple;
    water->SetUiWater();
    EXPECT_EQ(water->_waterMode, Mode::Simple) << "the switch only turns refraction off";
  }
  // Without a renderer there is nothing to support.
  auto* bare = World().CreateObject("Bare")->AddComponent<WaterTest>();
  EXPECT_EQ(bare->FindHardwareWaterSupport(), Mode::Simple);
}

TEST_F(WaterSurfaceTest, CreationForcesTheBestModesWhateverTheObjectSaid) {
  WaterTest* water = Surface("Refractive");
  EXPECT_EQ(water->_waterMode, Mode::Refractive);
  EXPECT_EQ(water->GetGerstnerMode(), WaterTest::Gerstner::On);
  EXPECT_EQ(water->TextureSize, 256);
  EXPECT_FLOAT_EQ(water->ClipPlaneOffset, 0.07f);
  EXPECT_EQ(WaterTest::Sgn(-3.0f), -1.0f);
  EXPECT_EQ(WaterTest::Sgn(0.0f), 0.0f);
  EXPECT_EQ(WaterTest::Sgn(0.2f), 1.0f);
}

TEST_F(WaterSurfaceTest, WaveOffsetsWrapIntoHalfATurnEitherWay) {
  struct Case {
    engine::Vec4 speed;
    float scale;
    double seconds;
    engine::Vec4 expected;
  } cases[] = {
      // t = 3: (1.5, 3.0, 1.8, 2.7) wrapped, the halfway case to even.
      {{1, 2, 3, 4}, 0.5f, 60.0, {-0.5f, 0.0f, -0.2f, -0.3f}},
      {{1, 2, 3, 4}, 0.5f, 0.0, {0, 0, 0, 0}},
      {{-1, 0, 0, 0}, 1.0f, 14.0, {0.3f, 0, 0, 0}},  // -0.7 wraps to 0.3
  };
  for (const Case& c : cases) {
    engine::Vec4 got = WaterTest::WaveOffset(c.speed, c.scale, c.seconds);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.seconds << " component " << i;
  }
  // Hours into a level the double-precision clock still steps the waves smoothly.
  engine::Vec4 a = WaterTest::WaveOffset({1, 1, 1, 1}, 1.0f, 36000.0);
  engine::Vec4 b = WaterTest::WaveOffset({1, 1, 1, 1}, 1.0f, 36000.0 + 1.0 / 60);
  EXPECT_NEAR(b.x - a.x, 1.0f / 60 / 20, 1e-5f);
}

TEST_F(WaterSurfaceTest, TheFrameWritesOffsetsAndScalesIntoTheMaterial) {
  WaterTest* water = Surface("Refractive");
  auto material = water->GetObject().GetComponent<engine::MeshRenderer>()->SharedMaterial(0);
  material->SetVector("WaveSpeed", {1, 2, 3, 4});
  material->SetFloat("_WaveScale", 0.5f);
  Steps(1);
  EXPECT_EQ(material->GetVector("_WaveScale4"), engine::Vec4(0.5f, 0.5f, 0.2f, 0.225f));
  auto offsetNow = [&] { return WaterTest::WaveOffset({1, 2, 3, 4}, 0.5f, World().TimeSinceSceneLoad()); };
  EXPECT_EQ(material->GetVector("_WaveOffset"), offsetNow());

  // A surface whose renderer is switched off still moves its waves on, ready for when it shows again.
  water->GetObject().GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  Steps(30);
  EXPECT_EQ(material->GetVector("_WaveOffset"), offsetNow());
  EXPECT_NE(material->GetVector("_WaveOffset"), engine::Vec4(0.0f));
}

TEST_F(WaterSurfaceTest, TheMirrorAndTheObliqueNearPlaneAreWhereTheyShouldBe) {
  // The water at y = 2: a point 3 m above mirrors to 3 m below.
  engine::Vec4 plane(0, 1, 0, -2);
  engine::Mat4 r = WaterTest::CalculateReflectionMatrix(plane);
  engine::Vec4 mirrored = r * engine::Vec4(4, 5, -1, 1);
  EXPECT_NEAR(glm::distance(engine::Vec3(mirrored), engine::Vec3(4, -1, -1)), 0.0f, 1e-5f);

  // An oblique near plane: points on the clip plane land on the near plane (ndc z = -1), points past it inside.
  engine::Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 200.0f);
  engine::Vec4 clip(0.0f, 0.8f, 0.6f, -3.0f);  // camera space, normalised: n . p + d = 0
  engine::Mat4 oblique = WaterTest::CalculateObliqueMatrix(projection, clip);
  for (engine::Vec3 p : {engine::Vec3(0, 0, 5), engine::Vec3(1, 1.5f, 3), engine::Vec3(-2, -3, 9)}) {
    float side = glm::dot(engine::Vec3(clip), p) + clip.w;
    engine::Vec4 onPlane(p - engine::Vec3(clip) * side, 1.0f);
    engine::Vec4 c = oblique * onPlane;
    EXPECT_NEAR(c.z / c.w, -1.0f, 1e-3f);
  }
  engine::Vec4 beyond = oblique * engine::Vec4(0, 5, 10, 1);
  EXPECT_GT(beyond.z / beyond.w, -1.0f);
  EXPECT_LT(beyond.z / beyond.w, 1.0f);
}

}  // namespace
