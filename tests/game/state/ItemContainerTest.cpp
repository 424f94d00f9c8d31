/*
 * Checks how ItemContainer adds, takes, shrinks and sorts stacks, using item rows from the loaded
 * tables for the stack limits. The tests build a loose stack, hand it to a container and then read
 * the slots, the leftover and the stack ids. AddItem places a stack whole or not at all, while
 * ForceAddItem may place a part and leave the rest in the stack it was given. A final random run
 * keeps its own tally of units and compares it after the operations.
 */
#include "engine/time/Random.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemContainerTools.h"
#include "game/state/ItemDataGameData.h"
#include "tests/game/core/LogCapture.h"
#include "tests/game/state/StateFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class ItemContainerTest : public testing_support::StateFixture {
 protected:
  static ItemDataGameData Stack(int id, int count, int endurance = 0) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    stack.SetEndurance(endurance);
    return stack;
  }
  // Writes straight into the slot, with no topping up and no room check, so a test can lay out the
  // exact start it needs.
  static void Put(ItemContainer& container, int index, int id, int count, int endurance = 0) {
    ItemDataGameData stack = Stack(id, count, endurance);
    container.SetItemByIndex(index, stack);
  }
  static std::vector<int> Counts(const ItemContainer& container) {
    std::vector<int> counts;
    for (auto& slot : container.ItemList()) counts.push_back(slot->StackNum());
    return counts;
  }
};

TEST_F(ItemContainerTest, AddTopsUpThenFillsAndRefusesWhatCannotFitWhole) {
  ItemContainer pack(6, ITEM_CONTAINER_TYPE::BACK_PACK);
  for (int i : {1, 3, 4}) Put(pack, i, kStone, 1);
  Put(pack, 2, kWood, 7);
  // The limit for wood is 10: slot 2 takes 3, and the empty slots 0 and 5 take 10 each, which
  // makes exactly 23. The 25 tried further down are two too many, so nothing moves at all.
  ItemDataGameData wood = Stack(kWood, 23);
  int incomingId = wood.UUId;
  int slot0Id = pack.ItemList()[0]->UUId;
  ASSERT_TRUE(pack.AddItem(wood));
  EXPECT_EQ(Counts(pack), (std::vector<int>{10, 1, 10, 1, 1, 10}));
  EXPECT_EQ(pack.ItemList()[0]->UUId, slot0Id) << "a split-off full stack keeps the slot's id";
  EXPECT_EQ(pack.ItemList()[5]->UUId, incomingId) << "the last part carries the incoming stack's id";
  EXPECT_TRUE(wood.IsInBag());

  ItemContainer other(6, ITEM_CONTAINER_TYPE::BACK_PACK);
  for (int i : {1, 3, 4}) Put(other, i, kStone, 1);
  Put(other, 2, kWood, 7);
  LogCapture log;
  ItemDataGameData tooMuch = Stack(kWood, 25);
  EXPECT_FALSE(other.AddItem(tooMuch));
  EXPECT_TRUE(log.Contains("No Space For Item"));
  EXPECT_EQ(Counts(other), (std::vector<int>{0, 1, 7, 1, 1, 0}));
}

TEST_F(ItemContainerTest, UnstackableItemsNeedASlotEachAndEverySlotGetsTheirWear) {
  ItemContainer pack(4, ITEM_CONTAINER_TYPE::BACK_PACK);
  Put(pack, 0, kWood, 1);
  Put(pack, 1, kWood, 1);
  EXPECT_FALSE(pack.IsContainerHaveEnoughSize(kSword, 3)) << "two empty slots hold two swords, not three";
  ItemDataGameData three = Stack(kSword, 3, 42);
  EXPECT_FALSE(pack.AddItem(three));
  EXPECT_EQ(pack.GetItemCount(), 2) << "nothing is placed when the room check fails";

  ItemDataGameData two = Stack(kSword, 2, 42);
  // Cleared first, so that the flag seen in the slots must have been set by the add itself.
  two.SetIsInBag(false);
  ASSERT_TRUE(pack.AddItem(two));
  for (int i : {2, 3}) {
    EXPECT_EQ(pack.ItemList()[i]->ItemId(), kSword);
    EXPECT_EQ(pack.ItemList()[i]->Endurance(), 42) << "slot " << i;
    EXPECT_TRUE(pack.ItemList()[i]->IsInBag()) << "slot " << i;
  }

  ItemContainer box(3, ITEM_CONTAINER_TYPE::BOX);
  ItemDataGameData forced = Stack(kSword, 3, 17);
  // Filling begins at slot 1 and spills into the others, and the stack handed in ends up empty.
  ASSERT_TRUE(box.ForceAddItem(forced, 1));
  EXPECT_TRUE(forced.IsEmpty());
  for (auto& slot : box.ItemList()) EXPECT_EQ(slot->Endurance(), 17);
}

TEST_F(ItemContainerTest, ARowWithNoStackLimitStillTakesOneUnitASlot) {
  auto row = DataManager::GetItemDataById(kWood);
  ASSERT_TRUE(row);
  int limit = row->Stack;
  // This changes the row the containers look up, so it is put back at the end. The checks in
  // between use EXPECT, which goes on after a failure and so still reaches that line.
  row->Stack = 0;  // what a bad cell reads as
  ItemContainer box(4, ITEM_CONTAINER_TYPE::BOX);
  ItemDataGameData three = Stack(kWood, 3);
  EXPECT_TRUE(box.AddItem(three));
  EXPECT_EQ(Counts(box), (std::vector<int>{1, 1, 1, 0}));
  ItemDataGameData two = Stack(kWood, 2);
  EXPECT_FALSE(box.ForceAddItem(two, 3)) << "one slot left for two units";
  EXPECT_EQ(Counts(box), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(two.StackNum(), 1);
  row->Stack = limit;
}

TEST_F(ItemContainerTest, MoneyIsPaidOutAndTakingWalksTheSlots) {
  ItemContainer full(1, ITEM_CONTAINER_TYPE::BACK_PACK);
  Put(full, 0, kStone, 1);
  int gold = Player().Gold();
  ItemDataGameData coins = Stack(999003, 40);
  // Coins go to the player's gold and need no slot, so even a full pack accepts them.
  EXPECT_TRUE(full.AddItem(coins));
  EXPECT_EQ(Player().Gold(), gold + 40);

  ItemContainer pack(3, ITEM_CONTAINER_TYPE::BACK_PACK);
  Put(pack, 0, kWood, 10);
  Put(pack, 2, kWood, 8);
  int want = 15;
  // The count is passed by reference and comes back as what is still missing. Taking 15 empties
  // slot 0 and leaves 3 of the 8 in slot 2.
  EXPECT_TRUE(pack.RemoveItem(kWood, want));
  EXPECT_EQ(Counts(pack), (std::vector<int>{0, 0, 3}));
  Put(pack, 0, kWood, 10);
  Put(pack, 2, kWood, 8);
  want = 30;
  // Too few is not refused up front: all 18 are taken, 12 stay owed in want and the result is
  // false.
  EXPECT_FALSE(pack.RemoveItem(kWood, want));
  EXPECT_EQ(want, 12);
  EXPECT_EQ(pack.GetItemCount(), 0);
}

TEST_F(ItemContainerTest, ShrinkingMovesStacksForwardAndNeverDropsOne) {
  ItemContainer pack(5, ITEM_CONTAINER_TYPE::BACK_PACK);
  Put(pack, 0, kStone, 1);
  Put(pack, 4, kWood, 6);
  int id = pack.ItemList()[4]->UUId;
  // The wood in the last slot moves to slot 1, the first empty one, and keeps its id before the
  // two end slots go.
  pack.ReduceContainerSize(2);
  EXPECT_EQ(pack.ContainerSize(), 3);
  EXPECT_EQ(pack.ItemList()[1]->StackNum(), 6);
  EXPECT_EQ(pack.ItemList()[1]->UUId, id);

  ItemContainer crowded(3, ITEM_CONTAINER_TYPE::BACK_PACK);
  Put(crowded, 0, kStone, 1);
  Put(crowded, 1, kWood, 2);
  Put(crowded, 2, kWood, 3);
  crowded.ReduceContainerSize(2);
  EXPECT_EQ(crowded.ContainerSize(), 3) << "no empty slot in front: nothing can go";
  EXPECT_EQ(crowded.GetItemStackNumById(kWood), 5);
}

TEST_F(ItemContainerTest, SortPutsEquipmentByPartThenWearAndEmptySlotsLast) {
  ItemContainer box(5, ITEM_CONTAINER_TYPE::BOX);
  Put(box, 1, kWood, 3);
  Put(box, 2, kSword, 1, 20);
  Put(box, 3, kSword, 1, 5);
  Put(box, 4, kBag, 1);
  // This is a copy of the slot list, so sorting it leaves the container's own order of slots as it
  // was.
  std::vector<ItemContainer::Slot> list = box.ItemList();
  ItemContainerTools::SortItemList(list);
  EXPECT_EQ(list[0]->ItemId(), kBag);
  EXPECT_EQ(list[1]->Endurance(), 5);
  EXPECT_EQ(list[2]->Endurance(), 20);
  EXPECT_EQ(list[3]->ItemId(), kWood);
  EXPECT_TRUE(list[4]->IsEmpty());

  // Even with nothing worn, the equipment pack names default models for two of its six parts;
  // another kind of container gives no list.
  ItemContainer equip(ItemContainer::EQUIPPACK_SIZE, ITEM_CONTAINER_TYPE::EQUIP_PACK);
  auto models = equip.GetEquipModelList();
  ASSERT_TRUE(models);
  EXPECT_EQ(*models, (std::array<std::string, 6>{"", "Player_0_S", "Player_0_X", "", "", ""}));
  EXPECT_FALSE(box.GetEquipModelList());
}

// Adds, takes, moves, splits, sorts and resizes at random over three containers: every unit stays accounted for.
TEST_F(ItemContainerTest, RandomOperationsNeitherCreateNorLoseItems) {
  // A fixed seed makes a failing step repeatable. The upper bound of Range is excluded, so 0 to 3
  // picks one of the three containers.
  engine::Random::Seed(7);
  std::vector<std::unique_ptr<ItemContainer>> containers;
  containers.push_back(std::make_unique<ItemContainer>(8, ITEM_CONTAINER_TYPE::BACK_PACK));
  containers.push_back(std::make_unique<ItemContainer>(6, ITEM_CONTAINER_TYPE::BOX));
  containers.push_back(std::make_unique<ItemContainer>(4, ITEM_CONTAINER_TYPE::BOX));
  const int ids[] = {kWood, kStone, kSword, kBerry};
  std::map<int, int> expected;
  auto total = [&](int id) {
    int sum = 0;
    for (auto& c : containers) sum += c->GetItemStackNumById(id);
    return sum;
  };
  auto pick = [&]() -> ItemContainer& { return *containers[engine::Random::Range(0, 3)]; };

  for (int step = 0; step < 3000; ++step) {
    ItemContainer& c = pick();
    int op = engine::Random::Range(0, 7);
    if (op == 0) {
      int id = ids[engine::Random::Range(0, 4)];
      ItemDataGameData stack = Stack(id, engine::Random::Range(1, 25));
      // Read before the call, because adding can change the stack; the tally grows only on
      // success, since a refused add places nothing.
      int count = stack.StackNum();
      if (c.AddItem(stack)) expected[id] += count;
    } else if (op == 1 && c.ContainerSize() > 0) {
      auto slot = c.GetItemByIndex(engine::Random::Range(0, c.ContainerSize()));
      int id = slot->ItemId(), count = slot->StackNum();
      if (c.RemoveItem(*slot)) expected[id] -= count;
    } else if (op == 2) {
      int id = ids[engine::Random::Range(0, 4)];
      // On failure left holds what could not be found, so want - left units really went.
      int want = engine::Random::Range(1, 15), left = want;
      if (c.RemoveItem(id, left))
        expected[id] -= want;
      else
        expected[id] -= want - left;
    } else if ((op == 3 || op == 4) && c.ContainerSize() > 0) {
      // A drag to another container (3) or a split within one (4); what does not fit goes back.
      auto from = c.GetItemByIndex(engine::Random::Range(0, c.ContainerSize()));
      if (from->IsEmpty()) continue;
      ItemContainer& to = op == 3 ? pick() : c;
      // A split moves half, rounded down but at least one: 5 gives 2, and 1 gives 1.
      int moving = op == 3 ? from->StackNum() : std::max(1, from->StackNum() / 2);
      ItemDataGameData held(*from);
      held.SetStackNum(moving);
      from->SetStackNum(from->StackNum() - moving);
      // Shrinking can leave a container with no slots, and -1 then stands for no target.
      int target = to.ContainerSize() > 0 ? engine::Random::Range(0, to.ContainerSize()) : -1;
      // ForceAddItem may have placed a part, so only what remains in held goes back. A source
      // emptied by the move takes the stack itself; otherwise its count is raised again. Skipping
      // this would lose units and break the tally.
      if (!to.ForceAddItem(held, target) && !held.IsEmpty()) {
        if (from->IsEmpty())
          from->UpdateItem(held);
        else
          from->SetStackNum(from->StackNum() + held.StackNum());
      }
    } else if (op == 5) {
      std::vector<ItemContainer::Slot> list = c.ItemList();
      ItemContainerTools::SortItemList(list);
    } else if (op == 6) {
      if (engine::Random::Range(0, 2) == 0)
        c.AddContainerSize(engine::Random::Range(1, 3));
      else
        c.ReduceContainerSize(engine::Random::Range(1, 4));
    }
    for (auto& container : containers) {
      ASSERT_EQ(container->ContainerSize(), static_cast<int>(container->ItemList().size()));
      for (auto& slot : container->ItemList()) {
        if (slot->IsEmpty()) continue;
        // A slot in use holds between one unit and its item's stack limit, whatever mix of
        // operations led there.
        ASSERT_TRUE(slot->StackNum() >= 1 && slot->StackNum() <= slot->GetItemData()->Stack);
      }
    }
    for (int id : ids) ASSERT_EQ(total(id), expected[id]) << "item " << id << " at step " << step << " op " << op;
  }
}

}  // namespace
