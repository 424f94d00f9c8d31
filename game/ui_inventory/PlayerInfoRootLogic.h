#pragma once
// The status panel in the corner of the play maps: health with a two-bar gauge, hunger and thirst with their
// fills, the poison, cold and sickness icons, the wear figure, the day counter, the time left on a timed map and the
// settings button. The player's code calls the static updates whenever a value changes; they reach the panel only
// while it is active. Changes are animated on unscaled time, so the gauges move while the game is paused.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"
#include "game/ui_inventory/VitalGauges.h"

namespace engine {
class Label;
class Sprite;
class ProgressBar;
class Grid;
}  // namespace engine

class PlayerInfoRootLogic : public UIBase<PlayerInfoRootLogic> {
 public:
  static constexpr const char* kName = "PlayerInfoRoot";
  static constexpr int kPoisonFull = 100;

  static void Describe(engine::Fields<PlayerInfoRootLogic>& fields);

  static void UpdateHP(int newVal, int preVal);
  static void UpdateHungry(int newVal, int preVal);
  static void UpdateThirsty(int newVal, int preVal);
  static void UpdatePoison(bool isPoison);
  static void UpdateCold(bool isCold);
  static void UpdateSick(bool isSick);
  static void UpdateEquipInfo();
  static void UpdateTime(int time);

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Conditions and the wear figure again (after items changed).
  void Fresh();
  /// Everything from the player's state again, after a revive.
  void RelifeReset();
  /// "DAY:" and the day of the run: days and nights count alike.
  void UpdateDayTime();
  void UpdateHPUI(int newVal, int preVal);
  void UpdateHungryUI(int newVal, int curVal);
  void UpdateThirstyUI(int newVal, int curVal);
  void UpdatePoisonUI(bool isPoison);
  void UpdateColdUI(bool isCold);
  void UpdateSickUI(bool isSick);
  void UpdateEquipInfoUI();
  void UpdateTimeUI(int time);
  void OnClickSettingBtn();

  engine::Ref<engine::Label> HpLabel;
  engine::Ref<engine::ProgressBar> HpTopSlider;
  engine::Ref<engine::ProgressBar> HpReduceSlider;
  engine::Ref<engine::Label> HungryLabel;
  engine::Ref<engine::Sprite> HungryPic;
  engine::Ref<engine::Label> ThirstyLabel;
  engine::Ref<engine::Sprite> ThirstyPic;
  engine::Ref<engine::Sprite> PlayerHeadPic;
  engine::Ref<engine::Sprite> PlayerBodyPic;
  engine::Ref<engine::Sprite> PlayerLegPic;
  engine::Ref<engine::Object> PoisonPicRoot;
  engine::Ref<engine::Object> SickPicRoot;
  engine::Ref<engine::Object> ColdPicRoot;
  engine::Ref<engine::Grid> StatePicGrid;
  engine::Ref<engine::Label> DayTimeLabel;
  engine::Ref<engine::Object> TimeRoot;
  engine::Ref<engine::Label> TimeLabel;
  engine::Ref<engine::Object> SettingRoot;

 private:
  /// The whole panel from the player's state, without movement.
  void DrawFromState();
  void ShowVital(const engine::Ref<engine::Label>& label, int curVal);
  void ShowCondition(const engine::Ref<engine::Object>& icon, bool shown, bool relayout);

  VitalGauges mGauges{{HpLabel, HpTopSlider, HpReduceSlider, HungryLabel, HungryPic, ThirstyLabel, ThirstyPic}, 2.0f};
};
