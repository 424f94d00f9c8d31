#pragma once
// A row of table ActionData: an NPC animation action, keyed by its name. Times are in milliseconds.

#include "game/core/tables/TableColumns.h"

#include <optional>
#include <string>

class ActionData {
 public:
  static constexpr const char* kTableName = "ActionData";
  static void Columns(TableColumns<ActionData>& columns);

  /// How a clip ends.
  enum class WrapMode { Once, Loop, ClampForever };

  std::string ID;  // the action name; its first two "_" parts name the animation file
  std::string AnimName;
  int AnimWrapMode = 0;      // 0 once, 1 loop, 2 hold the last frame
  int AnimDurationTime = 0;  // milliseconds
  int AnimCanBeBreak = 0;
  std::string NextActionName;
  std::string FxEffID;
  int CrossInTime = -1, CrossOutTime = -1;  // milliseconds
  int SoundID = -1;

  float CrossInTimeSecond() const { return CrossInTime / 1000.0f; }
  float CrossOutTimeSecond() const { return CrossOutTime / 1000.0f; }
  float AnimDurationTimeSecond() const { return AnimDurationTime / 1000.0f; }
  /// The wrap mode; an unknown number plays once.
  WrapMode AnimationWrapMode() const;
  /// "A_B" for an action named "A_B_C"; none for a name of fewer than three parts.
  std::optional<std::string> GetAnimaFileName() const;
};
