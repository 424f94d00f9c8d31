// What the weather and the shadow do to the picture, measured on the home map rather than pixel by pixel: the
// ground under the player is darker with the shadow than without it, far ground fades into the fog colour more than
// near ground, and the effects switch changes the picture at once, both ways.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/world/RealTimeShadow.h"
#include "game/world/SceneManager.h"
#include "game/world/weather/WeatherEffectBase.h"
#include "tests/play/PlayFixture.h"

#include <algorithm>
#include <cmath>

namespace play {
namespace {

constexpr int kHome = 600000;
constexpr int kToAMap = 60 * 20;
constexpr int kSettle = 90;

class WeatherLookTest : public PlayFixture {
 protected:
  void EnterHome(WEATHER_TYPE weather, bool high, bool night = false) {
    GameSettingData::SetEffect(high ? 1 : 0);
    GameManager* game = GameManager::Instance();
    game->CurGameProcess = 1000;       // past the table: each entry adds one to the day
    game->CurDayTime = night ? 1 : 2;  // the entry makes it even (the night half) or odd (the day half)
    game->LoadScene(kHome, weather, false);
    ASSERT_TRUE(Until([&] { return !OnMap(kHome); }, kToAMap, "leaving the map"));
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Player(); }, kToAMap, "the home map again"));
    ASSERT_TRUE(Until([&] { return FindWidget("ChangeSceneLoadingRoot").is_null(); }, kToAMap, "the overlay"));
    Steps(kSettle);
  }
  engine::Picture Capture() {
    mGame->Host().StartGraphics();
    return engine::Screenshot::Capture(mGame->GetEngine());
  }
  /// Where a world point lands in the picture, pixels from the top left.
  engine::IVec2 PixelOf(const engine::Vec3& world, const engine::Picture& picture) {
    engine::Vec3 v = engine::Camera::Main()->WorldToViewportPoint(world);
    return {static_cast<int>(v.x * picture.size.x), static_cast<int>((1.0f - v.y) * picture.size.y)};
  }
  /// The mean brightness of a small square round a pixel.
  static float Brightness(const engine::Picture& picture, engine::IVec2 at, int half = 3) {
    float sum = 0.0f;
    int count = 0;
    for (int y = at.y - half; y <= at.y + half; ++y)
      for (int x = at.x - half; x <= at.x + half; ++x) {
        engine::Color c = picture.At(x, y);
        sum += 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        ++count;
      }
    return sum / count;
  }
};

TEST_F(WeatherLookTest, TheGroundUnderThePlayerIsDarkerInTheShadow) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::SUN, true));
  RealTimeShadow* shadow = RealTimeShadow::Instance();
  ASSERT_NE(shadow, nullptr) << "the high path gives the player a shadow";
  ASSERT_EQ(shadow->TargetRenderObj.Get(), &Player()->GetObject());
  ASSERT_TRUE(shadow->ShadowProjector()->IsActiveAndEnabled());
  // The shadow of the chest (about 1.2 m up) falls along the shadow's direction onto the ground.
  engine::Vec3 feet = Player()->GetObject().Position();
  engine::Vec3 way = shadow->Carrier()->Forward();
  ASSERT_NE(engine::Light::Sun(), nullptr);
  EXPECT_GT(glm::dot(way, engine::Light::Sun()->Direction()), 0.99f) << "the shadow falls away from the sun";
  engine::Vec3 ground = feet + engine::Vec3(way.x, 0.0f, way.z) * (1.2f / -way.y);
  engine::Picture lit = Capture();
  ASSERT_FALSE(lit.Empty());
  engine::IVec2 spot = PixelOf(ground, lit);
  float shaded = Brightness(lit, spot);
  shadow->DisableRealTimeShadow();
  float open = Brightness(Capture(), spot);
  EXPECT_LT(shaded, open - 0.05f) << "at pixel " << spot.x << ", " << spot.y;
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WeatherLookTest, TheWorldMapsPlacesCastTheirShadowsOnTheLand) {
  GameSettingData::SetEffect(1);
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  GameManager::Instance()->NormalLeaveGameScene();
  ASSERT_TRUE(Until([&] { return OnMap(GameDefine::ChooseMapScene) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                    "the world map"));
  Steps(kSettle);
  RealTimeShadow* shadow = RealTimeShadow::Instance();
  ASSERT_NE(shadow, nullptr) << "the world map with effects on has a shadow";
  ASSERT_TRUE(shadow->ShadowProjector()->IsActiveAndEnabled());
  engine::Picture shaded = Capture();
  ASSERT_FALSE(shaded.Empty());
  shadow->DisableRealTimeShadow();
  engine::Picture open = Capture();
  int darker = 0, lighter = 0;
  for (int y = 0; y < open.size.y; ++y)
    for (int x = 0; x < open.size.x; ++x) {
      float change = Brightness(shaded, {x, y}, 0) - Brightness(open, {x, y}, 0);
      darker += change < -0.03f;
      lighter += change > 0.03f;
    }
  EXPECT_GT(darker, 150) << "the places round the centre darken the land beside them";
  EXPECT_LT(lighter, darker / 10) << "a shadow darkens (the edge smoothing may lift a pixel at its rim)";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

/// How far a pixel's colour is from a colour, 0..1 a channel.
float Distance(engine::Color a, engine::Color b) {
  return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0f;
}

TEST_F(WeatherLookTest, FarGroundFadesIntoTheFogOnBothPaths) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  auto row = DataManager::GetWeatherEffectDataByType(WEATHER_TYPE::FOG);
  engine::Color fog = row->CFogColor();
  for (bool high : {false, true}) {
    SCOPED_TRACE(high ? "high path" : "low path");
    ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::FOG, high));
    engine::Picture picture = Capture();
    ASSERT_FALSE(picture.Empty());
    const engine::Object& eye = engine::Camera::Main()->GetObject();
    engine::Vec3 ahead = eye.Forward();
    ahead.y = 0.0f;
    ahead = glm::normalize(ahead);
    engine::Vec3 side = glm::normalize(glm::cross(engine::Vec3(0, 1, 0), ahead)) * 2.0f;
    engine::Vec3 feet = Player()->GetObject().Position();
    auto onGround = [](engine::Vec3 p) { return engine::Vec3(p.x, SceneManager::GetHitHeight(p.x, p.z), p.z); };
    // Beside the player (not behind the body), and most of the weather's fog distance on.
    engine::Vec3 nearPoint = onGround(feet + side - ahead * 1.0f);
    engine::Vec3 farPoint = onGround(feet + side + ahead * (row->FogDis * 0.8f));
    engine::Color nearColor = picture.At(PixelOf(nearPoint, picture).x, PixelOf(nearPoint, picture).y);
    engine::Color farColor = picture.At(PixelOf(farPoint, picture).x, PixelOf(farPoint, picture).y);
    EXPECT_LT(Distance(farColor, fog), Distance(nearColor, fog) * 0.6f);
    EXPECT_GT(Distance(nearColor, fog), 0.08f) << "the ground round the player stays clear";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WeatherLookTest, InFogTheMeadowBeyondThePlayerStaysInSightWhileTheFarEndFades) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  // How much of a spot's colour the fog has taken: the picture with the noise fog against the same frame without it
  // (a map begun with effects on shows no fog once they are off), 0 clear and 1 all fog.
  struct Case {
    bool night;
    WEATHER_TYPE type;
    float metres, most;  // ground this far beyond the player takes at most this share of fog
  } cases[] = {{false, WEATHER_TYPE::FOG, 20.0f, 0.75f}, {true, WEATHER_TYPE::NIGHT_FOG, 10.0f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.night ? "night" : "day");
    ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::FOG, true, c.night));
    engine::Color fog = DataManager::GetWeatherEffectDataByType(c.type)->CFogColor();
    engine::Picture fogged = Capture();
    GameSettingData::SetEffect(0);
    engine::Picture clear = Capture();
    GameSettingData::SetEffect(1);
    ASSERT_FALSE(fogged.Empty());
    ASSERT_EQ(fogged.size, clear.size);
    auto share = [&](engine::IVec2 at) {
      float along = 0.0f, reach = 0.0f;
      for (int y = at.y - 4; y <= at.y + 4; ++y)
        for (int x = at.x - 4; x <= at.x + 4; ++x) {
          engine::Color with = fogged.At(x, y), without = clear.At(x, y);
          engine::Vec3 toFog(fog.r - without.r, fog.g - without.g, fog.b - without.b);
          along += glm::dot(engine::Vec3(with.r - without.r, with.g - without.g, with.b - without.b), toFog);
          reach += glm::dot(toFog, toFog);
        }
      return along / std::max(reach, 1e-4f);
    };
    const engine::Object& eye = engine::Camera::Main()->GetObject();
    engine::Vec3 ahead = eye.Forward();
    ahead.y = 0.0f;
    ahead = glm::normalize(ahead);
    engine::Vec3 at = Player()->GetObject().Position() + ahead * c.metres;
    engine::IVec2 spot = PixelOf({at.x, SceneManager::GetHitHeight(at.x, at.z), at.z}, fogged);
    ASSERT_TRUE(spot.x > 0 && spot.y > 0 && spot.x < fogged.size.x && spot.y < fogged.size.y);
    EXPECT_LT(share(spot), c.most) << "the meadow " << c.metres << " m beyond the player is still in sight";
    EXPECT_GT(share({fogged.size.x / 2, 6}), 0.6f) << "the far end of the view sinks into the fog";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WeatherLookTest, TheEffectsSwitchChangesThePictureAtOnceBothWays) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  // A map begun with effects off: the platform fog alone, until the switch brings the rain layer in.
  ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::RAIN, false));
  auto passOn = [] {
    auto effects = engine::Camera::Main()->ActiveEffects();
    return std::find(effects.begin(), effects.end(), WeatherEffectBase::kPassName) != effects.end();
  };
  // Edge smoothing goes with the high effects too (on, the fog pass does it itself).
  auto smoothed = [] {
    auto effects = engine::Camera::Main()->ActiveEffects();
    return std::find(effects.begin(), effects.end(), engine::Camera::kEdgeSmoothing) != effects.end();
  };
  EXPECT_FALSE(passOn());
  EXPECT_FALSE(smoothed());
  EXPECT_TRUE(engine::RenderSettings::Current()->Fog);
  engine::Picture plain = Capture();
  GameSettingData::SetEffect(1);
  EXPECT_TRUE(passOn());
  EXPECT_TRUE(smoothed());
  engine::Picture rainy = Capture();
  ASSERT_EQ(plain.rgba.size(), rainy.rgba.size());
  int changed = 0;
  for (size_t i = 0; i < plain.rgba.size(); i += 4) changed += std::abs(plain.rgba[i] - rainy.rgba[i]) > 12;
  EXPECT_GT(changed, static_cast<int>(plain.rgba.size() / 4 / 200)) << "rain streaks over the picture";
  GameSettingData::SetEffect(0);
  EXPECT_FALSE(passOn());
  EXPECT_FALSE(smoothed());

  // A map begun with effects on: the noise fog and the shadow, both gone at once when the switch is turned off.
  ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::FOG, true));
  EXPECT_TRUE(passOn());
  EXPECT_TRUE(smoothed());
  ASSERT_NE(RealTimeShadow::Instance(), nullptr);
  EXPECT_TRUE(RealTimeShadow::Instance()->ShadowProjector()->IsActiveAndEnabled());
  GameSettingData::SetEffect(0);
  EXPECT_FALSE(passOn());
  EXPECT_FALSE(smoothed());
  EXPECT_FALSE(RealTimeShadow::Instance()->ShadowProjector()->IsActiveAndEnabled());
  EXPECT_FALSE(RealTimeShadow::Instance()->ShadowCamera()->IsActiveAndEnabled());
  GameSettingData::SetEffect(1);
  EXPECT_TRUE(passOn());
  EXPECT_TRUE(RealTimeShadow::Instance()->ShadowProjector()->IsActiveAndEnabled());
  EXPECT_EQ(RealTimeShadow::Instance()->TargetRenderObj.Get(), &Player()->GetObject());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

/// Pixels whose red, green or blue differs clearly between two pictures of one size.
int ChangedPixels(const engine::Picture& a, const engine::Picture& b) {
  int changed = 0;
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 16) {
        ++changed;
        break;
      }
  return changed;
}

TEST_F(WeatherLookTest, TheSettingsSwitchTakesEffectInTheNextPictureOnAPlayMapAndOnTheWorldMap) {
  const std::string effects = "SettingRoot/Frame/Settings/Effects/Switch/";
  auto flip = [&] {
    std::string face = Touchable(effects + "On") ? "On" : "Off";
    Tap(effects + face);
  };
  auto weatherPass = [] {
    auto passes = engine::Camera::Main()->ActiveEffects();
    return std::find(passes.begin(), passes.end(), WeatherEffectBase::kPassName) != passes.end();
  };

  // The home map in fog with effects on, the settings window open over it (the game is paused under it).
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_NO_FATAL_FAILURE(EnterHome(WEATHER_TYPE::FOG, true));
  ASSERT_TRUE(Until([&] { return Touchable("SettingBtn"); }, 240, "the status panel"));
  Tap("SettingBtn");
  ASSERT_TRUE(Until([&] { return Touchable(effects + "On"); }, 60, "the effects switch, on"));
  engine::Picture high = Capture();
  ASSERT_FALSE(high.Empty());
  EXPECT_TRUE(weatherPass());
  flip();
  EXPECT_TRUE(Touchable(effects + "Off"));
  EXPECT_FALSE(GameSettingData::IsEffectOn);
  engine::Picture low = Capture();
  EXPECT_FALSE(weatherPass()) << "the noise fog goes in the very next picture";
  EXPECT_LT(low.stats.triangles, high.stats.triangles) << "the shadow's casters are no longer drawn";
  EXPECT_GT(ChangedPixels(high, low), high.size.x * high.size.y / 20) << "the fog lifts off the picture";
  flip();
  EXPECT_TRUE(GameSettingData::IsEffectOn);
  engine::Picture again = Capture();
  EXPECT_TRUE(weatherPass());
  EXPECT_GT(again.stats.triangles, low.stats.triangles) << "the shadow is drawn again";
  EXPECT_LT(ChangedPixels(high, again), ChangedPixels(high, low) / 4) << "the fog is back as it was";
  Tap("SettingRoot/Frame/Close");
  Steps(2);

  // The world map: its fog of war goes and comes back with the switch.
  GameManager::Instance()->NormalLeaveGameScene();
  ASSERT_TRUE(Until([&] { return OnMap(GameDefine::ChooseMapScene) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                    "the world map"));
  Steps(kSettle);
  engine::Object* fogOfWar = engine::World::Current().FindObject("FogOfWar");
  ASSERT_NE(fogOfWar, nullptr);
  Tap("ChooseMapBaseRoot/Settings");
  ASSERT_TRUE(Until([&] { return Touchable(effects + "On"); }, 60, "the effects switch on the world map"));
  high = Capture();
  EXPECT_TRUE(fogOfWar->ActiveInHierarchy());
  flip();
  low = Capture();
  EXPECT_FALSE(fogOfWar->ActiveInHierarchy());
  EXPECT_LT(low.stats.drawCalls, high.stats.drawCalls) << "the fog of war is not drawn";
  EXPECT_GT(ChangedPixels(high, low), high.size.x * high.size.y / 50) << "the hidden land shows";
  flip();
  again = Capture();
  EXPECT_TRUE(fogOfWar->ActiveInHierarchy());
  EXPECT_GT(again.stats.drawCalls, low.stats.drawCalls);
  EXPECT_LT(ChangedPixels(high, again), ChangedPixels(high, low) / 4);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
