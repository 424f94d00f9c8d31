// The ten weathers on the home map, on both effects paths: a picture of each, and one contact sheet of all twenty
// (columns sun, snow, heat, fog, rain; rows day low, day high, night low, night high) for looking at them side by
// side. Each weather must look unlike every other on its path, stay within a view's drawing budget, and the game gets
// there with no error.

#include "engine/render/Screenshot.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "tests/play/PlayFixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kHome = 600000;
constexpr int kToAMap = 60 * 20;  // frames a change of map may take
constexpr int kSettle = 90;       // frames for the camera to settle behind the player
constexpr int kTile = 4;          // the sheet shows every picture at a quarter of its size
constexpr int kDays = 5;          // sun, snow, heat, fog, rain
constexpr const char* kNames[kDays] = {"sun", "snow", "hot", "fog", "rain"};
constexpr int kMostTriangles = 40000;  // a view's budget over all passes, the shadow's included
constexpr int kMostDrawCalls = 200;
constexpr float kLeastDifference = 0.03f;  // mean colour distance (0..1 a channel) between two weathers

class WeatherShotsTest : public PlayFixture {
 protected:
  /// Enters the home map again in a weather (a day member), by day or by night, on one effects path.
  void EnterHome(int weather, bool night, bool high) {
    GameSettingData::SetEffect(high ? 1 : 0);
    GameManager* game = GameManager::Instance();
    game->CurGameProcess = 1000;       // past the table: each entry adds one to the day
    game->CurDayTime = night ? 1 : 2;  // the entry's advance makes it even (night) or odd (day)
    game->LoadScene(kHome, static_cast<WEATHER_TYPE>(weather), false);
    ASSERT_TRUE(Until([&] { return !OnMap(kHome); }, kToAMap, "leaving the map"));
    ASSERT_TRUE(Until([&] { return OnMap(kHome) && Player(); }, kToAMap, "the home map again"));
    ASSERT_TRUE(Until([&] { return FindWidget("ChangeSceneLoadingRoot").is_null(); }, kToAMap, "the overlay"));
    Steps(kSettle);
  }
  engine::Picture Capture() {
    mGame->Host().StartGraphics();
    return engine::Screenshot::Capture(mGame->GetEngine());
  }
};

/// Mean per-channel distance of two pictures of one size.
float Difference(const engine::Picture& a, const engine::Picture& b) {
  double sum = 0.0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c) sum += std::abs(a.rgba[i + c] - b.rgba[i + c]);
  size_t channels = a.rgba.size() / 4 * 3;
  return static_cast<float>(sum / static_cast<double>(channels) / 255.0);
}

TEST_F(WeatherShotsTest, TheTenWeathersOnBothPathsOnOneSheet) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  Steps(kSettle);
  engine::Picture sheet;
  std::vector<std::vector<engine::Picture>> rows(4);
  for (int row = 0; row < 4; ++row) {
    bool night = row >= 2, high = row % 2 == 1;
    for (int day = 0; day < kDays; ++day) {
      ASSERT_NO_FATAL_FAILURE(EnterHome(day, night, high));
      EXPECT_EQ(GameManager::Instance()->IsNight(), !night) << "a play map's night half is the even day step";
      std::string name =
          std::string("weather_") + kNames[day] + (night ? "_night" : "_day") + (high ? "_high" : "_low");
      auto cost = Shot(name);
      EXPECT_LE(cost["triangles"].get<int>(), kMostTriangles) << name;
      EXPECT_LE(cost["drawCalls"].get<int>(), kMostDrawCalls) << name;
      rows[row].push_back(Capture());
      ASSERT_FALSE(rows[row].back().Empty());
    }
  }
  // Five looks a row, none a near copy of another in its row.
  for (int row = 0; row < 4; ++row)
    for (int a = 0; a < kDays; ++a)
      for (int b = a + 1; b < kDays; ++b)
        EXPECT_GT(Difference(rows[row][a], rows[row][b]), kLeastDifference)
            << kNames[a] << " and " << kNames[b] << " look alike in row " << row;

  engine::IVec2 full = rows[0][0].size, tile = full / kTile;
  sheet.size = {tile.x * kDays, tile.y * 4};
  sheet.rgba.assign(static_cast<size_t>(sheet.size.x) * sheet.size.y * 4, 255);
  for (int row = 0; row < 4; ++row)
    for (int day = 0; day < kDays; ++day) {
      const engine::Picture& picture = rows[row][day];
      for (int y = 0; y < tile.y; ++y)
        for (int x = 0; x < tile.x; ++x) {
          // A box filter over the tile's pixel keeps thin rain streaks from flickering out.
          int sum[3] = {0, 0, 0};
          for (int dy = 0; dy < kTile; ++dy)
            for (int dx = 0; dx < kTile; ++dx) {
              const uint8_t* p = &picture.rgba[((static_cast<size_t>(y) * kTile + dy) * full.x + x * kTile + dx) * 4];
              for (int c = 0; c < 3; ++c) sum[c] += p[c];
            }
          uint8_t* out = &sheet.rgba[((static_cast<size_t>(row) * tile.y + y) * sheet.size.x + day * tile.x + x) * 4];
          for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / (kTile * kTile));
        }
    }
  EXPECT_TRUE(engine::Screenshot::SavePng(sheet, std::string(FOGBOUND_SCREENSHOT_DIR) + "/weather_sheet.png"));
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
