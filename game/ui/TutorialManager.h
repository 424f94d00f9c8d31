#pragma once
// The scripted tutorial: the steps that windows and scene objects report, and the one-shot callback a step hands
// to the object that must report the player's action.
// PENDING: the step chain and its overlay; no tutorial runs, so CurStep stays INVALID and ShowTutorial only
// records the step it was asked for.

#include <functional>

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
  /// Starts a step.
  // PENDING: the step routines; only the step is recorded.
  static void ShowTutorial(TUTORIAL_STEP step) { CurStep() = step; }
};
