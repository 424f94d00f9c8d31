#pragma once
// The player's settings: music, sound effects, notifications, the effects switch and the camera's drag sensitivity,
// plus a device class worked out once at start. A changed switch reaches the sound manager or the current map at
// once; writing the settings away is the save store's job, in the record format kept here.

#include <string>

/// How much visual effect a device (or the player's effects switch) asks for.
enum class PHONE_CLASS { LOW = 0, HIGH = 1 };

class GameSettingData {
 public:
  /// What InitGraphic judges a device by.
  struct DeviceInfo {
    int screenWidth = 0;   // pixels
    int screenHeight = 0;  // pixels
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
  };

  static constexpr int kSlowSensitivity = 0;
  static constexpr int kNormalSensitivity = 1;
  static constexpr int kFastSensitivity = 2;

  static inline PHONE_CLASS mPhoneClass = PHONE_CLASS::HIGH;
  static inline bool IsBGMEnable = true;
  static inline bool IsSFXEnable = false;  // until the settings are read
  static inline float BGMVolume = 1.0f;
  static inline float SFXVolume = 1.0f;
  static inline bool IsNotificationEnable = true;
  static inline bool IsEffectOn = true;
  static inline int SensitiveVal = 0;  // until the settings are read; indexes GameDefine's drag factors

  /// Works out the device class from this device's screen and memory.
  static void InitGraphic();
  /// HIGH only for more than 128 MB of graphics memory, a screen of at least 800 × 480 and 1000 MB of memory.
  static void InitGraphic(const DeviceInfo& device);
  /// The effect level the fog, weather and shadows follow: the player's effects switch, not the device class.
  static PHONE_CLASS GetPhoneClass();

  /// The music switch; the sound manager follows at once.
  static void SetBGM(int v);
  /// The sound-effects switch; effects already playing go on.
  static void SetSFX(int v);
  /// The effects switch; 1 turns the current map's high effects on, anything else off.
  static void SetEffect(int v);
  /// 0 slow, 1 normal, 2 fast.
  static void SetSensitive(int val);
  static void SetNotification(int v);

  /// The settings as stored under "SettingData": music, effects, notification, sensitivity, effects switch.
  static std::string GetSettingRecord();
  /// Fills the settings from a stored record; a missing or empty one means everything on at normal sensitivity.
  /// Reading stops at a field that is missing or not a whole number, keeping what was read before it.
  static void ReadSettingRecord(const std::string& record);

 private:
  static void EnableEffect();
  static void DisableEffect();
};
