/*
 * Arranges the exit window and answers its buttons. Yes asks the host to quit and leaves the
 * window open, while the other two both end in OnClickNoBtn, which closes it and brings the
 * tutorial back.
 */
#include "game/ui/ExitUIRoot.h"

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/object/Object.h"
#include "engine/time/Routine.h"
#include "game/services/Platform.h"
#include "game/services/StoreView.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

namespace {
// Local positions; the question and the button row lie 125 units apart in y, from 55 to -70.
const engine::Vec3 kButtonRowPlace(0.0f, -70.0f, 0.0f);
const engine::Vec3 kQuestionPlace(0.0f, 55.0f, 0.0f);
}  // namespace

void ExitUIRoot::Describe(engine::Fields<ExitUIRoot>& fields) {
  fields.Optional("BtnRoot", &ExitUIRoot::BtnRoot);
  fields.Optional("LabelRoot", &ExitUIRoot::LabelRoot);
  fields.Handler("OnClickYesBtn", &ExitUIRoot::OnClickYesBtn);
  fields.Handler("OnClickNoBtn", &ExitUIRoot::OnClickNoBtn);
  fields.Handler("OnClickMoreGamesBtn", &ExitUIRoot::OnClickMoreGamesBtn);
}

void ExitUIRoot::ShowAdsPage() {
  ShowNoAdsPage();
  Platform::hideFeatureView();
}

void ExitUIRoot::ShowNoAdsPage() {
  if (BtnRoot) BtnRoot->SetLocalPosition(kButtonRowPlace);
  if (LabelRoot) LabelRoot->SetLocalPosition(kQuestionPlace);
}

void ExitUIRoot::OnClickYesBtn() { engine::Engine::Current().GetHost().RequestQuit(); }

void ExitUIRoot::OnClickNoBtn() {
  Platform::hideFullScreenSmall();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::ExitRoot);
  // The window came with the back key, which put the tutorial's overlay away with the other pop-ups.
  TutorialManager::ShowAgainAfterBackKey();
}

// Leaves by the same path as No, so the window closes and the tutorial's overlay returns here as
// well.
void ExitUIRoot::OnClickMoreGamesBtn() {
  StartRoutine(StoreView::MoreGame());
  OnClickNoBtn();
}
