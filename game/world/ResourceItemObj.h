#pragma once
// Something to gather: a tree, a tuft of grass, a stone or a berry bush. Each hit of the player's work action comes
// through CollectItem; the yield goes into the back pack, and what is used up leaves the map's lists at once. A
// felled tree topples with a push away from the player, fades and leaves its stump.

#include "engine/object/ComponentType.h"
#include "engine/render/Material.h"
#include "game/world/SceneItemObj.h"

#include <memory>
#include <vector>

class ResourceItemObj : public SceneItemObj {
 public:
  using SceneItemObj::Reset;

  static void Describe(engine::Fields<ResourceItemObj>& fields);

  /// Places it; its materials take the day or night tint, grass and bushes lean with the ground and a bush bears
  /// its berries again.
  void Reset(std::shared_ptr<SceneItemGameData> data) override;
  /// One gathering hit (the tool's attack, 0 by hand); true when the hit took the resource. A full back pack takes
  /// nothing: the answer is false and the resource stays as it was, berries included.
  bool CollectItem(int damage);
  /// Puts one yield into the back pack and shows the got-item line; false when it did not fit.
  bool AddItem();
  /// The yield, then (when it went in) hides the object and takes it off the map's lists.
  void RecycleItem();
  /// The yield, then (when it went in) takes the object off the map's lists but leaves it standing.
  bool PreRecycleItem();

  engine::Ref<engine::Object> SubObj;                       // the part that reacts: a tree's trunk, a bush's berries
  engine::Ref<engine::Object> SubObj2;                      // the stump that stays when a felled tree is gone
  std::vector<std::shared_ptr<engine::Material>> MatArray;  // tinted for day and night

 private:
  /// RecycleItem with its answer: whether the yield went in.
  bool Harvest();
  /// Takes a tool's blow off the hit points; true once they are gone. A blow no stronger than the table's minimum
  /// counts for nothing.
  bool TakeToolHit(int damage);
  /// The trunk topples away from the player; it fades after a second and the stump replaces it after five.
  void FallDown();
  /// The stump, made where the template put it.
  void LeaveStump();
};
