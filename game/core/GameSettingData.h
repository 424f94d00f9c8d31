#pragma once
// The user's settings: music, sound effects, notifications, effects and the camera's drag sensitivity.
// PENDING: the device class, the volumes and the setters that apply a change; only the stored switches are here.

class GameSettingData {
 public:
  static inline bool IsBGMEnable = true;
  static inline bool IsSFXEnable = false;
  static inline bool IsNotificationEnable = true;
  static inline bool IsEffectOn = true;
  static inline int SensitiveVal = 0;  // 0 slow, 1 normal, 2 fast
};
