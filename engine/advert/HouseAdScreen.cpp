/*
 * Plays a tip screen whose whole state follows from a length and an elapsed time. Play resets the
 * clock, OnFrame advances it, and ShowButtons derives from it what is visible. The widget
 * references are optional, so each is tested before use.
 */
#include "engine/advert/HouseAdScreen.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"

#include <cmath>

namespace engine {

void HouseAdScreen::Describe(Fields<HouseAdScreen>& fields) {
  fields.Optional("Tip", &HouseAdScreen::Tip);
  fields.Optional("Picture", &HouseAdScreen::Picture);
  fields.Optional("Progress", &HouseAdScreen::Progress);
  fields.Optional("SecondsLeft", &HouseAdScreen::SecondsLeft);
  fields.Optional("Skip", &HouseAdScreen::Skip);
  fields.Optional("CloseButton", &HouseAdScreen::CloseButton);
  fields.Handler("OnClickClose", &HouseAdScreen::OnClickClose);
}

void HouseAdScreen::ShowTip(const std::string& text, const std::string& picture) {
  if (Tip) Tip->SetText(text);
  if (Picture) {
    Picture->GetObject().SetActive(!picture.empty());
    if (!picture.empty()) Picture->SetSpriteName(picture);
  }
  ShowButtons();
}

void HouseAdScreen::Play(float seconds, std::function<void()> onWatched) {
  mLength = seconds;
  mElapsed = 0.0f;
  mOnWatched = std::move(onWatched);
  if (Progress) Progress->SetValue(0.0f);
  if (SecondsLeft) SecondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
  ShowButtons();
}

// The first Playing() test skips idle screens and keeps the division away from a zero length; the
// second catches the frame that crosses the end. With length 5, an elapsed 1.2 shows "4"; a step
// from 4.9 to 5.1 clamps to "0" and swaps the buttons.
void HouseAdScreen::OnFrame() {
  if (!Playing()) return;
  mElapsed += Time::UnscaledDeltaTime();
  float left = std::max(0.0f, mLength - mElapsed);
  if (Progress) Progress->SetValue(mElapsed / mLength);
  if (SecondsLeft) SecondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  if (Playing()) return;
  ShowButtons();
  // Held in a local and run last, so the callback may start another Play.
  if (auto watched = std::move(mOnWatched)) watched();
}

void HouseAdScreen::OnClickClose() {
  // Called through a copy, since the handler may destroy this screen and its mOnClosed.
  if (auto closed = mOnClosed) closed();
}

void HouseAdScreen::ShowButtons() {
  bool playing = Playing();
  if (Skip) Skip->SetActive(playing);
  if (CloseButton) CloseButton->SetActive(!playing);
  if (Progress) Progress->GetObject().SetActive(mLength > 0.0f);
  if (SecondsLeft) SecondsLeft->GetObject().SetActive(playing);
}

}  // namespace engine
