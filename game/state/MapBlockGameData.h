#pragma once
// One cell of a map's block grid named by the map table: where (counted from 0) and which block row fills it.

#include <memory>

class MapBlockData;

class MapBlockGameData {
 public:
  int X = 0;
  int Y = 0;
  std::shared_ptr<MapBlockData> BolckData;
};
