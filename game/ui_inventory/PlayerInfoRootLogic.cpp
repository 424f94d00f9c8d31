/*
 * Draws the player's vitals, conditions, equipment wear and clocks. Callers report changes through
 * static functions, which forward to the instance methods while the panel is active. Those write
 * labels and icons directly and hand health, hunger and thirst changes to mGauges, which OnFrame
 * advances. DrawFromState instead pulls current values from the player data, on the first frame
 * and after a revive, and leaves the conditions and the wear figure to Fresh.
 */
#include "game/ui_inventory/PlayerInfoRootLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/MapData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/AdUtil.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/SettingRootLogic.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/SceneManager.h"

#include <algorithm>
#include <string>

namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The running scene's map comes first; NewMapData stands in while there is no scene manager or it
// has no map. The result can be null, so callers must test it.
std::shared_ptr<MapData> CurrentMap() {
  GameManager* game = GameManager::Instance();
  if (!game) return nullptr;
  if (game->CurSceneManager() && game->CurSceneManager()->CurMapData) return game->CurSceneManager()->CurMapData;
  return game->NewMapData;
}

}  // namespace

// Each field is optional, so a layout may leave some out; the methods here test a field before
// drawing to it.
void PlayerInfoRootLogic::Describe(engine::Fields<PlayerInfoRootLogic>& fields) {
  fields.Optional("HpLabel", &PlayerInfoRootLogic::HpLabel);
  fields.Optional("HpTopSlider", &PlayerInfoRootLogic::HpTopSlider);
  fields.Optional("HpReduceSlider", &PlayerInfoRootLogic::HpReduceSlider);
  fields.Optional("HungryLabel", &PlayerInfoRootLogic::HungryLabel);
  fields.Optional("HungryPic", &PlayerInfoRootLogic::HungryPic);
  fields.Optional("ThirstyLabel", &PlayerInfoRootLogic::ThirstyLabel);
  fields.Optional("ThirstyPic", &PlayerInfoRootLogic::ThirstyPic);
  fields.Optional("PlayerHeadPic", &PlayerInfoRootLogic::PlayerHeadPic);
  fields.Optional("PlayerBodyPic", &PlayerInfoRootLogic::PlayerBodyPic);
  fields.Optional("PlayerLegPic", &PlayerInfoRootLogic::PlayerLegPic);
  fields.Optional("PoisonPicRoot", &PlayerInfoRootLogic::PoisonPicRoot);
  fields.Optional("SickPicRoot", &PlayerInfoRootLogic::SickPicRoot);
  fields.Optional("ColdPicRoot", &PlayerInfoRootLogic::ColdPicRoot);
  fields.Optional("StatePicGrid", &PlayerInfoRootLogic::StatePicGrid);
  fields.Optional("DayTimeLabel", &PlayerInfoRootLogic::DayTimeLabel);
  fields.Optional("TimeRoot", &PlayerInfoRootLogic::TimeRoot);
  fields.Optional("TimeLabel", &PlayerInfoRootLogic::TimeLabel);
  fields.Optional("SettingRoot", &PlayerInfoRootLogic::SettingRoot);
  fields.Handler("OnClickSettingBtn", &PlayerInfoRootLogic::OnClickSettingBtn);
}

// A change reported while the panel is inactive is dropped, not kept for later. The other static
// updates below work the same way.
void PlayerInfoRootLogic::UpdateHP(int newVal, int preVal) {
  if (IsActive()) Instance()->UpdateHPUI(newVal, preVal);
}
void PlayerInfoRootLogic::UpdateHungry(int newVal, int preVal) {
  if (IsActive()) Instance()->UpdateHungryUI(newVal, preVal);
}
void PlayerInfoRootLogic::UpdateThirsty(int newVal, int preVal) {
  if (IsActive()) Instance()->UpdateThirstyUI(newVal, preVal);
}
void PlayerInfoRootLogic::UpdatePoison(bool isPoison) {
  if (IsActive()) Instance()->UpdatePoisonUI(isPoison);
}
void PlayerInfoRootLogic::UpdateCold(bool isCold) {
  if (IsActive()) Instance()->UpdateColdUI(isCold);
}
void PlayerInfoRootLogic::UpdateSick(bool isSick) {
  if (IsActive()) Instance()->UpdateSickUI(isSick);
}
void PlayerInfoRootLogic::UpdateEquipInfo() {
  if (IsActive()) Instance()->UpdateEquipInfoUI();
}
void PlayerInfoRootLogic::UpdateTime(int time) {
  if (IsActive()) Instance()->UpdateTimeUI(time);
}

void PlayerInfoRootLogic::OnFirstFrame() {
  std::shared_ptr<MapData> map = CurrentMap();
  // The timer needs a known map other than the home map; with no map it is hidden too.
  if (TimeRoot) TimeRoot->SetActive(map && map->MapTypeE() != MAP_TYPE::HOME_MAP);
  DrawFromState();
}

void PlayerInfoRootLogic::RelifeReset() { DrawFromState(); }

void PlayerInfoRootLogic::DrawFromState() {
  if (!GameManager::Instance()) return;
  Fresh();
  UpdateDayTime();
  PlayerDataManager& player = PlayerData();
  int hp = player.GetAttributeGameData() ? player.GetAttributeGameData()->CurHp() : 0;
  // Old and new value are the same, so the gauges have no change to animate. Without attribute
  // data health is drawn as 0.
  UpdateHPUI(hp, hp);
  UpdateHungryUI(player.Hungry(), player.Hungry());
  UpdateThirstyUI(player.Thirsty(), player.Thirsty());
}

void PlayerInfoRootLogic::Fresh() {
  if (!GameManager::Instance()) return;
  PlayerDataManager& player = PlayerData();
  // Equality counts: the cold icon appears as soon as ColdVal reaches ColdDefVal, and the poison
  // icon likewise at kPoisonFull.
  UpdateColdUI(player.ColdVal() >= player.ColdDefVal());
  UpdatePoisonUI(player.PoisonVal() >= kPoisonFull);
  // Keep this after the poison call: UpdateSickUI lays the icon grid out every time, which also
  // places a poison icon just shown, while UpdatePoisonUI does so only when hiding its icon.
  UpdateSickUI(player.IsSick());
  UpdateEquipInfo();
}

void PlayerInfoRootLogic::UpdateDayTime() {
  if (!DayTimeLabel || !GameManager::Instance()) return;
  // Two steps of CurDayTime make one day: 1 and 2 give day 1, 3 and 4 give day 2.
  int day = (GameManager::Instance()->CurDayTime - 1) / 2 + 1;  // truncates toward zero, so 0 is day 1
  DayTimeLabel->SetText("DAY:[00fce2]" + std::to_string(day));
}

void PlayerInfoRootLogic::UpdateHPUI(int newVal, int preVal) {
  // Choosing between the getter's result and nullptr yields a temporary; binding it to a const
  // reference keeps it alive to the end of the function.
  const auto& attributes = GameManager::Instance() ? PlayerData().GetAttributeGameData() : nullptr;
  mGauges.UpdateHPUI(newVal, preVal, attributes ? attributes->MaxHp() : 0);
}

// Writes the value before the change, so a drop from 30 to 20 puts 30 on the label. A value equal
// to the red limit is already red.
void PlayerInfoRootLogic::ShowVital(const engine::Ref<engine::Label>& label, int curVal) {
  if (!label) return;
  label->SetText(std::to_string(curVal));
  // The colour follows the value before the change and stays through the animation.
  label->SetColor(curVal <= GameDefine::PlayerStateRedValue ? kRed : kWhite);
}

void PlayerInfoRootLogic::UpdateHungryUI(int newVal, int curVal) {
  mGauges.UpdateHungryUI(newVal, curVal);
  // Runs after the gauge call, so the old value is what the label holds when this method returns.
  ShowVital(HungryLabel, curVal);
}

void PlayerInfoRootLogic::UpdateThirstyUI(int newVal, int curVal) {
  mGauges.UpdateThirstyUI(newVal, curVal);
  ShowVital(ThirstyLabel, curVal);
}

void PlayerInfoRootLogic::OnFrame() {
  // Without a game the gauges are still stepped, with both maxima at 0.
  bool game = GameManager::Instance() != nullptr;
  mGauges.Step(engine::Time::UnscaledDeltaTime(), game ? PlayerData().MaxHungry() : 0,
               game ? PlayerData().MaxThirsty() : 0);
}

void PlayerInfoRootLogic::ShowCondition(const engine::Ref<engine::Object>& icon, bool shown, bool relayout) {
  // The icon is switched before the grid is laid out, so the layout works with its new state.
  if (icon) icon->SetActive(shown);
  if (relayout && StatePicGrid) StatePicGrid->Reposition();
}

void PlayerInfoRootLogic::UpdatePoisonUI(bool isPoison) { ShowCondition(PoisonPicRoot, isPoison, !isPoison); }
void PlayerInfoRootLogic::UpdateColdUI(bool isCold) { ShowCondition(ColdPicRoot, isCold, true); }
void PlayerInfoRootLogic::UpdateSickUI(bool isSick) { ShowCondition(SickPicRoot, isSick, true); }

void PlayerInfoRootLogic::UpdateEquipInfoUI() {
  if (!GameManager::Instance()) return;
  const auto& pack = PlayerData().EquipPackContainer();
  // The array order ties sprites to equipment slots: PlayerHeadPic reads slot 0, PlayerBodyPic
  // slot 1 and PlayerLegPic slot 2.
  const engine::Ref<engine::Sprite>* figure[] = {&PlayerHeadPic, &PlayerBodyPic, &PlayerLegPic};
  for (int slot = 0; slot < 3; ++slot) {
    const engine::Ref<engine::Sprite>& sprite = *figure[slot];
    if (!sprite) continue;
    auto item = pack ? pack->GetItemByIndex(slot) : nullptr;
    bool worn = false;
    // An empty slot, or an item whose table endurance is 0, stays white; the last test also keeps
    // the division off zero. The float cast keeps the fraction: 30 of 100 gives 0.3, where whole
    // numbers would give 0.
    if (item && !item->IsEmpty() && item->GetEquipData() && item->GetEquipData()->Endurance > 0)
      worn = static_cast<float>(item->Endurance()) / item->GetEquipData()->Endurance < GameDefine::EquipStateRedValue;
    sprite->SetColor(worn ? kRed : kWhite);
  }
}

// DrawFromState does not refresh this label, so its text stands until the next UpdateTime.
void PlayerInfoRootLogic::UpdateTimeUI(int time) {
  if (TimeLabel) TimeLabel->SetText("TIME LEFT: " + TimeTools::GetMinSecStr(time));
}

void PlayerInfoRootLogic::OnClickSettingBtn() {
  AdUtil::ShowAdWhenSwitch(0.1f, "_switch_pages_times_", 5);
  if (!UIManager::Exists()) return;
  // Settings are reset from the callback, once ShowUI reports back, and only if an instance exists
  // by then.
  UIManager::Instance()->ShowUI(UIInfo::SettingRoot, [](bool, const std::any&) {
    if (SettingRootLogic* settings = SettingRootLogic::Instance()) settings->Reset();
  });
}
