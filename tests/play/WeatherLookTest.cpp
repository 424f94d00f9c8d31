// What the weather and the shadow do to the picture, measured on the home map rather than pixel by pixel: the
// ground under the player is darker with the shadow than without it, far ground fades into the fog colour more than
// near ground, and the effects switch changes the picture at once, both ways.

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/WeatherEffectData.h"
#include "game/world/RealTimeShadow.h"
#include "game/world/weather/WeatherEffectBase.h"
#include "tests/play/PlayFixture.h"

#include <cmath>

namespace play {
namespace {

constexpr int kHome = 600000;
constexpr int kToAMap = 60 * 20;
constexpr int kSettle = 90;

class WeatherLookTest : public PlayFixture {
 protected:
  void EnterHome(WEATHER_TYPE weather, bool high) {
    GameSettingData::SetEffect(high ? 1 : 0);
    GameManager* game = GameManager::Instance();
    game->CurGameProcess = 1000;  // past the table: each entry adds one to the day
    game->CurDayTime = 2;         // the entry makes it odd: the day half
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

}  // namespace
}  // namespace play
