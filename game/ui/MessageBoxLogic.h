#pragma once
// The modal message box: yes/no, OK and countdown kinds, one box at a time. Opening a box while one shows replaces
// its content, handlers and countdown. While it shows the game stands still; closing it puts back the time scale it
// found. Texts may be plain or "#{key}" keys.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

class MessageBoxLogic : public UIBase<MessageBoxLogic> {
 public:
  using OnYesClick = std::function<void()>;
  using OnCancelClick = std::function<void()>;
  using OnWaitTimeOut = std::function<void()>;

  enum class MESSAGEBOXTYPE {
    TYPE_OKCANCEL = 0,
    TYPE_OK = 1,
    TYPE_WAIT = 2,
    TYPE_OKCANCEL_WAIT = 3,
    TYPE_CANCEL_WAIT = 4,
    TYPE_OK_ONE = 5,
  };

  /// What the yes/no and OK openers hand to the open callback.
  struct OKCancelInfo {
    MESSAGEBOXTYPE mType = MESSAGEBOXTYPE::TYPE_OKCANCEL;
    std::string mText;
    std::string mTitle;
    OnYesClick mdelOnYesClick;
    OnCancelClick mdelOnCancelClick;
    std::string mYesStr;
    std::string mNoStr;
  };
  /// What the wait box hands to the open callback.
  struct WaitBoxInfo {
    std::string mTitle;
    std::string mText;
    float mDelay = 0.0f;     // seconds; kept, has no effect
    float mDuration = 0.0f;  // seconds of countdown
    OnWaitTimeOut mDelWaitOut;
  };
  /// What the two countdown kinds with buttons hand to the open callback.
  struct OKCancelWaitInfo {
    MESSAGEBOXTYPE mType = MESSAGEBOXTYPE::TYPE_OKCANCEL_WAIT;
    std::string mText;
    std::string mTitle;
    float mWaitTIme = 0.0f;  // seconds
    OnYesClick mdelOnYesClick;
    OnCancelClick mdelOnCancelClick;
    OnWaitTimeOut mdelOnWaitTimeOut;
    std::string mYesStr;
    std::string mNoStr;
  };

  /// Captions of the two buttons when the caller gives none.
  static constexpr const char* kDefaultYes = "Yes";
  static constexpr const char* kDefaultNo = "No";
  /// Units from the middle to each of two buttons.
  static constexpr float kButtonHalfSpacing = 100.0f;

  static void Describe(engine::Fields<MessageBoxLogic>& fields);

  /// Two buttons; empty captions give "Yes" and "No".
  static void OpenOKCancelBox(const std::string& text, const std::string& title, OnYesClick delOnYesClick,
                              OnCancelClick delOnCancelClick, const std::string& yesStr = {},
                              const std::string& noStr = {});
  /// One OK button.
  static void OpenOKBox(const std::string& text, const std::string& title, OnYesClick delOnYesClick);
  /// One OK button, recorded as its own kind.
  static void OpenOkBox_One(const std::string& text, const std::string& title, OnYesClick delOnYesClick);
  /// No buttons: counts duration seconds down (also while paused), closes and runs delWaitout.
  static void OpenWaitBox(const std::string& text, const std::string& tile, float duration, float delay,
                          OnWaitTimeOut delWaitout);
  /// A Cancel button and a countdown of waitTime seconds.
  static void OpenCancelWaitBox(const std::string& text, const std::string& tile, float waitTime,
                                OnCancelClick delOnCancelClick, OnWaitTimeOut delWaitout);
  /// Two captioned buttons and a countdown of waitTime seconds.
  static void OpenOKCancelWaitBox(const std::string& text, const std::string& title, float waitTime,
                                  OnYesClick delOnYesClick, OnCancelClick delOnCancelClick, OnWaitTimeOut delWaitout,
                                  const std::string& yesStr = {}, const std::string& noStr = {});
  /// Closes the box without running any handler.
  static void CloseBox();

  /// The OK / Yes button: closes, then runs its handler.
  void MessageBoxOkOnClick();
  /// The Cancel / No button: closes, then runs its handler.
  void MessageBoxCancelOnClick();

  /// Lays the box out for an opening; the open callbacks of the openers call these.
  void Open(const OKCancelInfo& info);
  void Open(const WaitBoxInfo& info);
  void Open(const OKCancelWaitInfo& info);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// The kind the box shows now.
  MESSAGEBOXTYPE Type() const { return mType; }

  OnYesClick onYesClick;
  OnCancelClick onCancelClick;
  OnWaitTimeOut onWaitTimeOut;
  engine::Ref<engine::Label> mTitleLabel;
  engine::Ref<engine::Label> mTextLabel;
  engine::Ref<engine::Label> mTimeLabel;
  engine::Ref<engine::Label> mYesLabel;
  engine::Ref<engine::Label> mNoLabel;
  float mWaitTime = -1.0f;   // seconds left; -1 while no countdown runs
  float mDealyTime = -1.0f;  // the wait box's delay, kept only
  engine::Ref<engine::Object> mMessageBoxOkButtonObj;
  engine::Ref<engine::Object> mMessageBoxCancelButtonObj;
  float preTimeScale = 1.0f;

 private:
  void ResetBox();
  void Layout(const std::string& text, const std::string& title, const std::string& yesStr, const std::string& noStr);
  void ShowSeconds();

  MESSAGEBOXTYPE mType = MESSAGEBOXTYPE::TYPE_OK;
};
