// The whole game played through by touch alone, from an empty save and with nothing given: the tutorial; five days
// of trips over the world map to the valley's places, gathering, eating and drinking, each place left by its exit;
// the item workshop raised at the camp and something made in it; a last stay at the camp that ends in death, the
// revive declined; a skill bought with the run's gold; and the first minutes of a second run. The player only reads the
// game's state to decide, as a player's eyes would, and no error may be logged on the way.

#include "engine/object/Object.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "game/world/TeleportController.h"
#include "tests/play/TutorialPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace play {
namespace {

constexpr int kFps = 60;
constexpr const char* kCollect = "CollectBtn";
constexpr const char* kFire = "PlayerCtlRoot/FireBtn";
constexpr const char* kBagButton = "BagBtn";
constexpr const char* kUse = "BackPackRoot/Frame/Actions/Act";
constexpr const char* kBagClose = "BackPackRoot/Frame/Close";
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kWalkThere = "MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk";
constexpr const char* kReviveNo = "RelifeRoot/Frame/Buttons/No";
constexpr const char* kSummaryOk = "DeadUIRoot/Frame/Buttons/Yes";
constexpr const char* kHandShop = "PackWorkShopRoot";
constexpr const char* kHandProduce = "PackWorkShopRoot/Frame/Page/Available/Produce";
const std::string kSkillRow = "UpgradeRoot/Frame/List/View/Content/";
// What a player taps away as it comes: travel events, their results and the game's questions.
const std::vector<std::string> kAnswers = {"EventTipRoot/Frame/Event/Yes", "EventTipRoot/Frame/Result/OK",
                                           "RateRoot/Frame/Later", kYes};

constexpr int kSecondHome = 600001;
constexpr int kItemWorkshop = 2003;
constexpr int kBuiltHp = 51;
constexpr int kWood = 200001, kFibre = 200003, kStone = 200004, kRope = 200009, kPlank = 200010;
constexpr int kPickaxe = 100002, kBranch = 200002, kFlint = 200005, kBerries = 100101, kDirtyWater = 100108;
constexpr int kFireItem = 999001;
constexpr float kExitX = -5.0f, kExitZ = -45.0f;  // every resource map's way out, beside the start
constexpr int kHealthEffect = 3, kFoodEffect = 5, kWaterEffect = 7, kSickEffect = 25;
constexpr int kDaysToLive = 5;
constexpr int kDayTimesToLive = 2 * kDaysToLive;  // a daylight map and a night map each day

/// The trips of the run after the tutorial's, in order: neighbouring places of the valley's west and the camp.
const std::vector<int> kRoute = {9, 3, 1, 2, 4, 1, 9, 3, 1, 2, 4, 1};

class ScriptedPlayerTest : public TutorialPlayer {
 protected:
  void Diary(const std::string& line) {
    mDiary.push_back("day-time " + std::to_string(GameManager::Instance()->CurDayTime) + ": " + line);
    std::cout << mDiary.back() << std::endl;
  }
  int DayTime() { return GameManager::Instance()->CurDayTime; }
  SceneManager* Map() { return GameManager::Instance()->CurSceneManager().get(); }
  int MapId() {
    auto state = State();
    return state["map"].is_number() ? state["map"].get<int>() : -1;
  }
  bool OnResourceMap() {
    int id = MapId();
    return id > 0 && id != kTitle && id != kWorldMap && id != kFirstHome && id != kSecondHome;
  }
  ItemContainer& Pack() { return *Data().BackPackContainer(); }
  int Count(int id) { return Pack().GetItemStackNumById(id); }
  engine::Vec3 Where() { return Player()->GetObject().Position(); }

  /// Taps away whatever the game has put up for an answer; whether there was something.
  bool Answer() {
    for (const std::string& button : kAnswers)
      if (Touchable(button)) {
        Tap(button);
        Steps(5);
        return true;
      }
    return false;
  }

  /// The amount of an effect a food or potion gives, 0 when none.
  static int Effect(int itemId, int effect) {
    auto item = DataManager::GetItemDataById(itemId);
    auto equip = item && item->ItemType == 0 ? DataManager::GetEquipDataById(itemId) : nullptr;
    if (!equip) return 0;
    std::istringstream pairs(equip->EffectVal);
    for (std::string pair; std::getline(pairs, pair, ';');) {
      auto cut = pair.find('_');
      if (cut != std::string::npos && std::atoi(pair.substr(0, cut).c_str()) == effect)
        return std::atoi(pair.substr(cut + 1).c_str());
    }
    return 0;
  }

  /// Eats and drinks from the pack while hunger or thirst runs low and there is something that helps, the thing
  /// that helps most and sickens least first.
  void EatAndDrink() {
    for (int meal = 0; meal < 6 && !HasFatalFailure(); ++meal) {
      int hunger = Data().Hungry(), thirst = Data().Thirsty(), health = Data().GetAttributeGameData()->CurHp();
      int need = health < 50 ? kHealthEffect : hunger < 55 ? kFoodEffect : thirst < 55 ? kWaterEffect : 0;
      if (need == 0) break;
      int best = -1, bestScore = 0;
      for (const auto& slot : Pack().ItemList()) {
        if (!slot || slot->IsEmpty()) continue;
        int gain = Effect(slot->ItemId(), need);
        int score = gain * 2 - std::max(0, Effect(slot->ItemId(), kSickEffect));
        if (gain > 0 && score > bestScore) best = slot->ItemId(), bestScore = score;
      }
      if (best < 0) break;
      if (!Touchable(kBagClose)) {
        Tap(kBagButton);
        if (!Until([&] { return Touchable(kBagClose); }, kFps, "the pack window")) return;
      }
      Tap(BackPackCellHolding(best));
      if (!Touchable(kUse)) break;
      Tap(kUse);
      Steps(3);
      Diary("used " + std::to_string(best) + " at health " + std::to_string(health) + ", hunger " +
            std::to_string(hunger) + ", thirst " + std::to_string(thirst));
      ++mMeals;
    }
    if (Touchable(kBagClose)) {
      Tap(kBagClose);
      Steps(3);
    }
  }

  /// Whether the pack holds a tool for a kind of resource (0 axe, 2 pickaxe).
  bool HasToolFor(int resourceType) {
    for (const auto& slot : Pack().ItemList()) {
      if (!slot || slot->IsEmpty()) continue;
      auto item = DataManager::GetItemDataById(slot->ItemId());
      auto equip = item && item->ItemType == 0 ? DataManager::GetEquipDataById(slot->ItemId()) : nullptr;
      if (equip && equip->ResourceType == resourceType && slot->Endurance() > 0) return true;
    }
    for (const auto& slot : Data().EquipPackContainer()->ItemList()) {
      if (!slot || slot->IsEmpty()) continue;
      auto equip = DataManager::GetEquipDataById(slot->ItemId());
      if (equip && equip->ResourceType == resourceType && slot->Endurance() > 0) return true;
    }
    return false;
  }

  /// What the player picks up: the camp's materials, what tools are made of, food and water; the pack is small.
  bool Wanted(int itemId) {
    static const std::map<int, int> enough = {{kWood, 16}, {kFibre, 15},   {kStone, 10},     {kBranch, 4},
                                              {kFlint, 6}, {kBerries, 20}, {kDirtyWater, 10}};
    auto it = enough.find(itemId);
    return it != enough.end() && Count(itemId) < it->second;
  }

  /// Whether the pack has room for some more of an item.
  bool RoomFor(int itemId) {
    auto item = DataManager::GetItemDataById(itemId);
    for (const auto& slot : Pack().ItemList()) {
      if (!slot || slot->IsEmpty()) return true;
      if (item && slot->ItemId() == itemId && slot->StackNum() < item->Stack) return true;
    }
    return false;
  }

  /// The nearest live monster within a distance of a point, or null.
  NPCCtl* MonsterNear(const engine::Vec3& at, float within) {
    NPCCtl* nearest = nullptr;
    for (NPCCtl* npc : Npcs()) {
      float distance = glm::length(npc->Position() - at);
      if (!npc->IsDie && npc->GetObject().ActiveInHierarchy() && distance < within) nearest = npc, within = distance;
    }
    return nearest;
  }

  /// Fights back while a monster is close: up to it and swing, until it is dead or gone.
  void Defend() {
    for (int round = 0; round < 20 && !HasFatalFailure() && Player() && !Player()->IsDie; ++round) {
      NPCCtl* foe = MonsterNear(Where(), 7.0f);
      if (!foe) return;
      if (round == 0) {
        ++mFights;
        Diary("fights monster " + std::to_string(foe->CurNpcData ? foe->CurNpcData->ID : -1) + " at " +
              std::to_string(glm::length(foe->Position() - Where())) + " m with health " +
              std::to_string(Data().GetAttributeGameData()->CurHp()));
      }
      engine::Ref<engine::Object> body(&foe->GetObject());
      if (glm::length(foe->Position() - Where()) > 1.8f)
        WalkTo([&] { return body ? body->Position() : Where(); },
               [&] { return !body || Player()->IsDie || glm::length(body->Position() - Where()) < 1.8f; }, kFps * 4);
      if (Player()->IsDie || !Touchable(kFire)) return;
      Press(kFire);
      Steps(30);
      Release();
    }
  }

  bool Listed(SceneItemObj* obj) {
    for (auto& listed : Map()->CurSceneItemObjList)
      if (listed.Get() == obj) return true;
    return false;
  }

  /// The nearest resource the player can work with what it carries and has not given up on; null when none.
  SceneItemObj* NearestResource(const std::function<bool(const SceneItemData&)>& wanted) {
    SceneItemObj* best = nullptr;
    float bestDistance = 1e9f;
    for (auto& listed : Map()->CurSceneItemObjList) {
      auto* obj = dynamic_cast<SceneItemObj*>(listed.Get());
      if (!obj || !obj->CurData() || !obj->CurData()->ItemData() || mGaveUp.count(obj)) continue;
      const SceneItemData& row = *obj->CurData()->ItemData();
      if (row.SceneItemType() != OBJ_TYPE::RESOURCE || obj->CurData()->HP() <= 0 || !wanted(row)) continue;
      if (!RoomFor(row.ResourceItemId) || MonsterNear(obj->Position(), 9.0f)) continue;
      RESOURCE_TYPE kind = row.ResourceType();
      if (kind == RESOURCE_TYPE::TREE && !HasToolFor(0)) continue;
      if (kind == RESOURCE_TYPE::STONE && !HasToolFor(2)) continue;
      float distance = glm::length(obj->Position() - Where());
      if (distance < bestDistance) best = obj, bestDistance = distance;
    }
    return best;
  }

  /// Walks up to a resource and holds the collect button on it until it is used up; false when the player could
  /// not get at it.
  bool Gather(SceneItemObj* obj) {
    engine::Vec3 at = obj->Position();
    WalkTo([&] { return at; },
           [&] { return Player()->PreSelectTarget() == obj || MonsterNear(Where(), 5.0f) || Touchable(kYes); },
           kFps * 15);
    Answer();
    if (MonsterNear(Where(), 5.0f)) {
      Defend();
      return false;
    }
    if (Player()->PreSelectTarget() != obj || !Touchable(kCollect)) {
      if (std::getenv("FOGBOUND_PLAYER_DIARY"))
        Diary("gave up on " + std::to_string(obj->CurData()->ItemData()->ID) + " at " +
              std::to_string(glm::length(obj->Position() - Where())) + " m, offered " +
              std::to_string(Player()->PreSelectTarget() != nullptr) + ", button " +
              std::to_string(Touchable(kCollect)));
      mGaveUp.insert(obj);
      return false;
    }
    Press(kCollect);
    int most = obj->CurData()->ItemData()->ResourceType() == RESOURCE_TYPE::GRASS ? kFps * 8 : kFps * 40;
    for (int frames = 0; frames < most && Listed(obj) && obj->CurData() && obj->CurData()->HP() > 0; frames += 10) {
      if (Player()->IsDie || Touchable(kYes) || MonsterNear(Where(), 4.0f)) break;
      Steps(10);
    }
    Release();
    Steps(10);
    if (Listed(obj) && obj->CurData() && obj->CurData()->HP() > 0) {
      if (std::getenv("FOGBOUND_PLAYER_DIARY"))
        Diary("stopped on " + std::to_string(obj->CurData()->ItemData()->ID) + " at hp " +
              std::to_string(obj->CurData()->HP()));
      mGaveUp.insert(obj);
    }
    ++mGathered;
    return true;
  }

  /// Gathers what the place offers until it is time to go to the exit, eating and drinking on the way.
  void GatherUntil(int leaveAt, const std::function<bool(const SceneItemData&)>& wanted) {
    for (int tries = 0; tries < 60 && !HasFatalFailure() && Map()->RemainTime > leaveAt && !Player()->IsDie; ++tries) {
      EatAndDrink();
      Answer();
      Defend();
      SceneItemObj* next = NearestResource(wanted);
      if (!next) break;
      Gather(next);
    }
  }

  /// A time-limited place: gathers, walks to the exit before the time is up and leaves by it.
  void PlayPlace() {
    int map = MapId();
    ASSERT_TRUE(Until([&] { return Player() && Touchable(kStick); }, kToAMap, "the place's stick"));
    Steps(60);
    mPlaces.insert(map);
    Diary("on place map " + std::to_string(map) + " for " + std::to_string(Map()->RemainTime) + " s");
    mGaveUp.clear();
    GatherUntil(70, [&](const SceneItemData& row) { return Wanted(row.ResourceItemId); });
    // With time to spare the player waits by the exit, eating and drinking, until it opens.
    WalkTo([&] { return engine::Vec3(kExitX + 5.0f, 0.0f, kExitZ); },
           [&] { return glm::length(engine::Vec2(Where().x - kExitX - 5.0f, Where().z - kExitZ)) < 1.5f; }, kFps * 40);
    while (!HasFatalFailure() && MapId() == map && Map()->RemainTime > 40 && !Player()->IsDie) {
      Answer();
      EatAndDrink();
      Defend();
      Steps(kFps);
    }
    Answer();
    for (int tries = 0; tries < 4 && MapId() == map && !Player()->IsDie; ++tries) {
      WalkTo([&] { return engine::Vec3(kExitX, 0.0f, kExitZ); }, [&] { return Touchable(kYes); }, kFps * 15);
      if (Touchable(kYes)) Tap(kYes);
      for (int frames = 0; frames < kFps * 3 && MapId() == map; frames += 10) Steps(10);
    }
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                      "the world map after the place"))
        << "at " << Where().x << ", " << Where().z << " " << State()["windows"].dump() << State()["player"].dump()
        << " left " << Map()->RemainTime;
    Diary("left by the exit with health " + std::to_string(Data().GetAttributeGameData()->CurHp()) + ", hunger " +
          std::to_string(Data().Hungry()) + ", thirst " + std::to_string(Data().Thirsty()));
  }

  /// The tutorial's first trip leads to a place with no step running: it is played like any other.
  void OnOtherMap() override {
    if (OnResourceMap() && Player() && Touchable(kStick)) return PlayPlace();
    Steps(10);
  }

  /// Travels to a place of the world map by walking and goes in.
  void TravelTo(int place) {
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && !Answer() && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                      "the world map"))
        << State().dump().substr(0, 800);
    Steps(30);
    std::string enter = "ChooseMapScreenBtnRoot/Space/Btn" + std::to_string(place) + "/Enter";
    PlayerLocationData& location = Data().LocationData();
    bool underWay = location.IsMoving() && location.TargetChooseMapId() == place;
    if (location.CurChooseMapId() != place && !underWay) {
      ASSERT_NO_FATAL_FAILURE(BringIntoView(place));
      ASSERT_NO_FATAL_FAILURE(TapPlace(place));
      ASSERT_TRUE(Until([&] { return Touchable(kWalkThere); }, 120, "the walk to place " + std::to_string(place)));
      Tap(kWalkThere);
    }
    // The trip runs by the clock; events on the way are answered as they come.
    for (int frames = 0; frames < kFps * 400 && !Touchable(enter); frames += 30) {
      if (!Answer()) Steps(30);
    }
    if (!Touchable(enter)) {
      ASSERT_NO_FATAL_FAILURE(TapPlace(place));  // standing there: its buttons come up
    }
    ASSERT_TRUE(Until([&] { return Touchable(enter); }, kFps * 10, "the way into place " + std::to_string(place)));
    Tap(enter);
    ASSERT_TRUE(Until([&] { return !OnMap(kWorldMap) && Player() && Touchable(kStick); }, kToAMap,
                      "the map of place " + std::to_string(place)));
    Diary("went into place " + std::to_string(place));
  }

  /// Makes one unit of a recipe by hand; false when it cannot be made now.
  bool HandMake(int recipeId) {
    Defend();
    if (!Until([&] { return !Answer() && Touchable("PlayerCtlRoot/WorkShopBtn"); }, kFps * 5, "the hand button")) {
      ADD_FAILURE() << State()["windows"].dump() << FindWidget("PlayerCtlRoot/WorkShopBtn").dump();
      return false;
    }
    Tap("PlayerCtlRoot/WorkShopBtn");
    if (!Until([&] { return PackWorkShopRootLogic::IsActive(); }, kFps, "the hand workshop")) return false;
    Steps(10);
    return MakeAndClose(recipeId);
  }

  /// Makes one unit of a recipe in the open making window (by hand or the item workshop's) and closes it.
  bool MakeAndClose(int recipeId) {
    bool made = false;
    if (!LinePath<PackWorkShopRootLogic>(kHandShop, recipeId).empty()) {
      TapRecipe<PackWorkShopRootLogic>(kHandShop, recipeId);
      if (Touchable(kHandProduce)) {
        Tap(kHandProduce);
        made = Until([&] { return !PackWorkShopRootLogic::Instance()->CurProduceGameData(); }, kFps * 20,
                     "the unit made by hand");
      }
    }
    Tap(std::string(kHandShop) + "/Frame/Close");
    Until([&] { return !PackWorkShopRootLogic::IsActive(); }, kFps, "the hand workshop to close");
    return made;
  }

  /// At the camp: the item workshop raised once its materials are in the pack, then a plank made in it.
  void AtTheCamp() {
    ASSERT_TRUE(Until(
        [&] {
          if (Touchable("Begin")) Tap("Begin");  // the greeting
          return Player() && Touchable(kStick) && Touchable("PlayerCtlRoot/WorkShopBtn");
        },
        kToAMap, "the camp's controls"));
    Steps(60);
    Diary("at the camp, map " + std::to_string(MapId()) + " " + State()["player"].dump() + " with " +
          std::to_string(Npcs().size()) + " monsters");
    Defend();
    EatAndDrink();
    mGaveUp.clear();
    BuildingItemObj* workshop = Building(kItemWorkshop);
    ASSERT_NE(workshop, nullptr);
    if (workshop->CurData()->HP() < kBuiltHp) {
      // A pickaxe first when there is none, for the stone; then the rope the workshop asks for.
      if (!HasToolFor(2) && Count(kRope) < 1 && Count(kFibre) >= 3) HandMake(kRope);
      if (!HasToolFor(2)) HandMake(kPickaxe);
      // What the camp's meadow offers towards it.
      auto short_of = [&](int id) {
        if (id == kWood) return Count(kWood) < 12;
        if (id == kStone) return Count(kStone) < 6;
        return id == kFibre && Count(kRope) + Count(kFibre) / 3 < 4;
      };
      for (int tries = 0; tries < 16 && !HasFatalFailure() && (short_of(kWood) || short_of(kStone) || short_of(kFibre));
           ++tries) {
        SceneItemObj* next = NearestResource([&](const SceneItemData& row) { return short_of(row.ResourceItemId); });
        if (!next) break;
        Gather(next);
        Defend();
      }
      for (int rope = 0; rope < 4 && Count(kRope) < 4 && Count(kFibre) >= 3; ++rope) HandMake(kRope);
      if (Count(kWood) >= 12 && Count(kStone) >= 6 && Count(kRope) >= 4) {
        TapIcon(*workshop);
        ASSERT_TRUE(Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kFps * 40, "the build window"));
        Tap("BuildingRoot/Frame/Build");
        ASSERT_TRUE(Until([&] { return workshop->CurData()->HP() >= kBuiltHp; }, kFps * 40, "the workshop raised"));
        Diary("raised the item workshop");
      } else {
        Diary(State()["backpack"].dump() + (HasToolFor(2) ? " with" : " without") + " a pickaxe");
        Diary("not yet enough for the workshop: wood " + std::to_string(Count(kWood)) + ", stone " +
              std::to_string(Count(kStone)) + ", rope " + std::to_string(Count(kRope)) + ", fibre " +
              std::to_string(Count(kFibre)));
      }
    }
    if (workshop->CurData()->HP() >= kBuiltHp && mCrafted.empty() && Count(kWood) >= 2) {
      // The new workshop's sign comes up once the work is done; a tap on it walks the player over.
      Until([&] { return workshop->ProduceBtn() != nullptr; }, kFps * 5, "the workshop's sign");
      auto open = [&] {
        return PackWorkShopRootLogic::IsActive() && Touchable(std::string(kHandShop) + "/Frame/Close");
      };
      for (int tries = 0; tries < 3 && !open() && !HasFatalFailure(); ++tries) {
        Defend();
        TapIcon(*workshop);
        for (int frames = 0; frames < kFps * 20 && !open(); frames += 10) Steps(10);
      }
      ASSERT_TRUE(open()) << "the workshop's window " << State()["windows"].dump();
      Steps(10);
      Shot("player_workshop");
      int before = Count(kPlank);
      ASSERT_TRUE(MakeAndClose(kPlank)) << "a plank made in the workshop";
      EXPECT_GT(Count(kPlank), before) << "the plank is in the pack";
      mCrafted.push_back(kPlank);
      Diary("made a plank in the item workshop");
    }
    if (DayTime() >= kDayTimesToLive) return;  // the run's last stay
    // Back out by the gate.
    engine::Vec3 gate = TeleportController::Instance()->TeleportList.front()->Position();
    WalkTo([&] { return gate; }, [&] { return Touchable(kYes); }, kFps * 60);
    ASSERT_TRUE(Until([&] { return Touchable(kYes); }, 120, "the gate's question"));
    Tap(kYes);
    ASSERT_TRUE(Until([&] { return OnMap(kWorldMap) && Touchable("ChooseMapBaseRoot/Energy"); }, kToAMap,
                      "the world map after the camp"));
  }

  /// Five days lived, the player gives up at the camp: no more eating, drinking or fighting back, until hunger,
  /// thirst and the camp's monsters have done their work.
  void GiveUpAtTheCamp() {
    ASSERT_TRUE(Until(
        [&] {
          if (Touchable("Begin")) Tap("Begin");
          return Player() && Touchable(kStick);
        },
        kToAMap, "the camp"));
    Diary("gives up at the camp with " + State()["player"].dump());
    for (int minutes = 0; minutes < 30 && Player() && !Player()->IsDie; ++minutes) Steps(kFps * 60);
    ASSERT_TRUE(Player() && Player()->IsDie) << "the player starved";
  }

  /// The revive offer declined, the run's summary read, back on the title menu.
  void DeclineTheRevive() {
    int goldBefore = Data().Gold();
    ASSERT_TRUE(Until([&] { return Touchable(kReviveNo); }, kFps * 5, "the revive offer"));
    Tap(kReviveNo);
    ASSERT_TRUE(Until([&] { return Touchable(kSummaryOk); }, kFps * 5, "the run's summary"));
    Steps(kFps * 6);  // the counts run up
    Shot("player_summary");
    mRunGold = Data().Gold() - goldBefore;
    Diary("died; the run paid " + std::to_string(mRunGold) + " gold");
    Tap(kSummaryOk);
    ASSERT_NO_FATAL_FAILURE(ToTitleMenu());
  }

  /// The title menu with the windows that greet the player closed.
  void ToTitleMenu() {
    auto ready = [&] {
      for (const char* close : {"UpgradeRoot/Frame/Close", "DailyRoot/Frame/Close", "ShopRoot/Frame/Close"})
        if (Touchable(close)) Tap(close);
      return OnMap(kTitle) && Touchable("Main");
    };
    ASSERT_TRUE(Until(ready, kToAMap, "the title menu")) << State().dump().substr(0, 600);
  }

  /// Buys the first skill the gold reaches on the skill window's page.
  void BuyASkill() {
    ASSERT_NO_FATAL_FAILURE(ToTitleMenu());
    Tap("MainSceneMenuRoot/Row/Upgrade");
    ASSERT_TRUE(Until([&] { return Touchable(kSkillRow + "0/Buy"); }, kFps, "the skills"));
    size_t owned = Data().PlayerUpgradeDataList.size();
    int gold = Data().Gold();
    for (int row = 0; row < 12 && Data().PlayerUpgradeDataList.size() == owned; ++row) {
      std::string buy = kSkillRow + std::to_string(row) + "/Buy";
      if (!Touchable(buy)) continue;
      Tap(buy);
      Steps(5);
      if (Touchable("ShopRoot/Frame/Close")) {  // too dear: the shop offers more gold
        Tap("ShopRoot/Frame/Close");
        Steps(5);
      }
    }
    Shot("player_skill");
    ASSERT_GT(Data().PlayerUpgradeDataList.size(), owned) << "a skill was bought with " << gold << " gold";
    Diary("bought skill " + std::to_string(Data().PlayerUpgradeDataList.back()) + " for " +
          std::to_string(gold - Data().Gold()) + " gold");
    Tap("UpgradeRoot/Frame/Close");
    Steps(10);
  }

  std::vector<std::string> mDiary;
  std::set<int> mPlaces;            // the place maps played
  std::set<SceneItemObj*> mGaveUp;  // what the player could not get at on this map
  std::vector<int> mCrafted;
  int mGathered = 0, mMeals = 0, mFights = 0, mRunGold = 0;
};

TEST_F(ScriptedPlayerTest, PlaysFromAnEmptySaveThroughFiveDaysADeathASkillAndASecondRun) {
#if defined(__SANITIZE_ADDRESS__)
  // Five days of play take nearly half an hour under the sanitizers; the random play covers that build.
  GTEST_SKIP() << "played in the ordinary build";
#endif
  // The tutorial, its first trip played like any other.
  ASSERT_NO_FATAL_FAILURE(PlayThrough(kScreenShapes[1], 7, {}));
  Diary("the tutorial is done");

  // Five days of trips from the title menu's CONTINUE.
  ASSERT_NO_FATAL_FAILURE(ToTitleMenu());
  Tap("Main");
  for (size_t trip = 0; trip < kRoute.size() && DayTime() < kDayTimesToLive && !HasFatalFailure(); ++trip) {
    ASSERT_NO_FATAL_FAILURE(TravelTo(kRoute[trip]));
    if (kRoute[trip] == 1)
      ASSERT_NO_FATAL_FAILURE(AtTheCamp());
    else
      ASSERT_NO_FATAL_FAILURE(PlayPlace());
    ASSERT_FALSE(Player() && Player()->IsDie) << "the player starved or fell on the way";
  }
  EXPECT_GE(DayTime(), kDayTimesToLive) << "five days lived";
  EXPECT_GE(mPlaces.size(), 3u) << "three different places";
  EXPECT_FALSE(mCrafted.empty()) << "something made in the workshop";

  // The end of the run, and a skill from its reward.
  if (OnMap(kWorldMap)) {
    ASSERT_NO_FATAL_FAILURE(TravelTo(1));
  }
  ASSERT_NO_FATAL_FAILURE(GiveUpAtTheCamp());
  ASSERT_NO_FATAL_FAILURE(DeclineTheRevive());
  EXPECT_GT(mRunGold, 0);
  ASSERT_NO_FATAL_FAILURE(BuyASkill());

  // A second run begins on the camp's meadow and the player gathers a little there.
  Tap("Main");
  ASSERT_TRUE(Until([&] { return OnMap(kFirstHome) && Player() && (Touchable("Begin") || Touchable(kStick)); }, kToAMap,
                    "the second run's camp"));
  if (Touchable("Begin")) Tap("Begin");
  ASSERT_TRUE(Until([&] { return Touchable(kStick); }, kToAMap, "the stick"));
  Steps(60);
  mGaveUp.clear();
  int gathered = mGathered;
  for (int i = 0; i < 3; ++i)
    if (SceneItemObj* plant = NearestResource([](const SceneItemData&) { return true; })) Gather(plant);
  EXPECT_GT(mGathered, gathered) << "the second run gathers";
  Shot("player_second_run");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
