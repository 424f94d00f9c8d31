#pragma once
// An effect value aimed at a character.

#include "engine/object/Ref.h"

class CharacterRootCtl;

class CharacterEffInfoData {
 public:
  engine::Ref<CharacterRootCtl> TargetObj;
  int EffVal = 0;
};
