/*
 * Declares the row as plain fields that Columns ties to table columns by member pointer, while
 * DataManager's cache loads the table under kTableName on its first lookup.
 */
#pragma once
// A row of table DamageBoardTypeData: one style of floating combat text. Only ShowTime is read by the game; the
// other columns are kept with the row.

#include "game/core/tables/TableColumns.h"

#include <string>

class DamageBoardTypeData {
 public:
  static constexpr const char* kTableName = "DamageBoardTypeData";
  static void Columns(TableColumns<DamageBoardTypeData>& columns);

  // Starts at 0, unlike the integer ids of AnalyticsData, BuildingData and ChooseMapData, which
  // start at -1.
  int ID = 0;
  float VelocityX = 0;
  float VelocityY = 0;
  float AccelerationX = 0;
  float AccelerationY = 0;
  float ShowTime = 0;  // seconds the text stays
  float FadeTime = 0;
  std::string TextColor;
  float TextSize = 0;
  float MaxNum = 0;
  // From here on, the time fields and the two extra text sizes start at -1, so an explicit 0
  // differs from a value that was not set. ShowTime and FadeTime above start at 0 and do not make
  // that distinction.
  float ScaleDelayTime = -1;
  float TextSizeMax = -1;
  float ScalePlusTime = -1;
  float TextSizeOver = -1;
  float ScaleMinusTime = -1;
  float Position1ToX = 0;
  float Position1ToY = 0;
  float Position1ToZ = 0;
  float Position1FromX = 0;
  float Position1FromY = 0;
  float Position1FromZ = 0;
  float PostionTime1 = -1;
  float Position2ToX = 0;
  float Position2ToY = 0;
  float Position2ToZ = 0;
  float PostionTime2 = -1;
  float Position2FromX = 0;
  float Position2FromY = 0;
  float Position2FromZ = 0;
  float Scale1ToX = 0;
  float Scale1ToY = 0;
  float Scale1ToZ = 0;
  float Scale1FromX = 0;
  float Scale1FromY = 0;
  float Scale1FromZ = 0;
  float ScaleTime1 = -1;
  float Scale2ToX = 0;
  float Scale2ToY = 0;
  float Scale2ToZ = 0;
  float ScaleTime2 = -1;
  float Scale2FromX = 0;
  float Scale2FromY = 0;
  float Scale2FromZ = 0;
  float AlphaToX = 0;
  float AlphaToY = 0;
  float AlphaToZ = 0;
  float AlphaTime = -1;
  float AlphaFromX = 0;
  float AlphaFromY = 0;
  float AlphaFromZ = 0;
  std::string TopColor;
  std::string BottomColor;
  int Effect = 0;
  std::string EffectColor;
  // The two effect numbers are whole numbers and start at 1, not 0.
  int effectX = 1;
  int effectY = 1;
  float NewTextSize = 0;
};
