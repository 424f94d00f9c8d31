/*
 * Runs the one shared message box, from the static openers to the handler that ends it. An opener
 * packs its texts, handlers and seconds into an info struct and sends it through the UI manager;
 * the open callback unpacks it and calls the matching Open, which clears the previous contents,
 * stores the new ones and lays out the widgets. From then on a button click or the countdown in
 * OnFrame closes the window first and runs the stored handler afterwards. The time scale is saved
 * and zeroed while the box is enabled, so the countdown uses unscaled time.
 */
#include "game/ui/MessageBoxLogic.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "game/core/text/StrDictionary.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <cmath>

namespace {
std::string Resolve(const std::string& text) { return StrDictionary::GetDictionaryString(text, {}); }

// Without a UI manager nothing opens, and none of the handlers packed in param will run.
void OpenWith(const UIManager::OnOpenUIDelegate& onOpen, const std::any& param) {
  if (UIManager* manager = UIManager::Instance()) manager->ShowUI(UIInfo::MessageBoxUI, onOpen, param);
}

/// Opens the box, then hands it the box's contents once it is there; Info is one of the box's contents kinds.
template <class Info>
void OpenBox(Info info) {
  // The info travels as std::any, and the cast must name exactly the type that was packed. The
  // pointer form of any_cast gives null on a mismatch instead of throwing, so a wrong type or an
  // absent box leaves everything as it was.
  OpenWith(
      [](bool, const std::any& param) {
        MessageBoxLogic* box = MessageBoxLogic::Instance();
        const auto* info = std::any_cast<Info>(&param);
        if (box && info) box->Open(*info);
      },
      std::move(info));
}

void OpenOkCancel(MessageBoxLogic::OKCancelInfo info) { OpenBox(std::move(info)); }

void OpenOkCancelWait(MessageBoxLogic::OKCancelWaitInfo info) { OpenBox(std::move(info)); }
}  // namespace

void MessageBoxLogic::Describe(engine::Fields<MessageBoxLogic>& fields) {
  fields.Required("mTitleLabel", &MessageBoxLogic::mTitleLabel);
  fields.Required("mTextLabel", &MessageBoxLogic::mTextLabel);
  fields.Required("mTimeLabel", &MessageBoxLogic::mTimeLabel);
  fields.Required("mYesLabel", &MessageBoxLogic::mYesLabel);
  fields.Required("mNoLabel", &MessageBoxLogic::mNoLabel);
  fields.Required("mMessageBoxOkButtonObj", &MessageBoxLogic::mMessageBoxOkButtonObj);
  fields.Required("mMessageBoxCancelButtonObj", &MessageBoxLogic::mMessageBoxCancelButtonObj);
  fields.Handler("MessageBoxOkOnClick", &MessageBoxLogic::MessageBoxOkOnClick);
  fields.Handler("MessageBoxCancelOnClick", &MessageBoxLogic::MessageBoxCancelOnClick);
}

void MessageBoxLogic::OpenOKCancelBox(const std::string& text, const std::string& title, OnYesClick delOnYesClick,
                                      OnCancelClick delOnCancelClick, const std::string& yesStr,
                                      const std::string& noStr) {
  OpenOkCancel({MESSAGEBOXTYPE::TYPE_OKCANCEL, text, title, std::move(delOnYesClick), std::move(delOnCancelClick),
                yesStr, noStr});
}

// The empty captions make Layout fall back to its defaults, so the single button reads "Yes".
void MessageBoxLogic::OpenOKBox(const std::string& text, const std::string& title, OnYesClick delOnYesClick) {
  OpenOkCancel({MESSAGEBOXTYPE::TYPE_OK, text, title, std::move(delOnYesClick), nullptr, {}, {}});
}

void MessageBoxLogic::OpenOkBox_One(const std::string& text, const std::string& title, OnYesClick delOnYesClick) {
  OpenOkCancel({MESSAGEBOXTYPE::TYPE_OK_ONE, text, title, std::move(delOnYesClick), nullptr, {}, {}});
}

void MessageBoxLogic::OpenWaitBox(const std::string& text, const std::string& tile, float duration, float delay,
                                  OnWaitTimeOut delWaitout) {
  // WaitBoxInfo takes title before text and delay before duration, the reverse of this method's
  // parameters. Each pair shares one type, so a swapped order would still compile.
  OpenWith(
      [](bool, const std::any& param) {
        MessageBoxLogic* box = MessageBoxLogic::Instance();
        const auto* info = std::any_cast<WaitBoxInfo>(&param);
        if (box && info) box->Open(*info);
      },
      WaitBoxInfo{tile, text, delay, duration, std::move(delWaitout)});
}

void MessageBoxLogic::OpenCancelWaitBox(const std::string& text, const std::string& tile, float waitTime,
                                        OnCancelClick delOnCancelClick, OnWaitTimeOut delWaitout) {
  // This kind has no Yes button, hence the null handler in that position; the order follows the
  // fields of OKCancelWaitInfo.
  OpenOkCancelWait({MESSAGEBOXTYPE::TYPE_CANCEL_WAIT,
                    text,
                    tile,
                    waitTime,
                    nullptr,
                    std::move(delOnCancelClick),
                    std::move(delWaitout),
                    {},
                    {}});
}

void MessageBoxLogic::OpenOKCancelWaitBox(const std::string& text, const std::string& title, float waitTime,
                                          OnYesClick delOnYesClick, OnCancelClick delOnCancelClick,
                                          OnWaitTimeOut delWaitout, const std::string& yesStr,
                                          const std::string& noStr) {
  OpenOkCancelWait({MESSAGEBOXTYPE::TYPE_OKCANCEL_WAIT, text, title, waitTime, std::move(delOnYesClick),
                    std::move(delOnCancelClick), std::move(delWaitout), yesStr, noStr});
}

// ResetBox comes first so that a countdown left by the box being replaced stops: mWaitTime goes
// back to -1 and OnFrame ignores it. The cancel handler is kept for TYPE_OKCANCEL alone, the one
// kind here that shows a Cancel button.
void MessageBoxLogic::Open(const OKCancelInfo& info) {
  ResetBox();
  mType = info.mType;
  onYesClick = info.mdelOnYesClick;
  if (mType == MESSAGEBOXTYPE::TYPE_OKCANCEL) onCancelClick = info.mdelOnCancelClick;
  Layout(info.mText, info.mTitle, info.mYesStr, info.mNoStr);
}

void MessageBoxLogic::Open(const WaitBoxInfo& info) {
  ResetBox();
  mType = MESSAGEBOXTYPE::TYPE_WAIT;
  onWaitTimeOut = info.mDelWaitOut;
  mWaitTime = info.mDuration;
  mDealyTime = info.mDelay;
  Layout(info.mText, info.mTitle, {}, {});
}

void MessageBoxLogic::Open(const OKCancelWaitInfo& info) {
  ResetBox();
  mType = info.mType;
  onYesClick = info.mdelOnYesClick;
  onCancelClick = info.mdelOnCancelClick;
  onWaitTimeOut = info.mdelOnWaitTimeOut;
  // Must be set before Layout, which writes the first seconds value from it.
  mWaitTime = info.mWaitTIme;
  Layout(info.mText, info.mTitle, info.mYesStr, info.mNoStr);
}

// Drops the handlers and the countdown before closing, so nothing is left that could fire later.
// The close request goes out even when no box instance exists.
void MessageBoxLogic::CloseBox() {
  if (MessageBoxLogic* box = Instance()) {
    box->mWaitTime = -1.0f;
    box->mDealyTime = -1.0f;
    box->onYesClick = nullptr;
    box->onCancelClick = nullptr;
    box->onWaitTimeOut = nullptr;
  }
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::MessageBoxUI);
}

void MessageBoxLogic::ResetBox() {
  mWaitTime = -1.0f;
  mDealyTime = -1.0f;
  onYesClick = nullptr;
  onCancelClick = nullptr;
  onWaitTimeOut = nullptr;
}

// Reads mType to decide which parts show, so each Open sets the type before calling it. Title and
// text are looked up even when empty, while an empty caption takes the default without a lookup.
void MessageBoxLogic::Layout(const std::string& text, const std::string& title, const std::string& yesStr,
                             const std::string& noStr) {
  if (mTitleLabel) mTitleLabel->SetText(Resolve(title));
  if (mTextLabel) mTextLabel->SetText(Resolve(text));
  if (mYesLabel) mYesLabel->SetText(yesStr.empty() ? kDefaultYes : Resolve(yesStr));
  if (mNoLabel) mNoLabel->SetText(noStr.empty() ? kDefaultNo : Resolve(noStr));
  // For example, TYPE_OKCANCEL_WAIT gives yes, no and seconds, with OK at x = 100 and Cancel at x
  // = -100. TYPE_CANCEL_WAIT gives only no and seconds, so Cancel stands at 0. TYPE_OK and
  // TYPE_OK_ONE give yes alone.
  bool yes = mType != MESSAGEBOXTYPE::TYPE_WAIT && mType != MESSAGEBOXTYPE::TYPE_CANCEL_WAIT;
  bool no = mType == MESSAGEBOXTYPE::TYPE_OKCANCEL || mType == MESSAGEBOXTYPE::TYPE_OKCANCEL_WAIT ||
            mType == MESSAGEBOXTYPE::TYPE_CANCEL_WAIT;
  bool seconds = mType == MESSAGEBOXTYPE::TYPE_WAIT || mType == MESSAGEBOXTYPE::TYPE_OKCANCEL_WAIT ||
                 mType == MESSAGEBOXTYPE::TYPE_CANCEL_WAIT;
  Show(mMessageBoxOkButtonObj.Get(), yes);
  Show(mMessageBoxCancelButtonObj.Get(), no);
  // One button stands in the middle; two stand either side of it, OK on the right.
  float half = yes && no ? kButtonHalfSpacing : 0.0f;
  if (mMessageBoxOkButtonObj) mMessageBoxOkButtonObj->SetLocalPosition(engine::Vec3(half, 0.0f, 0.0f));
  if (mMessageBoxCancelButtonObj) mMessageBoxCancelButtonObj->SetLocalPosition(engine::Vec3(-half, 0.0f, 0.0f));
  if (mTimeLabel) {
    mTimeLabel->GetObject().SetActive(seconds);
    if (seconds) ShowSeconds();
  }
}

// Shows whole seconds, cut rather than rounded: 2.9 left reads "2", and the last second reads "0".
// The floor at zero keeps the frame that overshoots from showing a negative number.
void MessageBoxLogic::ShowSeconds() {
  if (mTimeLabel) mTimeLabel->SetText(std::to_string(static_cast<int>(std::trunc(std::max(mWaitTime, 0.0f)))));
}

// The close has to come before the handler: a handler may open another box in the same window, and
// closing afterwards would shut that one.
void MessageBoxLogic::MessageBoxOkOnClick() {
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::MessageBoxUI);
  // A copy: the handler may open the next box, which replaces the stored one.
  OnYesClick handler = onYesClick;
  // Calling an empty std::function throws, and callers may pass no handler.
  if (handler) handler();
}

void MessageBoxLogic::MessageBoxCancelOnClick() {
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::MessageBoxUI);
  OnCancelClick handler = onCancelClick;
  if (handler) handler();
}

// The old scale must be read before it is set to zero; otherwise OnDisable would put back zero and
// the game would stay still.
void MessageBoxLogic::OnEnable() {
  preTimeScale = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0.0f);
}

void MessageBoxLogic::OnDisable() { engine::Time::SetTimeScale(preTimeScale); }

// Zero or less means that no countdown runs, which covers the kinds without one. With 0.25 left
// and a frame of 0.5 the time drops to -0.25, the label shows "0" and the box times out in that
// same frame.
void MessageBoxLogic::OnFrame() {
  if (mWaitTime <= 0.0f) return;
  // Unscaled: the box itself holds the game still.
  mWaitTime -= engine::Time::UnscaledDeltaTime();
  ShowSeconds();
  if (mWaitTime > 0.0f) return;
  // Marks the countdown as finished before anything else runs, so the time-out fires once. Setting
  // it after the handler would wipe the countdown of a box opened there.
  mWaitTime = -1.0f;
  if (UIManager* manager = UIManager::Instance()) manager->CloseUI(UIInfo::MessageBoxUI);
  OnWaitTimeOut handler = onWaitTimeOut;
  if (handler) handler();
}
