/*
 * Drives the tutorial from one shared variable, CurStep, and a table of successors filled on first
 * use. ShowTutorial stores the step and hands it to RunStep, whose routine sets the scene and
 * gives the callback from Next to the object that will notice the player's action. That callback
 * comes back into MoveNext, which closes the overlay, looks up the successor and calls
 * ShowTutorial again, until INVALID ends the chain. The remaining helpers let the routines lift
 * widgets, place the walking marker, turn the camera and log a missing target.
 */
#include "game/ui/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/widget/Widget.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/ui/JoyStickLogic.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/TutorialUIRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/SceneManager.h"

#include <cstring>
#include <string>

namespace {
constexpr float kLookAtSeconds = 1.0f;           // the camera's turn towards a step's target
constexpr engine::Vec3 kPlayerTipPos{0, 50, 0};  // where a walking step's tip stands: just over the player
}  // namespace

std::map<TUTORIAL_STEP, TUTORIAL_STEP>& TutorialManager::StepDic() {
  static std::map<TUTORIAL_STEP, TUTORIAL_STEP> chain;
  return chain;
}

void TutorialManager::InitTutorialStep() {
  auto& chain = StepDic();
  // A table with entries counts as filled, so each entry point can call this without rebuilding
  // the chain.
  if (!chain.empty()) return;
  auto step = [](int value) { return static_cast<TUTORIAL_STEP>(value); };
  chain[TUTORIAL_STEP::INVALID] = TUTORIAL_STEP::INVALID;
  // Links the start chain by number: 0 leads to 1, and so on up to 26, which leads to 27,
  // SHOW_EXIT_POS. The lines below end that chain and add the short ones. Steps 33 to 40 get no
  // entry, so NextStep answers INVALID for them. A step inserted into the enum's first 28 values
  // shifts this chain, and the loop's bound must move with it.
  for (int from = 0; from <= 26; ++from) chain[step(from)] = step(from + 1);
  chain[TUTORIAL_STEP::SHOW_EXIT_POS] = TUTORIAL_STEP::INVALID;
  chain[TUTORIAL_STEP::CLICK_MAP_TARGET] = TUTORIAL_STEP::CLICK_RUN;
  chain[TUTORIAL_STEP::CLICK_RUN] = TUTORIAL_STEP::INVALID;
  chain[TUTORIAL_STEP::CLICK_ENTER_BTN] = TUTORIAL_STEP::INVALID;
  chain[TUTORIAL_STEP::CLICK_UPGRADE_BTN] = TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN;
  chain[TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN] = TUTORIAL_STEP::INVALID;
}

TUTORIAL_STEP TutorialManager::NextStep(TUTORIAL_STEP step) {
  InitTutorialStep();
  // Uses find because operator[] would insert a zero value for an unknown step, and zero is
  // SHOW_JOY_STICK: the tutorial would start over instead of ending.
  auto found = StepDic().find(step);
  return found == StepDic().end() ? TUTORIAL_STEP::INVALID : found->second;
}

void TutorialManager::ShowTutorial(TUTORIAL_STEP curStep) {
  InitTutorialStep();
  if (curStep == TUTORIAL_STEP::INVALID) {
    CurStep() = TUTORIAL_STEP::INVALID;
    return;
  }
  // Stored before the routine runs, since the routines read CurStep to name themselves in Missing
  // and their timers compare against it later.
  CurStep() = curStep;
  RunStep(curStep);
}

// The overlay is closed before the next step starts, because that step usually opens its own; the
// other way round, the new overlay would be closed at once. The successor is worked out when
// advance runs, so a delayed call follows whatever step is current by then.
void TutorialManager::MoveNext(bool needDelayFlag) {
  auto advance = [] {
    TutorialUIRootLogic::CloseWindow();
    // A step with nowhere to go ends the tutorial rather than leaving it on a step nobody reports.
    ShowTutorial(NextStep(CurStep()));
  };
  if (!needDelayFlag) return advance();
  // The wait is twice the length of the current frame: at 60 frames a second, about 0.033 s.
  engine::Scheduler::Instance().AddTimer(engine::Time::DeltaTime() * 2.0f, advance);
}

void TutorialManager::CloseTutorial() {
  TutorialUIRootLogic::CloseWindow();
  ShowTutorial(TUTORIAL_STEP::INVALID);
}

void TutorialManager::ShowAgainAfterBackKey() {
  switch (CurStep()) {
    case TUTORIAL_STEP::CLICK_MAP_TARGET:
    case TUTORIAL_STEP::CLICK_RUN:  // the place's window went too
      // Going back to the first step of the pair resets CurStep too, so the next MoveNext leads
      // from 28 to 29 again rather than from 29 to the end.
      return ShowTutorial(TUTORIAL_STEP::CLICK_MAP_TARGET);
    case TUTORIAL_STEP::CLICK_UPGRADE_BTN:
    case TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN:  // the skill window went too
      return ShowTutorial(TUTORIAL_STEP::CLICK_UPGRADE_BTN);
    default:
      return;
  }
}

void TutorialManager::RunStep(TUTORIAL_STEP step) {
  // Each routine returns void, so the cases can return the call directly. The step numbers are not
  // contiguous in this list: the pickaxe routines, 33 to 37, can be run by ShowTutorial even
  // though the chain table has no entries for them.
  switch (step) {
    case TUTORIAL_STEP::SHOW_JOY_STICK:
      return Show_SHOW_JOY_STICK();
    case TUTORIAL_STEP::MOVE_TO_TARGET:
      return Show_MOVE_TO_TARGET();
    case TUTORIAL_STEP::CLICK_COLLECT_BTN:
      return Show_CLICK_COLLECT_BTN();
    case TUTORIAL_STEP::WAIT_BOX_OPEN:
      return Show_WAIT_BOX_OPEN();
    case TUTORIAL_STEP::CLICK_TAKE_ALL_BTN:
      return Show_CLICK_TAKE_ALL_BTN();
    case TUTORIAL_STEP::CLOSE_BOX_UI:
      return Show_CLOSE_BOX_UI();
    case TUTORIAL_STEP::CLICK_BACKPACK_BTN:
      return Show_CLICK_BACKPACK_BTN();
    case TUTORIAL_STEP::CLICK_ITEM:
      return Show_CLICK_ITEM();
    case TUTORIAL_STEP::CLICK_EQUIP_BTN:
      return Show_CLICK_EQUIP_BTN();
    case TUTORIAL_STEP::CLICK_CLOSE_BACKPACK_BTN:
      return Show_CLICK_CLOSE_BACKPACK_BTN();
    case TUTORIAL_STEP::CLICK_WORK_SHOP_BTN:
      return Show_CLICK_WORK_SHOP_BTN();
    case TUTORIAL_STEP::CLICK_PRODUCE_AXE_BTN:
      return Show_CLICK_PRODUCE_AXE_BTN();
    case TUTORIAL_STEP::WAIT_PRODUCE_AXE:
      return Show_WAIT_PRODUCE_AXE();
    case TUTORIAL_STEP::CLOSE_WORK_SHOP:
      return Show_CLOSE_WORK_SHOP();
    case TUTORIAL_STEP::CLICK_AXE_TASK_INFO:
      return Show_CLICK_AXE_TASK_INFO();
    case TUTORIAL_STEP::MOVE_TO_TREE:
      return Show_MOVE_TO_TREE();
    case TUTORIAL_STEP::CLICK_COLLECT_TREE_BTN:
      return Show_CLICK_COLLECT_TREE_BTN();
    case TUTORIAL_STEP::WAIT_COLLECT_TREE:
      return Show_WAIT_COLLECT_TREE();
    case TUTORIAL_STEP::CLICK_PICKAXE_TASK_INFO:
      return Show_CLICK_PICKAXE_TASK_INFO();
    case TUTORIAL_STEP::KILL_NPC:
      return Show_KILL_NPC();
    case TUTORIAL_STEP::CLICK_NPC_TASK_INFO:
      return Show_CLICK_NPC_TASK_INFO();
    case TUTORIAL_STEP::MOVE_TO_STORE:
      return Show_MOVE_TO_STORE();
    case TUTORIAL_STEP::CLICK_BUILD_STORE_BTN:
      return Show_CLICK_BUILD_STORE_BTN();
    case TUTORIAL_STEP::WAIT_BUILD_PAGE_OPEN:
      return Show_WAIT_BUILD_PAGE_OPEN();
    case TUTORIAL_STEP::CLICK_BUILD_BTN:
      return Show_CLICK_BUILD_BTN();
    case TUTORIAL_STEP::WAIT_STORE_BUILD:
      return Show_WAIT_STORE_BUILD();
    case TUTORIAL_STEP::SHOW_STATE_TIP:
      return Show_SHOW_STATE_TIP();
    case TUTORIAL_STEP::SHOW_EXIT_POS:
      return Show_SHOW_EXIT_POS();
    case TUTORIAL_STEP::CLICK_MAP_TARGET:
      return Show_CLICK_MAP_TARGET();
    case TUTORIAL_STEP::CLICK_RUN:
      return Show_CLICK_RUN();
    case TUTORIAL_STEP::CLICK_ENTER_BTN:
      return Show_CLICK_ENTER_BTN();
    case TUTORIAL_STEP::CLICK_UPGRADE_BTN:
      return Show_CLICK_UPGRADE_BTN();
    case TUTORIAL_STEP::CLICK_UPGRADE_SKILL_BTN:
      return Show_CLICK_UPGRADE_SKILL_BTN();
    case TUTORIAL_STEP::CLICK_WORK_SHOP_BTN_PICKAXE:
      return Show_CLICK_WORK_SHOP_BTN_PICKAXE();
    case TUTORIAL_STEP::CLICK_PICKAXE_ICON:
      return Show_CLICK_PICKAXE_ICON();
    case TUTORIAL_STEP::CLICK_PRODUCE_PICKAXE_BTN:
      return Show_CLICK_PRODUCE_PICKAXE_BTN();
    case TUTORIAL_STEP::WAIT_PRODUCE_PICKAXE:
      return Show_WAIT_PRODUCE_PICKAXE();
    case TUTORIAL_STEP::CLICK_WORKSHOP_CLOSE_BTN_PICKAXE:
      return Show_CLICK_WORKSHOP_CLOSE_BTN_PICKAXE();
    default:
      return;  // the stone steps have no routine
  }
}

// ---- what the routines share ----

TutorialManager::OnClickTutorialBtn TutorialManager::Next() {
  // The callback carries no step of its own: MoveNext reads CurStep at the moment of the call. It
  // must therefore be called once, while the step that handed it out is still running, or it would
  // skip the step that follows.
  return [](bool needDelayFlag) { MoveNext(needDelayFlag); };
}

std::string TutorialManager::Text(int id) { return DataManager::GetTextById(id); }

void TutorialManager::Lift(engine::Object* center, const std::vector<engine::Object*>& lifted,
                           const engine::Widget* sizeWidget, const std::string& text, SCREEN_DIRECTION side,
                           const char* flags) {
  // Reads switch i from the digits and takes a string that is too short as off: "11011" turns off
  // only the third switch, and "01" turns on only the second.
  auto on = [flags](int i) { return std::strlen(flags) > static_cast<size_t>(i) && flags[i] == '1'; };
  // Null entries are dropped here, so a caller may list widgets that might be absent; the rest are
  // passed on as Refs, not raw pointers.
  std::vector<engine::Ref<engine::Object>> widgets;
  for (engine::Object* widget : lifted)
    if (widget) widgets.emplace_back(widget);
  // Without a size widget the hole is 0 by 0, which is how Block asks for none.
  int width = sizeWidget ? sizeWidget->Width() : 0, height = sizeWidget ? sizeWidget->Height() : 0;
  TutorialUIRootLogic::ShowChangePannelTutorial(center, std::move(widgets), width, height, text, side, on(0), on(1),
                                                on(2), on(3), on(4));
}

void TutorialManager::LiftOne(engine::Object* widget, const std::string& text, SCREEN_DIRECTION side,
                              const char* flags) {
  // A null widget is let through: the centre is null, the lifted list is empty and the size is 0
  // by 0. Callers that want an error logged check before calling.
  Lift(widget, {widget}, widget ? widget->GetComponent<engine::Widget>() : nullptr, text, side, flags);
}

void TutorialManager::Block(SCREEN_DIRECTION side, const char* flags) {
  Lift(nullptr, {}, nullptr, std::string(), side, flags);
}

void TutorialManager::TipOverPlayer(const std::string& text) {
  TutorialUIRootLogic::ShowTutorialPos(kPlayerTipPos, 0, 0, text, SCREEN_DIRECTION::TOP, false, false, true);
}

void TutorialManager::WalkTo(std::function<engine::Object*()> find, bool isShowSceneTip, bool arrive, float checkSqrDis,
                             bool isShowUITip) {
  if (!UIManager::Exists()) return;
  // The target is looked up inside the callback, once the marker window has been shown, so find
  // must hold whatever it needs by value or through a Ref. If the marker or the target is absent
  // by then, nothing is marked.
  UIManager::Instance()->ShowUI(UIInfo::MoveTargetRoot, [find = std::move(find), isShowSceneTip, arrive, checkSqrDis,
                                                         isShowUITip](bool, const std::any&) {
    MoveTargetRootLogic* marker = MoveTargetRootLogic::Instance();
    engine::Object* target = find ? find() : nullptr;
    if (!marker || !target) return;
    // With arrive set, reaching the target runs MoveNextNoParam and so ends the step. Without it
    // the marker only points the way, and some other object must report that the step is done.
    marker->ShowMoveTarget(target, isShowSceneTip, arrive ? DelegateDefine::NoParamDelegate(&MoveNextNoParam) : nullptr,
                           checkSqrDis, isShowUITip);
  });
}

void TutorialManager::CloseMarker() {
  // The marker lets go of its target before its window is closed. Both calls are guarded, so a
  // step may call this when no marker was opened.
  if (MoveTargetRootLogic* marker = MoveTargetRootLogic::Instance()) marker->HideMoveTarget();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::MoveTargetRoot);
}

void TutorialManager::StopStick() {
  if (JoyStickLogic* stick = JoyStickLogic::Instance()) {
    stick->EndMove();
    stick->HidePic();
  }
}

void TutorialManager::LookAt(const engine::Object* target) {
  if (target && CameraCtl::Exists()) CameraCtl::Instance()->SetLookAtLerp(target->Position(), kLookAtSeconds);
}

// Returns void so that a routine can log and leave in one statement. It does not change CurStep,
// so the tutorial stays on the step.
void TutorialManager::Missing(TUTORIAL_STEP step, const std::string& what) {
  engine::Log::Error("tutorial step " + std::to_string(static_cast<int>(step)) + " finds no " + what);
}

engine::Object* TutorialManager::NearestSceneObject(int type, int functionType) {
  GameManager* game = GameManager::Instance();
  MainPlayerCtl* player = ObjManager::MainPlayer().Get();
  // Outside a map, or before the player exists, there is no position to measure from, so the
  // answer is null just as when nothing matches.
  if (!game || !game->CurSceneManager() || !player) return nullptr;
  engine::Ref<Obj> found = game->CurSceneManager()->GetNearestItemObjByType(player->Position(), type, functionType);
  return found ? &found->GetObject() : nullptr;
}
