/*
 * Fills one line with a tip and replays its tweens; calling Show on a line still moving restarts
 * it with the new text.
 */
#include "game/ui/SystemTipLine.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTween.h"

void SystemTipLine::Describe(engine::Fields<SystemTipLine>& fields) {
  fields.Optional("TwPos", &SystemTipLine::TwPos);
  fields.Optional("TwA", &SystemTipLine::TwA);
  fields.Required("TipLabel", &SystemTipLine::TipLabel);
  fields.Optional("BottomPic", &SystemTipLine::BottomPic);
}

void SystemTipLine::Show(const std::string& tips) {
  if (TipLabel) TipLabel->SetText(tips);
  // Measured after the text is set: a 200 by 20 label gives a 210 by 30 background.
  if (BottomPic && TipLabel)
    BottomPic->SetSize(TipLabel->Width() + kBackgroundPadding, TipLabel->Height() + kBackgroundPadding);
  GetObject().SetActive(true);
  for (const auto& tween : {TwPos, TwA}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}
