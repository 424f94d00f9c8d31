// What the survivor holds and wears, as the game builds it: every weapon, tool, bomb and trap template carries the
// component the code takes from it and a model gripped at its origin, tinted through the material it is drawn
// with; and on the first home map each weapon hangs in the right hand and each set of clothes and bag sits on the
// body, with pictures kept for looking at.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Loader.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "tests/play/PlayFixture.h"

#include <memory>
#include <string>

namespace play {
namespace {

constexpr int kSettle = 40;  // frames for a weapon-type change to blend the arms into place
constexpr int kShadowCasterLayer = 18;
constexpr float kChest = 1.1f;  // metres above the feet
constexpr float kHead = 1.68f;

struct Held {
  int id;
  const char* prefab;
  bool gun;
};
// Every held thing of the item table; a row added there without a model here is caught by the data check.
constexpr Held kHeld[] = {
    {100001, "Weapon_StoneAxe", false},    {100002, "Weapon_StonePickaxe", false}, {100003, "Weapon_IronAxe", false},
    {100004, "Weapon_IronPickaxe", false}, {100011, "Weapon_WoodenClub", false},   {100013, "Weapon_StoneSpear", false},
    {100014, "Weapon_Machete", false},     {100015, "Weapon_Sledgehammer", false}, {100021, "Weapon_Pistol", true},
    {100022, "Weapon_HuntingRifle", true}, {100023, "Weapon_Shotgun", true},       {100041, "Weapon_PipeBomb", false},
    {100042, "Weapon_SpikeTrap", false},
};
constexpr int kPipeBomb = 100041;
constexpr int kSpikeTrap = 100042;

struct Worn {
  const char* name;
  int head, body, legs;
};
constexpr Worn kSets[] = {
    {"leather", 100051, 100052, 100053},
    {"fur", 100054, 100055, 100056},  // the bulkiest: what sits on it sits on any
    {"iron", 100057, 100058, 100059},
};
struct Bag {
  const char* name;
  int id;
};
constexpr Bag kBags[] = {{"pouch", 100061}, {"satchel", 100062}, {"pack", 100063}};

class HeldModelsTest : public PlayFixture {
 protected:
  engine::World& World() { return mGame->GetEngine().GetWorld(); }

  /// The first home map, the begin window tapped away.
  void ToTheHomeMap() {
    ASSERT_NO_FATAL_FAILURE(EnterHomeNew(960, 540));
    Steps(kSettle);
    ASSERT_NE(Player(), nullptr);
  }

  /// Empties the back pack, puts one of an item into it and gives back its cell.
  std::shared_ptr<ItemDataGameData> Give(int id) {
    ItemContainer& pack = *GameManager::Instance()->PlayerData().BackPackContainer();
    pack.ClearContainer();  // what the player took off would fill the pack
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(1);
    pack.AddItem(stack);
    auto cells = pack.GetItemByItemId(id);
    return cells.empty() ? nullptr : cells.back();
  }

  /// Takes a picture with the main camera pointed at a height of the player's body (the chest by default) from a
  /// place in the player's own frame (metres: right, up, forward), then gives the camera back to the follow camera.
  void ShotFrom(const std::string& name, const engine::Vec3& offset, float height = kChest) {
    engine::Object& body = Player()->GetObject();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Vec3 target = body.Position() + engine::Vec3(0.0f, height, 0.0f);
    engine::Vec3 eye =
        target + body.Right() * offset.x + engine::Vec3(0.0f, offset.y, 0.0f) + body.Forward() * offset.z;
    engine::Object& view = camera->GetObject();
    engine::Vec3 position = view.LocalPosition();
    engine::Quat rotation = view.LocalRotation();
    view.SetPosition(eye);
    view.LookAt(target);
    Shot(name);
    view.SetLocalPose(position, rotation);  // the follow camera carries on from where it was
  }
};

TEST_F(HeldModelsTest, EveryHeldTemplateCarriesItsComponentAndAModelGrippedAtItsOrigin) {
  Launch();
  int faults = engine::Loader::FaultCount();
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.prefab);
    auto row = DataManager::GetEquipDataById(held.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PrefabName, held.prefab);
    EXPECT_EQ(row->WeaponTypeE() >= WEAPON_TYPE::PISTOL && row->WeaponTypeE() <= WEAPON_TYPE::SHOTGUN, held.gun);

    engine::Object* made = World().Instantiate(std::string("WeaponPrefab/") + held.prefab);
    ASSERT_NE(made, nullptr);
    auto* weapon = made->GetComponent<WeaponBaseObj>();
    ASSERT_NE(weapon, nullptr);
    auto* gun = dynamic_cast<WeaponGunObj*>(weapon);
    EXPECT_EQ(gun != nullptr, held.gun);
    if (gun) {
      ASSERT_TRUE(gun->MuzzleFlash && gun->BulletShells);
      EXPECT_GT((gun->MuzzleFlash->Position() - made->Position()).z, 0.1f)
          << "the flash is at the far end of the barrel";
    }
    auto* renderer = made->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(renderer->ModelAsset && !renderer->ModelAsset->meshes.empty());
    EXPECT_EQ(renderer->SharedMaterial(0), weapon->WeaponMat) << "the day and night tint reaches what is drawn";
    // The hand closes on the origin: it lies within the model, which reaches forward along the handle or barrel.
    const engine::Bounds& box = renderer->ModelAsset->meshes[0]->GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(box.min[axis], 0.0f) << "axis " << axis;
      EXPECT_GE(box.max[axis], 0.0f) << "axis " << axis;
    }
    if (held.id != kSpikeTrap) {
      EXPECT_GT(box.max.z, 0.1f) << "forward of the grip";
    }
  }
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HeldModelsTest, EachWeaponHangsInTheRightHand) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.prefab);
    auto cell = Give(held.id);
    ASSERT_NE(cell, nullptr);
    if (held.id == kPipeBomb) {
      // A bomb goes on the quick-use button and comes to hand when the player picks it there.
      auto record = std::make_shared<EquipBaseGameData>();
      record->Reset(cell, 0);
      player->EquipWeapon(record);
      player->SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::BOMB);
    } else if (held.id == kSpikeTrap) {
      // Never taken in hand by the game (a trap is set down straight from the button); hung there to be seen.
      engine::Object* trap = World().Instantiate(std::string("WeaponPrefab/") + held.prefab);
      ASSERT_NE(trap, nullptr);
      trap->SetParent(player->WeaponRoot.Get(), false);
      if (player->CurWeaponObj()) player->CurWeaponObj()->GetObject().SetActive(false);
    } else {
      ASSERT_TRUE(player->EquipItem(cell, nullptr));
    }
    Steps(kSettle);
    if (held.id != kSpikeTrap) {
      WeaponBaseObj* inHand = player->CurWeaponObj();
      ASSERT_NE(inHand, nullptr);
      engine::Object& model = inHand->GetObject();
      EXPECT_EQ(model.Name(), held.prefab);
      EXPECT_EQ(model.Parent(), player->WeaponRoot.Get());
      EXPECT_NEAR(glm::length(model.LocalPosition()), 0.0f, 1e-5f);
      EXPECT_EQ(model.Layer(), kShadowCasterLayer);
      EXPECT_TRUE(model.ActiveInHierarchy());
    }
    std::string name = std::string("held_") + held.prefab;
    Shot(name + "_game");  // as the follow camera sees it in play
    ShotFrom(name + "_front", {1.1f, 0.25f, 1.5f});
    ShotFrom(name + "_side", {1.9f, 0.1f, 0.2f});
    if (held.gun) {
      WeaponGunObj* gun = player->CurGunWeaponObj();
      ASSERT_NE(gun, nullptr);
      gun->Shot();
      Steps(3);  // the shell is out of the port, the flash still on
      EXPECT_TRUE(gun->MuzzleFlash->ActiveInHierarchy());
      EXPECT_FALSE(gun->BulletShells->Particles().empty()) << "a spent case flies from the port";
      ShotFrom(name + "_fire", {1.9f, 0.1f, 0.6f});
      Steps(9);
      EXPECT_FALSE(gun->MuzzleFlash->ActiveInHierarchy()) << "the flash goes out a tenth of a second later";
    }
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(HeldModelsTest, EachSetOfClothesAndEachBagSitsOnTheBody) {
  ToTheHomeMap();
  MainPlayerCtl* player = Player();
  auto wear = [&](int id) {
    auto cell = Give(id);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(player->EquipItem(cell, nullptr)) << id;
  };
  for (const Worn& set : kSets) {
    SCOPED_TRACE(set.name);
    for (int id : {set.head, set.body, set.legs}) wear(id);
    for (const Bag& bag : kBags) {
      SCOPED_TRACE(bag.name);
      wear(bag.id);
      Steps(10);
      for (EQUIP_PART_TYPE part :
           {EQUIP_PART_TYPE::HEAD, EQUIP_PART_TYPE::BODY, EQUIP_PART_TYPE::LEG, EQUIP_PART_TYPE::BAG}) {
        engine::Object* worn = player->PartModelObj()[static_cast<size_t>(part)].Get();
        ASSERT_NE(worn, nullptr) << static_cast<int>(part);
        EXPECT_TRUE(worn->ActiveInHierarchy()) << static_cast<int>(part);
      }
      std::string name = std::string("worn_") + set.name + "_" + bag.name;
      ShotFrom(name + "_front", {0.9f, 0.2f, 2.2f});
      ShotFrom(name + "_back", {-1.0f, 0.4f, -2.1f});
      ShotFrom(name + "_side", {2.3f, 0.1f, 0.0f});
    }
    ShotFrom(std::string("worn_") + set.name + "_head", {0.35f, 0.05f, 0.6f}, kHead);
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
