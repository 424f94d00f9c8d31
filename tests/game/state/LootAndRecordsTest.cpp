/*
 * Checks loot rolls and the small records behind scene objects. The loot test reseeds the global
 * random source before a roll, so a failure can be repeated from its seed. The other checks cover
 * a scene record's building lookup, a skill's starting cooldown and the order a block's object
 * list keeps.
 */
#include "engine/time/Random.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/DropData.h"
#include "game/state/BlockItemObjData.h"
#include "game/state/DropTools.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/SceneItemGameData.h"
#include "game/state/SkillGameData.h"
#include "game/world/SceneItemObj.h"
#include "tests/game/state/StateFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class LootAndRecordsTest : public testing_support::StateFixture {};

TEST_F(LootAndRecordsTest, ARollDrawsEachEntryOnceAndSplitsToTheStackLimit) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    auto stacks = DropTools::GetDropItemList(50);
    std::set<int> ids;
    std::vector<int> woodStacks;
    for (auto& stack : stacks) {
      ids.insert(stack->ItemId());
      EXPECT_EQ(stack->ContainerType(), ITEM_CONTAINER_TYPE::INVALID);
      EXPECT_FALSE(stack->IsInBag());
      if (stack->ItemId() == kWood) woodStacks.push_back(stack->StackNum());
      if (stack->ItemId() == kSword) {
        EXPECT_GE(stack->Endurance(), 25);
        EXPECT_LE(stack->Endurance(), 50);
      }
    }
    EXPECT_EQ(ids, (std::set<int>{kWood, kSword, kStone}));
    // The draw order varies with the seed, but the split must not: 23 wood under a limit of 10
    // gives 10, 10 and 3.
    EXPECT_EQ(woodStacks, (std::vector<int>{10, 10, 3}));
  }
  EXPECT_EQ(DataManager::GetDropDataById(50)->ItemIdList().size(), 3u) << "the row keeps its entries";

  std::vector<int> ids = {1, 2, 3}, mins = {1, 1, 1}, maxs = {2, 2, 2}, weights = {50, 30, 20};
  // GetItem takes the entry it picked out of the caller's vectors even when it yields no item, so
  // ids shrinks from 3 to 2 and a further call could not pick that entry again.
  EXPECT_TRUE(DropTools::GetItem(ids, mins, maxs, weights).empty()) << "entries without a row give nothing";
  EXPECT_EQ(ids.size(), 2u);
}

TEST_F(LootAndRecordsTest, SceneRecordsStartEmptyAndLookUpOnce) {
  SceneItemGameData record;
  EXPECT_EQ(record.HP(), 0);
  EXPECT_EQ(record.Pos, engine::Vec3(0.0f));
  EXPECT_FALSE(record.IsNeedSave);
  record.SetItemData(DataManager::GetSceneItemDataById(10));
  EXPECT_EQ(record.GetBuildingData(), nullptr) << "a resource has no building row";
  SceneItemGameData building;
  building.SetItemData(DataManager::GetSceneItemDataById(2007));
  auto row = building.GetBuildingData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(building.GetBuildingData(), row);

  EXPECT_FLOAT_EQ(SkillGameData(8).CDTimeCount, 1.5f);

  auto* a = World().CreateObject("a")->AddComponent<SceneItemObj>();
  auto* b = World().CreateObject("b")->AddComponent<SceneItemObj>();
  BlockItemObjData block;
  block.AddItemObj(a);
  block.AddItemObj(b);
  // The list accepts duplicates, and a removal takes out the first match: a, b, a becomes b, a.
  block.AddItemObj(a);
  block.RemoveItemObj(a);
  ASSERT_EQ(block.ItemList.size(), 2u);
  EXPECT_EQ(block.ItemList[0].Get(), b);
  EXPECT_EQ(block.ItemList[1].Get(), a);
}

}  // namespace
