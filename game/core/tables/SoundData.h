#pragma once
// A row of table SoundData: a sound effect or music track. Keyed by "Id", spelled so unlike every other table.

#include "game/core/tables/TableColumns.h"

#include <string>

class SoundData {
 public:
  static constexpr const char* kTableName = "SoundData";
  static void Columns(TableColumns<SoundData>& columns);

  int Id = 0;
  std::string Name;          // clip name
  std::string FullPathName;  // the clip's folder; the clip is FullPathName + "/" + Name
  float PanLevel = 0;        // 0 flat, 1 fully positional
  float Volume = 1;
  float MinDistance = 20;
  float Spread = 180;  // degrees
  int IsLoop = 0;
  float Delay = 0;                              // seconds before an effect starts
  float FadeInTime = 0.5f, FadeOutTime = 0.5f;  // seconds, as music
  int CurMaxPlayingCount = 1;
  int Priority = 128;
};
