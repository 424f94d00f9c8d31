// Killing by touch on the first home map: a zombie placed in front of the survivor is beaten to death with bare
// fists and with a club, shot down with each gun (reloading on the way, then shooting on until the gun breaks),
// blown up by a thrown pipe bomb and caught in a spike trap. Only the fire, quick-use and reload buttons and the
// stick decide the fights; the code only hands out the weapons and places the zombies.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "game/characters/combat/BallisticEffect.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <memory>

namespace play {
namespace {

constexpr int kSettle = 40;         // frames for a weapon-type change to blend the arms into place
constexpr int kShambler = 1;        // NpcData: a plain zombie
constexpr int kDazedShambler = 10;  // NpcData: a zombie that stands still and sees only 5 m
constexpr int kBrute = 6;           // NpcData: a big, tough zombie
constexpr int kWoodenClub = 100011;
constexpr int kPistol = 100021;
constexpr int kRifle = 100022;
constexpr int kShotgun = 100023;
constexpr int kPipeBomb = 100041;
constexpr int kSpikeTrap = 100042;
constexpr const char* kFire = "PlayerCtlRoot/FireBtn";
constexpr const char* kStick = "JoyStickRoot/Ring";

class KillTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map with an empty backpack, the HUD up and the greeting gone.
  void ToTheHomeMap() {
    ASSERT_NO_FATAL_FAILURE(EnterHomeAndSettle(1280, 720, {kStick, kFire}));
    GameManager::Instance()->PlayerData().BackPackContainer()->ClearContainer();
  }

  ItemDataGameData& EquipCell(EQUIP_PART_TYPE part) {
    return *GameManager::Instance()->PlayerData().EquipPackContainer()->GetItemByIndex(static_cast<int>(part));
  }

  /// A zombie of an NpcData row standing `metres` ahead of the survivor and `sideways` to his right, facing him.
  NPCCtl* ZombieAhead(float metres, int row = kShambler, float sideways = 0.0f) {
    MainPlayerCtl* player = Player();
    engine::Vec3 forward = Flat(player->GetObject().Forward());
    engine::Vec3 right(forward.z, 0.0f, -forward.x);
    engine::Vec3 at = player->Position() + forward * metres + right * sideways;
    NPCCtl* npc = SpawnNpc(row, at.x, at.z);
    if (npc) npc->GetObject().SetRotation(engine::LookRotation(Flat(player->Position() - npc->Position())));
    return npc;
  }

  static engine::Vec3 Flat(engine::Vec3 v) {
    v.y = 0.0f;
    float length = std::sqrt(v.x * v.x + v.z * v.z);
    return length > 1e-4f ? v / length : engine::Vec3(0.0f, 0.0f, 1.0f);
  }

  /// Turns the survivor towards a point with short pushes of the stick, as a player lines up a shot.
  void FaceTowards(const engine::Vec3& point) {
    MainPlayerCtl* player = Player();
    auto rect = FindWidget(kStick)["rect"];
    float cx = rect[0].get<float>() + rect[2].get<float>() / 2, cy = rect[1].get<float>() + rect[3].get<float>() / 2;
    float reach = rect[2].get<float>() / 2;
    for (int attempt = 0; attempt < 6; ++attempt) {
      engine::Vec3 want = Flat(point - player->Position());
      if (glm::dot(Flat(player->GetObject().Forward()), want) > 0.995f) return;
      engine::Object& eye = engine::Camera::Main()->GetObject();
      engine::Vec3 forward = Flat(eye.Forward()), right = Flat(eye.Right());
      Press(kStick);
      MoveTo(cx + glm::dot(want, right) * reach * 0.3f, cy - glm::dot(want, forward) * reach * 0.3f);
      Steps(3);
      Release();
      Steps(30);
    }
  }

  /// Holds the fire button down until the zombie is dead, the body turning to it between bursts; false on a cap.
  bool HoldFireUntilDead(NPCCtl* npc, int maxSeconds) {
    for (int second = 0; second < maxSeconds && !npc->IsDie; ++second) {
      Press(kFire);
      for (int frame = 0; frame < 60 && !npc->IsDie; ++frame) Steps(1);
      Release();
      Steps(1);
    }
    return npc->IsDie;
  }

  int Health(NPCCtl* npc) { return npc->GetAttributeGameData() ? npc->GetAttributeGameData()->CurHp() : -1; }

  /// After a kill the survivor is back to rest, and both moves and fires again.
  void ExpectFreeToMoveAndFire(const char* after) {
    MainPlayerCtl* player = Player();
    ASSERT_TRUE(Until(
        [&] {
          auto s = player->CurFightingState();
          return s == PLAYER_FIGHTING_STATE::IDLE || s == PLAYER_FIGHTING_STATE::AIM;
        },
        60 * 4, std::string("the survivor at rest after ") + after));
    engine::Vec3 before = player->Position();
    auto rect = FindWidget(kStick)["rect"];
    float cx = rect[0].get<float>() + rect[2].get<float>() / 2, cy = rect[1].get<float>() + rect[3].get<float>() / 2;
    Press(kStick);
    MoveTo(cx, cy - rect[3].get<float>() / 2);
    Steps(45);
    Release();
    Steps(20);
    engine::Vec3 moved = player->Position() - before;
    EXPECT_GT(std::sqrt(moved.x * moved.x + moved.z * moved.z), 1.0f) << "the stick moves the survivor after " << after;
    Steps(60 * 2);  // past any interval between two attacks
    Press(kFire);
    bool attacked = Until(
        [&] {
          auto s = player->CurFightingState();
          return s == PLAYER_FIGHTING_STATE::SHOOT || s == PLAYER_FIGHTING_STATE::COMBO_ATTACK_1 ||
                 s == PLAYER_FIGHTING_STATE::ATTACK_HOLD;
        },
        90, std::string("an attack after ") + after);
    Release();
    EXPECT_TRUE(attacked) << "the fire button attacks again after " << after;
    Steps(30);
  }
};

TEST_F(KillTest, BareFistsBeatAZombieToDeath) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_EQ(player->CurWeaponObj(), nullptr) << "bare hands";
  NPCCtl* zombie = ZombieAhead(1.2f, kShambler, 0.9f);  // off to the side, in sight past the survivor
  ASSERT_NE(zombie, nullptr);
  int full = Health(zombie);
  Steps(40);  // the half-second offer of the nearest target singles it out
  Press(kFire);
  ASSERT_TRUE(Until([&] { return Health(zombie) < full; }, 90, "the first blow landing"));
  Shot("kill_fists_blow");
  Release();
  ASSERT_TRUE(HoldFireUntilDead(zombie, 60)) << "health left " << Health(zombie);
  ExpectFreeToMoveAndFire("a bare-handed kill");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(KillTest, AClubWalksToAZombieOutOfReachAndBeatsItToDeath) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_TRUE(player->EquipItem(GiveNew(kWoodenClub, 1), nullptr));
  Steps(kSettle);
  ASSERT_NE(player->CurColdWeaponObj(), nullptr);
  int fresh = EquipCell(EQUIP_PART_TYPE::WEAPON).Endurance();
  NPCCtl* zombie = ZombieAhead(2.4f, kShambler, 1.2f);  // singled out, but beyond a swing's reach
  ASSERT_NE(zombie, nullptr);
  int full = Health(zombie);
  ASSERT_TRUE(Until([&] { return player->PreSelectTarget() == zombie; }, 60, "the zombie singled out"));
  engine::Vec3 start = player->Position();
  Tap(kFire);
  ASSERT_TRUE(Until([&] { return Health(zombie) < full; }, 60 * 4, "the walk to the zombie and the first swing"));
  engine::Vec3 walked = player->Position() - start;
  EXPECT_GT(std::sqrt(walked.x * walked.x + walked.z * walked.z), 0.5f) << "walked up to it first";
  Shot("kill_club_swing");
  ASSERT_TRUE(HoldFireUntilDead(zombie, 60)) << "health left " << Health(zombie);
  EXPECT_LT(EquipCell(EQUIP_PART_TYPE::WEAPON).Endurance(), fresh) << "each blow that lands wears the club";
  ExpectFreeToMoveAndFire("a kill with the club");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

/// A gun, and the shots it is given: enough for a few magazines, so that it breaks soon after the kill.
struct GunCase {
  int id;
  int endurance;
  const char* name;
};

class KillWithGunTest : public KillTest, public ::testing::WithParamInterface<GunCase> {};

TEST_P(KillWithGunTest, ShootsABruteDeadReloadingOnTheWayThenShootsOnUntilTheGunBreaks) {
  const GunCase& gunCase = GetParam();
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_TRUE(player->EquipItem(GiveNew(gunCase.id, 1, gunCase.endurance), nullptr));
  Steps(kSettle);
  WeaponGunObj* gun = player->CurGunWeaponObj();
  ASSERT_NE(gun, nullptr);
  ASSERT_TRUE(player->IsGunState());
  NPCCtl* brute = ZombieAhead(5.0f, kBrute);
  ASSERT_NE(brute, nullptr);
  Steps(20);
  bool reloaded = false;
  bool shot = false;
  for (int second = 0; second < 90 && !brute->IsDie; ++second) {
    FaceTowards(brute->Position());
    Press(kFire);
    for (int frame = 0; frame < 60 && !brute->IsDie; ++frame) {
      Steps(1);
      reloaded = reloaded || player->CurFightingState() == PLAYER_FIGHTING_STATE::RELOAD;
      if (!shot && Health(brute) < brute->GetAttributeGameData()->MaxHp()) {
        shot = true;
        Shot(std::string("kill_") + gunCase.name + "_hit");
      }
    }
    Release();
    Steps(1);
    ASSERT_NE(player->CurGunWeaponObj(), nullptr)
        << "the gun broke before the brute fell, health left " << Health(brute);
  }
  ASSERT_TRUE(brute->IsDie) << "health left " << Health(brute);
  EXPECT_TRUE(reloaded) << "an emptied magazine reloads";
  Press(kFire);
  ASSERT_TRUE(Until([&] { return player->CurGunWeaponObj() == nullptr; }, 60 * 60, "the gun shot until it breaks"));
  Release();
  EXPECT_TRUE(EquipCell(EQUIP_PART_TYPE::WEAPON).IsEmpty()) << "a worn-out gun is thrown away";
  EXPECT_EQ(player->CurWeaponTypeState(), PLAYER_WEAPONTYPE_STATE::FREE);
  ExpectFreeToMoveAndFire("a gun broke");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Guns, KillWithGunTest,
                         ::testing::Values(GunCase{kPistol, 24, "pistol"}, GunCase{kRifle, 15, "rifle"},
                                           GunCase{kShotgun, 12, "shotgun"}),
                         [](const ::testing::TestParamInfo<GunCase>& info) { return std::string(info.param.name); });

TEST_F(KillTest, APipeBombThrownAlongTheViewBlowsUpAZombieAhead) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_TRUE(player->EquipItem(GiveNew(kPipeBomb, 2), nullptr));
  Steps(kSettle);
  // A dazed shambler stands where it is put, on the line of the throw, and does not see the player 10 m off; a
  // plain one would come round the camp's rucksack, which lies between.
  NPCCtl* zombie = ZombieAhead(10.0f, kDazedShambler);
  ASSERT_NE(zombie, nullptr);
  Tap("PlayerCtlRoot/ItemBtn");
  ASSERT_TRUE(Until([&] { return player->CurBombObj() != nullptr; }, 120, "the bomb in hand"));
  Steps(kSettle);
  FaceTowards(zombie->Position());
  Press(kFire);
  Steps(40);
  ASSERT_EQ(player->CurFightingState(), PLAYER_FIGHTING_STATE::ATTACK_HOLD);
  BallisticEffect* arc = player->BombBallisticEffect();
  ASSERT_NE(arc, nullptr);
  engine::Vec3 landing = arc->FinalPos - player->Position();
  float reach = std::sqrt(landing.x * landing.x + landing.z * landing.z);
  EXPECT_GT(reach, 6.0f) << "the aim line reaches out along the view, not to the feet";
  EXPECT_GT(glm::dot(Flat(landing), Flat(engine::Camera::Main()->GetObject().Forward())), 0.9f)
      << "it lands straight ahead as the camera looks";
  Shot("kill_bomb_aim");
  Steps(40);
  Release();
  ASSERT_TRUE(Until([&] { return zombie->IsDie; }, 60 * 6, "the blast killing the zombie"))
      << "health left " << Health(zombie) << ", aim line landing " << reach << " m ahead";
  ExpectFreeToMoveAndFire("a bomb kill");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(KillTest, ASpikeTrapSetAtTheFeetOfAnAttackingZombieKillsIt) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  ASSERT_TRUE(player->EquipItem(GiveNew(kSpikeTrap, 2), nullptr));
  Steps(kSettle);
  NPCCtl* zombie = ZombieAhead(1.8f);
  ASSERT_NE(zombie, nullptr);
  Tap("PlayerCtlRoot/ItemBtn");
  ASSERT_TRUE(Until([&] { return player->IsUsingItem(); }, 60, "the trap being set"));
  ASSERT_TRUE(Until([&] { return !player->IsUsingItem(); }, 60 * 5, "the trap set"));
  EXPECT_EQ(EquipCell(EQUIP_PART_TYPE::ITEM).StackNum(), 1) << "one trap used";
  Shot("kill_trap_set");
  ASSERT_TRUE(Until([&] { return zombie->IsDie; }, 60 * 20, "the trap springing under the zombie"))
      << "health left " << Health(zombie);
  ExpectFreeToMoveAndFire("a trap kill");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
