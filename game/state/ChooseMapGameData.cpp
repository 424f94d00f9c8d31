/*
 * Keeps one map node's weather type and its table row in step, and redraws the weather by weight.
 * The setter is the one path that changes the type after construction begins, and it looks up the
 * matching row at once. The weather rows are shared by all nodes through a static list that is
 * filled on first use.
 */
#include "game/state/ChooseMapGameData.h"

#include "engine/time/Random.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/WeatherData.h"
#include "game/core/util/TimeTools.h"

namespace {
constexpr int kWeatherRateTotal = 100;  // the rates add up to this
}

ChooseMapGameData::ChooseMapGameData(std::shared_ptr<::ChooseMapData> row, int64_t startTime, int duration,
                                     WEATHER_TYPE weather, bool isLock)
    : ChooseMapData(std::move(row)), StartTime(startTime), Duration(duration), mIsLock(isLock) {
  SetCurWeatherType(weather);
}

std::vector<std::shared_ptr<WeatherData>> ChooseMapGameData::mWeatherDataList;

const std::vector<std::shared_ptr<WeatherData>>& ChooseMapGameData::WeatherDataList() {
  if (mWeatherDataList.empty()) mWeatherDataList = DataManager::GetAllWeatherData();
  return mWeatherDataList;
}

WEATHER_TYPE ChooseMapGameData::GenerateMapWeather(WEATHER_TYPE excludeWeather) {
  auto& rows = WeatherDataList();
  int exclude = static_cast<int>(excludeWeather);
  int total = kWeatherRateTotal;
  // The excluded row's rate leaves the total because the loop skips that row: with a rate of 30
  // the draw spans 70 instead of 100. An index outside the table takes nothing off.
  if (exclude >= 0 && exclude < static_cast<int>(rows.size()) && rows[exclude]) total -= rows[exclude]->Rate;
  int r = engine::Random::Range(0, total);
  int sum = 0;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (i == exclude) continue;
    sum += rows[i]->Rate;
    if (sum >= r) return static_cast<WEATHER_TYPE>(i);
  }
  return WEATHER_TYPE::SUN;
}

void ChooseMapGameData::CheckWeather() { SetCurWeatherType(GenerateMapWeather(mCurWeatherType)); }

void ChooseMapGameData::SetCurWeatherType(WEATHER_TYPE type) {
  mCurWeatherType = type;
  mCurWeatherData = DataManager::GetWeatherDataById(static_cast<int>(type));
}

const std::shared_ptr<WeatherData>& ChooseMapGameData::CurWeatherData() {
  // Repeats the lookup if the setter found no row.
  if (!mCurWeatherData) mCurWeatherData = DataManager::GetWeatherDataById(static_cast<int>(mCurWeatherType));
  return mCurWeatherData;
}

// Goes negative once the stay is over, as nothing clamps it.
int64_t ChooseMapGameData::RestTime() const { return StartTime + Duration - TimeTools::GetCurSystemTimeTicks(); }
