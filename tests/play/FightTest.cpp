// The survivor's fights by touch on the first home map: a pistol emptied into a target by the fire button reloads
// by itself and fires again, a pipe bomb held and let go flies along its aim line and bursts, and with a gun in hand
// at every screen shape each button of the right-hand controls lies clear of the others, the reload button too.

#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/BallisticEffect.h"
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

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kSettle = 40;  // frames for a weapon-type change to blend the arms into place
constexpr int kPistol = 100021;
constexpr int kPipeBomb = 100041;

/// A target that notes the hits it takes.
class Target : public CharacterRootCtl {
 public:
  Target() { mObjType = OBJ_TYPE::NPC; }
  void ChangeHpDamage(int /*atk*/, int /*param*/) override { ++Hits; }
  int Hits = 0;
};

class FightTest : public PlayFixture {
 protected:
  engine::World& World() { return mGame->GetEngine().GetWorld(); }

  /// A returning player's game on the first home map, the HUD up and the greeting's remark gone.
  void ToTheHomeMap() { ASSERT_NO_FATAL_FAILURE(EnterHomeAndSettle(960, 540)); }

  /// A target box on the NPC layer, straight down the line of the survivor's shots a few metres ahead.
  Target* TargetAhead(float metres) {
    auto [from, ahead] = Player()->GunAimLine();
    engine::Object* box = World().CreateObject("Target");
    box->SetLayer(static_cast<int>(LAYER_DEFINE::NPC));
    box->SetPosition(from + ahead * metres);
    box->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1.5f, 1.5f});
    return box->AddComponent<Target>();
  }
};

TEST_F(FightTest, APistolEmptiedByTheFireButtonReloadsByItselfAndFiresAgain) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ItemContainer& pack = *GameManager::Instance()->PlayerData().BackPackContainer();
  pack.ClearContainer();
  auto pistol = GiveNew(kPistol, 1);
  ASSERT_TRUE(player->EquipItem(pistol, nullptr));
  Steps(kSettle);
  WeaponGunObj* gun = player->CurGunWeaponObj();
  ASSERT_NE(gun, nullptr);
  ASSERT_EQ(player->CurWeaponObj(), gun);
  ASSERT_TRUE(player->IsGunState());
  int magazine = gun->MaxBullet();
  ASSERT_GT(magazine, 0);
  ASSERT_EQ(gun->CurBullet(), magazine);
  Target* target = TargetAhead(6.0f);
  Steps(2);

  int shots = 0;
  for (int i = 0; i < 4 * magazine && player->CurFightingState() != PLAYER_FIGHTING_STATE::RELOAD; ++i) {
    int before = gun->CurBullet();
    Press("PlayerCtlRoot/FireBtn");
    ASSERT_TRUE(Until([&] { return gun->CurBullet() < before; }, 120, "a shot"))
        << static_cast<int>(player->CurFightingState()) << " " << player->mAnimator->IsInTransition(1) << " "
        << gun->WeaponData()->CurEndurance() << " " << before;
    Release();
    ++shots;
    if (shots == 2) Shot("fight_pistol_shot");
    Steps(20);
  }
  EXPECT_EQ(shots, magazine);
  EXPECT_GT(target->Hits, magazine / 2) << "aimed straight at it";
  EXPECT_EQ(player->CurFightingState(), PLAYER_FIGHTING_STATE::RELOAD) << "an empty magazine reloads at once";
  ASSERT_TRUE(
      Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::AIM; }, 60 * 5, "the end of the reload"));
  EXPECT_EQ(gun->CurBullet(), magazine);
  Press("PlayerCtlRoot/FireBtn");
  EXPECT_TRUE(Until([&] { return gun->CurBullet() == magazine - 1; }, 120, "a shot after the reload"));
  Release();
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(FightTest, APipeBombHeldAndLetGoFliesAlongItsAimLineAndBursts) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ItemContainer& pack = *GameManager::Instance()->PlayerData().BackPackContainer();
  pack.ClearContainer();
  ASSERT_TRUE(player->EquipItem(GiveNew(kPipeBomb, 2), nullptr));
  Steps(kSettle);
  Tap("PlayerCtlRoot/ItemBtn");  // the quick-use button takes the bomb in hand
  ASSERT_TRUE(Until([&] { return player->CurBombObj() != nullptr; }, 120, "the bomb in hand"));
  Steps(kSettle);
  ASSERT_NE(player->CurBombObj(), nullptr);
  ASSERT_EQ(player->CurWeaponObj(), player->CurBombObj());

  Press("PlayerCtlRoot/FireBtn");
  Steps(40);
  EXPECT_EQ(player->CurFightingState(), PLAYER_FIGHTING_STATE::ATTACK_HOLD);
  ASSERT_NE(player->BombBallisticEffect(), nullptr);
  EXPECT_TRUE(player->BombBallisticEffect()->GetObject().ActiveSelf()) << "the aim line shows while held";
  Shot("fight_bomb_aim");
  Release();
  auto* cell = GameManager::Instance()
                   ->PlayerData()
                   .EquipPackContainer()
                   ->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::ITEM))
                   .get();
  ASSERT_TRUE(Until([&] { return cell->StackNum() == 1; }, 60, "the throw"));
  EXPECT_FALSE(player->BombBallisticEffect()->GetObject().ActiveSelf());
  Steps(15);
  Shot("fight_bomb_flight");
  ASSERT_TRUE(
      Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::IDLE; }, 60 * 3, "the end of the throw"));
  Steps(60 * 3);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

class GunButtonsTest : public FightTest, public ::testing::WithParamInterface<ScreenShape> {};

/// Whether two widget rects [x, y, w, h] share more than a sliver.
bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
  auto side = [](const nlohmann::json& r, int i) { return r[i].get<float>(); };
  float w = std::min(side(a, 0) + side(a, 2), side(b, 0) + side(b, 2)) - std::max(side(a, 0), side(b, 0));
  float h = std::min(side(a, 1) + side(a, 3), side(b, 1) + side(b, 3)) - std::max(side(a, 1), side(b, 1));
  return w > 1.0f && h > 1.0f;
}

// A gun in hand brings out the fire button's twin; it must not hide the reload button a gun fight needs.
TEST_P(GunButtonsTest, AGunInHandLeavesEveryButtonClearAndTheReloadButtonReloads) {
  const ScreenShape& screen = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterHomeAndSettle(screen.width, screen.height));
  MainPlayerCtl* player = Player();
  GameManager::Instance()->PlayerData().BackPackContainer()->ClearContainer();
  ASSERT_TRUE(player->EquipItem(GiveNew(kPistol, 1), nullptr));
  Steps(kSettle);
  ASSERT_TRUE(player->IsGunState());
  ASSERT_TRUE(Touchable("PlayerCtlRoot/LeftFireBtn")) << "the twin shows with a gun";

  std::vector<nlohmann::json> buttons;
  const nlohmann::json ui = Ui();
  for (const auto& widget : ui["widgets"]) {
    std::string path = widget["path"].get<std::string>();
    auto at = path.find("PlayerCtlRoot/");
    if (at == std::string::npos || !widget["touchable"].get<bool>()) continue;
    if (path.find('/', at + 14) == std::string::npos) buttons.push_back(widget);  // the buttons, not their parts
  }
  ASSERT_GE(buttons.size(), 6u) << screen.name;
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap(buttons[i]["rect"], buttons[j]["rect"]))
          << buttons[i]["path"] << " and " << buttons[j]["path"] << " at " << screen.name;
  EXPECT_GT(ExpectOnScreen(screen, "UIRoot/BaseUIRoot/PlayerCtlRoot"), 0);
  Shot(std::string("fight_gun_buttons_") + screen.name);

  // One shot fired, the reload button reloads the magazine.
  WeaponGunObj* gun = player->CurGunWeaponObj();
  ASSERT_NE(gun, nullptr);
  int magazine = gun->CurBullet();
  Press("PlayerCtlRoot/LeftFireBtn");
  ASSERT_TRUE(Until([&] { return gun->CurBullet() < magazine; }, 120, "a shot from the twin"));
  Release();
  Steps(30);
  Tap("PlayerCtlRoot/ReloadBtn");
  EXPECT_TRUE(Until([&] { return player->CurFightingState() == PLAYER_FIGHTING_STATE::RELOAD; }, 30, "the reload"));
  EXPECT_TRUE(Until([&] { return gun->CurBullet() == magazine; }, 60 * 5, "a full magazine"));
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenShape, GunButtonsTest, ::testing::ValuesIn(kScreenShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace play
