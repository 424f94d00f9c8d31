#pragma once
// The window shown before the first steps on the first home map; closing it starts the start tutorial and brings
// the minimap back.

#include "engine/object/Object.h"

class BeginGameRootLogic : public engine::Component {
 public:
  static constexpr const char* kName = "BeginGameRoot";
  static void Describe(engine::Fields<BeginGameRootLogic>& fields);
  /// Bound to the window's button.
  void Close();
};
