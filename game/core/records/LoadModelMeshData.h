#pragma once
// The parameter of a player-part model request to the asset loading queue.

#include <string>

class LoadModelMeshData {
 public:
  std::string ModelName;
  int ModelPart = 0;  // EQUIP_PART_TYPE
};
