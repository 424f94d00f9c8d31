#pragma once
// The settings window: music, sound effects and visual effects switches on every page; the notification switch on
// the title menu; the camera's drag sensitivity, the credits and either giving up the run (home and resource maps)
// or going back to the title menu (world map) elsewhere. It pauses the game and shows the banner while open and
// saves the settings whenever it is closed, by its close button or by another window closing it.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

class SettingRootLogic : public UIBase<SettingRootLogic> {
 public:
  static constexpr const char* kName = "SettingRoot";
  static constexpr int kGiveUpTitleText = 5009;
  static constexpr int kGiveUpQuestionText = 5010;
  static constexpr int kTitleMenuMap = 998;

  static void Describe(engine::Fields<SettingRootLogic>& fields);

  /// Lays the window out for the current map and the current settings.
  void Reset();

  void OnClickMusicBtn();
  void OnClickSoundBtn();
  void OnClickEffectBtn();
  void OnClickNotificationBtn();
  void OnClickSlowBtn();
  void OnClickNormalBtn();
  void OnClickFastBtn();
  void OnClickGiveUpBtn();
  void OnClickMainMenuBtn();
  void OnClickCreditBtn();
  void OnClickCreditCloseBtn();
  void OnClickCloseBtn();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> MenuSettingRoot;
  engine::Ref<engine::Object> GameSettingRoot;
  engine::Ref<engine::Object> MainMenuBtnRoot;
  engine::Ref<engine::Object> GiveUpBtnRoot;
  engine::Ref<engine::Object> CreditRoot;
  engine::Ref<engine::Object> SettingRoot;
  engine::Ref<engine::Object> MusicOn, MusicOff;
  engine::Ref<engine::Object> SoundOn, SoundOff;
  engine::Ref<engine::Object> NotificationOn, NotificationOff;
  engine::Ref<engine::Object> EffectOn, EffectOff;
  engine::Ref<engine::Toggle> SlowToggle, NormalToggle, FastToggle;

 private:
  void PickSensitivity(int value, const engine::Ref<engine::Toggle>& toggle);
};
