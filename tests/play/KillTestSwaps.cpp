// Weapons changed in the middle of an action by touch: a swing, a shot, a reload, a bomb held ready and a bomb
// thrown but not yet let go, each interrupted by the back pack or the quick-use button. Whatever was cut short,
// the survivor must still run with the stick and attack with what he holds afterwards.

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <memory>

namespace play {
namespace {

// A cap of 1200 frames on the wait for the map, not a fixed delay: the wait ends as soon as both
// controls can be touched.
constexpr int kToAMap = 60 * 20;  // frames
constexpr int kSettle = 40;       // frames for a weapon-type change to blend the arms into place
constexpr int kWoodenClub = 100011;
constexpr int kPistol = 100021;
constexpr int kPipeBomb = 100041;
constexpr const char* kFire = "PlayerCtlRoot/FireBtn";
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kQuickUse = "PlayerCtlRoot/ItemBtn";

/// What the survivor is doing when the weapon changes, and how it changes.
enum class Action { Swing, Shot, Reload, BombHeld, BombLetGo };
// The three Bag values go through the back pack window and are carried out by SwapInTheBag;
// QuickUse is a single tap on the HUD, made by the test itself.
enum class Swap { BagPistolIn, BagClubIn, BagWeaponOut, QuickUse };

struct SwapCase {
  const char* name;
  int inHand;  // item held at the start (the bomb is taken up with the quick-use button)
  Action action;
  Swap swap;
};

// Each case runs the same course: equip, start an action, cut it short with a swap, then prove
// that moving and attacking still work. The fixture keeps no state of its own, so the helpers look
// up the pack and the widgets afresh on each call.
class KillTestSwaps : public PlayFixture, public ::testing::WithParamInterface<SwapCase> {
 protected:
  void ToTheHomeMap() {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(1280, 720));
    ASSERT_TRUE(Until([&] { return Touchable(kStick) && Touchable(kFire); }, kToAMap, "the stick and fire button"));
    Steps(kSettle);
    // The bubble may come up only after the controls do, so up to 240 frames are spent waiting for
    // it to appear. Without this the next wait could pass before the remark had begun. If none
    // appears, the test simply goes on.
    for (int frame = 0; frame < 60 * 4 && FindWidget("PlayerDialog/Bubble").is_null(); ++frame) Steps(1);
    ASSERT_TRUE(Until([&] { return FindWidget("PlayerDialog/Bubble").is_null(); }, 60 * 15, "the remark gone"));
    // Emptied so that the later searches by item id find only what the test hands out.
    GameManager::Instance()->PlayerData().BackPackContainer()->ClearContainer();
  }

  // Puts a new stack in the back pack and returns the pack's own cell for it, since the local
  // stack is gone on return. The result is null if no cell holds the id.
  std::shared_ptr<ItemDataGameData> Give(int id, int count) {
    ItemContainer& pack = *GameManager::Instance()->PlayerData().BackPackContainer();
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(count);
    // Only items with an equipment row have an endurance to fill in; they start at the table's
    // full value.
    if (stack.GetEquipData()) stack.SetEndurance(stack.GetEquipData()->Endurance);
    pack.AddItem(stack);
    auto cells = pack.GetItemByItemId(id);
    return cells.empty() ? nullptr : cells.back();
  }

  // A rect is left, top, width, height, so {10, 20, 100, 40} gives (60, 40). A missing widget
  // fails the test but still returns a point, because an ASSERT cannot be used in a function that
  // returns a value.
  std::pair<float, float> CentreOf(const std::string& path) {
    nlohmann::json widget = FindWidget(path);
    EXPECT_FALSE(widget.is_null()) << path;
    if (widget.is_null()) return {0.0f, 0.0f};
    const auto& r = widget["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }

  // The cell's place in the item list is also the number in its widget's name, so an item at index
  // 3 is dragged from Cell3. The first match wins.
  std::string CellHolding(int id) {
    auto backpack = GameManager::Instance()->PlayerData().BackPackContainer();
    for (int i = 0; i < static_cast<int>(backpack->ItemList().size()); ++i)
      if (backpack->ItemList()[i]->ItemId() == id) return "BackPackRoot/Frame/Bag/ItemRoot/Cell" + std::to_string(i);
    return "";
  }

  std::string FreeCell() {
    auto backpack = GameManager::Instance()->PlayerData().BackPackContainer();
    for (int i = 0; i < static_cast<int>(backpack->ItemList().size()); ++i)
      if (backpack->ItemList()[i]->IsEmpty()) return "BackPackRoot/Frame/Bag/ItemRoot/Cell" + std::to_string(i);
    return "";
  }

  /// With `holding`, the first finger stays on the fire button until the window is up and lifts there.
  void SwapInTheBag(Swap swap, bool holding) {
    // Finger 0 is still down on the fire button when holding, so the whole bag visit is made with
    // finger 1.
    int finger = holding ? 1 : 0;
    Tap("BagBtn", finger);
    ASSERT_TRUE(Until([&] { return Touchable("BackPackRoot/Frame/Close"); }, 60, "the back pack window"));
    if (holding) Release(0);
    Steps(2);
    // Both ends are measured just before the drag, when the window is known to be up.
    auto drag = [&](const std::string& from, const std::string& to) {
      auto [fromX, fromY] = CentreOf(from);
      auto [toX, toY] = CentreOf(to);
      Drag(fromX, fromY, toX, toY, 10, finger);
      Steps(2);
    };
    if (swap == Swap::BagPistolIn) drag(CellHolding(kPistol), "Equip/Weapon");
    if (swap == Swap::BagClubIn) drag(CellHolding(kWoodenClub), "Equip/Weapon");
    if (swap == Swap::BagWeaponOut) drag("Equip/Weapon", FreeCell());
    Tap("BackPackRoot/Frame/Close", finger);
    ASSERT_TRUE(Until([&] { return FindWidget("BackPackRoot/Frame/Close").is_null(); }, 60, "the back pack closed"));
  }

  // RELOAD is left out on purpose of this set: a wait for the end of an attack does not wait for a
  // reload, and a reload does not pass for a new attack.
  static bool Attacking(PLAYER_FIGHTING_STATE s) {
    return s == PLAYER_FIGHTING_STATE::SHOOT || s == PLAYER_FIGHTING_STATE::COMBO_ATTACK_1 ||
           s == PLAYER_FIGHTING_STATE::ATTACK_HOLD;
  }
};

TEST_P(KillTestSwaps, ASwapInMidActionLeavesTheSurvivorAbleToMoveAndAttack) {
  const SwapCase& c = GetParam();
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  // Both weapons are handed out in every case, so whichever one the swap drags in is already in
  // the bag.
  Give(kPistol, 1);
  Give(kWoodenClub, 1);
  if (c.inHand == kPipeBomb) {
    ASSERT_TRUE(player->EquipItem(Give(kPipeBomb, 3), nullptr));
    Steps(kSettle);
    Tap(kQuickUse);
    ASSERT_TRUE(Until([&] { return player->CurBombObj() != nullptr; }, 120, "the bomb in hand"));
  } else {
    // The club or pistol was given above, so its cell is looked up rather than a second one added.
    auto cells = GameManager::Instance()->PlayerData().BackPackContainer()->GetItemByItemId(c.inHand);
    ASSERT_FALSE(cells.empty());
    ASSERT_TRUE(player->EquipItem(cells.back(), nullptr));
  }
  Steps(kSettle);

  switch (c.action) {
    case Action::Swing:
    case Action::Shot:
      Press(kFire);
      ASSERT_TRUE(Until([&] { return Attacking(player->CurFightingState()); }, 60, "the attack under way"));
      // Six frames in, the attack has begun and the swap follows close behind it.
      Steps(6);
      Release();
      break;
    case Action::Reload:
      Press(kFire);  // the magazine shot empty reloads by itself
      ASSERT_TRUE(
          Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::RELOAD; }, 60 * 6, "a reload"));
      Release();
      Steps(10);
      break;
    case Action::BombHeld:
      Press(kFire);
      ASSERT_TRUE(Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::ATTACK_HOLD; }, 60,
                        "the bomb held ready"));
      // Fire is not released here: finger 0 stays down into the swap, which has to lift it.
      Steps(20);
      break;
    case Action::BombLetGo:
      Press(kFire);
      ASSERT_TRUE(Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::ATTACK_HOLD; }, 60,
                        "the bomb held ready"));
      Steps(3);
      Release();  // a tap: the bomb leaves the hand a moment later
      Steps(2);
      break;
  }
  if (c.swap == Swap::QuickUse) {
    if (c.action == Action::BombHeld) {
      Tap(kQuickUse, 1);  // a second finger while the first still holds the fire button
      // Lifted only after the quick-use tap, so the swap meets a bomb still held ready.
      Release();
    } else {
      Tap(kQuickUse);
    }
  } else {
    // Only BombHeld arrives with a finger down; the other actions have already released it.
    SwapInTheBag(c.swap, c.action == Action::BombHeld);
  }
  Steps(60 * 2);

  ASSERT_TRUE(Until([&] { return !Attacking(player->CurFightingState()); }, 60 * 3, "the interrupted action over"))
      << "fighting state " << static_cast<int>(player->CurFightingState());
  EXPECT_FALSE(player->IsUsingItem());
  engine::Vec3 before = player->Position();
  auto [cx, cy] = CentreOf(kStick);
  float reach = FindWidget(kStick)["rect"][3].get<float>() / 2;
  Press(kStick);
  // Screen y grows downwards, so subtracting half the ring's height pushes the stick up to its
  // rim: centre 600 and height 200 give 500.
  MoveTo(cx, cy - reach);
  Steps(45);
  Release();
  Steps(20);
  engine::Vec3 moved = player->Position() - before;
  // Only ground distance counts, so a change of height cannot pass for a step.
  EXPECT_GT(std::sqrt(moved.x * moved.x + moved.z * moved.z), 1.0f) << "the stick still moves the survivor";

  Steps(60 * 2);  // past any interval between two attacks
  Press(kFire);
  // Any attack will do, since the weapon in hand differs by case and BagWeaponOut takes it away.
  bool attacked = Until([&] { return Attacking(player->CurFightingState()); }, 90, "an attack after the swap");
  Release();
  EXPECT_TRUE(attacked) << "weapon type " << static_cast<int>(player->CurWeaponTypeState()) << ", fighting state "
                        << static_cast<int>(player->CurFightingState());
  // Lets the new attack play on, so that errors it logs are counted below.
  Steps(60);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Swaps, KillTestSwaps,
    ::testing::Values(SwapCase{"SwingThenPistolIn", kWoodenClub, Action::Swing, Swap::BagPistolIn},
                      SwapCase{"ShotThenClubIn", kPistol, Action::Shot, Swap::BagClubIn},
                      SwapCase{"ReloadThenClubIn", kPistol, Action::Reload, Swap::BagClubIn},
                      SwapCase{"ReloadThenGunOut", kPistol, Action::Reload, Swap::BagWeaponOut},
                      SwapCase{"BombHeldThenPutAway", kPipeBomb, Action::BombHeld, Swap::QuickUse},
                      SwapCase{"BombLetGoThenPutAway", kPipeBomb, Action::BombLetGo, Swap::QuickUse},
                      SwapCase{"BombHeldThenClubIn", kPipeBomb, Action::BombHeld, Swap::BagClubIn}),
    [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
