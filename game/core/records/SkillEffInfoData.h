#pragma once
// A delayed effect of a skill on a target.

#include "engine/object/Ref.h"

class CharacterRootCtl;

class SkillEffInfoData {
 public:
  int skillId = 0;
  int EffInfoId = 0;
  float DelayTime = 0;  // seconds
  engine::Ref<CharacterRootCtl> Target;
};
