// The whole game played through by touch alone, from an empty save and with nothing given: the tutorial; five days
// of trips over the world map to the valley's places, gathering, eating and drinking, each place left by its exit;
// the item workshop raised at the camp and something made in it; a last stay at the camp that ends in death, the
// revive declined; a skill bought with the run's gold; and the first minutes of a second run. The player only reads the
// game's state to decide, as a player's eyes would, and no error may be logged on the way. It plays as a careful
// person would: the tools and the pouch for its small pack made by hand as soon as they can be, what it has no use
// for thrown out, water and food looked for as they run low, travel events weighed by what their window says and
// what came of them before, threats met before work and what they leave searched, dirty water boiled over a
// campfire and bandages made for the next fight. FOGBOUND_PLAYER_DIARY=1 adds what it saw and gathered to the diary.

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
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/world/BoxObj.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"
#include "game/world/TeleportController.h"
#include "tests/play/TutorialPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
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
constexpr const char* kBin = "BackPackRoot/Frame/Actions/D";
constexpr const char* kBinYes = "IconMessageBoxUIRoot/Frame/Buttons/Yes";
constexpr const char* kStick = "JoyStickRoot/Ring";
constexpr const char* kWalkThere = "MapInfoRoot/Frame/Panels/Travel/WalkRow/Walk";
constexpr const char* kTakeAll = "BoxRoot/Frame/TakeAll";
constexpr const char* kBoxClose = "BoxRoot/Frame/Close";
constexpr const char* kReviveNo = "RelifeRoot/Frame/Buttons/No";
constexpr const char* kSummaryOk = "DeadUIRoot/Frame/Buttons/Yes";
constexpr const char* kHandShop = "PackWorkShopRoot";
constexpr const char* kHandProduce = "PackWorkShopRoot/Frame/Page/Available/Produce";
const std::string kSkillRow = "UpgradeRoot/Frame/List/View/Content/";
constexpr const char* kNo = "MessageBoxUIRoot/Frame/Buttons/No";
constexpr const char* kEventNo = "EventTipRoot/Frame/Event/No";
constexpr const char* kEventYes = "EventTipRoot/Frame/Event/Yes";
constexpr const char* kEventOk = "EventTipRoot/Frame/Result/OK";
constexpr int kEventItem = 1, kAddCondition = 23, kRemoveCondition = 24;  // what travel events do, with the vitals
constexpr int kPoisoned = 2;                                              // the condition of poison
constexpr int kZombie = 1;                                                // the kind of NPC that is one of the dead
// What a player taps away as it comes: travel events, their results and the game's questions.
const std::vector<std::string> kAnswers = {kEventOk, "RateRoot/Frame/Later", kYes};

constexpr int kSecondHome = 600001;
constexpr int kItemWorkshop = 2003;
constexpr int kBuiltHp = 51;
constexpr int kWood = 200001, kFibre = 200003, kStone = 200004, kRope = 200009, kPlank = 200010;
constexpr int kAxe = 100001, kPickaxe = 100002, kBranch = 200002, kFlint = 200005, kBerries = 100101;
constexpr int kDirtyWater = 100108, kBoiledWater = 100109, kPouch = 100061;
constexpr int kBandage = 100121, kCloth = 200015, kHerb = 200019;
constexpr int kFireItem = 999001;
constexpr float kExitX = -5.0f, kExitZ = -45.0f;  // every resource map's way out, beside the start
constexpr int kHealthEffect = 3, kFoodEffect = 5, kWaterEffect = 7, kSickEffect = 25;
constexpr float kWalkSpeed = 2.0f;        // metres a second at the player's brisk walk, with a little to spare
constexpr float kSpareAtTheExit = 20.0f;  // seconds the player means to have in hand when it reaches the exit
constexpr int kDaysToLive = 5;
constexpr int kDayTimesToLive = 2 * kDaysToLive;  // a daylight map and a night map each day

/// The trips of the run after the tutorial's, in order: neighbouring places of the valley's west and the camp.
const std::vector<int> kRoute = {9, 3, 1, 2, 1, 4, 9, 2, 1, 2, 4, 1};

/// What the result page of a travel event showed: an effect of the events' kinds, its item and its amount.
struct Outcome {
  int effect = 0, item = 0, value = 0;
};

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

  /// The way out asks whether to leave when the player walks by it on the way to something: not yet. The place's
  /// warning that its time runs out, which has only an OK, is read and tapped away. Whether either came up.
  bool Stay() {
    if (Touchable(kNo)) {
      Tap(kNo);
      Steps(5);
      return true;
    }
    if (Touchable(kYes)) {
      Tap(kYes);
      Steps(5);
      return true;
    }
    return false;
  }

  /// Walks to within a distance of a point at the brisk walk, saying no to the way out on the way.
  void WalkNear(const engine::Vec3& to, float within) {
    for (int legs = 0; legs < 3 && Player() && glm::length(to - Where()) >= within; ++legs) {
      WalkTo([&] { return to; }, [&] { return glm::length(to - Where()) < within || Touchable(kNo); },
             static_cast<int>(kFps * (glm::length(to - Where()) / kWalkSpeed + 6.0f)));
      Stay();
    }
  }

  /// What an outcome of a travel event is worth to the player as it stands: health counts double, food and water
  /// count when they run low, a thing found by what it feeds, a condition that stays (poison worst) weighs heavily
  /// and one taken away is worth as much as the player suffers from it.
  float Worth(const Outcome& seen) {
    auto vital = [](int level) { return level < 50 ? 1.5f : 0.5f; };
    switch (seen.effect) {
      case kEventItem:
        return seen.value < 0
                   ? -3.0f
                   : 3.0f + 0.5f * static_cast<float>(Effect(seen.item, kFoodEffect) + Effect(seen.item, kWaterEffect));
      case kHealthEffect:
        return 2.0f * static_cast<float>(seen.value);
      case kFoodEffect:
        return vital(Data().Hungry()) * static_cast<float>(seen.value);
      case kWaterEffect:
        return vital(Data().Thirsty()) * static_cast<float>(seen.value);
      case kAddCondition:
        return seen.value == kPoisoned ? -80.0f : -40.0f;
      case kRemoveCondition:
        return Suffers(seen.value) ? 30.0f : 0.0f;
      default:
        return 0.0f;
    }
  }
  /// Whether the player shows a condition (1 cold, 2 poison, 3 sick): its overlay or its mark on the screen.
  bool Suffers(int condition) {
    return (condition == 1 && Data().IsCold()) || (condition == kPoisoned && Data().IsPoison()) ||
           (condition == 3 && Data().IsSick());
  }
  /// What an answer to an event is worth, from what came of it the times before: the player's guess before it
  /// has tried it counts as one time more. Untried, a walk on is worth nothing and a yes a little while the player
  /// is strong enough to take a knock, less when it is not, and much less when the window warns of harm.
  float Worth(const std::string& event, bool yes) {
    const std::vector<Outcome>& before = mEventsSeen[event][yes ? 0 : 1];
    float sum = yes ? (Data().GetAttributeGameData()->CurHp() >= 50 ? 4.0f : -10.0f) : 0.0f;
    if (yes && Warns()) sum = -20.0f;
    for (const Outcome& seen : before) sum += Worth(seen);
    return sum / static_cast<float>(before.size() + 1);
  }
  /// Whether the event's name or text warns of something a careful reader keeps out of: bites, poison, filth.
  bool Warns() {
    std::string text;
    for (const char* part : {"EventTipRoot/Frame/TitleBar/Title", "EventTipRoot/Frame/Event/Text"}) {
      auto label = FindWidget(part);
      if (!label.is_null()) text += label["text"].get<std::string>() + " ";
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"leech", "poison", "muddy", "foul", "rotten", "bite"})
      if (text.find(word) != std::string::npos) return true;
    return false;
  }

  /// The event's name as its window's title shows it, the count of the trip's events ("2/3") left off.
  std::string EventShown() {
    auto title = FindWidget("EventTipRoot/Frame/TitleBar/Title");
    std::string text = title.is_null() ? "" : title["text"].get<std::string>();
    auto cut = text.rfind(' ');
    return cut == std::string::npos ? text : text.substr(0, cut);
  }
  /// The amount a result line shows ("+15", "-10"), 0 when none.
  int AmountShown(const std::string& path) {
    auto label = FindWidget(path);
    return label.is_null() ? 0 : std::atoi(label["text"].get<std::string>().c_str());
  }
  /// What the result page shows came of the answer: the picture of a vital or a condition with its amount, or an
  /// item's picture with its count, the item known by what came into the pack.
  Outcome OutcomeShown() {
    const std::string result = "EventTipRoot/Frame/Result/";
    Outcome seen;
    auto state = FindWidget(result + "State/Icon");
    auto item = FindWidget(result + "Item/Icon");
    if (!state.is_null()) {
      std::string icon = state["sprite"].get<std::string>();
      int amount = AmountShown(result + "State/Num");
      static const std::map<std::string, int> vitals = {
          {"hp", kHealthEffect}, {"mian_jiezhi", kFoodEffect}, {"mian_jikezhi", kWaterEffect}};
      static const std::map<std::string, int> conditions = {{"hanleng", 1}, {"zhongdu", kPoisoned}, {"shengbing", 3}};
      if (vitals.count(icon)) seen = {vitals.at(icon), 0, amount};
      if (conditions.count(icon)) seen = {amount < 0 ? kRemoveCondition : kAddCondition, 0, conditions.at(icon)};
    } else if (!item.is_null()) {
      seen = {kEventItem, 0, AmountShown(result + "Item/Num")};
      for (const auto& slot : Pack().ItemList())
        if (slot && !slot->IsEmpty() && slot->StackNum() > mPackBefore[slot->ItemId()]) seen.item = slot->ItemId();
    }
    return seen;
  }

  /// Taps away whatever the game has put up for an answer; whether there was something. A travel event's question
  /// is weighed as a traveller who remembers the road would: by what came of each answer the times before, and
  /// what the result page shows is remembered for the next time.
  bool Answer() {
    if (Touchable(kEventNo) && Touchable(kEventYes)) {
      std::string event = EventShown();
      float yes = Worth(event, true), no = Worth(event, false);
      mAnswering = {event, yes >= no};
      mPackBefore.clear();
      for (const auto& slot : Pack().ItemList())
        if (slot && !slot->IsEmpty()) mPackBefore[slot->ItemId()] += slot->StackNum();
      Diary("said " + std::string(yes >= no ? "yes" : "no") + " to " + event + " (" + std::to_string(yes) + " to " +
            std::to_string(no) + ")");
      Tap(yes >= no ? kEventYes : kEventNo);
      Steps(5);
      return true;
    }
    if (Touchable(kEventOk) && !mAnswering.first.empty()) {
      Outcome seen = OutcomeShown();
      mEventsSeen[mAnswering.first][mAnswering.second ? 0 : 1].push_back(seen);
      Diary("it brought effect " + std::to_string(seen.effect) + " of " + std::to_string(seen.value) +
            (seen.item ? " item " + std::to_string(seen.item) : std::string()));
      mAnswering = {};
    }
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

  /// Whether an item's tip warns that it may sicken (the amount it adds to a sickness the game does not show).
  static bool Risky(int itemId) { return Effect(itemId, kSickEffect) > 0; }

  /// Eats and drinks from the pack while hunger or thirst runs low and there is something that helps, the thing
  /// that helps most first, what may sicken last. How much of that the player dares comes from its own count: it
  /// stops one short of what made it sick the last time, a few before it has ever been.
  void EatAndDrink() {
    if (Data().IsSick() != mWasSick) {
      if (Data().IsSick())
        mRiskLimit = std::max(1, mRisky - 1);
      else
        mRisky = 0;  // well again
      mWasSick = Data().IsSick();
    }
    for (int meal = 0; meal < 6 && !HasFatalFailure(); ++meal) {
      int hunger = Data().Hungry(), thirst = Data().Thirsty(), health = Data().GetAttributeGameData()->CurHp();
      // The lowest of the three goes first; a need with nothing for it in the pack leaves the others their turn.
      std::vector<std::pair<int, int>> needs;  // effect, value
      if (health < 50) needs.emplace_back(kHealthEffect, health);
      if (hunger < 55) needs.emplace_back(kFoodEffect, hunger);
      if (thirst < 55) needs.emplace_back(kWaterEffect, thirst);
      std::sort(needs.begin(), needs.end(), [](auto& a, auto& b) { return a.second < b.second; });
      int best = -1;
      for (auto [need, value] : needs) {
        int bestScore = 0;
        for (const auto& slot : Pack().ItemList()) {
          if (!slot || slot->IsEmpty()) continue;
          int gain = Effect(slot->ItemId(), need), risk = Risky(slot->ItemId()) ? 25 : 0;
          // What may sicken is kept for need once the player has had as much of it as it dares.
          if (risk > 0 && mRisky >= mRiskLimit && value >= 25) continue;
          int score = gain * 2 - risk;
          if (gain > 0 && score > bestScore) best = slot->ItemId(), bestScore = score;
        }
        if (best >= 0) break;
      }
      if (best < 0) break;
      if (!TouchItemAction(best, kUse)) break;
      Steps(3);
      if (Risky(best)) ++mRisky;
      Diary("used " + std::to_string(best) + " at health " + std::to_string(health) + ", hunger " +
            std::to_string(hunger) + ", thirst " + std::to_string(thirst) + (Data().IsPoison() ? ", poisoned" : "") +
            (Data().IsSick() ? ", sick" : ""));
      ++mMeals;
    }
    if (Touchable(kBagClose)) {
      Tap(kBagClose);
      Steps(3);
    }
  }

  /// Whether the pack holds a tool for a kind of resource (0 axe, 2 pickaxe) with some wear left in it.
  bool HasToolFor(int resourceType, int endurance = 1) {
    for (const auto& slot : Pack().ItemList()) {
      if (!slot || slot->IsEmpty()) continue;
      auto item = DataManager::GetItemDataById(slot->ItemId());
      auto equip = item && item->ItemType == 0 ? DataManager::GetEquipDataById(slot->ItemId()) : nullptr;
      if (equip && equip->ResourceType == resourceType && slot->Endurance() >= endurance) return true;
    }
    for (const auto& slot : Data().EquipPackContainer()->ItemList()) {
      if (!slot || slot->IsEmpty()) continue;
      auto equip = DataManager::GetEquipDataById(slot->ItemId());
      if (equip && equip->ResourceType == resourceType && slot->Endurance() >= endurance) return true;
    }
    return false;
  }

  /// Whether an item is eaten, drunk or taken for health.
  static bool Supply(int itemId) {
    return Effect(itemId, kFoodEffect) > 0 || Effect(itemId, kWaterEffect) > 0 || Effect(itemId, kHealthEffect) > 0;
  }

  /// How many of a material the player means to carry: what the workshop, its first plank and the next tools take,
  /// while they are still to be made. Food and water as much as the cells kept for them hold.
  int Enough(int itemId) {
    bool built = mWorkshopBuilt, pickaxe = HasToolFor(2), pouch = HasBag();
    int axe = itemId != kWood && NeedAxe() ? 2 : 0;  // what a new axe takes of branches, flint and fibre
    int ropes = (built ? 0 : 4) + (pickaxe ? 0 : 1) + (pouch ? 0 : 2);
    switch (itemId) {
      case kWood:  // the workshop's 12 and a plank, with a little over, and a fire's worth kept
        return (built ? (mCrafted.empty() ? 2 : 0) : 16) + 3;
      case kStone:
        return built ? 0 : 6;
      case kFibre:
        return std::max(0, ropes - Count(kRope)) * 3 + (pouch ? 0 : 6) + axe;
      case kRope:
        return ropes;
      case kBranch:
        return (pickaxe ? 0 : 2) + axe;
      case kFlint:
        return (pickaxe ? 0 : 3) + axe + 1;
      case kCloth:  // for bandages, once the pouch gives them room
        return pouch ? 4 : 0;
      case kHerb:
        return pouch ? 2 : 0;
      case kBerries:
        return 20;
      case kDirtyWater:
        return 10;
      default:
        return 0;
    }
  }
  bool Wanted(int itemId) { return Count(itemId) < Enough(itemId); }
  /// Whether wood is still to be felled and the axe is worn down to its last hits.
  bool NeedAxe() { return !HasToolFor(0, 5) && Count(kWood) < Enough(kWood); }

  /// Whether a bag is worn.
  bool HasBag() {
    auto bag = Data().EquipPackContainer()->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG));
    return bag && !bag->IsEmpty();
  }

  /// Whether the pack has a stack with room of something that has an effect (food, water).
  bool StackWithRoom(int effect) {
    for (const auto& slot : Pack().ItemList()) {
      if (!slot || slot->IsEmpty() || Effect(slot->ItemId(), effect) <= 0) continue;
      auto item = DataManager::GetItemDataById(slot->ItemId());
      if (item && slot->StackNum() < item->Stack) return true;
    }
    return false;
  }

  /// Cells the player keeps free for food and water: one for each that has no stack with room yet.
  int CellsKept() { return (StackWithRoom(kFoodEffect) ? 0 : 1) + (StackWithRoom(kWaterEffect) ? 0 : 1); }

  /// Whether the pack takes some units of an item. Materials leave the cells kept for food and water free.
  bool RoomFor(int itemId, int units) {
    if (!Pack().IsContainerHaveEnoughSize(itemId, units)) return false;
    auto item = DataManager::GetItemDataById(itemId);
    int topUp = 0;
    for (const auto& slot : Pack().ItemList())
      if (item && slot && !slot->IsEmpty() && slot->ItemId() == itemId) topUp += item->Stack - slot->StackNum();
    return topUp >= units || Supply(itemId) || Pack().GetContainerEmptyNum() > CellsKept();
  }

  /// Whether an NPC means harm: one of the dead, whom the player knows from its first steps in the game, a beast
  /// that has turned on it, and any of a kind (by its look) that has turned on it before. Deer and boars left alone
  /// leave the player alone.
  bool Threat(NPCCtl* npc) {
    int kind = npc->CurNpcData ? npc->CurNpcData->ID : -1;
    if (npc->SelectedTarget() == Player()) {
      if (mHostile.insert(kind).second) Diary("learnt that kind " + std::to_string(kind) + " attacks");
      return true;
    }
    return mHostile.count(kind) > 0 || (npc->CurNpcData && npc->CurNpcData->Type == kZombie);
  }

  /// The nearest live threat within a distance of a point, or null.
  NPCCtl* MonsterNear(const engine::Vec3& at, float within) {
    NPCCtl* nearest = nullptr;
    for (NPCCtl* npc : Npcs()) {
      float distance = glm::length(npc->Position() - at);
      if (!npc->IsDie && npc->GetObject().ActiveInHierarchy() && distance < within && Threat(npc))
        nearest = npc, within = distance;
    }
    return nearest;
  }

  /// Fights back while a monster is close: up to it and swing, until it is dead or gone.
  void Defend(float within = 7.0f) {
    int health = Data().GetAttributeGameData()->CurHp(), rounds = 0;
    std::vector<int> fought;  // who was fought
    for (; rounds < 20 && !HasFatalFailure() && Player() && !Player()->IsDie; ++rounds) {
      NPCCtl* foe = MonsterNear(Where(), within);
      if (!foe) break;
      if (std::find(fought.begin(), fought.end(), foe->ID) == fought.end()) fought.push_back(foe->ID);
      if (rounds == 0) {
        ++mFights;
        Diary("fights monster " + std::to_string(foe->CurNpcData ? foe->CurNpcData->ID : -1) + " at " +
              std::to_string(glm::length(foe->Position() - Where())) + " m with health " + std::to_string(health));
      }
      engine::Ref<engine::Object> body(&foe->GetObject());
      if (glm::length(foe->Position() - Where()) > 1.8f)
        WalkTo([&] { return body ? body->Position() : Where(); },
               [&] { return !body || Player()->IsDie || glm::length(body->Position() - Where()) < 1.8f; }, kFps * 4);
      if (Player()->IsDie || !Touchable(kFire)) break;
      Press(kFire);
      Steps(30);
      Release();
    }
    if (rounds > 0 && Player())
      Diary("the fight took " + std::to_string(rounds) + " rounds and " +
            std::to_string(health - Data().GetAttributeGameData()->CurHp()) + " health");
    for (int id : fought)
      if (Player() && !Player()->IsDie && !HasFatalFailure()) Loot(id);
  }

  /// The remains a killed NPC left, where the player sees them lie; null when there are none or they are empty.
  BoxObj* Remains(int npcId) {
    for (auto& listed : Map()->CurSceneItemObjList) {
      auto* box = dynamic_cast<BoxObj*>(listed.Get());
      if (box && box->ID == npcId && box->BoxContainer() && box->BoxContainer()->GetItemCount() > 0) return box;
    }
    return nullptr;
  }

  /// Searches what a killed NPC left: up to its remains, the collect button, and what the window shows taken
  /// all at once; what the player has no use for goes out with the next tidying.
  void Loot(int npcId) {
    BoxObj* box = Remains(npcId);
    if (!box || MonsterNear(Where(), 7.0f)) return;
    Tidy(2);
    engine::Vec3 at = box->Position();
    WalkTo([&] { return at; }, [&] { return Player()->PreSelectTarget() == box || Touchable(kYes); },
           static_cast<int>(kFps * (glm::length(at - Where()) / kWalkSpeed + 6.0f)));
    Stay();
    if (Player()->PreSelectTarget() != box || !Touchable(kCollect)) {
      Diary("could not get at the remains of " + std::to_string(npcId));
      return;
    }
    // A press within half a second of game time of the last collect waits for that half second, and the window
    // of the remains searched before stopped the clock: the button is held until the walk to these begins.
    Press(kCollect);
    for (int frames = 0; frames < kFps && !Player()->IsAutoMoving() && !BoxRootLogic::IsActive(); ++frames) Steps(1);
    Release();
    for (int frames = 0; frames < kFps * 10 && !Touchable(kTakeAll); frames += 10) Steps(10);
    if (!Touchable(kTakeAll)) {
      Diary("the remains of " + std::to_string(npcId) + " did not open: " + State()["windows"].dump() + " at " +
            std::to_string(glm::length(at - Where())) + " m, " + std::to_string(Pack().GetContainerEmptyNum()) +
            " cells free");
      return;
    }
    std::string took;
    for (const auto& slot : box->BoxContainer()->ItemList())
      if (slot && !slot->IsEmpty())
        took += " " + std::to_string(slot->StackNum()) + " of " + std::to_string(slot->ItemId());
    Tap(kTakeAll);
    Steps(3);
    Tap(kBoxClose);
    Until([&] { return !BoxRootLogic::IsActive(); }, kFps, "the remains' window to close");
    ++mLooted;
    Diary("searched the remains and took" + took);
  }

  bool Listed(SceneItemObj* obj) {
    for (auto& listed : Map()->CurSceneItemObjList)
      if (listed.Get() == obj) return true;
    return false;
  }

  /// How much sooner than the rest the player goes for an item: the fibre of the pouch while the pack is small,
  /// the workshop's stone, and water or food once they run low.
  int Urgency(int itemId) {
    bool pickaxe = HasToolFor(2);
    if (itemId == kFibre && ((!HasBag() && Count(kPouch) < 1) || !pickaxe)) return 3;
    if ((itemId == kBranch || itemId == kFlint) && !pickaxe) return 3;
    if (itemId == kStone && !mWorkshopBuilt) return 3;
    if (Effect(itemId, kWaterEffect) >= 10 && Data().Thirsty() < 70) return 3;
    if (Effect(itemId, kFoodEffect) > 0 && Data().Hungry() < 50 && Count(kBerries) < 5) return 2;
    return 1;
  }

  /// The nearest resource the player can work with what it carries and has not given up on, what it needs most
  /// counting as nearer; null when none. On a place with its clock running, only what leaves the time to reach the
  /// exit before the place closes.
  SceneItemObj* NearestResource(const std::function<bool(const SceneItemData&)>& wanted, bool timed = false) {
    SceneItemObj* best = nullptr;
    float bestDistance = 1e9f;
    for (auto& listed : Map()->CurSceneItemObjList) {
      auto* obj = dynamic_cast<SceneItemObj*>(listed.Get());
      if (!obj || !obj->CurData() || !obj->CurData()->ItemData() || mGaveUp.count(obj)) continue;
      const SceneItemData& row = *obj->CurData()->ItemData();
      if (row.SceneItemType() != OBJ_TYPE::RESOURCE || obj->CurData()->HP() <= 0 || !wanted(row)) continue;
      if (!RoomFor(row.ResourceItemId, row.ResourceItemNum) || MonsterNear(obj->Position(), 9.0f)) continue;
      RESOURCE_TYPE kind = row.ResourceType();
      if (kind == RESOURCE_TYPE::TREE && !HasToolFor(0)) continue;
      if (kind == RESOURCE_TYPE::STONE && !HasToolFor(2)) continue;
      if (timed) {
        float work = kind == RESOURCE_TYPE::TREE || kind == RESOURCE_TYPE::STONE ? 15.0f : 3.0f;
        engine::Vec2 at(obj->Position().x, obj->Position().z);
        float walk =
            glm::length(at - engine::Vec2(Where().x, Where().z)) + glm::length(at - engine::Vec2(kExitX, kExitZ));
        if (walk / kWalkSpeed + work + kSpareAtTheExit > Map()->RemainTime) continue;
      }
      float distance = glm::length(obj->Position() - Where()) / static_cast<float>(Urgency(row.ResourceItemId));
      if (distance < bestDistance) best = obj, bestDistance = distance;
    }
    return best;
  }

  /// Walks up to a resource and holds the collect button on it until it is used up; false when the player could
  /// not get at it.
  bool Gather(SceneItemObj* obj) {
    engine::Vec3 at = obj->Position();
    // A question or a warning on the way stops the walk; answered, the player walks on.
    for (int legs = 0; legs < 3; ++legs) {
      float distance = glm::length(at - Where());
      WalkTo([&] { return at; },
             [&] { return Player()->PreSelectTarget() == obj || MonsterNear(Where(), 5.0f) || Touchable(kYes); },
             static_cast<int>(kFps * (distance / kWalkSpeed + 6.0f)));
      if (!Stay()) break;
    }
    if (MonsterNear(Where(), 5.0f)) {
      Defend();
      return false;
    }
    if (Player()->PreSelectTarget() != obj || !Touchable(kCollect)) {
      if (std::getenv("FOGBOUND_PLAYER_DIARY"))
        Diary("gave up on " + std::to_string(obj->CurData()->ItemData()->ID) + " at " +
              std::to_string(glm::length(obj->Position() - Where())) + " m, offered " +
              std::to_string(Player()->PreSelectTarget() != nullptr) + ", button " +
              std::to_string(Touchable(kCollect)) + ", it at " + std::to_string(at.x) + ", " + std::to_string(at.z));
      mGaveUp.insert(obj);
      return false;
    }
    Press(kCollect);
    RESOURCE_TYPE kind = obj->CurData()->ItemData()->ResourceType();
    int most = kind == RESOURCE_TYPE::GRASS || kind == RESOURCE_TYPE::BERRY ? kFps * 8 : kFps * 40;
    for (int frames = 0; frames < most && Listed(obj) && obj->CurData() && obj->CurData()->HP() > 0; frames += 10) {
      if (Player()->IsDie || Touchable(kYes) || MonsterNear(Where(), 4.0f)) break;
      Steps(10);
    }
    Release();
    Steps(10);
    Stay();
    if (Listed(obj) && obj->CurData() && obj->CurData()->HP() > 0) {
      if (std::getenv("FOGBOUND_PLAYER_DIARY"))
        Diary("stopped on " + std::to_string(obj->CurData()->ItemData()->ID) + " at hp " +
              std::to_string(obj->CurData()->HP()));
      mGaveUp.insert(obj);
    }
    ++mGathered;
    return true;
  }

  /// In the diary when asked for: what stands on the map, by kind (standing, wanted, with room, workable, clear
  /// of threats), and what the pack holds.
  void Survey(const std::string& why) {
    if (!std::getenv("FOGBOUND_PLAYER_DIARY")) return;
    std::map<int, std::array<int, 5>> rows;
    for (auto& listed : Map()->CurSceneItemObjList) {
      auto* obj = dynamic_cast<SceneItemObj*>(listed.Get());
      if (!obj || !obj->CurData() || !obj->CurData()->ItemData()) continue;
      const SceneItemData& row = *obj->CurData()->ItemData();
      if (row.SceneItemType() != OBJ_TYPE::RESOURCE || obj->CurData()->HP() <= 0) continue;
      auto& r = rows[row.ID];
      RESOURCE_TYPE kind = row.ResourceType();
      r[0]++;
      r[1] += Wanted(row.ResourceItemId);
      r[2] += RoomFor(row.ResourceItemId, row.ResourceItemNum);
      r[3] += !((kind == RESOURCE_TYPE::TREE && !HasToolFor(0)) || (kind == RESOURCE_TYPE::STONE && !HasToolFor(2)));
      r[4] += !MonsterNear(obj->Position(), 9.0f);
    }
    std::string line = why + ", " + std::to_string(Pack().GetContainerEmptyNum()) + " cells free:";
    for (auto& [id, r] : rows)
      line += " " + std::to_string(id) + "[" + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
              std::to_string(r[2]) + " " + std::to_string(r[3]) + " " + std::to_string(r[4]) + "]";
    Diary(line + "; pack " + State()["backpack"].dump());
  }

  /// The way to the exit from where the player stands, in seconds of walking.
  float SecondsToTheExit() { return glm::length(engine::Vec2(Where().x - kExitX, Where().z - kExitZ)) / kWalkSpeed; }

  /// Gathers what the place offers until it is time to go to the exit, eating and drinking on the way.
  void GatherUntil(const std::function<bool(const SceneItemData&)>& wanted) {
    for (int tries = 0; tries < 100 && !HasFatalFailure() && !Player()->IsDie; ++tries) {
      EatAndDrink();
      Stay();
      Answer();
      Defend();
      MakeTools();
      SceneItemObj* next = NearestResource(wanted, true);
      if (!next) {
        Survey("nothing more to gather with " + std::to_string(Map()->RemainTime) + " s left");
        break;
      }
      int row = next->CurData()->ItemData()->ID, id = next->CurData()->ItemData()->ResourceItemId, had = Count(id);
      Gather(next);
      if (std::getenv("FOGBOUND_PLAYER_DIARY"))
        Diary("gathered " + std::to_string(Count(id) - had) + " of " + std::to_string(id) + " from " +
              std::to_string(row) + ", " + std::to_string(Map()->RemainTime) + " s left");
    }
  }

  /// Whether the player has a use for an item: what is worn, wielded, eaten, drunk or taken, and the materials of
  /// what it builds and makes.
  static bool OfUse(int itemId) {
    static const std::set<int> materials = {kWood, kFibre, kStone, kRope, kPlank, kBranch, kFlint, kCloth, kHerb};
    auto item = DataManager::GetItemDataById(itemId);
    return (item && item->ItemType == 0) || materials.count(itemId) > 0;
  }

  /// Keeps the pack fit for gathering: once it runs short of cells, what the player has no use for (what a trip
  /// brought) goes out through the pack's bin, and then materials it no longer needs.
  void Tidy(int free = -1) {
    if (free < 0) free = CellsKept() + 2;
    for (int round = 0; round < 4 && Pack().GetContainerEmptyNum() < free && !HasFatalFailure(); ++round) {
      int junk = -1, surplus = -1;
      for (const auto& slot : Pack().ItemList()) {
        if (!slot || slot->IsEmpty()) continue;
        if (!OfUse(slot->ItemId())) junk = slot->ItemId();
        auto item = DataManager::GetItemDataById(slot->ItemId());
        bool tool = item && item->ItemType == 0;
        bool kept = slot->ItemId() == kPlank || slot->ItemId() == kPouch;
        if (!tool && !kept && !Supply(slot->ItemId()) && Enough(slot->ItemId()) == 0) surplus = slot->ItemId();
      }
      if (junk < 0) junk = surplus;
      if (junk < 0) break;
      if (!TouchItemAction(junk, kBin)) break;
      if (!Until([&] { return Touchable(kBinYes); }, kFps, "the bin's question")) break;
      Tap(kBinYes);
      Steps(3);
      Diary("threw away " + std::to_string(junk));
    }
    if (Touchable(kBagClose)) {
      Tap(kBagClose);
      Steps(3);
    }
  }

  /// Opens the pack unless it is open, chooses the cell holding an item and touches one of the actions under the
  /// grid; false when the pack does not open or the action is not offered for that item.
  bool TouchItemAction(int itemId, const char* action) {
    if (!Touchable(kBagClose)) {
      Tap(kBagButton);
      if (!Until([&] { return Touchable(kBagClose); }, kFps, "the pack window")) return false;
    }
    Tap(BackPackCellHolding(itemId));
    if (!Touchable(action)) return false;
    Tap(action);
    return true;
  }

  /// Puts on the pouch from the pack: chosen in the pack window, then the button under the grid.
  void WearPouch() {
    TouchItemAction(kPouch, kUse);
    if (!Touchable(kBagClose)) return;
    Steps(3);
    Tap(kBagClose);
    Steps(3);
    Diary(HasBag() ? "put on the pouch" : "could not put on the pouch");
  }

  /// Makes by hand what the player's plans lack and the pack allows: a fibre pouch for the small pack and a
  /// pickaxe (stone is what the camp lacks most), the rope they and the workshop take, and a new axe once the old
  /// one is worn out.
  void MakeTools() {
    Tidy();
    auto can = [&](int branch, int flint, int fibre, int rope) {
      return Count(kBranch) >= branch && Count(kFlint) >= flint && Count(kFibre) >= fibre && Count(kRope) >= rope;
    };
    if (!HasToolFor(2) && Count(kRope) < 1 && can(2, 3, 3, 0)) HandMake(kRope);
    if (!HasToolFor(2) && can(2, 3, 0, 1)) HandMake(kPickaxe);
    bool pouch = HasBag() || Count(kPouch) > 0;
    int ropes = (mWorkshopBuilt ? 0 : 4) + (HasToolFor(2) ? 0 : 1) + (pouch ? 0 : 2);
    // Ropes as the fibre comes, but not from the fibre the pouch itself takes, unless the workshop waits on them.
    bool workshopWaits = !mWorkshopBuilt && Count(kStone) >= 6;
    for (int rope = 0; rope < 8 && Count(kRope) < ropes && can(0, 0, pouch || workshopWaits ? 3 : 9, 0); ++rope)
      if (!HandMake(kRope)) break;
    // The pouch leaves a rope for the pickaxe, and the workshop's ropes once its stone is in the pack.
    int kept = (HasToolFor(2) ? 0 : 1) + (workshopWaits ? 4 : 0);
    if (!pouch && can(0, 0, 6, 2 + kept)) HandMake(kPouch);
    if (!HasBag() && Count(kPouch) > 0) WearPouch();
    if (NeedAxe() && can(2, 2, 2, 0)) HandMake(kAxe);
    // Bandages from the cloth of the dead and the herbs of the bushes, a few kept against the next fight.
    for (int roll = 0; roll < 3 && Count(kBandage) < 3 && Count(kCloth) >= 2 && Count(kHerb) >= 1; ++roll)
      if (!HandMake(kBandage)) break;
  }

  /// With time in hand: the dirty water boiled over a campfire, lit from wood and flint unless one burns nearby.
  /// Boiled water quenches more and sickens nobody.
  void BoilWater(const std::function<bool()>& time) {
    if (Count(kDirtyWater) == 0 || !time() || MonsterNear(Where(), 12.0f)) return;
    if (!Data().IsNearFire()) {
      if (Count(kWood) < 3 || Count(kFlint) < 1) return;
      HandMake(kFireItem);
      Steps(kFps / 2);
      if (!Data().IsNearFire()) return;
    }
    for (int pot = 0; pot < 12 && Count(kDirtyWater) > 0 && Data().IsNearFire() && time(); ++pot)
      if (!HandMake(kBoiledWater)) break;
  }

  /// A time-limited place: gathers, walks to the exit before the time is up and leaves by it.
  void PlayPlace() {
    int map = MapId();
    ASSERT_TRUE(Until([&] { return Player() && Touchable(kStick); }, kToAMap, "the place's stick"));
    Steps(60);
    mPlaces.insert(map);
    Diary("on place map " + std::to_string(map) + " for " + std::to_string(Map()->RemainTime) + " s");
    mGaveUp.clear();
    MakeTools();
    Survey("arrived");
    GatherUntil([&](const SceneItemData& row) { return Wanted(row.ResourceItemId); });
    // With time to spare the player waits by the exit, eating and drinking, until it opens.
    WalkTo([&] { return engine::Vec3(kExitX + 5.0f, 0.0f, kExitZ); },
           [&] { return glm::length(engine::Vec2(Where().x - kExitX - 5.0f, Where().z - kExitZ)) < 1.5f; },
           static_cast<int>(kFps * (SecondsToTheExit() + 10.0f)));
    MakeTools();
    BoilWater([&] { return Map()->RemainTime > 50; });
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
    Tidy(1);  // what is made needs a cell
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
    int had = Count(recipeId);
    // A campfire is not carried: it is made where the player stands and burns there.
    auto madeIt = [&] { return recipeId == kFireItem ? Data().IsNearFire() : Count(recipeId) > had; };
    if (!LinePath<PackWorkShopRootLogic>(kHandShop, recipeId).empty()) {
      TapRecipe<PackWorkShopRootLogic>(kHandShop, recipeId);
      if (Touchable(kHandProduce)) {
        Tap(kHandProduce);
        Steps(2);
        if (PackWorkShopRootLogic::Instance()->CurProduceGameData())  // under way, not refused
          Until(madeIt, kFps * 20, "the unit made");
      }
    }
    bool made = madeIt();
    Diary(std::string(made ? "made " : "could not make ") + std::to_string(recipeId));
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
    mWorkshopBuilt = workshop->CurData()->HP() >= kBuiltHp;
    MakeTools();
    // What the camp's meadow offers: towards the workshop, food and water.
    for (int tries = 0; tries < 24 && !HasFatalFailure(); ++tries) {
      Tidy();
      SceneItemObj* next = NearestResource([&](const SceneItemData& row) { return Wanted(row.ResourceItemId); });
      if (!next) break;
      Gather(next);
      Defend();
      EatAndDrink();
    }
    MakeTools();
    if (!mWorkshopBuilt) {
      if (Count(kWood) >= 12 && Count(kStone) >= 6 && Count(kRope) >= 4) {
        // Back to the site first, round to the front of its bench where the work is done (a tap on the sign from
        // behind walks the player into the bench), and a few steps towards it, so that it stands in view.
        engine::Vec3 centre = workshop->Position();
        engine::Vec3 front = workshop->PlayerPos ? workshop->PlayerPos->Position() : centre;
        engine::Vec3 out = glm::length(front - centre) > 0.1f ? glm::normalize(front - centre) : engine::Vec3(1, 0, 0);
        engine::Vec3 before = centre + out * 7.0f;
        WalkNear(before, 1.0f);
        WalkNear(centre, 5.0f);
        Defend(12.0f);  // nobody builds with one of the dead at their back
        TapIcon(*workshop);
        bool opened = Until([&] { return Touchable("BuildingRoot/Frame/Build"); }, kFps * 40, "the build window");
        if (!opened) Shot("player_no_build_window");
        ASSERT_TRUE(opened) << State()["windows"].dump() << State()["player"].dump() << " workshop at "
                            << workshop->Position().x << ", " << workshop->Position().z;
        Tap("BuildingRoot/Frame/Build");
        ASSERT_TRUE(Until([&] { return workshop->CurData()->HP() >= kBuiltHp; }, kFps * 40, "the workshop raised"));
        mWorkshopBuilt = true;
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
        Defend(12.0f);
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
    // Back out by the gate; standing in it already, a few steps out and in again.
    engine::Vec3 gate = TeleportController::Instance()->TeleportList.front()->Position();
    for (int tries = 0; tries < 3 && !Touchable(kYes); ++tries) {
      if (glm::length(gate - Where()) < 3.0f) WalkNear(gate * 0.8f, 1.0f);
      WalkTo([&] { return gate; }, [&] { return Touchable(kYes); },
             static_cast<int>(kFps * (glm::length(gate - Where()) / kWalkSpeed + 6.0f)));
    }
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
          Stay();
          return Player() && Touchable(kStick);
        },
        kToAMap, "the camp"))
        << State()["windows"].dump();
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
  std::map<std::string, std::array<std::vector<Outcome>, 2>> mEventsSeen;  // by the event's name: yes, no
  std::pair<std::string, bool> mAnswering;                                 // the event answered, and whether yes
  std::map<int, int> mPackBefore;                                          // the pack as it was before the answer
  std::set<int> mPlaces;                                                   // the place maps played
  std::set<SceneItemObj*> mGaveUp;  // what the player could not get at on this map
  std::vector<int> mCrafted;
  int mGathered = 0, mMeals = 0, mFights = 0, mRunGold = 0, mLooted = 0;
  bool mWorkshopBuilt = false;     // as last seen at the camp
  int mRisky = 0, mRiskLimit = 3;  // what may sicken, had since the player was last well, and how much it dares
  bool mWasSick = false;
  std::set<int> mHostile;  // the kinds of NPC seen to attack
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
