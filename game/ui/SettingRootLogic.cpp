/*
 * Draws the settings page from GameSettingData and writes each change straight back to it. Reset
 * picks the page by the current map and sets the switch pictures. The on/off handlers flip a
 * setting and call Reset again, while the sensitivity handlers go through PickSensitivity and
 * touch only their toggle. OnEnable stops game time but doesn't lay out the page, so Reset has to
 * be called for that.
 */
#include "game/ui/SettingRootLogic.h"

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "engine/widget/Toggle.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/services/Platform.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/ui/MessageBoxLogic.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/SceneManager.h"

namespace {
// Keeps the two pictures opposite: isOn true shows the first and hides the second. Either may be
// empty, since Show passes over an empty handle.
void ShowPair(const engine::Ref<engine::Object>& on, const engine::Ref<engine::Object>& off, bool isOn) {
  Show(on, isOn);
  Show(off, !isOn);
}
}  // namespace

void SettingRootLogic::Describe(engine::Fields<SettingRootLogic>& fields) {
  fields.Optional("MenuSettingRoot", &SettingRootLogic::MenuSettingRoot);
  fields.Optional("GameSettingRoot", &SettingRootLogic::GameSettingRoot);
  fields.Optional("MainMenuBtnRoot", &SettingRootLogic::MainMenuBtnRoot);
  fields.Optional("GiveUpBtnRoot", &SettingRootLogic::GiveUpBtnRoot);
  fields.Optional("CreditRoot", &SettingRootLogic::CreditRoot);
  fields.Optional("SettingRoot", &SettingRootLogic::SettingRoot);
  fields.Optional("MusicOn", &SettingRootLogic::MusicOn);
  fields.Optional("MusicOff", &SettingRootLogic::MusicOff);
  fields.Optional("SoundOn", &SettingRootLogic::SoundOn);
  fields.Optional("SoundOff", &SettingRootLogic::SoundOff);
  fields.Optional("NotificationOn", &SettingRootLogic::NotificationOn);
  fields.Optional("NotificationOff", &SettingRootLogic::NotificationOff);
  fields.Optional("EffectOn", &SettingRootLogic::EffectOn);
  fields.Optional("EffectOff", &SettingRootLogic::EffectOff);
  fields.Optional("SlowToggle", &SettingRootLogic::SlowToggle);
  fields.Optional("NormalToggle", &SettingRootLogic::NormalToggle);
  fields.Optional("FastToggle", &SettingRootLogic::FastToggle);
  fields.Handler("OnClickMusicBtn", &SettingRootLogic::OnClickMusicBtn);
  fields.Handler("OnClickSoundBtn", &SettingRootLogic::OnClickSoundBtn);
  fields.Handler("OnClickEffectBtn", &SettingRootLogic::OnClickEffectBtn);
  fields.Handler("OnClickNotificationBtn", &SettingRootLogic::OnClickNotificationBtn);
  fields.Handler("OnClickSlowBtn", &SettingRootLogic::OnClickSlowBtn);
  fields.Handler("OnClickNormalBtn", &SettingRootLogic::OnClickNormalBtn);
  fields.Handler("OnClickFastBtn", &SettingRootLogic::OnClickFastBtn);
  fields.Handler("OnClickGiveUpBtn", &SettingRootLogic::OnClickGiveUpBtn);
  fields.Handler("OnClickMainMenuBtn", &SettingRootLogic::OnClickMainMenuBtn);
  fields.Handler("OnClickCreditBtn", &SettingRootLogic::OnClickCreditBtn);
  fields.Handler("OnClickCreditCloseBtn", &SettingRootLogic::OnClickCreditCloseBtn);
  fields.Handler("OnClickCloseBtn", &SettingRootLogic::OnClickCloseBtn);
}

void SettingRootLogic::Reset() {
  // Each call goes back to the settings page, even from the credits.
  Show(CreditRoot, false);
  Show(SettingRoot, true);
  ShowPair(MusicOn, MusicOff, GameSettingData::IsBGMEnable);
  ShowPair(SoundOn, SoundOff, GameSettingData::IsSFXEnable);
  ShowPair(EffectOn, EffectOff, GameSettingData::IsEffectOn);

  // Stays empty when there is no game manager, scene manager or map data. An empty optional equals
  // no map type, so the title menu page is then chosen.
  std::optional<MAP_TYPE> type;
  if (GameManager* game = GetGameManager())
    if (const auto& manager = game->CurSceneManager(); manager && manager->CurMapData)
      type = manager->CurMapData->MapTypeE();
  bool playMap = type == MAP_TYPE::HOME_MAP || type == MAP_TYPE::SIMPLE_RESOURCE_MAP;
  // HOME_MAP, SIMPLE_RESOURCE_MAP and CHOOSE_MAP go on to the in-game page; every other type gets
  // the title menu page and returns early.
  if (!playMap && type != MAP_TYPE::CHOOSE_MAP) {
    Show(GameSettingRoot, false);
    Show(MenuSettingRoot, true);
    ShowPair(NotificationOn, NotificationOff, GameSettingData::IsNotificationEnable);
    return;
  }
  Show(GameSettingRoot, true);
  Show(MenuSettingRoot, false);
  // The two exits exclude each other: CHOOSE_MAP, where playMap is false, offers the main menu,
  // and the other two maps offer giving up.
  Show(GiveUpBtnRoot, playMap);
  Show(MainMenuBtnRoot, !playMap);
  // Indexed by the stored sensitivity, so the order has to match the values the three handlers
  // save: 1 selects NormalToggle.
  const engine::Ref<engine::Toggle>* toggles[] = {&SlowToggle, &NormalToggle, &FastToggle};
  int value = GameSettingData::SensitiveVal;
  // A value outside 0 to 2 selects no toggle, which keeps the index inside the array.
  if (value >= 0 && value < 3 && *toggles[value]) (*toggles[value])->SetValue(true);
}

// Reset reads the new value back, so the pictures follow the stored setting rather than a copy
// held here.
void SettingRootLogic::OnClickMusicBtn() {
  GameSettingData::SetBGM(!GameSettingData::IsBGMEnable);
  Reset();
}
void SettingRootLogic::OnClickSoundBtn() {
  GameSettingData::SetSFX(!GameSettingData::IsSFXEnable);
  Reset();
}
void SettingRootLogic::OnClickEffectBtn() {
  GameSettingData::SetEffect(!GameSettingData::IsEffectOn);
  Reset();
}
void SettingRootLogic::OnClickNotificationBtn() {
  GameSettingData::SetNotification(!GameSettingData::IsNotificationEnable);
  Reset();
}

// Doesn't call Reset, as nothing but the toggles on the page depends on the sensitivity.
void SettingRootLogic::PickSensitivity(int value, const engine::Ref<engine::Toggle>& toggle) {
  if (toggle) toggle->SetValue(true);
  GameSettingData::SetSensitive(value);
}
void SettingRootLogic::OnClickSlowBtn() { PickSensitivity(GameSettingData::kSlowSensitivity, SlowToggle); }
void SettingRootLogic::OnClickNormalBtn() { PickSensitivity(GameSettingData::kNormalSensitivity, NormalToggle); }
void SettingRootLogic::OnClickFastBtn() { PickSensitivity(GameSettingData::kFastSensitivity, FastToggle); }

void SettingRootLogic::OnClickGiveUpBtn() {
  // The box may answer when this window is already gone, so the callback holds a handle and tests
  // it.
  engine::Ref<SettingRootLogic> self(this);
  MessageBoxLogic::OpenOKCancelBox(
      DataManager::GetTextById(kGiveUpQuestionText), DataManager::GetTextById(kGiveUpTitleText),
      [self] {
        if (self) self->OnClickCloseBtn();
        // Only the closing depends on the window; the player's death follows even without it.
        if (auto player = ObjManager::MainPlayer()) player->OnDie(DAMAGE_TYPE::GIVE_UP, 0);
      },
      nullptr);
}

void SettingRootLogic::OnClickMainMenuBtn() {
  if (GameManager* game = GetGameManager()) game->LoadScene(kTitleMenuMap, WEATHER_TYPE::SUN, false);
}

void SettingRootLogic::OnClickCreditBtn() {
  Show(SettingRoot, false);
  Show(CreditRoot, true);
}
// Reset hides the credits, shows the settings page and redraws its switches.
void SettingRootLogic::OnClickCreditCloseBtn() { Reset(); }

void SettingRootLogic::OnClickCloseBtn() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::SettingRoot);
  LocalDataSaveManager::SetSettingData();
}

void SettingRootLogic::OnEnable() {
  // The base runs first here and last in OnDisable, so this window's own work sits inside the
  // base's.
  UIBase<SettingRootLogic>::OnEnable();
  engine::Time::SetTimeScale(0.0f);
  Platform::showFeatureView();
}

void SettingRootLogic::OnDisable() {
  // The window also goes without its close button: the back key's exit question closes every pop-up first, and a
  // switch made just before quitting from there would otherwise be lost.
  LocalDataSaveManager::SetSettingData();
  // Ends the pause with a fixed 1, not with the scale found on opening.
  engine::Time::SetTimeScale(1.0f);
  Platform::hideFeatureView();
  UIBase<SettingRootLogic>::OnDisable();
}
