#pragma once
// The scripted tutorial that leads a new player through the first minutes: which step follows which, and one
// routine per step that readies the screen, points the overlay at what the player must use and hands a one-shot
// callback to the object that will see the player do it (a window, the player, an NPC, a building or the overlay).
// Only the finished marks of the chains are saved; the running step lives in memory.

#include <functional>
#include <map>

#include <string>
#include <vector>

namespace engine {
class Object;
class Widget;
}  // namespace engine
enum class SCREEN_DIRECTION;

enum class TUTORIAL_STEP {
  INVALID = -1,
  SHOW_JOY_STICK = 0,
  MOVE_TO_TARGET = 1,
  CLICK_COLLECT_BTN = 2,
  WAIT_BOX_OPEN = 3,
  CLICK_TAKE_ALL_BTN = 4,
  CLOSE_BOX_UI = 5,
  CLICK_BACKPACK_BTN = 6,
  CLICK_ITEM = 7,
  CLICK_EQUIP_BTN = 8,
  CLICK_CLOSE_BACKPACK_BTN = 9,
  CLICK_WORK_SHOP_BTN = 10,
  CLICK_PRODUCE_AXE_BTN = 11,
  WAIT_PRODUCE_AXE = 12,
  CLOSE_WORK_SHOP = 13,
  CLICK_AXE_TASK_INFO = 14,
  MOVE_TO_TREE = 15,
  CLICK_COLLECT_TREE_BTN = 16,
  WAIT_COLLECT_TREE = 17,
  CLICK_PICKAXE_TASK_INFO = 18,
  KILL_NPC = 19,
  CLICK_NPC_TASK_INFO = 20,
  MOVE_TO_STORE = 21,
  CLICK_BUILD_STORE_BTN = 22,
  WAIT_BUILD_PAGE_OPEN = 23,
  CLICK_BUILD_BTN = 24,
  WAIT_STORE_BUILD = 25,
  SHOW_STATE_TIP = 26,
  SHOW_EXIT_POS = 27,
  CLICK_MAP_TARGET = 28,
  CLICK_RUN = 29,
  CLICK_ENTER_BTN = 30,
  CLICK_UPGRADE_BTN = 31,
  CLICK_UPGRADE_SKILL_BTN = 32,
  CLICK_WORK_SHOP_BTN_PICKAXE = 33,
  CLICK_PICKAXE_ICON = 34,
  CLICK_PRODUCE_PICKAXE_BTN = 35,
  WAIT_PRODUCE_PICKAXE = 36,
  CLICK_WORKSHOP_CLOSE_BTN_PICKAXE = 37,
  MOVE_TO_STONE = 38,
  CLICK_COLLECT_STONE_BTN = 39,
  WAIT_COLLECT_STONE = 40,
};

class TutorialManager {
 public:
  /// What a holder calls once the player did what the step asked.
  using OnClickTutorialBtn = std::function<void(bool needDelayFlag)>;

  /// The step that runs; INVALID while no tutorial runs.
  static TUTORIAL_STEP& CurStep() {
    static TUTORIAL_STEP step = TUTORIAL_STEP::INVALID;
    return step;
  }
  /// Starts a step; INVALID ends a running tutorial and leaves the overlay as it is.
  static void ShowTutorial(TUTORIAL_STEP curStep);
  /// Closes the overlay and starts the step that follows the current one; with needDelayFlag, two frames later.
  static void MoveNext(bool needDelayFlag);
  /// MoveNext(false): what the walking steps run on arrival.
  static void MoveNextNoParam() { MoveNext(false); }
  /// Closes the overlay and ends the tutorial.
  static void CloseTutorial();
  /// Shows again the step whose overlay, and window, the back key put away with the other pop-ups once the player
  /// has chosen to stay: on the world map the place is to be tapped again, on the title menu the skill button.
  static void ShowAgainAfterBackKey();
  /// Fills the chain table once.
  static void InitTutorialStep();
  static bool IsTutorialCanShow() { return true; }
  static void ClearTutorialEvent(TUTORIAL_STEP /*step*/) {}
  /// The step that follows a step; INVALID ends the tutorial, and so does a step that leads nowhere.
  static TUTORIAL_STEP NextStep(TUTORIAL_STEP step);

  static constexpr float TutorialTipDuration = 10.0f;  // seconds; kept for the tip's callers

 private:
  static std::map<TUTORIAL_STEP, TUTORIAL_STEP>& StepDic();
  static void RunStep(TUTORIAL_STEP step);

  // What the routines share.
  /// The callback every step hands out.
  static OnClickTutorialBtn Next();
  /// A row of the text table.
  static std::string Text(int id);
  /// The lift form with its five switches written as digits, e.g. "11111"; the hole takes sizeWidget's size.
  static void Lift(engine::Object* center, const std::vector<engine::Object*>& lifted, const engine::Widget* sizeWidget,
                   const std::string& text, SCREEN_DIRECTION side, const char* flags);
  /// Lifts one widget on its own: it is the centre, the only lifted widget and the size.
  static void LiftOne(engine::Object* widget, const std::string& text, SCREEN_DIRECTION side,
                      const char* flags = "11111");
  /// The overlay as a plain input block with no target.
  static void Block(SCREEN_DIRECTION side, const char* flags);
  /// The tip over the middle of the screen with no hole: what the walking steps show.
  static void TipOverPlayer(const std::string& text);
  /// Opens the walking marker on what find() gives once the marker is there.
  static void WalkTo(std::function<engine::Object*()> find, bool isShowSceneTip, bool arrive, float checkSqrDis,
                     bool isShowUITip);
  /// Takes the walking marker away.
  static void CloseMarker();
  /// Lets go of the stick, so the player stops where the step found them.
  static void StopStick();
  /// Turns the camera to a point over a second.
  static void LookAt(const engine::Object* target);
  /// Logs a step's missing target; the step then opens no mask, since nothing could take it away.
  static void Missing(TUTORIAL_STEP step, const std::string& what);
  /// The nearest scene object of a kind to the player on a play map, or null.
  static engine::Object* NearestSceneObject(int type, int functionType);
  /// The steps that lift the collect button.
  static void LiftCollectButton(int text);
  /// The steps that lift the task tracker.
  static void LiftTaskTracker(int text);

  // The start chain on the first home map.
  static void Show_SHOW_JOY_STICK();
  static void Show_MOVE_TO_TARGET();
  static void Show_CLICK_COLLECT_BTN();
  static void Show_WAIT_BOX_OPEN();
  static void Show_CLICK_TAKE_ALL_BTN();
  static void Show_CLOSE_BOX_UI();
  static void Show_CLICK_BACKPACK_BTN();
  static void Show_CLICK_ITEM();
  static void Show_CLICK_EQUIP_BTN();
  static void Show_CLICK_CLOSE_BACKPACK_BTN();
  static void Show_CLICK_WORK_SHOP_BTN();
  static void Show_CLICK_PRODUCE_AXE_BTN();
  static void Show_WAIT_PRODUCE_AXE();
  static void Show_CLOSE_WORK_SHOP();
  static void Show_CLICK_AXE_TASK_INFO();
  static void Show_MOVE_TO_TREE();
  static void Show_CLICK_COLLECT_TREE_BTN();
  static void Show_WAIT_COLLECT_TREE();
  static void Show_CLICK_PICKAXE_TASK_INFO();
  static void Show_KILL_NPC();
  static void Show_CLICK_NPC_TASK_INFO();
  static void Show_MOVE_TO_STORE();
  static void Show_CLICK_BUILD_STORE_BTN();
  static void Show_WAIT_BUILD_PAGE_OPEN();
  static void Show_CLICK_BUILD_BTN();
  static void Show_WAIT_STORE_BUILD();
  static void Show_SHOW_STATE_TIP();
  static void Show_SHOW_EXIT_POS();
  // The world map's chain, the enter button and the skill chain on the title menu.
  static void Show_CLICK_MAP_TARGET();
  static void Show_CLICK_RUN();
  static void Show_CLICK_ENTER_BTN();
  static void Show_CLICK_UPGRADE_BTN();
  static void Show_CLICK_UPGRADE_SKILL_BTN();
  // The pickaxe steps, which no chain reaches.
  static void Show_CLICK_WORK_SHOP_BTN_PICKAXE();
  static void Show_CLICK_PICKAXE_ICON();
  static void Show_CLICK_PRODUCE_PICKAXE_BTN();
  static void Show_WAIT_PRODUCE_PICKAXE();
  static void Show_CLICK_WORKSHOP_CLOSE_BTN_PICKAXE();
};
