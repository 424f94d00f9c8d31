// The player's work on the first home map, by the collect button and the stick: gathering grass and berries,
// felling a tree and breaking a stone with tools from the back pack, wearing an axe out, clearing the bramble
// thicket by hand and opening the dropped rucksack.

#include "engine/math/Math.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <cmath>
#include <string>

namespace play {
namespace {

constexpr int kToAMap = 60 * 20;  // frames a change of map may take, the loading overlays included
constexpr int kSettle = 60;
constexpr int kGroundLayer = 9;
constexpr float kRayTop = 100.0f;
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kCollect = "CollectBtn";
constexpr int kStoneAxe = 100001;
constexpr int kStonePickaxe = 100002;
constexpr int kWood = 200001;
constexpr int kStone = 200004;
constexpr int kResource = 1;  // scene item types
constexpr int kTreeKind = 0;  // resource kinds
constexpr int kGrassKind = 1;
constexpr int kStoneKind = 2;
constexpr int kBerryKind = 3;
constexpr int kTuft = 1002;  // scene items of the meadow
constexpr int kBerryBush = 1004;
constexpr int kOak = 1001;
constexpr int kBoulder = 1003;
constexpr int kBrambles = 2103;
constexpr int kRucksack = 3001;

class WorkOnTheMeadowTest : public PlayFixture {
 protected:
  /// A returning player's game on the first home map, the HUD up.
  void EnterHome(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(EnterHomeReturning(width, height));
    ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the stick"));
    Steps(kSettle);
    // The pictures want the player unhidden by the greeting's remark, which may come a little after arriving.
    ASSERT_NO_FATAL_FAILURE(AwaitGreetingGone());
  }

  ItemContainer& Pack() { return *Data().BackPackContainer(); }
  int Count(int itemId) { return Pack().GetItemStackNumById(itemId); }

  /// Puts a tool into the back pack, new or with the wear given, as a save would hold it; its cell.
  std::shared_ptr<ItemDataGameData> GiveTool(int id, int endurance = -1) {
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::BACK_PACK);
    stack.SetItemId(id);
    stack.SetStackNum(1);
    stack.SetEndurance(endurance >= 0 ? endurance : stack.GetEquipData()->Endurance);
    EXPECT_TRUE(Pack().AddItem(stack));
    auto cells = Pack().GetItemByItemId(id);
    return cells.empty() ? nullptr : cells.back();
  }

  /// The scene object of a scene item id nearest to the player (any kind), or null.
  SceneItemObj* Nearest(int sceneItemId) {
    SceneItemObj* best = nullptr;
    float bestDistance = 0.0f;
    for (auto& obj : GameManager::Instance()->CurSceneManager()->CurSceneItemObjList) {
      if (!obj || !obj->CurData() || !obj->CurData()->ItemData() || obj->CurData()->ItemData()->ID != sceneItemId)
        continue;
      float distance = glm::length(obj->Position() - Player()->Position());
      if (!best || distance < bestDistance) best = obj.Get(), bestDistance = distance;
    }
    return best;
  }
  /// The nearest one of a kind, when no object of the id is on the map.
  SceneItemObj* NearestOfKind(int sceneItemId, int type, int functionType) {
    if (SceneItemObj* obj = Nearest(sceneItemId)) return obj;
    auto found =
        GameManager::Instance()->CurSceneManager()->GetNearestItemObjByType(Player()->Position(), type, functionType);
    return dynamic_cast<SceneItemObj*>(found.Get());
  }
  bool OnMapStill(SceneItemObj* obj) {
    for (auto& listed : GameManager::Instance()->CurSceneManager()->CurSceneItemObjList)
      if (listed.Get() == obj) return true;
    return false;
  }

  float GroundAt(float x, float z) {
    engine::RaycastHit hit;
    EXPECT_TRUE(
        engine::PhysicsWorld::Current()->Raycast({x, kRayTop, z}, {0, -1, 0}, 2 * kRayTop, 1u << kGroundLayer, hit));
    return hit.point.y;
  }

  /// Steps frames in which no item-gain notice, as it rises and fades, comes over or up against the map's name under
  /// the minimap (a quarter of the name plate's height clear of it).
  void StepsWithTheNameInSight(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Steps(1);
      nlohmann::json plate = FindWidget("MiniMapRoot/NamePlate");
      ASSERT_FALSE(plate.is_null());
      const auto& p = plate["rect"];
      float clear = p[3].get<float>() / 4;
      nlohmann::json ui = Ui();  // kept: the loop walks into it
      for (const auto& widget : ui["widgets"]) {
        std::string path = widget["path"].get<std::string>();
        if (path.find("GetItemUIRoot/") == std::string::npos) continue;
        const auto& r = widget["rect"];
        bool apart = r[0].get<float>() >= p[0].get<float>() + p[2].get<float>() + clear ||
                     p[0].get<float>() >= r[0].get<float>() + r[2].get<float>() + clear ||
                     r[1].get<float>() >= p[1].get<float>() + p[3].get<float>() + clear ||
                     p[1].get<float>() >= r[1].get<float>() + r[3].get<float>() + clear;
        ASSERT_TRUE(apart) << path << " over the map's name at frame " << frame;
      }
    }
  }

  /// Puts the player a few metres off an object, turned to it, and waits until it is the one the button works on.
  void StandBy(SceneItemObj* obj, float metres) {
    ASSERT_NE(obj, nullptr);
    engine::Vec3 centre = obj->Position();
    engine::Vec3 away = Player()->Position() - centre;
    away.y = 0.0f;
    away = glm::length(away) > 0.1f ? glm::normalize(away) : engine::Vec3(0, 0, -1);
    engine::Vec3 spot = centre + away * metres;
    spot.y = GroundAt(spot.x, spot.z) + 0.05f;
    Player()->GetObject().GetComponent<engine::Rigidbody>()->Teleport(spot, engine::LookRotation(-away));
    Steps(kSettle);
    ASSERT_TRUE(Until([&] { return Player()->PreSelectTarget() == obj; }, 120, "the object offered to the button"));
    ASSERT_TRUE(Until([&] { return Touchable(kCollect); }, 60, "the collect button"));
  }
};

TEST_F(WorkOnTheMeadowTest, HoldingCollectGathersATuftAndABerryBushOnceEach) {
  EnterHome();
  struct Case {
    int id, kind;
    const char* shot;
  };
  for (Case c : {Case{kTuft, kGrassKind, "work_gather_grass"}, Case{kBerryBush, kBerryKind, "work_gather_berries"}}) {
    SCOPED_TRACE(c.id);
    SceneItemObj* plant = NearestOfKind(c.id, kResource, c.kind);
    ASSERT_NE(plant, nullptr) << "the meadow grows one";
    const SceneItemData& row = *plant->CurData()->ItemData();
    int before = Count(row.ResourceItemId);
    StandBy(plant, 3.0f);
    Press(kCollect);
    ASSERT_TRUE(Until([&] { return Player()->CurFightingState() == PLAYER_FIGHTING_STATE::COLLECT_GRASS; }, 180,
                      "the player walked there and bends down"));
    Steps(12);
    Shot(c.shot);
    ASSERT_NO_FATAL_FAILURE(StepsWithTheNameInSight(90));  // the button held on for two more repeats
    Release();
    ASSERT_NO_FATAL_FAILURE(StepsWithTheNameInSight(30));
    EXPECT_EQ(Count(row.ResourceItemId), before + row.ResourceItemNum) << "picked once";
    EXPECT_FLOAT_EQ(CtlBtnLogic::Instance()->BagPercentPic->FillAmount(), Pack().GetContainerUsePercent())
        << "the bag button shows the pick";
    EXPECT_FALSE(OnMapStill(plant));
    EXPECT_LT(glm::length(engine::Vec3(plant->Position().x - Player()->Position().x, 0,
                                       plant->Position().z - Player()->Position().z)),
              1.2f)
        << "the player walked up to it";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WorkOnTheMeadowTest, OnAVeryWideScreenTheGainNoticeRisesClearOfTheMapsName) {
  // The minimap's name sits lowest against the notices' column on the widest screens.
  EnterHome(2560, 1080);
  SceneItemObj* tuft = NearestOfKind(kTuft, kResource, kGrassKind);
  ASSERT_NE(tuft, nullptr);
  StandBy(tuft, 3.0f);
  Press(kCollect);
  ASSERT_NO_FATAL_FAILURE(StepsWithTheNameInSight(150));
  Release();
  EXPECT_FALSE(OnMapStill(tuft)) << "gathered, so a notice rose";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WorkOnTheMeadowTest, TheAxeFellsTheOakAndThePickaxeBreaksABoulder) {
  EnterHome();
  auto axe = GiveTool(kStoneAxe);
  auto pickaxe = GiveTool(kStonePickaxe);
  struct Case {
    int id, kind, yieldItem;
    std::shared_ptr<ItemDataGameData> tool;
    PLAYER_FIGHTING_STATE swing;
    int chipsFrame;  // frames from the start of a swing to its chips in the air
    const char* shot;
  };
  for (const Case& c :
       {Case{kOak, kTreeKind, kWood, axe, PLAYER_FIGHTING_STATE::COLLECT_WOOD, 46, "work_fell_oak"},
        Case{kBoulder, kStoneKind, kStone, pickaxe, PLAYER_FIGHTING_STATE::COLLECT_STONE, 64, "work_break_boulder"}}) {
    SCOPED_TRACE(c.id);
    SceneItemObj* target = NearestOfKind(c.id, kResource, c.kind);
    ASSERT_NE(target, nullptr);
    int before = Count(c.yieldItem);
    int wear = c.tool->Endurance();
    int hp = target->CurData()->HP();
    int atk = c.tool->GetEquipData()->Atk;
    int blows = (hp + atk - 1) / atk;
    StandBy(target, 4.0f);
    // The camera dragged round to the player's side, to see the tool and the chips.
    Drag(560, 300, 860, 300, 20, 1);
    Press(kCollect);
    ASSERT_TRUE(Until([&] { return Player()->CurFightingState() == c.swing; }, 240, "the first swing"));
    Steps(c.chipsFrame);  // the blow landed, the chips flying
    Shot(c.shot);
    ASSERT_TRUE(Until([&] { return !OnMapStill(target); }, 60 * 12, "the last blow"));
    Release();
    Steps(120);
    EXPECT_EQ(Count(c.yieldItem), before + target->CurData()->ItemData()->ResourceItemNum);
    EXPECT_EQ(wear - c.tool->Endurance(), blows) << "a point of wear for each blow";
    engine::Vec3 d = Player()->Position() - target->Position();
    d.y = 0.0f;
    float radius = target->CurData()->ItemData()->PrefabRadiusMeter();
    EXPECT_NEAR(glm::length(d), radius, 0.6f) << "swung from its rim";
    EXPECT_GT(glm::dot(Player()->GetObject().Forward(), -glm::normalize(d)), 0.9f) << "facing it";
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WorkOnTheMeadowTest, AnAxeWornOutOnTheOakLeavesTheBackPackAndThePlayersHand) {
  EnterHome();
  auto axe = GiveTool(kStoneAxe, 2);
  SceneItemObj* oak = NearestOfKind(kOak, kResource, kTreeKind);
  StandBy(oak, 4.0f);
  Press(kCollect);
  ASSERT_TRUE(
      Until([&] { return Player()->mAxeObj && Player()->mAxeObj->GetObject().ActiveSelf(); }, 240, "the axe out"));
  ASSERT_TRUE(Until([&] { return Pack().GetItemByItemId(kStoneAxe).empty(); }, 60 * 4, "the axe worn out"));
  Steps(60);
  Release();
  EXPECT_TRUE(axe->IsEmpty());
  EXPECT_FALSE(Player()->mAxeObj) << "its model is gone from the hand";
  EXPECT_TRUE(OnMapStill(oak)) << "two blows do not fell an oak";
  // Without an axe the button now only tells so.
  Tap(kCollect);
  Steps(30);
  EXPECT_FALSE(Player()->IsAutoMoving());
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WorkOnTheMeadowTest, TheBrambleThicketIsClearedByHandAndTheStickBreaksTheWorkOff) {
  EnterHome();
  SceneItemObj* brambles = Nearest(kBrambles);
  ASSERT_NE(brambles, nullptr);
  engine::Ref<engine::Object> thicket(&brambles->GetObject());
  StandBy(brambles, 5.0f);

  // Started and broken off by the stick after a second: the thicket stays.
  Tap(kCollect);
  ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 240, "the work under way"));
  Steps(60);
  auto caption = FindWidget("ProgressLineRoot/Caption");
  ASSERT_FALSE(caption.is_null()) << "the progress bar";
  EXPECT_EQ(caption["text"].get<std::string>(), "Clearing...");
  Press(kStick);
  Steps(5);
  Release();
  EXPECT_FALSE(Player()->IsLoopAnima());
  Steps(2);
  EXPECT_TRUE(FindWidget("ProgressLineRoot/Caption").is_null()) << "the progress bar closed";
  Steps(60 * 3);
  EXPECT_TRUE(OnMapStill(brambles)) << "broken-off work clears nothing";

  // Left alone it clears the way.
  Tap(kCollect);
  ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 240, "the work under way again"));
  Steps(40);
  Shot("work_clear_brambles");
  ASSERT_TRUE(Until([&] { return !Player()->IsLoopAnima(); }, 60 * 4, "the work done"));
  EXPECT_FALSE(OnMapStill(brambles));
  Steps(2);
  EXPECT_TRUE(FindWidget("ProgressLineRoot/Caption").is_null()) << "the progress bar closed";
  ASSERT_TRUE(Until([&] { return !thicket; }, 60 * 5, "the thicket gone"));
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(WorkOnTheMeadowTest, TheCollectButtonOpensTheDroppedRucksack) {
  EnterHome();
  SceneItemObj* rucksack = Nearest(kRucksack);
  ASSERT_NE(rucksack, nullptr);
  StandBy(rucksack, 3.0f);
  Tap(kCollect);
  ASSERT_TRUE(Until([&] { return Player()->IsLoopAnima(); }, 240, "opening it"));
  Steps(30);
  Shot("work_open_rucksack");
  ASSERT_TRUE(Until([&] { return !Player()->IsLoopAnima(); }, 60 * 3, "opened"));
  EXPECT_GE(rucksack->CurData()->HP(), 200) << "marked as opened";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
