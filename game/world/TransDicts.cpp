/*
 * Indexes the listed bones by name, keeping the first of duplicates.
 */
#include "game/world/TransDicts.h"

#include "engine/object/Object.h"

void TransDicts::OnCreate() {
  if (!TransDict.empty()) return;
  for (auto& bone : boneList)
    if (bone) TransDict.emplace(bone->Name(), bone);
}
