// The survivor's body on the first home map, by touch: a bloater's bites poison him and an antidote taken from the
// pack cures him; berries and boiled water from the pack fill hunger and thirst; floating combat texts rise over
// him on the map while the camp's icons still take a tap.

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "game/characters/combat/DamageBoardManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <memory>
#include <string>

namespace play {
namespace {

// The limit for a single wait, 60 * 20 = 1200 steps. Until stops as soon as its condition holds,
// so a quick load does not pay for the full count.
constexpr int kToAMap = 60 * 20;  // frames
constexpr int kSettle = 40;
constexpr int kBloater = 3;  // its bite carries poison
constexpr int kBerries = 100101;
constexpr int kBoiledWater = 100109;
constexpr int kAntidote = 100122;
constexpr int kBandage = 100121;  // health +25
constexpr const char* kBagButton = "BagBtn";
constexpr const char* kUse = "BackPackRoot/Frame/Actions/Act";
constexpr const char* kClose = "BackPackRoot/Frame/Close";

// Each test enters the map first, then sets up state straight through the game data or the player,
// acts by tapping widgets, and checks both the data and the widget text. The pack helpers share
// one live container, so what Give adds is what CellHolding finds and UseFromThePack consumes.
class VitalsTest : public PlayFixture {
 protected:
  void ToTheHomeMap() {
    // An ASSERT leaves only the function it stands in, so this wrapper is what stops the helper
    // when entering the map has failed inside the nested call.
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
    ASSERT_TRUE(Until([&] { return Touchable("JoyStickRoot/Ring"); }, kToAMap, "the stick"));
    Steps(kSettle);
  }
  ItemContainer& Pack() { return *Data().BackPackContainer(); }
  // Puts the items into the live pack directly, without any pickup on the map; the stack is built
  // for the same container type it is added to.
  void Give(int id, int count) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    Pack().AddItem(stack);
  }
  int Count(int id) { return Pack().GetItemStackNumById(id); }
  /// The cell of the pack window that shows an item.
  std::string CellHolding(int id) {
    const auto& items = Pack().ItemList();
    // The index in the item list doubles as the cell number in the window, so this search holds
    // only while both keep the same order. With several stacks of one item the first is returned.
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i]->ItemId() == id) return "BackPackRoot/Frame/Bag/ItemRoot/Cell" + std::to_string(i);
    return "";
  }
  /// Opens the pack, picks the item and presses its use button; the window stays open.
  void UseFromThePack(int id) {
    // A test may use several items in a row. The bag button is tapped only when the window is not
    // yet open, as in the second call of the berries and water test.
    if (!Touchable(kClose)) {
      Tap(kBagButton);
      ASSERT_TRUE(Until([&] { return Touchable(kClose); }, 60, "the pack window"));
    }
    // Looked up anew on each call, because an earlier use may have emptied a cell. An empty path
    // is caught before the tap.
    std::string cell = CellHolding(id);
    ASSERT_NE(cell, "") << "item " << id << " in the pack";
    Tap(cell);
    ASSERT_TRUE(Touchable(kUse));
    // Confirms which action the button offers for the picked item before it is pressed.
    EXPECT_EQ(FindWidget(std::string(kUse) + "/Label")["text"], "USE");
    Tap(kUse);
    Steps(2);
  }
};

TEST_F(VitalsTest, ABloatersBitesPoisonAndAnAntidoteFromThePackCures) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_NE(player, nullptr);
  engine::Vec3 at = player->Position();
  NPCCtl* bloater = SpawnNpc(kBloater, at.x, at.z - 1.2f);
  ASSERT_NE(bloater, nullptr);
  int healthBefore = Data().GetAttributeGameData()->CurHp();

  // Three bites of 35 make 100: poisoned. The bloater, within reach, does it by itself.
  ASSERT_TRUE(Until([&] { return Data().IsPoison(); }, 60 * 40, "the poison"));
  EXPECT_LT(Data().GetAttributeGameData()->CurHp(), healthBefore) << "the bites hurt";
  // At least 100 rather than exactly 100, since bites of 35 step over the threshold: 35, 70, 105.
  EXPECT_GE(Data().PoisonVal(), 100);
  EXPECT_FALSE(player->IsDie);
  Shot("vitals_poisoned");

  // The bloater goes; the poison stays until it is cured.
  bloater->GetObject().SetActive(false);
  // Sixty steps without the bloater show that the poison does not end merely because its source
  // has gone.
  Steps(60);
  ASSERT_TRUE(Data().IsPoison());

  // Two are given so that a remainder of one proves a single use took exactly one.
  Give(kAntidote, 2);
  UseFromThePack(kAntidote);
  EXPECT_FALSE(Data().IsPoison()) << "the antidote cures";
  EXPECT_EQ(Count(kAntidote), 1) << "one antidote is used up";
  Shot("vitals_cured");
  Tap(kClose);
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
}

TEST_F(VitalsTest, BerriesAndBoiledWaterFromThePackFillHungerAndThirst) {
  ToTheHomeMap();
  // Known low starting values leave room for the gains and make exact sums possible: hunger 20 + 8
  // = 28, thirst 20 + 4 = 24, then 24 + 35 = 59.
  Data().SetHungry(20);
  Data().SetThirsty(20);
  Give(kBerries, 3);
  Give(kBoiledWater, 1);

  UseFromThePack(kBerries);  // hunger +8, thirst +4
  EXPECT_EQ(Data().Hungry(), 28);
  EXPECT_EQ(Data().Thirsty(), 24);
  EXPECT_EQ(Count(kBerries), 2);

  UseFromThePack(kBoiledWater);  // thirst +35, the last one leaves an empty cell
  EXPECT_EQ(Data().Thirsty(), 59);
  EXPECT_EQ(Count(kBoiledWater), 0);
  // A count of zero is not enough: no cell may still carry the item's id either.
  EXPECT_EQ(CellHolding(kBoiledWater), "");
  Shot("vitals_fed");
  Tap(kClose);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(VitalsTest, CombatTextsRiseOverTheSurvivorOnTheMapsTextRoot) {
  ToTheHomeMap();
  auto manager = GameManager::Instance()->CurSceneManager();
  ASSERT_NE(manager, nullptr);
  engine::Object* root = manager->DamageBoardRoot();
  ASSERT_NE(root, nullptr) << "the camp has its text root";
  EXPECT_EQ(root->Name(), "DamageBoadRoot");
  ASSERT_NE(manager->DamageBoardManger(), nullptr);

  MainPlayerCtl* player = Player();
  // The amount is passed as a positive number; the minus sign in the expected "-12" comes from the
  // type.
  player->UpdateDamgeBoard(static_cast<int>(DAMAGEBOARD_TYPE::PLAYER_HP_DOWN), 12);
  Steps(15);
  player->UpdateDamgeBoard(static_cast<int>(DAMAGEBOARD_TYPE::PLAYER_ATTACK_MISS), 0);
  Steps(15);
  player->UpdateDamgeBoard(static_cast<int>(DAMAGEBOARD_TYPE::PLAYER_HP_UP), 5);
  // The live labels, grouped by the integer value of their type. They are read with no step after
  // the last text, and the first must still be up after the 30 steps since it appeared.
  const auto& shown = DamageBoardManager::mEnableDict;
  for (auto type :
       {DAMAGEBOARD_TYPE::PLAYER_HP_DOWN, DAMAGEBOARD_TYPE::PLAYER_ATTACK_MISS, DAMAGEBOARD_TYPE::PLAYER_HP_UP}) {
    auto found = shown.find(static_cast<int>(type));
    ASSERT_TRUE(found != shown.end() && found->second.size() == 1) << "one label of type " << static_cast<int>(type);
    DamageBoard* board = found->second.front().Get();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->GetObject().IsChildOf(*root)) << "labels stand under the map's text root";
    EXPECT_GT(board->GetObject().Position().y, player->Position().y + 1.5f) << "above the head";
  }
  // The literal keys 1 and 10 are the health-down and health-up types, so renumbering that enum
  // breaks these two lines.
  EXPECT_EQ(shown.at(1).front()->mDamageBoardLabel->Text(), "-12");
  EXPECT_EQ(shown.at(10).front()->mDamageBoardLabel->Text(), "+5");
  Steps(6);
  Shot("vitals_combat_text");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(VitalsTest, ABandageOnTheQuickUseButtonHealsAndTheButtonCountsDown) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  Give(kBandage, 2);
  // Equipping the stack from the pack is what fills the quick-use button; the count of 2 checked
  // below shows that both bandages went with it.
  ASSERT_TRUE(player->EquipItem(Pack().GetItemByItemId(kBandage).front(), nullptr));
  Steps(kSettle);
  // The later checks rely on health standing at 50 after this: 50 + 25 = 75 with the first
  // bandage, 75 + 25 = 100 with the second.
  player->ChangeHP(50, DAMAGE_TYPE::OTHER, 0);
  Steps(kSettle);
  ASSERT_TRUE(Touchable("PlayerCtlRoot/ItemBtn"));
  EXPECT_EQ(FindWidget("PlayerCtlRoot/ItemBtn/Count")["text"], "2");

  Tap("PlayerCtlRoot/ItemBtn");
  Steps(2);
  EXPECT_EQ(Data().GetAttributeGameData()->CurHp(), 75);
  EXPECT_EQ(FindWidget("PlayerCtlRoot/ItemBtn/Count")["text"], "1") << "the button shows what is left";
  Shot("vitals_quick_use");

  Tap("PlayerCtlRoot/ItemBtn");
  Steps(2);
  EXPECT_EQ(Data().GetAttributeGameData()->CurHp(), 100);
  EXPECT_FALSE(Touchable("PlayerCtlRoot/ItemBtn")) << "the last bandage used, the button goes";
  // The equipment slot itself remains after the last bandage; it is the item in it that must
  // report empty.
  EXPECT_TRUE(Data().EquipPackContainer()->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::ITEM))->IsEmpty());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
