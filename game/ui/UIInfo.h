/*
 * Gives other code one shared constant object per name, reached as a static member without an
 * instance of the class. It holds declarations only, and offers no list, count or lookup, so code
 * has to name the entry it wants.
 */
#pragma once
// The registry of every window of the game, one entry each: what ShowUI and CloseUI are given. Set up once per
// process; the entries never change. Opening an entry whose template is missing only logs.

#include "game/ui/UIPathData.h"

// Entries should not be read while another source file's globals are being initialised: the order
// between source files is not fixed, so an entry that needs run-time construction may not be built
// yet.
class UIInfo {
 public:
  // The numbered entries are separate objects, not an array; choosing one by number takes a
  // mapping in the calling code.
  static const UIPathData DamgaeBoardUI;
  static const UIPathData DamgaeBoardUI2;
  static const UIPathData DamgaeBoardUI3;
  static const UIPathData DamgaeBoardUI4;
  static const UIPathData DamgaeBoardUI5;
  static const UIPathData DamgaeBoardUI6;
  static const UIPathData DamgaeBoardUI7;
  static const UIPathData BackPackRoot;
  static const UIPathData BoxRoot;
  static const UIPathData StoreHouseRoot;
  static const UIPathData MiniMapRoot;
  static const UIPathData PlayerInfoRoot;
  static const UIPathData JoyStickRoot;
  static const UIPathData PlayerCtlRoot;
  static const UIPathData BottomRoot;
  static const UIPathData ProduceRoot;
  static const UIPathData WorkShopRoot;
  static const UIPathData PackWorkShopRoot;
  static const UIPathData ProgressLineRoot;
  static const UIPathData ItemInfoRoot;
  static const UIPathData BuildingRoot;
  static const UIPathData TaskInfoRoot;
  static const UIPathData DeadUIRoot;
  static const UIPathData ReduceHpRoot;
  static const UIPathData MailBoxRoot;
  static const UIPathData MoveTargetRoot;
  static const UIPathData BloodRoot;
  static const UIPathData BeginGameRoot;
  static const UIPathData PlayerDialogRoot;
  static const UIPathData HpLineRoot;
  static const UIPathData ChooseMapBottomRoot;
  static const UIPathData ChooseMapBaseRoot;
  static const UIPathData MapInfoRoot;
  static const UIPathData EventTipRoot;
  static const UIPathData ChooseMapScreenBtnRoot;
  static const UIPathData MessageBoxUI;
  static const UIPathData IconMessageBoxUI;
  static const UIPathData GetItemUIRoot;
  static const UIPathData SystemTipRoot;
  static const UIPathData DownloadResRoot;
  static const UIPathData MainSceneMenuRoot;
  static const UIPathData MainSceneTopLineRoot;
  static const UIPathData UpgradeRoot;
  static const UIPathData SettingRoot;
  static const UIPathData DailyRoot;
  static const UIPathData ShopRoot;
  static const UIPathData RelifeRoot;
  static const UIPathData ExitRoot;
  static const UIPathData RateRoot;
  static const UIPathData TutorialUIRoot;
  static const UIPathData TutorialTipRoot;
  static const UIPathData ChangeSceneLoadingRoot;
  // A new entry needs a line here and exactly one definition in a source file. With the
  // declaration alone, code that uses the entry compiles but does not link.
  static const UIPathData GameTopInfoRoot;
};
