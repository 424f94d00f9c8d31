// The start chain: the new player's first minutes on the first home map, from the stick to the camp's gate.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Scheduler.h"
#include "engine/widget/Button.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/util/ResourcesManager.h"
#include "game/services/Platform.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/JoyStickLogic.h"
#include "game/ui/TaskInfoRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/BuildingRootLogic.h"
#include "game/ui_inventory/ItemPackLogic.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"
#include "game/world/TeleportController.h"

#include <cmath>

namespace {
using Side = SCREEN_DIRECTION;

constexpr const char* kLockAreaTemplate = "Items/LockArea1";  // the fence round the start
constexpr const char* kLockAreaName = "LockArea";
constexpr int kBoxType = 0;                               // a building...
constexpr int kBoxFunction = 3001;                        // ...that is the start's box
constexpr int kTreeType = 1;                              // a resource...
constexpr int kTreeFunction = 0;                          // ...that is a tree
constexpr int kStoreHouseType = 0;                        // a building...
constexpr int kStoreHouseFunction = 2007;                 // ...that is the storehouse
constexpr int kFirstGearId = 100011;                      // what the box holds for the player to put on
constexpr float kNearSqr = 9.0f;                          // m²: arrival within 3 m
constexpr float kNearSiteSqr = 4.0f;                      // m²: arrival within 2 m of the storehouse site
constexpr int kStickHoleHeight = 290;                     // units: the hole over the stick's half of the screen
constexpr float kStickHoleWidthPerAspect = 240.0f;        // units per unit of aspect: half the screen's width
constexpr float kTipArmSeconds = 2.0f;                    // the vitals' tip takes a tap only after this
constexpr float kExitTipSeconds = 3.0f;                   // the gate's tip goes after this; its marker stays
constexpr engine::Vec3 kGateView{23.25f, 2.61f, 27.73f};  // where the camera looks for the way out

// Passes null through, so a widget reference can be turned into its object without a check at each
// call.
engine::Object* ObjectOf(const engine::Component* component) { return component ? &component->GetObject() : nullptr; }

MainPlayerCtl* Player() { return ObjManager::MainPlayer().Get(); }
GameManager* Game() { return GameManager::Instance(); }

CtlBtnLogic* Buttons() { return CtlBtnLogic::Instance(); }

void Show(engine::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Takes the first entry of the teleport list as the camp's gate. The result can be null even for a
// list with entries, when the object behind the first one is gone. MOVE_TO_TARGET hides this gate
// and SHOW_EXIT_POS shows it again, so both must pick the same entry.
engine::Object* FirstGate() {
  TeleportController* teleports = TeleportController::Instance();
  if (!teleports || teleports->TeleportList.empty()) return nullptr;
  return teleports->TeleportList.front().Get();
}

void Report(int analyticsId) { Platform::logEventMap(analyticsId); }
}  // namespace

// ---- shared by several steps ----

void TutorialManager::LiftCollectButton(int text) {
  CtlBtnLogic* buttons = Buttons();
  if (!buttons || !buttons->CollectBtnRoot) return Missing(CurStep(), "collect button");
  // Shown first, because the button may be hidden at this point and a hidden button could not be
  // pressed through the mask. Registering a callback is left to the calling step: most listen to
  // the buttons, but WAIT_COLLECT_TREE lifts the same button and listens to the player.
  buttons->CollectBtnRoot->SetActive(true);
  Lift(buttons->CollectBtnRoot.Get(), {buttons->CollectBtnRoot.Get()}, buttons->CollectItemPic.Get(), Text(text),
       Side::TOP_LEFT, "11111");
  StopStick();
}

void TutorialManager::LiftTaskTracker(int text) {
  TaskInfoRootLogic* tracker = TaskInfoRootLogic::Instance();
  if (!tracker) return Missing(CurStep(), "task tracker");
  // The tap is reported by OnClickTaskInfo only after FinishTask has succeeded, so these steps end
  // when a complete task is handed in, not at any tap. Registering before the widget check means
  // that a missing widget costs the highlight but not the callback.
  tracker->RegisterTutorialEvent(Next());
  if (!tracker->RootWidget) return Missing(CurStep(), "task tracker's widget");
  LiftOne(ObjectOf(tracker->RootWidget.Get()), Text(text), Side::RIGHT);
}

// ---- steps 0 to 14: the box, the bag and the axe ----

void TutorialManager::Show_SHOW_JOY_STICK() {
  Report(101);
  // The settings button stays hidden for the whole start chain; SHOW_EXIT_POS brings it back.
  if (PlayerInfoRootLogic* info = PlayerInfoRootLogic::Instance()) Show(info->SettingRoot.Get(), false);
  JoyStickLogic* stick = JoyStickLogic::Instance();
  if (!stick) return Missing(CurStep(), "stick");
  stick->RegisterTutorialEvent(Next());
  if (!stick->BottomContainer) return Missing(CurStep(), "stick area");
  LiftOne(ObjectOf(stick->BottomContainer.Get()), Text(4002), Side::TOP_RIGHT);
}

void TutorialManager::Show_MOVE_TO_TARGET() {
  Report(102);
  // The fence gets a fixed name because no pointer to it is kept: CLICK_PICKAXE_TASK_INFO finds it
  // by that name and destroys it. Until then, through steps 1 to 17, it stands round the start.
  if (engine::Object* fence = ResourcesManager::LoadAndInstantiate(kLockAreaTemplate).instance.Get())
    fence->SetName(kLockAreaName);
  else
    Missing(CurStep(), std::string("fence ") + kLockAreaTemplate);
  // Hidden so that the way out is not there before SHOW_EXIT_POS, the last step of this chain.
  Show(FirstGate(), false);
  if (!NearestSceneObject(kBoxType, kBoxFunction)) Missing(CurStep(), "box");
  // The box is looked up again when the marker opens, so no pointer has to outlive this routine.
  // Arrival within 3 m, tested as a squared distance of 9, moves on to CLICK_COLLECT_BTN.
  WalkTo([] { return NearestSceneObject(kBoxType, kBoxFunction); }, true, true, kNearSqr, true);
  JoyStickLogic* stick = JoyStickLogic::Instance();
  // The width follows the screen's shape: at 16:9 the ratio is about 1.778, times 240 gives
  // 426.67, and the hole is 426 units wide.
  int width = static_cast<int>(
      std::floor(engine::UISpace::WidthUnits() / engine::UISpace::HeightUnits() * kStickHoleWidthPerAspect));
  TutorialUIRootLogic::ShowTutorial(stick ? ObjectOf(stick->BottomContainer.Get()) : nullptr, width, kStickHoleHeight,
                                    Text(4003), Side::TOP_RIGHT, -1.0f, true, false, true,
                                    TutorialUIRootLogic::UIPivot::Center);
}

void TutorialManager::Show_CLICK_COLLECT_BTN() {
  Report(103);
  // The walk is over, so its marker goes before the button is lifted.
  CloseMarker();
  if (CtlBtnLogic* buttons = Buttons()) buttons->RegisterTutorialEvent(Next());
  LiftCollectButton(4004);
}

void TutorialManager::Show_WAIT_BOX_OPEN() {
  Report(104);
  MainPlayerCtl* player = Player();
  if (!player) return Missing(CurStep(), "player");
  // The press has been made and the player is now the one to report that the box is open. Until
  // that callback comes, Block covers the screen with no hole and no text.
  player->RegisterTutorialEvent(Next());
  Block(Side::BOTTOM_LEFT, "01000");
}

void TutorialManager::Show_CLICK_TAKE_ALL_BTN() {
  Report(105);
  BoxRootLogic* box = BoxRootLogic::Instance();
  if (!box) return Missing(CurStep(), "box window");
  // Callbacks are used up by one call, so each step on this window registers a new one, even when
  // the step before listened to the same window.
  box->RegisterTutorialEvent(Next());
  if (!box->TakeAllBtnRoot) return Missing(CurStep(), "Take All button");
  LiftOne(box->TakeAllBtnRoot.Get(), Text(4005), Side::TOP);
}

void TutorialManager::Show_CLOSE_BOX_UI() {
  Report(106);
  BoxRootLogic* box = BoxRootLogic::Instance();
  if (!box) return Missing(CurStep(), "box window");
  box->RegisterTutorialEvent(Next());
  // The picture is the centre of the highlight, while the root is what gets lifted and gives the
  // hole its size; both are therefore needed.
  if (!box->CloseBtnPic || !box->CloseBtnRoot) return Missing(CurStep(), "box window's close button");
  Lift(box->CloseBtnPic.Get(), {box->CloseBtnRoot.Get()}, box->CloseBtnRoot->GetComponent<engine::Widget>(), Text(4006),
       Side::BOTTOM_LEFT, "11111");
}

void TutorialManager::Show_CLICK_BACKPACK_BTN() {
  Report(107);
  CtlBtnLogic* buttons = Buttons();
  if (!buttons || !buttons->BagRoot) return Missing(CurStep(), "bag button");
  buttons->RegisterTutorialEvent(Next());
  // The button is made active before it is lifted, since it may have been hidden until the
  // tutorial reached it.
  buttons->BagRoot->SetActive(true);
  LiftOne(buttons->BagRoot.Get(), Text(4007), Side::TOP_LEFT);
}

void TutorialManager::Show_CLICK_ITEM() {
  Report(108);
  BackPackRootLogic* bag = BackPackRootLogic::Instance();
  if (!bag) return Missing(CurStep(), "backpack window");
  bag->RegisterTutorialEvent(Next());
  ItemRootLogic* cell = nullptr;
  // Looks for the first cell that holds item 100011, passing over missing and empty cells. The
  // search goes by item and not by position, because the cell it landed in depends on what the bag
  // already held. Without a match no mask is opened, though the window keeps the callback.
  if (bag->BackPackRoot)
    for (const auto& candidate : bag->BackPackRoot->ItemUIList)
      if (candidate && candidate->ItemGameData() && candidate->ItemGameData()->ItemId() == kFirstGearId) {
        cell = candidate.Get();
        break;
      }
  if (!cell) return Missing(CurStep(), "backpack cell with item " + std::to_string(kFirstGearId));
  LiftOne(ObjectOf(cell), Text(4008), Side::BOTTOM_RIGHT);
}

void TutorialManager::Show_CLICK_EQUIP_BTN() {
  Report(109);
  BackPackRootLogic* bag = BackPackRootLogic::Instance();
  if (!bag) return Missing(CurStep(), "backpack window");
  // The same window now waits for its action button instead of a cell, so the callback is
  // registered anew.
  bag->RegisterTutorialEvent(Next());
  if (!bag->ActBtnRootWidget) return Missing(CurStep(), "backpack's action button");
  LiftOne(bag->ActBtnRootWidget.Get(), Text(4009), Side::TOP_RIGHT);
}

void TutorialManager::Show_CLICK_CLOSE_BACKPACK_BTN() {
  BackPackRootLogic* bag = BackPackRootLogic::Instance();
  if (!bag) return Missing(CurStep(), "backpack window");
  bag->RegisterTutorialEvent(Next());
  if (!bag->CloseBtnWidget || !bag->CloseRootWidget) return Missing(CurStep(), "backpack's close button");
  // As with the box window, the centre and the lifted object differ: the mask points at the
  // button, but its root is lifted and sets the size.
  Lift(bag->CloseBtnWidget.Get(), {bag->CloseRootWidget.Get()}, bag->CloseRootWidget->GetComponent<engine::Widget>(),
       Text(4010), Side::BOTTOM_LEFT, "11111");
}

void TutorialManager::Show_CLICK_WORK_SHOP_BTN() {
  Report(111);
  CtlBtnLogic* buttons = Buttons();
  if (!buttons || !buttons->WorkShopRoot) return Missing(CurStep(), "hand workshop button");
  buttons->RegisterTutorialEvent(Next());
  // Made active for the same reason as the bag button: the step has to work even if the button was
  // hidden so far.
  buttons->WorkShopRoot->SetActive(true);
  LiftOne(buttons->WorkShopRoot.Get(), Text(4011), Side::TOP_LEFT);
}

void TutorialManager::Show_CLICK_PRODUCE_AXE_BTN() {
  Report(112);
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  workshop->RegisterTutorialEvent(Next());
  if (!workshop->ProduceBtn) return Missing(CurStep(), "hand workshop's produce button");
  // ProduceBtn was checked above, so button is not null here and can be asked for its sprite,
  // which gives the hole its size.
  engine::Object* button = ObjectOf(workshop->ProduceBtn.Get());
  Lift(button, {button}, button->GetComponent<engine::Sprite>(), Text(4012), Side::LEFT, "11111");
}

void TutorialManager::Show_WAIT_PRODUCE_AXE() {
  Report(113);
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  // Only listens. MoveNext has already closed the overlay of the last step and none is opened
  // here, so the workshop stays in view without a mask while the axe is made.
  workshop->RegisterTutorialEvent(Next());
}

void TutorialManager::Show_CLOSE_WORK_SHOP() {
  Report(114);
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  workshop->RegisterTutorialEvent(Next());
  if (!workshop->CloseBtnRootWidget || !workshop->CloseBtnCollider)
    return Missing(CurStep(), "hand workshop's close button");
  // The collider is both the lifted object and the measure of the hole, while the root widget is
  // the centre. The third switch is off here, unlike in the other close-button steps.
  Lift(ObjectOf(workshop->CloseBtnRootWidget.Get()), {ObjectOf(workshop->CloseBtnCollider.Get())},
       workshop->CloseBtnCollider.Get(), Text(4013), Side::BOTTOM_LEFT, "11011");
}

void TutorialManager::Show_CLICK_AXE_TASK_INFO() {
  Report(115);
  LiftTaskTracker(4014);
}

// ---- steps 15 to 20: the tree and the zombie ----

void TutorialManager::Show_MOVE_TO_TREE() {
  Report(116);
  // The tree is chosen once and held through a Ref, so marker and camera agree on one tree even if
  // another becomes the nearest while the marker window opens. Should the tree go in the meantime,
  // the Ref gives null and WalkTo marks nothing.
  engine::Object* tree = NearestSceneObject(kTreeType, kTreeFunction);
  if (!tree) return Missing(CurStep(), "tree");
  engine::Ref<engine::Object> target(tree);
  WalkTo([target] { return target.Get(); }, true, true, kNearSqr, true);
  LookAt(tree);
  TipOverPlayer(Text(4015));
}

void TutorialManager::Show_CLICK_COLLECT_TREE_BTN() {
  Report(117);
  CloseMarker();
  // Registered with the buttons, which see the press; the chopping that follows is left to
  // WAIT_COLLECT_TREE.
  if (CtlBtnLogic* buttons = Buttons()) buttons->RegisterTutorialEvent(Next());
  LiftCollectButton(4016);
}

void TutorialManager::Show_WAIT_COLLECT_TREE() {
  Report(118);
  MainPlayerCtl* player = Player();
  if (!player) return Missing(CurStep(), "player");
  // The player reports the end of this step, not the button. The button is still lifted again with
  // the same text, because MoveNext closed the overlay that showed it.
  player->RegisterTutorialEvent(Next());
  LiftCollectButton(4016);
}

void TutorialManager::Show_CLICK_PICKAXE_TASK_INFO() {
  Report(119);
  // The fence is removed before the tracker is looked for, so the player is let out even if the
  // tracker is missing. When no fence was made, nothing is found and the step goes on.
  if (engine::Object* fence = engine::World::Current().FindObject(kLockAreaName))
    engine::World::Current().Destroy(fence);
  LiftTaskTracker(4017);
}

void TutorialManager::Show_KILL_NPC() {
  Report(120);
  GameManager* game = Game();
  NPCCtl* npc = nullptr;
  // Takes the first NPC in the scene's list. The cast gives null if that entry is of another type,
  // and the step then ends in Missing.
  if (game && game->CurSceneManager() && !game->CurSceneManager()->CurSceneNpcList.empty())
    npc = dynamic_cast<NPCCtl*>(game->CurSceneManager()->CurSceneNpcList.front().Get());
  // The fire button is shown before the NPC check, so the player has it in either case.
  if (CtlBtnLogic* buttons = Buttons()) Show(buttons->FireBtnRoot.Get(), true);
  if (!npc) return Missing(CurStep(), "NPC");
  npc->RegisterTutorialEvent(Next());
  engine::Ref<engine::Object> target(&npc->GetObject());
  // Arrival does not count here: the marker only leads to the NPC, and the callback registered on
  // the NPC moves the tutorial on.
  WalkTo([target] { return target.Get(); }, false, false, kNearSqr, true);
  LookAt(&npc->GetObject());
  TipOverPlayer(Text(4018));
}

void TutorialManager::Show_CLICK_NPC_TASK_INFO() {
  Report(121);
  // KILL_NPC has no arrival to end its marker, so it is taken away here.
  CloseMarker();
  LiftTaskTracker(4019);
}

// ---- steps 21 to 27: the storehouse, the vitals and the way out ----

void TutorialManager::Show_MOVE_TO_STORE() {
  Report(122);
  engine::Object* site = NearestSceneObject(kStoreHouseType, kStoreHouseFunction);
  if (!site) return Missing(CurStep(), "storehouse site");
  engine::Ref<engine::Object> target(site);
  // The radius is smaller than for the box and the tree: a squared distance of 4, so 2 m. The
  // marker opened here is kept through the next two steps and closed by CLICK_BUILD_BTN.
  WalkTo([target] { return target.Get(); }, true, true, kNearSiteSqr, true);
  LookAt(site);
  TipOverPlayer(Text(4020));
}

void TutorialManager::Show_CLICK_BUILD_STORE_BTN() {
  Report(123);
  MainPlayerCtl* player = Player();
  engine::Object* site = NearestSceneObject(kStoreHouseType, kStoreHouseFunction);
  // Makes the site the player's target before the button is lifted, so the press does not depend
  // on what was selected before. CLICK_BUILD_BTN clears this selection again.
  if (player && site) player->SelectTarget(site->GetComponent<Obj>());
  if (CtlBtnLogic* buttons = Buttons()) buttons->RegisterTutorialEvent(Next());
  LiftCollectButton(4021);
}

void TutorialManager::Show_WAIT_BUILD_PAGE_OPEN() {
  Report(124);
  engine::Object* site = NearestSceneObject(kStoreHouseType, kStoreHouseFunction);
  BuildingItemObj* building = site ? site->GetComponent<BuildingItemObj>() : nullptr;
  if (!building) return Missing(CurStep(), "storehouse site");
  // The building itself reports that its page has opened. No mask is shown, so a missing building
  // leaves only the logged error.
  building->RegisterTutorialEvent(Next());
}

void TutorialManager::Show_CLICK_BUILD_BTN() {
  Report(125);
  // Undoes what the earlier storehouse steps left behind, the selected site and the walking
  // marker, before the build window is used.
  if (MainPlayerCtl* player = Player()) player->SelectTarget(nullptr);
  CloseMarker();
  BuildingRootLogic* build = BuildingRootLogic::Instance();
  if (!build) return Missing(CurStep(), "build window");
  build->RegisterTutorialEvent(Next());
  if (!build->BuildBtnWidget) return Missing(CurStep(), "build button");
  LiftOne(build->BuildBtnWidget.Get(), Text(4022), Side::TOP_RIGHT);
}

void TutorialManager::Show_WAIT_STORE_BUILD() {
  Report(126);
  MainPlayerCtl* player = Player();
  if (!player) return Missing(CurStep(), "player");
  player->RegisterTutorialEvent(Next());
  // The same empty mask as in WAIT_BOX_OPEN: it stays until the player's callback closes it
  // through MoveNext.
  Block(Side::BOTTOM_LEFT, "01000");
}

void TutorialManager::Show_SHOW_STATE_TIP() {
  Report(127);
  if (UIManager::Exists()) UIManager::Instance()->ShowUI(UIInfo::TutorialTipRoot);
  // The mask comes up without a callback; the timer below hands one over 2 s later, which gives
  // the player time to read the tip.
  Block(Side::BOTTOM, "01100");
  engine::Scheduler::Instance().AddTimer(kTipArmSeconds, [] {
    // The timer is not cancelled when the step ends, so it checks the step first. Without this, a
    // callback meant for this tip could land on the overlay of another step.
    if (CurStep() != TUTORIAL_STEP::SHOW_STATE_TIP) return;
    if (TutorialUIRootLogic* overlay = TutorialUIRootLogic::Instance()) overlay->RegisterTutorialEvent(Next(), -1.0f);
  });
}

void TutorialManager::Show_SHOW_EXIT_POS() {
  Report(128);
  // Puts back what SHOW_JOY_STICK hid; the shop button is shown along with it.
  if (PlayerInfoRootLogic* info = PlayerInfoRootLogic::Instance()) Show(info->SettingRoot.Get(), true);
  if (CtlBtnLogic* buttons = Buttons()) Show(buttons->ShopRoot.Get(), true);
  // Closes the tip window that SHOW_STATE_TIP opened. MoveNext closes only the overlay, so this
  // window has to be closed by hand.
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::TutorialTipRoot);
  if (CameraCtl::Exists()) CameraCtl::Instance()->SetLookAtLerp(kGateView, 1.0f);
  engine::Object* gate = FirstGate();
  // The gate is shown again before the marker is set on it.
  Show(gate, true);
  if (gate) {
    engine::Ref<engine::Object> target(gate);
    // Arrival within 3 m runs MoveNext, and since step 27 leads to INVALID, that ends the
    // tutorial.
    WalkTo([target] { return target.Get(); }, true, true, kNearSqr, true);
  } else {
    Missing(CurStep(), "camp gate");
  }
  TipOverPlayer(Text(4023));
  // The mark is set as the last step begins, not on arrival at the gate, so a player who stops
  // here counts as finished. From now on the tracker also opens the hand workshop for task 70001.
  if (GameManager* game = Game()) game->SetTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL);
  // A quick player may be through the gate and on the world map by then, whose own tutorial must keep its overlay.
  engine::Scheduler::Instance().AddTimer(kExitTipSeconds, [] {
    // Closes the overlay but leaves CurStep as it is, so arrival can still end the step. If the
    // player reaches the gate after 2 s, CurStep is already INVALID and the timer does nothing at
    // 3 s.
    if (CurStep() == TUTORIAL_STEP::SHOW_EXIT_POS) TutorialUIRootLogic::CloseWindow();
  });
}
