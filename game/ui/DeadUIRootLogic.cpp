/*
 * Sums up a finished run: it works out gold and experience, books them, and counts them up on
 * screen. Reset does the lasting work at once, from reading the run's statistics to adding the
 * reward, saving and wiping the run. OnFrame then only animates from values that Reset stored,
 * through FlashLabel for the numbers and StepExpBar for the level bar. OnEnable and OnDisable
 * freeze and resume game time around the window, so the animation runs on unscaled time.
 */
#include "game/ui/DeadUIRootLogic.h"

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetTween.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ExpData.h"
#include "game/core/tables/MapData.h"
#include "game/core/text/TextFormat.h"
#include "game/services/AdvertScript.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kGreyscale = "Greyscale";
constexpr int kTitleMenuMap = 998;
constexpr float kInterstitialDelay = 0.5f;  // seconds after the summary opens

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// The share of the current level's threshold that exp fills; a full bar without a row.
float LevelFraction(int level, int exp) {
  std::shared_ptr<ExpData> row = DataManager::GetExpDataByLevel(level);
  if (!row || row->Exp <= 0) return 1.0f;
  return static_cast<float>(exp) / static_cast<float>(row->Exp);
}

std::string LevelText(int level) {
  return level < GameDefine::MaxLevel ? TextFormat::Format("Lv.{0}", {level}) : std::string("Lv.Max");
}

void PlaySound(int id) {
  if (SoundManager::Exists()) SoundManager::Instance()->PlaySoundEffect(id, 1.0f);
}

// Does nothing while the minimap is not active, so it can be called from any scene.
void ShowMapPicture(bool show) {
  if (!MiniMapUILogic::IsActive()) return;
  if (auto& picture = MiniMapUILogic::Instance()->MapPicObj) picture->SetActive(show);
}

}  // namespace

// Pure arithmetic, with no state touched. For curDayTime 7, 2 events, 4 kills and a factor of 1.5,
// the days are 3 and the gold parts 60, 60 and 200. Their sum of 320 becomes 480, the experience
// is 7 * 90 + 2 * 30 = 690, and the bonus shown is 50 %. The factor raises gold only, not
// experience.
DeadUIRootLogic::Reward DeadUIRootLogic::ComputeReward(int curDayTime, int events, int kills, float silverReward) {
  Reward r;
  // Two steps of curDayTime make one day and the count starts at 1, so both 7 and 8 give 3 days.
  r.days = (curDayTime - 1) / 2;
  r.events = events;
  r.kills = kills;
  r.dayGold = r.days * 20;
  r.eventGold = r.events * 30;
  r.killGold = r.kills * 50;
  r.sumGold = static_cast<int>(std::floor(static_cast<double>(r.killGold + r.eventGold + r.dayGold) * silverReward));
  r.sumExp = (r.days + r.kills) * 90 + r.events * 30;
  // The small addition makes up for float rounding: a factor of 1.3 gives slightly less than 30
  // here, and floor alone would show 29 %.
  r.bonusPercent = static_cast<int>(std::floor((silverReward - 1.0f) * 100.0f + 1e-4f));
  return r;
}

float DeadUIRootLogic::ExpTravel(int fromLevel, float fromFraction, int toLevel, float toFraction) {
  // Levels gained, then the change of the fraction: 80 % of one level to 20 % of the next is 0.4 of a turn.
  return static_cast<float>(toLevel - fromLevel) + (toFraction - fromFraction);
}

// Zero means that there is no text for this cause; Reset then leaves the reason label as it is.
// Hunger and thirst share one text.
int DeadUIRootLogic::ReasonTextId(DAMAGE_TYPE type) {
  switch (type) {
    case DAMAGE_TYPE::NPC:
      return 6002;
    case DAMAGE_TYPE::HUNGRY:
    case DAMAGE_TYPE::THIRSTY:
      return 6006;
    case DAMAGE_TYPE::COLD:
      return 6005;
    case DAMAGE_TYPE::POISON:
      return 6003;
    case DAMAGE_TYPE::SICK:
      return 6004;
    case DAMAGE_TYPE::GIVE_UP:
      return 6001;
    default:
      return 0;
  }
}

void DeadUIRootLogic::Describe(engine::Fields<DeadUIRootLogic>& fields) {
  fields.Optional("DieReasonLabel", &DeadUIRootLogic::DieReasonLabel);
  fields.Optional("AliveTimeLabel", &DeadUIRootLogic::AliveTimeLabel);
  fields.Optional("ActiveEventLabel", &DeadUIRootLogic::ActiveEventLabel);
  fields.Optional("KillZombieLabel", &DeadUIRootLogic::KillZombieLabel);
  fields.Optional("AliveTimeGoldLabel", &DeadUIRootLogic::AliveTimeGoldLabel);
  fields.Optional("ActiveEventGoldLabel", &DeadUIRootLogic::ActiveEventGoldLabel);
  fields.Optional("KillZombieGoldLabel", &DeadUIRootLogic::KillZombieGoldLabel);
  fields.Optional("SumGoldLabel", &DeadUIRootLogic::SumGoldLabel);
  fields.Optional("LevelLabel", &DeadUIRootLogic::LevelLabel);
  fields.Optional("ExpLinePic", &DeadUIRootLogic::ExpLinePic);
  fields.Optional("ExpLineBtmPic", &DeadUIRootLogic::ExpLineBtmPic);
  fields.Optional("LevelUpTweenRoot", &DeadUIRootLogic::LevelUpTweenRoot);
  fields.Optional("LevelUpLabel", &DeadUIRootLogic::LevelUpLabel);
  fields.Handler("OnClickSureBtn", &DeadUIRootLogic::OnClickSureBtn);
}

// The order matters. Statistics are read before the run is wiped, level and experience are noted
// before the reward is added, and saving comes after the reward is booked.
void DeadUIRootLogic::Reset(DAMAGE_TYPE type, int /*val*/) {
  if (engine::Prefs::Exists()) {
    engine::Prefs::Current().SetInt("DeadFlag", 0);
    engine::Prefs::Current().Commit();
  }
  PlaySound(kDeathSound);
  if (int reason = ReasonTextId(type); reason != 0 && DieReasonLabel)
    DieReasonLabel->SetText(DataManager::GetTextById(reason));
  GameManager* game = GetGameManager();
  // A run that ends in the world turns grey; the title menu's summary of an earlier death stays in colour.
  if (game && game->CurSceneManager() && game->CurSceneManager()->CurMapData &&
      game->CurSceneManager()->CurMapData->MapTypeE() != MAP_TYPE::MAIN_SCENE) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetEffectEnabled(kGreyscale, true);
  }
  // The zero texts are set before the test for the game, so the labels are filled even when there
  // is nothing to count.
  if (AliveTimeLabel) AliveTimeLabel->SetText("Alive Time: 0");
  if (ActiveEventLabel) ActiveEventLabel->SetText("Active Event: 0");
  if (KillZombieLabel) KillZombieLabel->SetText("Kill Zombies: 0");
  if (!game) return;
  PlayerDataManager& player = PlayerData();
  Reward r = ComputeReward(game->CurDayTime, player.ActiveEventNum, player.KillZombieNum, player.SilverReward);
  aliveDay = r.days;
  eventTimes = r.events;
  zombieKills = r.kills;
  aliveGold = r.dayGold;
  eventGold = r.eventGold;
  zombieGold = r.killGold;
  sumGold = r.sumGold;
  sumExp = r.sumExp;
  bonusPercent = r.bonusPercent;
  for (auto* label : {&AliveTimeGoldLabel, &ActiveEventGoldLabel, &KillZombieGoldLabel, &SumGoldLabel})
    if (*label) (*label)->SetText("+0");
  player.AddGold(sumGold);
  if (LevelLabel) LevelLabel->SetText(LevelText(player.Level()));
  // The bar needs its starting point, so level and experience are taken before AddExp changes
  // them. The same two values are read again afterwards as the target.
  curLevel = player.Level();
  curExp = player.Exp();
  mExpCurPercent = LevelFraction(curLevel, curExp);
  player.AddExp(sumExp);
  targetLevel = player.Level();
  targetExp = player.Exp();
  float fraction = LevelFraction(targetLevel, targetExp);
  // Despite its name this holds the distance to travel, not the end position. StepExpBar adds a
  // growing part of it to mExpCurPercent.
  mExpTargetPercent = ExpTravel(curLevel, mExpCurPercent, targetLevel, fraction);
  SetBar(fraction);
  // What survives death is saved, then the run is wiped: closing the game during the count keeps the reward.
  LocalDataSaveManager::SetDeadData();
  LocalDataSaveManager::ClearNewGameData();
  mCurPercent = mCurPercent2 = mCurTime = mCurTime2 = 0.0f;
  finishFlag = false;
  // Both values start equal, so the first step doesn't mistake the starting position for a wrap.
  preExpTempPercent = expTempPercent = mExpCurPercent - std::floor(mExpCurPercent);
  tweenArray.clear();
  if (LevelUpTweenRoot) {
    std::vector<engine::WidgetTween*> tweens;
    LevelUpTweenRoot->GetComponentsInChildren(tweens, true);
    // Kept so that StepExpBar can restart them for each level gained; the root stays hidden until
    // then.
    for (engine::WidgetTween* tween : tweens) tweenArray.emplace_back(tween);
    LevelUpTweenRoot->SetActive(false);
  }
  mCounting = true;
  PlaySound(kDeathSound);
}

// Time is not resumed here; OnDisable does that when the window goes away.
void DeadUIRootLogic::OnClickSureBtn() {
  if (GameManager* game = GetGameManager()) game->LoadScene(kTitleMenuMap, WEATHER_TYPE::SUN, true);
}

// Rounds down, so a count from 0 to 7 shows 3 halfway and reaches 7 only at a percent of 1. The
// text has to contain {0}, where the number goes.
void DeadUIRootLogic::SetLabel(const engine::Ref<engine::Label>& label, const std::string& str, int from, int to,
                               float percent) {
  if (!label) return;
  int value = static_cast<int>(std::floor(from + (to - from) * percent));
  label->SetText(TextFormat::Format(str, {value}));
}

// Two clocks drive the labels. The statistics run twice as fast as the gold, so a quarter of the
// way through they are half counted, and they stand still from the middle on. Clamping keeps
// either from passing its total.
void DeadUIRootLogic::FlashLabel() {
  float stats = Clamp01(mCurPercent2);
  float gold = Clamp01(mCurPercent);
  SetLabel(AliveTimeLabel, "Alive Time: {0}", 0, aliveDay, stats);
  SetLabel(ActiveEventLabel, "Active Event: {0}", 0, eventTimes, stats);
  SetLabel(KillZombieLabel, "Kill Zombies: {0}", 0, zombieKills, stats);
  SetLabel(AliveTimeGoldLabel, "+{0}", 0, aliveGold, gold);
  SetLabel(ActiveEventGoldLabel, "+{0}", 0, eventGold, gold);
  SetLabel(KillZombieGoldLabel, "+{0}", 0, zombieGold, gold);
  if (SumGoldLabel)
    SumGoldLabel->SetText(
        TextFormat::Format("+{0}(+{1}%)", {static_cast<int>(std::floor(sumGold * gold)), bonusPercent}));
}

void DeadUIRootLogic::SetBar(float value) {
  if (ExpLinePic) ExpLinePic->SetValue(value);
}

// Moves the bar along a line on which each whole number is one level, and shows only the
// fractional part. From 0.8 with 0.4 to travel, three quarters of the way gives 1.1, so the bar
// stands at 0.1 of the next level.
void DeadUIRootLogic::StepExpBar() {
  preExpTempPercent = expTempPercent;
  float position = mExpCurPercent + mExpTargetPercent * Clamp01(mCurPercent);
  expTempPercent = position - std::floor(position);
  // A fall from above 0.9 to below 0.1 between two frames is taken as a level gained, for example
  // 0.95 followed by 0.04.
  if (expTempPercent < 0.1f && preExpTempPercent > 0.9f) {
    if (LevelUpLabel) LevelUpLabel->SetText(TextFormat::Format("Lv.{0}", {curLevel}));
    ++curLevel;
    if (LevelLabel)
      LevelLabel->SetText(PlayerData().Level() == GameDefine::MaxLevel ? std::string("Lv.Max")
                                                                       : TextFormat::Format("Lv.{0}", {curLevel}));
    if (LevelUpTweenRoot) LevelUpTweenRoot->SetActive(true);
    // Rewinding first lets the same animation play again if another level follows.
    for (auto& tween : tweenArray) {
      if (!tween) continue;
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  SetBar(expTempPercent);
}

void DeadUIRootLogic::OnFrame() {
  if (!mCounting) return;
  if (mCurTime < mTargetLerpTime) {
    // OnEnable sets the time scale to 0, so scaled time would never advance the count.
    float dt = engine::Time::UnscaledDeltaTime();
    mCurTime += dt;
    mCurTime2 += dt * 2.0f;
    mCurPercent = mCurTime / mTargetLerpTime;
    mCurPercent2 = mCurTime2 / mTargetLerpTime;
    FlashLabel();
    StepExpBar();
    return;
  }
  // Runs once after the time is up and writes the labels a last time at their full totals.
  if (finishFlag) return;
  finishFlag = true;
  mCurPercent = mCurPercent2 = 1.0f;
  FlashLabel();
}

void DeadUIRootLogic::OnEnable() {
  UIBase<DeadUIRootLogic>::OnEnable();
  AdvertScript::s_ShowInterstitial(kInterstitialDelay, nullptr, false);
  engine::Time::SetTimeScale(0.0f);
  ShowMapPicture(false);
}

// Undoes OnEnable, with the base class called last here and first there. The time scale goes back
// to 1, not to whatever it was before the window opened.
void DeadUIRootLogic::OnDisable() {
  engine::Time::SetTimeScale(1.0f);
  ShowMapPicture(true);
  UIBase<DeadUIRootLogic>::OnDisable();
}
