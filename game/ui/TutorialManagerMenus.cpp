// The chains away from the home map: the first trip on the world map, the skill window on the title menu, and the
// pickaxe steps that no chain reaches.

#include "engine/object/Object.h"
#include "engine/widget/Button.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/Widget.h"
#include "game/core/GameManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/UpgradeData.h"
#include "game/services/Platform.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/ChooseMapBottomRootLogic.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/MainSceneMenuRootLogic.h"
#include "game/ui/MapInfoRootLogic.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/UpgradeLineRoot.h"
#include "game/ui_inventory/UpgradeRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/world/ChooseMapSceneManager.h"
#include "game/world/MapItemObj.h"

#include <algorithm>

namespace {
using Side = SCREEN_DIRECTION;

constexpr int kFirstTripPlace = 9;  // the world-map place the first trip goes to
constexpr int kMapHoleWidth = 100;  // units: the hole over that place
constexpr int kMapHoleHeight = 60;
constexpr int kFirstSkill = 50001;  // the skill the title menu's tutorial buys
constexpr int kPickaxeId = 100002;

// A null component gives a null object, so the address of a missing widget's owner is never
// formed.
engine::Object* ObjectOf(const engine::Component* component) { return component ? &component->GetObject() : nullptr; }

void Report(int analyticsId) { Platform::logEventMap(analyticsId); }

// Null means either that no world map is current or that no item carries the id, and the caller
// treats both alike. The loop does not stop at a match, so if two items shared the id the later
// one would be returned.
engine::Object* FirstTripPlace() {
  ChooseMapSceneManager* manager = ChooseMapSceneManager::Current();
  if (!manager) return nullptr;
  engine::Object* found = nullptr;
  for (const auto& item : manager->mCurMapItemList)
    if (item && item->Id() == kFirstTripPlace) found = &item->GetObject();
  return found;
}
}  // namespace

// ---- the world map ----

void TutorialManager::Show_CLICK_MAP_TARGET() {
  Report(129);
  // The tutorial is marked finished as the step opens, ahead of every lookup below, so it counts
  // as done even when the place or the marker turns out to be missing.
  if (GameManager* game = GameManager::Instance()) game->SetTutorialFinish(TUTORIAL_TYPE::MAP_TUTORIAL);
  ChooseMapBottomRootLogic* bottom = ChooseMapBottomRootLogic::Instance();
  if (bottom) bottom->RegisterTutorialEvent(Next());
  engine::Object* place = FirstTripPlace();
  if (!place) {
    // The blocking overlay the map opened would otherwise stay up for good.
    TutorialUIRootLogic::CloseWindow();
    return Missing(CurStep(), "world-map place " + std::to_string(kFirstTripPlace));
  }
  // A missing input window is reported without a return, so the walk and the hole are still set
  // up; a missing place or marker ends the step.
  if (!bottom) Missing(CurStep(), "world-map input window");
  // The lambda keeps a Ref and asks it for the object at each call, rather than holding on to the
  // raw pointer found above.
  engine::Ref<engine::Object> target(place);
  WalkTo([target] { return target.Get(); }, false, false, -1.0f, false);
  // Looked up after WalkTo, since the hole is centred on the marker's picture and not on the place
  // itself.
  MoveTargetRootLogic* marker = MoveTargetRootLogic::Instance();
  if (!marker || !marker->TargetPicRoot) {
    TutorialUIRootLogic::CloseWindow();
    return Missing(CurStep(), "world-map marker");
  }
  // With the Center pivot the hole's middle sits on the picture; Top would lower it by half the
  // height, 60 / 2 = 30 units times the root's scale. The ring starts at 118 by 78, the hole plus
  // 18 each way, and may grow to take in a name. The four blades are switched on but given the
  // hidden alpha, and the overlay follows the picture if it moves.
  TutorialUIRootLogic::ShowTutorial(marker->TargetPicRoot.Get(), kMapHoleWidth, kMapHoleHeight, Text(4024),
                                    Side::TOP_RIGHT, -1.0f, true, true, false, TutorialUIRootLogic::UIPivot::Center);
}

void TutorialManager::Show_CLICK_RUN() {
  Report(130);
  // Called ahead of the checks, so it happens even when the place window is missing.
  CloseMarker();
  MapInfoRootLogic* info = MapInfoRootLogic::Instance();
  if (!info) return Missing(CurStep(), "place window");
  info->RegisterTutorialEvent(Next());
  if (!info->RunBtnRoot) return Missing(CurStep(), "run button");
  LiftOne(ObjectOf(info->RunBtnRoot.Get()), Text(4025), Side::TOP);
}

void TutorialManager::Show_CLICK_ENTER_BTN() {
  Report(133);
  if (GameManager* game = GameManager::Instance()) game->SetTutorialFinish(TUTORIAL_TYPE::CLICK_ENTER);
  ChooseMapScreenBtnRoot* buttons = ChooseMapScreenBtnRoot::Instance();
  // The first entry whose enter button is active in the hierarchy is taken; inactive ones are
  // passed over, and with none active this stays null.
  ChooseMapScreenBtn* button = nullptr;
  if (buttons)
    for (const auto& candidate : buttons->EnableBtnList)
      if (candidate && candidate->EnterBtnRoot && candidate->EnterBtnRoot->ActiveInHierarchy()) {
        button = candidate.Get();
        break;
      }
  if (!button) return Missing(CurStep(), "enter button");
  // The handler goes on the chosen entry itself, so it can only be registered once the search has
  // succeeded.
  button->RegisterTutorialEvent(Next());
  LiftOne(button->EnterBtnRoot.Get(), Text(4025), Side::TOP);
}

// ---- the title menu ----

void TutorialManager::Show_CLICK_UPGRADE_BTN() {
  Report(131);
  MainSceneMenuRootLogic* menu = MainSceneMenuRootLogic::Instance();
  if (!menu) return Missing(CurStep(), "title menu");
  menu->RegisterTutorialEvent(Next());
  if (!menu->CenterObj || !menu->UpgradeBtnRootWidget) return Missing(CurStep(), "skill button");
  engine::Object* button = ObjectOf(menu->UpgradeBtnRootWidget.Get());
  // The centre object and the lifted button are separate arguments here, as CenterObj need not be
  // the button.
  Lift(menu->CenterObj.Get(), {button}, menu->UpgradeBtnRootWidget.Get(), Text(4026), Side::TOP, "11111");
}

void TutorialManager::Show_CLICK_UPGRADE_SKILL_BTN() {
  Report(132);
  UpgradeRootLogic* window = UpgradeRootLogic::Instance();
  UpgradeLineRoot* row = nullptr;
  if (window)
    for (const auto& line : window->UpgradeLineList)
      if (line && line->CurData() && line->CurData()->ID == kFirstSkill) row = line.Get();
  // A row the player cannot buy from would hold the mask for good: the tutorial ends there instead, as it does
  // when the row is missing.
  GameManager* game = GameManager::Instance();
  // The test for game comes last but still guards the block below, which dereferences both game
  // and row.
  bool buyable = row && row->BtnRoot && row->BtnRoot->ActiveInHierarchy() && game;
  if (buyable) {
    const PlayerDataManager& player = game->PlayerData();
    // The skill must not be owned yet, and gold equal to the cost is enough: at a cost of 100, 100
    // gold passes and 99 ends the tutorial.
    const auto& owned = player.PlayerUpgradeDataList;
    buyable =
        std::find(owned.begin(), owned.end(), kFirstSkill) == owned.end() && player.Gold() >= row->CurData()->Cost;
  }
  if (!buyable) return CloseTutorial();
  // No null check is needed: row is only ever set from this window's list, so a buyable row
  // implies a window.
  window->RegisterTutorialEvent(Next());
  LiftOne(row->BtnRoot.Get(), Text(4027), Side::BOTTOM);
}

// ---- the pickaxe, which no chain reaches ----

void TutorialManager::Show_CLICK_WORK_SHOP_BTN_PICKAXE() {
  CloseMarker();
  CtlBtnLogic* buttons = CtlBtnLogic::Instance();
  if (!buttons || !buttons->WorkShopRoot) return Missing(CurStep(), "hand workshop button");
  buttons->RegisterTutorialEvent(Next());
  // The button is switched on before it is lifted, as it may be hidden at this point. When the
  // overlay puts a lifted widget back it restores parent and position, and switches it off only if
  // its parent is gone or inactive.
  buttons->WorkShopRoot->SetActive(true);
  LiftOne(buttons->WorkShopRoot.Get(), "Click WorkShop Btn", Side::TOP_LEFT);
}

void TutorialManager::Show_CLICK_PICKAXE_ICON() {
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  // Registered before the recipe is searched for, so the handler is in place even if the step then
  // reports the cell missing.
  workshop->RegisterTutorialEvent(Next());
  WorkShopItemObj* cell = nullptr;
  for (const auto& candidate : workshop->ItemObjList)
    if (candidate && candidate->CurItemData() && candidate->CurItemData()->ID == kPickaxeId) cell = candidate.Get();
  if (!cell) return Missing(CurStep(), "pickaxe recipe");
  LiftOne(ObjectOf(cell), "Click PickAxe Item", Side::BOTTOM_RIGHT);
}

void TutorialManager::Show_CLICK_PRODUCE_PICKAXE_BTN() {
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  workshop->RegisterTutorialEvent(Next());
  if (!workshop->ProduceBtn) return Missing(CurStep(), "hand workshop's produce button");
  engine::Object* button = ObjectOf(workshop->ProduceBtn.Get());
  // The button serves as both the centre and the only lifted object. Its sprite comes from the
  // same object, which the check on ProduceBtn has shown to exist.
  Lift(button, {button}, button->GetComponent<engine::Sprite>(), "Click Produce Btn", Side::TOP, "11111");
}

// Nothing is lifted or pointed at in this step; it only hands the workshop the next handler and
// leaves the moving on to the workshop's call.
void TutorialManager::Show_WAIT_PRODUCE_PICKAXE() {
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  workshop->RegisterTutorialEvent(Next());
}

void TutorialManager::Show_CLICK_WORKSHOP_CLOSE_BTN_PICKAXE() {
  PackWorkShopRootLogic* workshop = PackWorkShopRootLogic::Instance();
  if (!workshop) return Missing(CurStep(), "hand workshop");
  // The handler is set before the close button is checked, so a missing button stops the lift but
  // not the registration.
  workshop->RegisterTutorialEvent(Next());
  if (!workshop->CloseBtnRootWidget) return Missing(CurStep(), "hand workshop's close button");
  LiftOne(ObjectOf(workshop->CloseBtnRootWidget.Get()), "Click Produce Btn", Side::BOTTOM_LEFT, "10011");
}
