#pragma once
// The floating damage and heal numbers: each rises from a point over a character and fades, then goes back to the
// free list for the next hit.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <vector>

class ReduceHpLine;

class ReduceHpUILogic : public UIBase<ReduceHpUILogic> {
 public:
  static constexpr const char* kName = "ReduceHpRoot";
  static constexpr float kSideMargin = 30.0f;  // units kept free at the screen's sides
  static constexpr float kEdgeMargin = 10.0f;  // and at its top and bottom

  static void Describe(engine::Fields<ReduceHpUILogic>& fields);

  /// Takes the camera and hides the free numbers.
  void Reset();
  /// One number at a world point: hit points lost, or gained when negative.
  void ShowReduceHp(engine::Vec3 pos, int num);
  /// A number's rise ended.
  void RecycleLine(ReduceHpLine* hpLine);

  std::vector<engine::Ref<ReduceHpLine>> DisableHpLineList;
  std::vector<engine::Ref<ReduceHpLine>> EnableHpLineList;  // the first one is the seed of new numbers
};
