#pragma once
// The bone names of a worn part's skinned mesh, in the order of the mesh's bones, written when the part is authored.
// In the running game it only holds them.

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"

#include <string>
#include <vector>

class BoneSave : public engine::Component {
 public:
  static void Describe(engine::Fields<BoneSave>& fields) { fields.Optional("BoneNames", &BoneSave::BoneNames); }

  std::vector<std::string> BoneNames;
};
