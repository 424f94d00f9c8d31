/*
 * Switches three screen effects, blood, cold and poison, inside one window. Each has a root object
 * and a list of tweens; the calls find the window through Instance() and do nothing when there is
 * none.
 */
#include "game/ui/BloodRootLogic.h"

#include "engine/widget/WidgetTween.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

void BloodRootLogic::Describe(engine::Fields<BloodRootLogic>& fields) {
  fields.Optional("BloodTweenList", &BloodRootLogic::BloodTweenList);
  fields.Optional("ColdTweenList", &BloodRootLogic::ColdTweenList);
  fields.Optional("PoisonTweenList", &BloodRootLogic::PoisonTweenList);
  fields.Required("BloodRoot", &BloodRootLogic::BloodRoot);
  fields.Required("ColdRoot", &BloodRootLogic::ColdRoot);
  fields.Required("PoisonRoot", &BloodRootLogic::PoisonRoot);
  fields.Handler("TweenFinish", &BloodRootLogic::TweenFinish);
}

void BloodPic::Describe(engine::Fields<BloodPic>& fields) {
  fields.Optional("Pic", &BloodPic::Pic);
  fields.Optional("TwnAlph", &BloodPic::TwnAlph);
}

// Starts an effect over even if it is already playing. Each tween is rewound before it plays,
// since a finished one would otherwise stay at its end.
void BloodRootLogic::Restart(const engine::Ref<engine::Object>& root,
                             const std::vector<engine::Ref<engine::WidgetTween>>& tweens) {
  if (root) root->SetActive(true);
  for (const auto& tween : tweens) {
    if (!tween) continue;
    tween->GetObject().SetActive(true);
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The pointer to member lets one body serve all three roots.
void BloodRootLogic::Hide(engine::Ref<engine::Object> BloodRootLogic::*root) {
  BloodRootLogic* window = Instance();
  if (window && window->*root) (window->*root)->SetActive(false);
}

// Unlike cold and poison, a blood effect already showing is left to run, so repeated calls do not
// restart it; its root must be hidden before it can play again.
void BloodRootLogic::ShowBlood() {
  BloodRootLogic* window = Instance();
  if (!window || !window->BloodRoot || window->BloodRoot->ActiveSelf()) return;
  window->BloodRoot->SetActive(true);
  for (const auto& tween : window->BloodTweenList) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void BloodRootLogic::ShowCold() {
  if (BloodRootLogic* window = Instance()) Restart(window->ColdRoot, window->ColdTweenList);
}

void BloodRootLogic::ShowPoison() {
  if (BloodRootLogic* window = Instance()) Restart(window->PoisonRoot, window->PoisonTweenList);
}

void BloodRootLogic::CloseBlood() { Hide(&BloodRootLogic::BloodRoot); }
void BloodRootLogic::CloseCold() { Hide(&BloodRootLogic::ColdRoot); }
void BloodRootLogic::ClosePoison() { Hide(&BloodRootLogic::PoisonRoot); }

// The window has to be opened first, because ShowPoison has no effect without an instance.
void BloodRootLogic::OpenPoison() {
  if (!IsActive() && UIManager::Exists()) UIManager::Instance()->ShowUI(UIInfo::BloodRoot);
  ShowPoison();
}
