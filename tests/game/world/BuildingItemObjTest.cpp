/*
 * Places buildings, building sites, loot boxes and a campfire in a test world and checks what the
 * player would notice: tint, icon, opened window, loot and warmth. The fixture supplies the icon
 * prefab, the root that icons hang under and a recorder standing in for the window manager. A test
 * makes a building, resets it from a record whose hit points steer its looks, then triggers
 * arrival or completion and reads the result back from the renderer, the icon or the recorder.
 * Changes that take effect a frame or more later need world steps before they can be read.
 */
#include "game/world/BuildingItemObj.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/BuildingData.h"
#include "game/ui/TutorialManager.h"
#include "game/world/BoxObj.h"
#include "game/world/SceneFireObj.h"
#include "tests/game/world/SceneObjectsFixture.h"

#include <gtest/gtest.h>

namespace {

class BuildingItemObjTest : public testing_support::SceneObjectsFixture {
 protected:
  // The base set-up comes first because it provides the world and the manager used below. The icon
  // prefab and the board root must exist before a test resets a building, since the icon is made
  // from the one and hung under the other.
  void SetUp() override {
    SceneObjectsFixture::SetUp();
    WriteContent("UI/UIItem/InSceneIcon.json", R"({"object": {"name": "InSceneIcon",
      "components": [{"type": "InSceneIcon", "IconPic": "@Icon"}],
      "children": [{"name": "Icon", "components": [{"type": "Sprite"}]}]}})");
    mBoardRoot = World().CreateObject("DamageBoadRoot");
    mManager->SetDamageBoardRoot(mBoardRoot);
    mWindows = World().CreateObject("UIRoot")->AddComponent<testing_support::RecordingUIManager>();
  }

  /// A building with one renderer on its own material, placed from a record.
  template <class T = BuildingItemObj>
  T* MakeBuilding(int id, int hp = -1) {
    // The render list is filled before Reset, so the renderer is already known when Reset applies
    // the tint. Each building gets a new material, so tinting one cannot show up on another.
    engine::Object* object = World().CreateObject("Building");
    auto* building = object->AddComponent<T>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->Materials = {engine::Material::Create("Diffuse")};
    building->RenderList = {renderer};
    building->Reset(Record(id, hp));
    return building;
  }
  static std::shared_ptr<engine::Material> Tint(BuildingItemObj* building) {
    return building->RenderList[0]->SharedMaterial(0);
  }
  // A building without an icon gives a fixed text instead of a null, so tables can compare the
  // result directly.
  static std::string IconPicture(BuildingItemObj* building) {
    return building->ProduceBtn() ? building->ProduceBtn()->IconPic->SpriteNameText() : "(no icon)";
  }

  engine::Object* mBoardRoot = nullptr;
  testing_support::RecordingUIManager* mWindows = nullptr;
};

TEST_F(BuildingItemObjTest, HitPointsDecideTheTintTheIconAndWhatArrivingOpens) {
  struct Case {
    int id;
    int hp;
    const char* shader;
    const char* icon;
    const char* window;  // "" for none
  };
  // The store house rows bracket two limits that differ by one point. At 49 arriving opens the
  // build page, at 50 it opens the store, yet the tint and the icon still show a site at 50 and
  // change at 51.
  const Case cases[] = {
      {kStoreHouse, 49, "Particles/Additive", "Buildicon_Block", "BuildingRoot"},
      {kStoreHouse, 50, "Particles/Additive", "Buildicon_Block", "StoreHouseRoot"},
      {kStoreHouse, 51, "Diffuse", "Buildicon_Box", "StoreHouseRoot"},
      {kItemHouse, 100, "Diffuse", "Buildicon_ItemHouse", "PackWorkShopRoot"},
      {kMailBox, 100, "Diffuse", "Buildicon_mailbox1", "MailBoxRoot"},
      {kBlockWithCost, 40, "Diffuse", "Buildicon_Open", "BuildingRoot"},
      {kBox, 100, "Diffuse", "(no icon)", ""},
      {kFire, 100, "Diffuse", "(no icon)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.hp));
    // The recorder is shared by all rows. Emptying it before the building is made also catches a
    // window opened too early, by the reset and not by the arrival.
    mWindows->Opened.clear();
    BuildingItemObj* building = MakeBuilding(c.id, c.hp);
    EXPECT_EQ(Tint(building)->ShaderName(), c.shader);
    EXPECT_EQ(IconPicture(building), c.icon);
    if (building->ProduceBtn()) {
      EXPECT_EQ(building->ProduceBtn()->GetObject().Parent(), mBoardRoot);
    }
    building->ArrivedAction();
    std::vector<std::string> expected;
    if (*c.window) expected.push_back(c.window);
    EXPECT_EQ(mWindows->Opened, expected);
  }
}

TEST_F(BuildingItemObjTest, ASiteGlowsUntilBuiltThenTakesThePlainTintAndItsFunctionIcon) {
  BuildingItemObj* store = MakeBuilding(kStoreHouse);
  EXPECT_FALSE(store->IsComplete());
  auto tint = Tint(store)->GetColor("_TintColor");
  EXPECT_FLOAT_EQ(tint.a, 0.2f);

  // The hit points go into the record first, because BuildingFinishAction is told no value and the
  // finished look depends on the record.
  store->CurData()->SetHP(100);  // what the player's build sets
  store->BuildingFinishAction();
  EXPECT_TRUE(store->IsComplete());
  EXPECT_EQ(Tint(store)->ShaderName(), "Diffuse");
  EXPECT_FLOAT_EQ(Tint(store)->GetColor("_Color").r, 0.5f);
  EXPECT_EQ(IconPicture(store), "Buildicon_Box");
}

TEST_F(BuildingItemObjTest, TheIconTakesItsLayerAFrameLaterAndGoesWithTheBuilding) {
  BuildingItemObj* store = MakeBuilding(kStoreHouse);
  // A Ref tests false once its object is destroyed, so the check at the end stays valid where a
  // raw pointer would dangle.
  engine::Ref<InSceneIcon> icon = store->ProduceBtn();
  ASSERT_TRUE(icon);
  Steps(2);
  EXPECT_EQ(icon->GetObject().Layer(), static_cast<int>(LAYER_DEFINE::IN_SCENE_BTN));
  EXPECT_EQ(icon->IconPic->GetObject().Layer(), static_cast<int>(LAYER_DEFINE::IN_SCENE_BTN));
  store->GetObject().SetActive(false);
  Steps(1);
  EXPECT_FALSE(icon);
  EXPECT_EQ(store->ProduceBtn(), nullptr);
}

TEST_F(BuildingItemObjTest, TheTutorialHearsOnceWhenTheBuildPageOpensAtItsStep) {
  BuildingItemObj* store = MakeBuilding(kStoreHouse, 40);
  std::vector<bool> heard;
  store->RegisterTutorialEvent([&](bool delay) { heard.push_back(delay); });
  // The current step is static state behind a reference, so writing it here moves the whole
  // tutorial. At 40 hit points the store opens the build page, the window this step waits for.
  TutorialManager::CurStep() = TUTORIAL_STEP::MOVE_TO_STORE;
  store->ArrivedAction();
  EXPECT_TRUE(heard.empty()) << "another step runs";
  TutorialManager::CurStep() = TUTORIAL_STEP::WAIT_BUILD_PAGE_OPEN;
  // Two arrivals must leave one entry in the list, with the delay flag false.
  store->ArrivedAction();
  store->ArrivedAction();
  EXPECT_EQ(heard, std::vector<bool>{false});

  // A block that asks for materials opens the same page without telling the tutorial.
  BuildingItemObj* block = MakeBuilding(kBlockWithCost);
  bool blockHeard = false;
  block->RegisterTutorialEvent([&](bool) { blockHeard = true; });
  block->ArrivedAction();
  EXPECT_FALSE(blockHeard);
}

TEST_F(BuildingItemObjTest, AClearedBlockWithoutAClipGoesAtOnce) {
  BuildingItemObj* block = MakeBuilding(kBlock);
  engine::Ref<engine::Object> object = &block->GetObject();
  block->BuildingFinishAction();
  Steps(1);
  EXPECT_FALSE(object);
}

TEST_F(BuildingItemObjTest, ABoxPlacedOnTheMapRollsItsDropRowAndAnNpcsBoxCarriesItsId) {
  BoxObj* placed = MakeBuilding<BoxObj>(kBox);
  ASSERT_NE(placed->BoxContainer(), nullptr);
  EXPECT_EQ(placed->BoxContainer()->ContainerSize(), BoxObj::kBoxSlots);
  EXPECT_EQ(placed->BoxContainer()->ContainerType(), ITEM_CONTAINER_TYPE::BOX);
  // The drop may be spread over several slots, so the stacks are added up before the amount is
  // compared.
  int wood = 0;
  for (auto& slot : placed->BoxContainer()->GetItemByItemId(kWood)) wood += slot->StackNum();
  EXPECT_GE(wood, 23);
  EXPECT_NE(placed->ID, Obj::kNoId);
  EXPECT_EQ(placed->ProduceBtn(), nullptr) << "a box has no icon";

  engine::Object* bare = World().CreateObject("Box");
  auto* dropped = bare->AddComponent<BoxObj>();
  // The turn is set before Reset, which then moves the box to the record's position. That shows
  // the two are handled separately.
  bare->SetEulerAngles({0.0f, 30.0f, 0.0f});
  auto stack = std::make_shared<ItemDataGameData>(ITEM_CONTAINER_TYPE::INVALID);
  stack->SetItemId(kBerry);
  stack->SetStackNum(4);
  auto record = Record(kBox, 200, {3.0f, 0.0f, 4.0f});
  dropped->Reset(record, {stack}, 77);
  EXPECT_EQ(dropped->ID, 77);
  // Comparing shared pointers proves that the box holds this very record, not an equal copy.
  EXPECT_EQ(dropped->CurData(), record);
  EXPECT_EQ(bare->Position(), engine::Vec3(3.0f, 0.0f, 4.0f));
  EXPECT_NEAR(bare->EulerAngles().y, 30.0f, 1e-3f) << "the turn stays";
  EXPECT_EQ(dropped->BoxContainer()->GetItemStackNumById(kBerry), 4);
}

TEST_F(BuildingItemObjTest, TheCampfireWarmsThePlayerWithinThreeMetresOnceASecondOfGameTime) {
  MainPlayerCtl* player = MakePlayer({2.0f, 0.0f, 0.0f});
  engine::Object* object = World().CreateObject("Fire");
  auto* fire = object->AddComponent<SceneFireObj>();
  fire->Reset(Record(kFire));
  // Cleared after Reset, so that a later true can come only from the timed check.
  Player().SetIsNearFire(false);
  // At 60 frames a second this is about 0.92 s, and the ten frames below bring it to about 1.08 s,
  // just past the first check.
  Steps(55);
  EXPECT_FALSE(Player().IsNearFire()) << "the first check waits for a second";
  Steps(10);
  EXPECT_TRUE(Player().IsNearFire());

  player->GetObject().SetPosition({3.0f, 0.0f, 0.0f});  // exactly 3 m is outside
  engine::Time::SetTimeScale(0.0f);
  Steps(120);
  EXPECT_TRUE(Player().IsNearFire()) << "no check while the game is paused";
  engine::Time::SetTimeScale(1.0f);
  // A little over one second, enough for another check wherever the timer stood when the pause
  // began.
  Steps(62);
  EXPECT_FALSE(Player().IsNearFire());
}

}  // namespace
