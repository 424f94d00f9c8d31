/*
 * Maps the columns of an NPC action row to its fields and turns two raw values into usable ones:
 * the wrap number into an enum and the action name into an animation file name.
 */
#include "game/core/tables/ActionData.h"

#include "game/core/tables/ListParse.h"

namespace {
constexpr size_t kFileNameParts = 3;  // an action name needs this many "_" parts to name its file
}

void ActionData::Columns(TableColumns<ActionData>& c) {
  c.Text("ID", &ActionData::ID);
  c.Text("AnimName", &ActionData::AnimName);
  c.Int("AnimWrapMode", &ActionData::AnimWrapMode);
  c.Int("AnimDurationTime", &ActionData::AnimDurationTime);
  c.Int("AnimCanBeBreak", &ActionData::AnimCanBeBreak);
  c.Text("NextActionName", &ActionData::NextActionName);
  c.Text("FxEffID", &ActionData::FxEffID);
  c.Int("CrossInTime", &ActionData::CrossInTime);
  c.Int("CrossOutTime", &ActionData::CrossOutTime);
  c.Int("SoundID", &ActionData::SoundID);
}

ActionData::WrapMode ActionData::AnimationWrapMode() const {
  switch (AnimWrapMode) {
    case 1:
      return WrapMode::Loop;
    case 2:
      return WrapMode::ClampForever;
    default:
      return WrapMode::Once;
  }
}

// The first two pieces of the name are joined again and the rest is dropped: "Npc_Walk_01" gives
// "Npc_Walk", while "Npc_Walk" has two pieces and gives none.
std::optional<std::string> ActionData::GetAnimaFileName() const {
  auto pieces = ListParse::Split(ID, '_');
  if (pieces.size() < kFileNameParts) return std::nullopt;
  return std::string(pieces[0]) + "_" + std::string(pieces[1]);
}
