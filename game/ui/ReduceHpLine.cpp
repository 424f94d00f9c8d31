/*
 * Plays one floating number and hands it back to its owner. Reset sets the place and the text and
 * restarts the tweens. The end of the position tween calls RecycleLine, after which the same line
 * can be Reset for another number.
 */
#include "game/ui/ReduceHpLine.h"

#include "engine/widget/Label.h"
#include "engine/widget/WidgetTweenAlpha.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "engine/widget/WidgetTweenScale.h"
#include "game/ui/ReduceHpUILogic.h"

#include <cstdlib>
#include <string>

void ReduceHpLine::Describe(engine::Fields<ReduceHpLine>& fields) {
  fields.Optional("TwPos", &ReduceHpLine::TwPos);
  fields.Optional("TwAlph", &ReduceHpLine::TwAlph);
  fields.Optional("TwScale", &ReduceHpLine::TwScale);
  fields.Required("NumLabel", &ReduceHpLine::NumLabel);
  fields.Optional("MovePos", &ReduceHpLine::MovePos);
}

void ReduceHpLine::Reset(engine::Vec3 point, int num, ReduceHpUILogic* owner) {
  mOwner = owner;
  GetObject().SetLocalPosition(point);
  if (NumLabel) NumLabel->SetText(num < 0 ? "+" + std::to_string(std::abs(num)) : "-" + std::to_string(num));
  if (TwPos) {
    TwPos->SetFrom(point);
    TwPos->SetTo(point + engine::Vec3(0.0f, MovePos, 0.0f));
    // Lines are reused, so the handler is added once; a second one would recycle the line twice
    // per rise and list it as free twice. It reads mOwner when it runs, so it follows the latest
    // Reset.
    if (!mHooked) {
      mHooked = true;
      engine::Ref<ReduceHpLine> self(this);
      TwPos->OnFinishedEvents().Add([self](engine::Object*) {
        if (self && self->mOwner) self->mOwner->RecycleLine(self.Get());
      });
    }
  }
  // The casts give the three handle types one pointer type, so that one list can hold them.
  for (engine::WidgetTween* tween :
       {static_cast<engine::WidgetTween*>(TwPos.Get()), static_cast<engine::WidgetTween*>(TwAlph.Get()),
        static_cast<engine::WidgetTween*>(TwScale.Get())}) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}
