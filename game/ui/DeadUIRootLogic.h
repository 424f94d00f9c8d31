#pragma once
// The death summary that ends a run: names the cause, books the run's gold and experience at once, keeps what
// survives death, wipes the run and then counts the numbers up over five seconds with a level-up flash for every
// level gained. Its button leaves for the title menu.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"
#include "game/ui/UIBase.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class ProgressBar;
class WidgetTween;
}  // namespace engine

class DeadUIRootLogic : public UIBase<DeadUIRootLogic> {
 public:
  static constexpr const char* kName = "DeadUIRoot";
  static constexpr float kCountTime = 5.0f;  // seconds of the gold count; the stat lines take half of it
  static constexpr int kDeathSound = 203;
  static constexpr float kAdvertDelay = 0.5f;

  /// The run's reward as the summary books it.
  struct Reward {
    int days = 0;
    int events = 0;
    int kills = 0;
    int dayGold = 0;
    int eventGold = 0;
    int killGold = 0;
    int sumGold = 0;
    int sumExp = 0;
    int bonusPercent = 0;
  };
  /// Days alive from the day-time step, then the gold (multiplied by silverReward) and the experience.
  static Reward ComputeReward(int curDayTime, int events, int kills, float silverReward);
  /// How far the experience bar travels: once round per level gained, then the change of the fraction.
  static float ExpTravel(int fromLevel, float fromFraction, int toLevel, float toFraction);
  /// The text row that names a cause of death, or 0 for none.
  static int ReasonTextId(DAMAGE_TYPE type);

  static void Describe(engine::Fields<DeadUIRootLogic>& fields);

  /// Fills the summary and books the reward; val is not used.
  void Reset(DAMAGE_TYPE type, int val);
  void OnClickSureBtn();
  void FlashLabel();
  void SetLabel(const engine::Ref<engine::Label>& label, const std::string& str, int from, int to, float percent);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  engine::Ref<engine::Label> DieReasonLabel;
  engine::Ref<engine::Label> AliveTimeLabel;
  engine::Ref<engine::Label> ActiveEventLabel;
  engine::Ref<engine::Label> KillZombieLabel;
  engine::Ref<engine::Label> AliveTimeGoldLabel;
  engine::Ref<engine::Label> ActiveEventGoldLabel;
  engine::Ref<engine::Label> KillZombieGoldLabel;
  engine::Ref<engine::Label> SumGoldLabel;
  engine::Ref<engine::Label> LevelLabel;
  engine::Ref<engine::ProgressBar> ExpLinePic;
  engine::Ref<engine::Object> ExpLineBtmPic;
  engine::Ref<engine::Object> LevelUpTweenRoot;
  std::vector<engine::Ref<engine::WidgetTween>> tweenArray;
  engine::Ref<engine::Label> LevelUpLabel;

  int aliveDay = 0;
  int eventTimes = 0;
  int zombieKills = 0;
  int aliveGold = 0;
  int eventGold = 0;
  int zombieGold = 0;
  int sumGold = 0;
  int sumExp = 0;
  int curLevel = 0;
  int curExp = 0;
  int targetLevel = 0;
  int targetExp = 0;
  int bonusPercent = 0;

  float mCurPercent = 0.0f;
  float mCurPercent2 = 0.0f;
  float mCurTime = 0.0f;
  float mCurTime2 = 0.0f;
  float mTargetLerpTime = kCountTime;
  float mExpCurPercent = 0.0f;
  float mExpTargetPercent = 0.0f;
  bool finishFlag = false;
  float expTempPercent = 0.0f;
  float preExpTempPercent = 0.0f;

 private:
  void SetBar(float value);
  void StepExpBar();
  bool mCounting = false;  // Reset has run; the count-up goes
};
