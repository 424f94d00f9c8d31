// The weather paths on the shipped content: which path a map gets, which weathers bring the rain or snow layer to
// the pass that is drawn, the sky chosen from a row's two, the platform fog of each path and the effects switch; and
// the projected shadow's switching and darkness.

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "game/core/CoreComponents.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/world/RealTimeShadow.h"
#include "game/world/SceneManager.h"
#include "game/world/WeatherEffectManager.h"
#include "game/world/weather/FogWithNoise.h"
#include "game/world/weather/HighWeatherEffect.h"
#include "game/world/weather/LowWeatherEffect.h"
#include "game/world/weather/SkyMap.h"
#include "game/world/weather/WeatherDataEditor.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

class WeatherEffectTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    // Drops what was loaded under another content root, so that these tests see the shipped files.
    // The root must be set before the tables are read below.
    engine::Resources::ClearCache();
    engine::RegisterRenderComponents();
    RegisterCoreComponents();
    DataManager::InitData();
    World().CreateObject("RenderSettings")->AddComponent<engine::RenderSettings>();
    mSun = World().CreateObject("Directional light")->AddComponent<engine::Light>();
    engine::Object* eye = World().CreateObject("Main Camera");
    mCamera = eye->AddComponent<engine::Camera>();
    mCamera->IsMain = true;
    mGame = World().CreateObject("GameManager")->AddComponent<GameManager>();
    // Gives the new components a frame to start before a test uses them.
    Steps(1);
  }
  void TearDown() override {
    World().Clear();
    EngineFixture::TearDown();
  }
  /// A play map whose scene carries this name.
  void OnScene(const std::string& sceneName) {
    // The manager is not initialised for a map; it just carries map data with a scene name, which
    // is what these tests vary.
    auto manager = std::make_shared<SceneManager>();
    manager->CurMapData = std::make_shared<MapData>();
    manager->CurMapData->SceneName = sceneName;
    mGame->SetCurSceneManager(manager);
  }
  bool PassOn() const {
    auto effects = mCamera->ActiveEffects();
    return std::find(effects.begin(), effects.end(), WeatherEffectBase::kPassName) != effects.end();
  }
  /// The rain picture on the material the camera really draws with, null for none.
  std::shared_ptr<engine::Texture> DrawnRain() const {
    auto material = mCamera->EffectMaterial(WeatherEffectBase::kPassName);
    // Null means either that the pass has no material or that the material has no picture. A test
    // that must tell them apart checks PassOn first.
    return material ? material->GetTexture("_RainPic") : nullptr;
  }

  engine::Renderer mRenderer;  // added by the tests that draw
  engine::Light* mSun = nullptr;
  engine::Camera* mCamera = nullptr;
  GameManager* mGame = nullptr;
};

TEST_F(WeatherEffectTest, RainAndSnowReachTheDrawnPassOnlyByDayAndNeverOnTheHighPathOfASnowfield) {
  struct Case {
    PHONE_CLASS path;
    WEATHER_TYPE weather;
    const char* scene;
    bool rain;
  };
  // Rain on map_snowfield appears for both paths, because the exception for snowfields belongs to
  // the high path alone: false there, true on the low one. The night rows expect no layer on
  // either path.
  const Case cases[] = {
      {PHONE_CLASS::HIGH, WEATHER_TYPE::RAIN, "map_lake", true},
      {PHONE_CLASS::HIGH, WEATHER_TYPE::SNOW, "map_forest", true},
      {PHONE_CLASS::HIGH, WEATHER_TYPE::RAIN, "map_snowfield", false},
      {PHONE_CLASS::HIGH, WEATHER_TYPE::NIGHT_RAIN, "map_lake", false},
      {PHONE_CLASS::HIGH, WEATHER_TYPE::NIGHT_SNOW, "map_forest", false},
      {PHONE_CLASS::HIGH, WEATHER_TYPE::FOG, "map_lake", false},
      {PHONE_CLASS::LOW, WEATHER_TYPE::RAIN, "map_snowfield", true},
      {PHONE_CLASS::LOW, WEATHER_TYPE::NIGHT_RAIN, "map_lake", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " weather " + std::to_string(static_cast<int>(c.weather)));
    // The scene must be current before the weather is set, since its name decides whether a
    // snowfield refuses the layer.
    OnScene(c.scene);
    engine::Object* eye = &mCamera->GetObject();
    WeatherEffectManager manager;
    manager.InitEffect(c.path);
    manager.ResetWeather(c.weather);
    // The low path's layer shows once the effects switch brings it in.
    if (c.path == PHONE_CLASS::LOW) manager.SetCurEffectEnabled(true);
    ASSERT_TRUE(PassOn()) << "the pass is drawn";
    EXPECT_EQ(DrawnRain() != nullptr, c.rain);
    if (c.path == PHONE_CLASS::HIGH) {
      // Snow goes through this check too: both falls use the same Texture/rain picture, and the
      // fog's colour decides what is seen of it. Comparing pointers relies on Load handing out the
      // shared texture.
      EXPECT_TRUE(DrawnRain() == nullptr || DrawnRain() == engine::Resources::Load<engine::Texture>("Texture/rain"));
      // The fog's shader has the fall built in exactly when there is a picture to fall.
      auto material = mCamera->EffectMaterial(WeatherEffectBase::kPassName);
      EXPECT_EQ(material->IsKeywordEnabled(NoiseFogValues::kRainKeyword), c.rain);
    }
    // The next case starts on a fresh camera object.
    World().Destroy(eye);
    // The old camera gets a frame to go before another is marked as the main one.
    Steps(1);
    eye = World().CreateObject("Main Camera");
    mCamera = eye->AddComponent<engine::Camera>();
    mCamera->IsMain = true;
  }
}

TEST_F(WeatherEffectTest, TheViewConeIsBuiltIntoTheFogOnlyWhenItIsNarrowerThanTheWholeView) {
  struct Case {
    float viewAngle;
    engine::Vec3 forward;
    bool cone;
  };
  // The limit lies between 178 and 179 degrees: at 178 the cone is built in, at 179 the view
  // counts as whole. A zero forward vector gives no cone whatever the angle.
  const Case cases[] = {
      {180.0f, {0, 0, 1}, false},                             // the values the weather starts with
      {90.0f, {0, 0, 1}, true},   {90.0f, {0, 0, 0}, false},  // no direction to look along
      {179.0f, {1, 0, 0}, false}, {178.0f, {1, 0, 0}, true},
  };
  // One material serves all cases, so Apply must also switch the keyword off again. The third
  // case, which follows one with a cone, would fail if it were merely ever switched on.
  auto material = engine::Material::Create("MyShader/Fog With Noise");
  for (const Case& c : cases) {
    SCOPED_TRACE("view angle " + std::to_string(c.viewAngle));
    NoiseFogValues values;
    values.viewAngle = c.viewAngle;
    values.targetForward = c.forward;
    values.Apply(*material, *mCamera, engine::Vec3(0.0f), 1.0f);
    EXPECT_EQ(material->IsKeywordEnabled(NoiseFogValues::kConeKeyword), c.cone);
  }
}

TEST_F(WeatherEffectTest, TheFallBuildsInOnlyTheKindsItsFogCanShow) {
  struct Case {
    engine::Color fog;
    bool streaks;
    bool flakes;
  };
  // The dimmest channels are 0x8C = 140, 0xE2 = 226 and 0xCE = 206, or about 0.55, 0.89 and 0.81
  // of full. Flakes therefore begin somewhere between the first and the last, and streaks end
  // between the last and the second.
  const Case cases[] = {
      {engine::Color::Hex(0x8C9AA6), true, false},  // the rain's grey fog
      {engine::Color::Hex(0xE2EAF2), false, true},  // the snow's white one
      {engine::Color::Hex(0xD6DCCE), true, true},   // a pale fog between: some of each
  };
  // The material is kept from case to case, so the keywords must be cleared as well as set:
  // streaks go on, off and on again.
  auto material = engine::Material::Create("MyShader/Fog With Noise");
  for (const Case& c : cases) {
    SCOPED_TRACE("fog dimmest channel " + std::to_string(std::min(c.fog.r, std::min(c.fog.g, c.fog.b))));
    NoiseFogValues values;
    values.FogColor = c.fog;
    values.Apply(*material, *mCamera, engine::Vec3(0.0f), 1.0f);
    EXPECT_EQ(material->IsKeywordEnabled(NoiseFogValues::kStreaksKeyword), c.streaks);
    EXPECT_EQ(material->IsKeywordEnabled(NoiseFogValues::kFlakesKeyword), c.flakes);
  }
}

TEST_F(WeatherEffectTest, EachPathSetsThePlatformFogTheLightAndTheNightAndTheSwitchWorksBothWays) {
  OnScene("map_home");
  auto row = DataManager::GetWeatherEffectDataByType(WEATHER_TYPE::FOG);
  // An ASSERT, because the row is dereferenced in the checks that follow.
  ASSERT_TRUE(row);
  engine::RenderSettings* settings = engine::RenderSettings::Current();

  WeatherEffectManager low;
  low.Init();  // the switch as the settings hold it
  low.InitEffect(PHONE_CLASS::LOW);
  low.ResetWeather(WEATHER_TYPE::FOG);
  EXPECT_TRUE(settings->Fog);
  EXPECT_FLOAT_EQ(settings->FogEnd, row->FogDis);
  EXPECT_EQ(settings->CurrentFog(), row->CFogColor()) << "the fog meets the horizon in the weather's colour";
  EXPECT_EQ(mSun->LightColor, row->CLightColor());
  EXPECT_FALSE(PassOn()) << "the low path starts with the platform fog alone";
  // The low path starts with its pass off, so the switch is tried on first and then off; the high
  // path below starts with it on and is tried the other way round.
  low.SetCurEffectEnabled(true);
  EXPECT_TRUE(PassOn());
  low.SetCurEffectEnabled(false);
  EXPECT_FALSE(PassOn());

  // The low manager is still alive and has left the platform fog on. The check that Fog is now
  // false thus shows that the high path turns it off itself, not that it was never on.
  WeatherEffectManager high;
  high.InitEffect(PHONE_CLASS::HIGH);
  high.ResetWeather(WEATHER_TYPE::NIGHT_FOG);
  EXPECT_FALSE(settings->Fog) << "the noise fog replaces the platform's";
  EXPECT_FLOAT_EQ(settings->Night, 1.0f);
  EXPECT_TRUE(mCamera->DepthTexture);
  auto* effect = dynamic_cast<HighWeatherEffect*>(high.CurWeatherEffect());
  ASSERT_NE(effect, nullptr);
  // The row's FogDis ends up in a different place on each path: in the platform's FogEnd on the
  // low one, in the effect's own LineFogEnd here.
  EXPECT_FLOAT_EQ(effect->LineFogEnd, DataManager::GetWeatherEffectDataByType(WEATHER_TYPE::NIGHT_FOG)->FogDis);
  EXPECT_TRUE(PassOn());
  auto material = mCamera->EffectMaterial(WeatherEffectBase::kPassName);
  ASSERT_TRUE(material);
  EXPECT_EQ(material->ShaderName(), HighWeatherEffect::kShaderName);
  EXPECT_TRUE(material->GetTexture("_NoiseTex")) << "the noise is on the drawn material from the first weather on";
  high.SetCurEffectEnabled(false);
  EXPECT_FALSE(PassOn());
  high.SetCurEffectEnabled(true);
  EXPECT_TRUE(PassOn());
}

TEST_F(WeatherEffectTest, EachSkyOfARowComesAboutHalfTheTime) {
  auto row = DataManager::GetWeatherEffectDataByType(WEATHER_TYPE::SUN);
  ASSERT_TRUE(row);
  // The two names must differ for the counting below. With one name for both, the sum would add
  // the same entry twice and give 400 instead of 200.
  ASSERT_NE(row->Skymap1, row->Skymap2);
  constexpr int kMaps = 200;
  std::map<std::string, int> seen;
  for (int i = 0; i < kMaps; ++i) {
    WeatherEffectManager manager;
    manager.InitEffect(PHONE_CLASS::LOW);
    manager.ResetWeather(WEATHER_TYPE::SUN);
  }
  // The skies stay in the world after their managers are gone, so they can be counted together at
  // the end, told apart by object name.
  for (SkyMap* sky : World().FindComponents<SkyMap>()) ++seen[sky->GetObject().Name()];
  EXPECT_EQ(seen[row->Skymap1] + seen[row->Skymap2], kMaps) << "one more sky for every weather set";
  // More than 80 of the 200 must be this sky. A fair, independent choice gives 100 on average with
  // a standard deviation of about 7, so the bounds leave room for chance but not for a strong
  // leaning.
  EXPECT_GT(seen[row->Skymap1], kMaps * 0.4);
  EXPECT_GT(seen[row->Skymap2], kMaps * 0.4);
}

TEST_F(WeatherEffectTest, EveryRowNamesSkiesThatExist) {
  // Walks the whole enum up to COUNT, so a weather added there without a row in the table fails
  // here.
  for (int type = 0; type < static_cast<int>(WEATHER_TYPE::COUNT); ++type) {
    auto row = DataManager::GetWeatherEffectDataByType(static_cast<WEATHER_TYPE>(type));
    ASSERT_TRUE(row) << type;
    for (const std::string& sky : {row->Skymap1, row->Skymap2})
      EXPECT_TRUE(engine::Resources::Load(WeatherEffectBase::kSkyMapFolder + sky)) << type << " " << sky;
  }
}

/// A weather path whose shader the content lacks.
class MissingShaderEffect : public WeatherEffectBase {
 public:
  // Naming the shader is all a path has to do here; finding it, making the material and joining
  // the camera's passes are left to the base class.
  void InitShader() override { ShaderName = "MyShader/NoSuchShader"; }
};

/// A weather path whose shader file is there but does not build.
class BrokenShaderEffect : public WeatherEffectBase {
 public:
  void InitShader() override { ShaderName = "MyShader/Broken"; }
};

TEST_F(WeatherEffectTest, AMissingShaderLeavesThePlainPicture) {
  // Must exist before the effect is enabled, or the report would be missed.
  testing_support::ErrorLog errors;
  auto* effect = mCamera->GetObject().AddComponent<MissingShaderEffect>();
  effect->EnableEffect();
  EXPECT_EQ(effect->EffectMaterial(), nullptr);
  EXPECT_FALSE(PassOn()) << "no pass at all rather than a broken one";
  EXPECT_EQ(errors.Lines().size(), 1u) << "the missing shader is reported";
  // The next map's effect asks for it again and is not reported again.
  World().Destroy(effect);
  Steps(1);
  // This is a new component, so the memory of having reported the shader cannot lie in the effect
  // itself.
  mCamera->GetObject().AddComponent<MissingShaderEffect>()->EnableEffect();
  Steps(2);
  EXPECT_EQ(errors.Lines().size(), 1u) << "reported once";

  EXPECT_EQ(WeatherEffectBase::CheckShaderAndCreateMaterial(nullptr, nullptr), nullptr);
  auto shader = engine::Shader::Find(HighWeatherEffect::kShaderName);
  ASSERT_TRUE(shader);
  auto made = WeatherEffectBase::CheckShaderAndCreateMaterial(shader, nullptr);
  ASSERT_TRUE(made);
  // The same pointer must come back, not an equal copy, so values already set on the material are
  // kept.
  EXPECT_EQ(WeatherEffectBase::CheckShaderAndCreateMaterial(shader, made), made) << "a fitting material is kept";
  auto other = engine::Material::Create("Diffuse");
  EXPECT_NE(WeatherEffectBase::CheckShaderAndCreateMaterial(shader, other), other) << "one on another shader is not";
}

TEST_F(WeatherEffectTest, AShaderThatDoesNotBuildIsReportedOnceAndTheMapIsDrawnPlain) {
  mHost->SetSize({320, 200});
  std::string error;
  // Drawing needs a graphics context. On a machine without one the test is skipped, not failed,
  // and the renderer is added only after this has succeeded.
  if (!mHost->StartGraphics(&error)) GTEST_SKIP() << "no drawing context: " << error;
  mEngine->AddSystem(mRenderer);
  // A whole-screen triangle that would draw, but the fragment source is no shader at all.
  const std::string vertex =
      "#version 300 es\\nvoid main() { vec2 c = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);"
      " gl_Position = vec4(c, 0.0, 1.0); }";
  // The doubled backslash leaves a backslash and an n in the JSON file, which its reader turns
  // into a line break; GLSL needs #version on a line of its own. The vertex source above gives the
  // corners (-1,-1), (3,-1) and (-1,3), a triangle that covers the whole screen.
  const std::string fragment = "#version 300 es\\nthis is no shader";
  WriteContent("Shaders/MyShader/Broken.json",
               R"({"shader": {"vertex": ")" + vertex + R"(", "fragment": ")" + fragment + R"("}})");
  engine::Resources::SetContentRoot((mFolder / "content").string());
  auto* cube = World().CreateObject("Cube")->AddComponent<engine::MeshRenderer>();
  cube->MeshAsset = engine::shapes::Box(engine::Vec3(1.0f), engine::Color(0.9f, 0.2f, 0.1f));
  cube->Materials = {engine::Material::Create("Diffuse")};
  cube->GetObject().SetPosition({0.0f, 0.0f, 4.0f});
  // Taken before any effect exists, as the picture the later ones must equal. The cube gives it
  // something that a blanked or overdrawn screen would lose.
  engine::Picture plain = engine::Screenshot::Capture(*mEngine);
  ASSERT_FALSE(plain.Empty());

  testing_support::ErrorLog errors;
  // The second round asks for a shader already known not to build, which must leave the picture
  // just as plain as the first failure did.
  for (int map = 0; map < 2; ++map) {
    auto* effect = mCamera->GetObject().AddComponent<BrokenShaderEffect>();
    effect->EnableEffect();
    engine::Picture drawn = engine::Screenshot::Capture(*mEngine);
    ASSERT_EQ(drawn.rgba.size(), plain.rgba.size());
    EXPECT_TRUE(drawn.rgba == plain.rgba) << "map " << map << ": the picture as it is without the pass";
    World().Destroy(effect);
    Steps(1);
  }
  EXPECT_FALSE(errors.Lines().empty()) << "the broken file is reported";
  // The number of lines for one broken file is not fixed, so the count so far is the measure and a
  // further effect must not add to it.
  size_t reported = errors.Lines().size();
  mCamera->GetObject().AddComponent<BrokenShaderEffect>()->EnableEffect();
  engine::Screenshot::Capture(*mEngine);
  EXPECT_EQ(errors.Lines().size(), reported) << "and only when it is first asked for";
}

TEST_F(WeatherEffectTest, TheShadowFollowsItsTargetAndIsDarkerAtNight) {
  engine::Object* player = World().CreateObject("Player");
  player->SetPosition({3.0f, 0.5f, -2.0f});
  auto* shadow = World().CreateObject("RealTimeShadow")->AddComponent<RealTimeShadow>();
  ASSERT_TRUE(shadow->ShadowProjector());
  EXPECT_FALSE(shadow->ShadowProjector()->Enabled()) << "off until a reset";
  EXPECT_FALSE(shadow->ShadowCamera()->Enabled());
  // Looks the global up afresh at each call and dereferences it at once, so it may be called only
  // after a Reset has set it.
  auto lightness = [] { return engine::Material::FindGlobal("_ShadowLightness")->value.x; };

  mGame->CurDayTime = 3;  // odd: IsNight
  shadow->Reset(player);
  // The value is a lightness, so the smaller one is the darker shadow: 0.4 by night against 0.6 by
  // day.
  EXPECT_FLOAT_EQ(lightness(), 0.4f);
  EXPECT_TRUE(shadow->ShadowProjector()->Enabled());
  EXPECT_TRUE(shadow->ShadowCamera()->Enabled());
  EXPECT_FLOAT_EQ(shadow->ShadowProjector()->Far - shadow->ShadowProjector()->Near, shadow->CastingDistance);
  mGame->CurDayTime = 4;
  shadow->Reset(player);
  EXPECT_FLOAT_EQ(lightness(), 0.6f);

  engine::Object* other = World().CreateObject("Other");
  // 0.25 is neither the day's nor the night's value. If the list form worked the darkness out
  // again, it would come back as 0.6, since the day-time is still 4.
  shadow->UpdateColor(0.25f);
  shadow->Reset(std::vector<engine::Object*>{other});
  EXPECT_EQ(shadow->TargetRenderObj.Get(), player) << "the list form keeps whom it follows";
  EXPECT_FLOAT_EQ(lightness(), 0.25f) << "and how dark it is";

  // The carrier is compared with its target after a frame has run, when the shadow has had its
  // chance to follow.
  Steps(1);
  EXPECT_EQ(shadow->Carrier()->Position(), player->Position());
  auto material = shadow->projectorMaterial();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->GetTexture("_ShadowTex"), shadow->ShadowPic()->ColorTexture());
  EXPECT_EQ(engine::Vec3(material->GetVector("_ProjPos")), player->Position());

  shadow->DisableRealTimeShadow();
  EXPECT_FALSE(shadow->ShadowProjector()->Enabled());
  EXPECT_FALSE(shadow->ShadowCamera()->Enabled());
  engine::Vec3 centre, extents;
  // The result tells whether there were any bounds, so centre and extents are not read when it is
  // false.
  EXPECT_FALSE(shadow->GetAllRendereBounds(centre, extents)) << "nothing listed";
}

TEST_F(WeatherEffectTest, TheShadowIsLaidOnceWhereCastersOverlapAndUnderACasterStandingApart) {
  mHost->SetSize({320, 200});
  std::string error;
  if (!mHost->StartGraphics(&error)) GTEST_SKIP() << "no drawing context: " << error;
  mEngine->AddSystem(mRenderer);
  constexpr int kFloor = 9, kCaster = 18;
  // The ground has three equal channels and the casters do not, which is how the pixels are sorted
  // below.
  const engine::Color kGrey(0.6f, 0.6f, 0.6f), kRed(0.8f, 0.1f, 0.1f);
  auto box = [&](engine::Vec3 at, engine::Vec3 size, engine::Color colour, int layer) {
    engine::Object* object = World().CreateObject("Box");
    object->SetPosition(at);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->MeshAsset = engine::shapes::Box(size, colour);
    renderer->Materials = {engine::Material::Create("Diffuse")};
  };
  // The slab is 0.2 thick and centred at -0.1, so its top lies at y = 0 and the unit boxes centred
  // at 0.5 stand on it.
  box({0.0f, -0.1f, 0.0f}, {40.0f, 0.2f, 40.0f}, kGrey, kFloor);
  // Two casters side by side, whose shadows run into one another, and one alone on the other side.
  box({4.0f, 0.5f, 0.0f}, engine::Vec3(1.0f), kRed, kCaster);
  // Only 0.8 m and 0.3 m away from the first, so the two boxes overlap. Their midpoint is (4.4,
  // 0.15), and the lone caster stands at the same depth on the opposite side.
  box({4.8f, 0.5f, 0.3f}, engine::Vec3(1.0f), kRed, kCaster);
  box({-4.4f, 0.5f, 0.15f}, engine::Vec3(1.0f), kRed, kCaster);
  // With the sun at 55 degrees a box 1 m high throws its shadow about 0.7 m sideways, so the
  // camera looking straight down sees it beside the box.
  mSun->GetObject().SetEulerAngles({55.0f, 30.0f, 0.0f});
  mCamera->GetObject().SetPosition({0.0f, 14.0f, 0.0f});
  mCamera->GetObject().SetEulerAngles({90.0f, 0.0f, 0.0f});
  engine::Object* player = World().CreateObject("Player");
  auto* shadow = World().CreateObject("RealTimeShadow")->AddComponent<RealTimeShadow>();
  shadow->Reset(player);
  Steps(1);
  engine::Picture shot = engine::Screenshot::Capture(*mEngine);
  ASSERT_FALSE(shot.Empty());
  // The darkest grey of each half of the picture: the core of the shadows there.
  auto darkest = [&](int fromX, int toX) {
    // If no grey pixel is found the result stays 1, which fails the checks against the lit ground
    // instead of passing unnoticed.
    float least = 1.0f;
    for (int y = 0; y < shot.size.y; ++y)
      for (int x = fromX; x < toX; ++x) {
        engine::Color c = shot.At(x, y);
        // Keeps the ground, lit or shaded, and leaves out the red boxes, whose red lies far from
        // their green.
        if (std::abs(c.r - c.g) < 0.03f && std::abs(c.g - c.b) < 0.03f) least = std::min(least, c.g);
      }
    return least;
  };
  // The middle of the picture is the ground at the origin, far from all three casters, and serves
  // as the unshaded measure.
  float lit = shot.At(shot.size.x / 2, shot.size.y / 2).g;
  float alone = darkest(0, shot.size.x / 2), together = darkest(shot.size.x / 2, shot.size.x);
  EXPECT_LT(alone, lit - 0.1f) << "the caster standing apart has its shadow";
  EXPECT_LT(together, lit - 0.1f) << "and so do the two together";
  // Laying each shadow by itself would multiply the darkness in the overlap: a lightness of 0.5
  // applied twice leaves 0.25. That would put the pair's core well below the lone one's.
  EXPECT_NEAR(together, alone, 0.02f) << "where two shadows meet the ground is darkened once, not twice";
}

TEST_F(WeatherEffectTest, TheTuningAidShowsItsWeatherOnThePathItIsSetTo) {
  for (int path : {0, 1}) {
    SCOPED_TRACE(path);
    auto* fog = mCamera->GetObject().AddComponent<FogWithNoise>();
    // Starts the platform fog in the state opposite to the one expected below, so the check passes
    // only if the aid really switches it.
    engine::RenderSettings::Current()->Fog = path == 1;
    auto* editor = World().CreateObject("WeatherDataEditor")->AddComponent<WeatherDataEditor>();
    auto rainy = std::make_shared<WeatherEffectGameData>();
    rainy->WeatherType = WEATHER_TYPE::RAIN;
    // The rainy entry comes second, so taking the first one regardless of the wanted type would
    // fail.
    editor->effectGameData = {std::make_shared<WeatherEffectGameData>(), rainy};
    editor->CurWeatherType = static_cast<int>(WEATHER_TYPE::RAIN);
    editor->CurPhoneClass = path;
    Steps(1);
    EXPECT_EQ(editor->mCurWeatherData, rainy);
    // The camera's fog and the light were not handed to the aid; it has to find both by itself.
    EXPECT_EQ(editor->CamFogCtl.Get(), fog);
    EXPECT_EQ(editor->dirLight.Get(), mSun);
    EXPECT_EQ(engine::RenderSettings::Current()->Fog, path == 0) << "one fog or the other";
    EXPECT_EQ(fog->Enabled(), path == 1);
    // The camera is shared by both rounds, so this round's fog is removed, or the next aid could
    // pick up the old one.
    World().Destroy(fog);
    World().Destroy(&editor->GetObject());
    Steps(1);
  }
}

}  // namespace
