/*
 * Shows one shared text bubble: the static call goes to the registered instance, which sets the
 * text, restarts the tweens and stores a hide time that the frame tick compares with real time.
 */
#include "game/services/BubbleInfoOxly.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/WidgetTween.h"

#include <vector>

engine::Ref<BubbleInfoOxly> BubbleInfoOxly::sInstance;

void BubbleInfoOxly::Describe(engine::Fields<BubbleInfoOxly>& fields) {
  fields.Required("Bubble", &BubbleInfoOxly::Bubble);
  fields.Required("Text", &BubbleInfoOxly::Text);
}

void BubbleInfoOxly::OnCreate() {
  if (Bubble) {
    // Read before any tween is started from here; ShowText puts the object back at this position.
    mStartPosition = Bubble->LocalPosition();
    Bubble->SetActive(false);
  }
  if (sInstance) return;  // a later copy stays hidden and unregistered
  sInstance = this;
  engine::World::Current().KeepAcrossScenes(&GetObject().Root());
}

void BubbleInfoOxly::OnDestroy() {
  // The test keeps the end of a later copy from clearing the registration of the first.
  if (sInstance.Get() == this) sInstance.Reset();
}

void BubbleInfoOxly::s_ShowText(const std::string& str) {
  if (BubbleInfoOxly* bubble = Instance()) bubble->ShowText(str);
}

void BubbleInfoOxly::ShowText(const std::string& str) {
  if (!Bubble) return;
  if (Text) Text->SetText(str);
  Bubble->SetLocalPosition(mStartPosition);
  Bubble->SetActive(true);
  std::vector<engine::WidgetTween*> tweens;
  Bubble->GetComponentsInChildren(tweens);
  for (engine::WidgetTween* tween : tweens) {
    // Unscaled, to match the real-time clock that decides when to hide.
    tween->SetUnscaled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  // A second call at 10.5 s moves a hide time of 11.05 s to 11.55 s.
  mHideAt = engine::Time::RealTimeSinceStartup() + kShowSeconds;
}

bool BubbleInfoOxly::Showing() const { return mHideAt >= 0.0; }

void BubbleInfoOxly::OnFrame() {
  if (mHideAt < 0.0 || engine::Time::RealTimeSinceStartup() < mHideAt) return;
  mHideAt = -1.0;
  if (Bubble) Bubble->SetActive(false);
}
