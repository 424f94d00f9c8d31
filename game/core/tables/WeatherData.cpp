/*
 * Binds the weather table's columns to row fields and maps a weather kind to the name of its icon
 * sprite, a lookup that needs no row to be loaded.
 */
#include "game/core/tables/WeatherData.h"

void WeatherData::Columns(TableColumns<WeatherData>& c) {
  c.Int("ID", &WeatherData::ID);
  c.Int("DurationMin", &WeatherData::DurationMin);
  c.Int("DurationMax", &WeatherData::DurationMax);
  c.Int("Rate", &WeatherData::Rate);
  c.Int("HungryVal", &WeatherData::HungryVal);
  c.Int("ThirstyVal", &WeatherData::ThirstyVal);
  c.Text("EffectPrefabName", &WeatherData::EffectPrefabName);
}

// Snow, fog and rain share one icon between day and night; clear and hot weather switch from the
// sun to the moon.
std::string WeatherData::GetWeatherPic(WEATHER_TYPE type) {
  switch (type) {
    case WEATHER_TYPE::SUN:
    case WEATHER_TYPE::HOT:
      return "Weather_sun";
    case WEATHER_TYPE::SNOW:
    case WEATHER_TYPE::NIGHT_SNOW:
      return "Weather_snow";
    case WEATHER_TYPE::FOG:
    case WEATHER_TYPE::NIGHT_FOG:
      return "Weather_wu";
    case WEATHER_TYPE::RAIN:
    case WEATHER_TYPE::NIGHT_RAIN:
      return "Weather_rain";
    case WEATHER_TYPE::NIGHT_SUN:
    case WEATHER_TYPE::NIGHT_HOT:
      return "Weather_moon";
    default:
      return "";
  }
}
