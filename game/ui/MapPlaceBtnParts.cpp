/*
 * Switches the parts of a world-map place button so that the run offer, the enter button and the
 * time left replace one another, while the lock and new marks change on their own. ResetParts
 * stores the two click handlers and blanks the button; the update calls then choose what shows. No
 * state is kept beyond the parts themselves, so RunShown and EnterShown read the answer back from
 * them.
 */
#include "game/ui/MapPlaceBtnParts.h"

#include "engine/object/Object.h"
#include "engine/widget/Label.h"
#include "game/core/util/TimeTools.h"
#include "game/ui/ShowParts.h"

#include <utility>

namespace {
// A part that is not bound counts as not shown.
bool Shown(const engine::Ref<engine::Object>& part) { return part && part->ActiveSelf(); }
}  // namespace

void MapPlaceBtnParts::ResetParts(DelegateDefine::NoParamDelegate clickRunBtn,
                                  DelegateDefine::NoParamDelegate clickEnterBtn) {
  onClickRunBtn = std::move(clickRunBtn);
  onClickEnterBtn = std::move(clickEnterBtn);
  Show(RestTimeRoot, false);
  Show(EnterBtnRoot, false);
  Show(RunBtnRoot, false);
  Show(NewPicRoot, false);
  Show(LockPicRoot, false);
}

// With isRun and a val of 5 the base RunCostText writes "5"; a derived button may word it
// differently. Without isRun, val is unused and the cost label keeps its old text.
void MapPlaceBtnParts::UpdateBtn(bool isRun, int val) {
  Show(RestTimeRoot, false);
  Show(RunBtnRoot, isRun);
  Show(EnterBtnRoot, !isRun);
  if (isRun && RunBtnLabel) RunBtnLabel->SetText(RunCostText(val));
}

void MapPlaceBtnParts::HideBtn() {
  Show(EnterBtnRoot, false);
  Show(RunBtnRoot, false);
  Show(RestTimeRoot, false);
}

void MapPlaceBtnParts::UpdateLockPic(bool isActive) { Show(LockPicRoot, isActive); }
void MapPlaceBtnParts::UpdateNewPic(bool isActive) { Show(NewPicRoot, isActive); }

void MapPlaceBtnParts::UpdateTimeLabel(int restTime) {
  Show(RunBtnRoot, false);
  Show(EnterBtnRoot, false);
  Show(RestTimeRoot, true);
  if (RestTimeLabel) RestTimeLabel->SetText(TimeTools::GetMinSecStr(restTime));
}

bool MapPlaceBtnParts::RunShown() const { return Shown(RunBtnRoot); }
bool MapPlaceBtnParts::EnterShown() const { return Shown(EnterBtnRoot); }
