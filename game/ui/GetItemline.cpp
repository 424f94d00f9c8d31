/*
 * Fills one line with an icon and a count, switches its object on and restarts whichever of its
 * two tweens are set, so the same line can be used again; it does not switch itself off.
 */
#include "game/ui/GetItemline.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTween.h"

void GetItemline::Describe(engine::Fields<GetItemline>& fields) {
  fields.Optional("TwPos", &GetItemline::TwPos);
  fields.Optional("TwA", &GetItemline::TwA);
  fields.Required("NumLabel", &GetItemline::NumLabel);
  fields.Required("IconPic", &GetItemline::IconPic);
}

void GetItemline::Show(const std::string& icon, int num) {
  if (IconPic) IconPic->SetSpriteName(icon);
  if (NumLabel) NumLabel->SetText("+ " + std::to_string(num));
  GetObject().SetActive(true);
  for (const auto& tween : {TwPos, TwA}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}
