/*
 * Takes a snapshot of the running game and writes it as a single JSON object. ToJson gathers
 * values from the game manager, the current scene, the main player and the engine, while the
 * helpers above it turn vectors, item containers, the tutorial overlay and open windows into JSON.
 * The sources can be absent, for example before a scene is loaded, so each is tested first and
 * replaced by null, zero or an empty array. A reader therefore finds the same top-level keys in
 * every answer.
 */
#include "tools/playtest/PlaytestState.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widget/UISpace.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/MapData.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {
// The window manager's layer panels, bottom to top; each open window is an active child of one of them.
constexpr const char* kWindowPanels[] = {"BaseUIRoot",    "BasePopUIRoot", "MenuUIRoot",
                                         "MessageUIRoot", "MenuPopUIRoot", "MenuTopUIRoot"};

json Vector(const engine::Vec3& v) { return json::array({v.x, v.y, v.z}); }

// The tutorial's overlay as a finger sees it: the hole's rect in pixels [x, y, w, h] from the top left (null while
// it points at nothing) and whether it blocks touches elsewhere.
json Tutorial() {
  json tutorial = {{"hole", nullptr}, {"masked", false}};
  // Exists is asked first, so Instance is called only when there already is an overlay.
  TutorialUIRootLogic* overlay = TutorialUIRootLogic::Exists() ? TutorialUIRootLogic::Instance() : nullptr;
  if (!overlay) return tutorial;
  tutorial["masked"] = overlay->Masking();
  if (auto hole = overlay->HoleRect()) {
    float scale = engine::UISpace::PixelScale();
    engine::Vec2 centre = engine::UISpace::UnitsToPixels({hole->x, hole->y});
    float w = hole->z * scale, h = hole->w * scale;
    // The hole comes as a centre and a size, and the answer wants the top left corner, so half the
    // size is taken off. A centre of (640, 360) with a size of 200 by 100 becomes [540, 310, 200,
    // 100].
    tutorial["hole"] = json::array({centre.x - w / 2, centre.y - h / 2, w, h});
  }
  return tutorial;
}

// Answers 0 for a character without attribute data too, so 0 alone does not prove that it is dead.
int Hp(const CharacterRootCtl& character) {
  return character.GetAttributeGameData() ? character.GetAttributeGameData()->CurHp() : 0;
}

// Lists the filled slots only, each with its index in the container. With items in slots 0 and 3
// the array has two entries, whose "slot" values are 0 and 3; a missing container gives an empty
// array.
json Stacks(const std::shared_ptr<ItemContainer>& container) {
  json stacks = json::array();
  if (!container) return stacks;
  const auto& slots = container->ItemList();
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& stack = slots[i];
    if (!stack || stack->IsEmpty()) continue;
    stacks.push_back(
        {{"slot", i}, {"id", stack->ItemId()}, {"count", stack->StackNum()}, {"endurance", stack->Endurance()}});
  }
  return stacks;
}

json Windows() {
  json names = json::array();
  for (const char* panel : kWindowPanels) {
    engine::Object* root = engine::World::Current().FindObject(panel);
    // The panel is tested through all its parents, so ActiveSelf is enough for its children below.
    // Names come out panel by panel from the bottom layer up, and in child order within a panel.
    if (!root || !root->ActiveInHierarchy()) continue;
    for (size_t i = 0; i < root->ChildCount(); ++i)
      if (engine::Object* window = root->Child(i); window->ActiveSelf()) names.push_back(window->Name());
  }
  return names;
}
}  // namespace

std::string PlaytestState::ToJson() {
  GameManager* game = GameManager::Instance();
  std::shared_ptr<SceneManager> manager = game ? game->CurSceneManager() : nullptr;
  json state;
  // Both branches are wrapped in json because the conditional operator needs one common type for a
  // number and null.
  state["map"] = manager && manager->CurMapData ? json(manager->CurMapData->ID) : json(nullptr);
  state["timeScale"] = engine::Time::TimeScale();
  state["tutorialStep"] = static_cast<int>(TutorialManager::CurStep());
  state["tutorial"] = Tutorial();
  state["windows"] = Windows();
  state["gold"] = game ? game->PlayerData().Gold() : 0;
  state["diamonds"] = game ? game->PlayerData().Diamond() : 0;
  engine::Camera* camera = engine::Camera::Main();
  state["cameraYaw"] = camera ? json(camera->GetObject().EulerAngles().y) : json(nullptr);

  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  // Both are needed: position and health come from the character, hunger and thirst from the saved
  // player data.
  if (player && game) {
    state["player"] = {{"pos", Vector(player->Position())},
                       {"hp", Hp(*player)},
                       {"hunger", game->PlayerData().Hungry()},
                       {"thirst", game->PlayerData().Thirsty()}};
  } else {
    state["player"] = nullptr;
  }
  state["backpack"] = game ? Stacks(game->PlayerData().BackPackContainer()) : json::array();
  state["equipment"] = game ? Stacks(game->PlayerData().EquipPackContainer()) : json::array();

  // Created outside the test for a manager so that both keys hold an empty array, not null, when
  // there is no scene.
  json objects = json::array();
  json npcs = json::array();
  if (manager) {
    for (const auto& obj : manager->CurSceneItemObjList) {
      // The list can hold empty entries or objects whose data is not set; each link is tested
      // before the next is followed.
      if (!obj || !obj->CurData() || !obj->CurData()->ItemData()) continue;
      objects.push_back(
          {{"id", obj->CurData()->ItemData()->ID}, {"pos", Vector(obj->Position())}, {"hp", obj->CurData()->HP()}});
    }
    for (const auto& character : manager->CurSceneNpcList) {
      // The list holds general characters. The cast gives null for an empty entry as well as for
      // one that is not an NPCCtl, so one test skips both.
      auto* npc = dynamic_cast<NPCCtl*>(character.Get());
      if (!npc) continue;
      npcs.push_back(
          {{"id", npc->CurNpcData ? npc->CurNpcData->ID : -1}, {"pos", Vector(npc->Position())}, {"hp", Hp(*npc)}});
    }
  }
  state["objects"] = objects;
  state["npcs"] = npcs;
  state["errors"] = engine::Log::ErrorCount();
  // Without an indent argument dump writes a single line, which the one-line answer format relies
  // on. Keys come out in alphabetical order, not in the order set above.
  return state.dump();
}
