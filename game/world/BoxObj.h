#pragma once
// A loot box: one placed on the map rolls its contents from its drop row each time it is placed; one an NPC left
// behind holds what the NPC dropped and carries the NPC's id, so the loot window can clear both together.

#include "game/world/BuildingItemObj.h"

#include <memory>
#include <vector>

class ItemContainer;
class ItemDataGameData;

class BoxObj : public BuildingItemObj {
 public:
  using BuildingItemObj::Reset;

  static constexpr int kBoxSlots = 20;

  static void Describe(engine::Fields<BoxObj>& fields) { DescribeBuilding(fields); }

  /// A new box is empty, with room for 20 stacks.
  void OnCreate() override { Init(); }
  /// Gives the box an empty container.
  void Init();
  /// Placed from the map: the contents are rolled afresh.
  void Reset(std::shared_ptr<SceneItemGameData> data) override;
  /// Dropped by an NPC: holds the NPC's stacks and takes its id; the rotation stays as it is.
  void Reset(std::shared_ptr<SceneItemGameData> data, const std::vector<std::shared_ptr<ItemDataGameData>>& itemList,
             int id);

  const std::shared_ptr<ItemContainer>& BoxContainer() const { return mBoxContainer; }
  void SetBoxContainer(std::shared_ptr<ItemContainer> container) { mBoxContainer = std::move(container); }

 private:
  /// Stacks that do not fit the box are dropped.
  void PutIn(const std::vector<std::shared_ptr<ItemDataGameData>>& itemList);

  std::shared_ptr<ItemContainer> mBoxContainer;
};
