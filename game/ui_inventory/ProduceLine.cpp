/*
 * Shows one order's icon, progress and remaining time. Reset binds the order and the click handler
 * and draws at once; after that OnFrame calls UpdateState at intervals to read the order again.
 * Clicks go to the handler, and the row's owner decides which row is highlighted.
 */
#include "game/ui_inventory/ProduceLine.h"

#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/tables/ItemData.h"
#include "game/core/text/TextFormat.h"
#include "game/core/util/TimeTools.h"
#include "game/state/ProduceDataGameData.h"

namespace {

constexpr float kRedrawInterval = 1.0f;  // seconds of game time
constexpr const char* kDoneFormat = "{0}/{1}";
const engine::Color kChosenColor{1.0f, 0.92f, 0.016f, 1.0f};
const engine::Color kIdleColor{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void ProduceLine::Describe(engine::Fields<ProduceLine>& fields) {
  fields.Optional("IconPic", &ProduceLine::IconPic);
  fields.Optional("RestTimeLabel", &ProduceLine::RestTimeLabel);
  fields.Optional("ProduceNumLabel", &ProduceLine::ProduceNumLabel);
  fields.Optional("BottomPic", &ProduceLine::BottomPic);
  fields.Handler("OnClickLine", &ProduceLine::OnClickLine);
}

void ProduceLine::OnFrame() {
  timeCount += engine::Time::DeltaTime();
  if (timeCount < kRedrawInterval) return;
  // Subtracting keeps the overshoot, so redraws do not drift: 1.02 leaves 0.02. After a long frame
  // of 2.5 the row redraws once, and again on the next frame from the 1.5 left.
  timeCount -= kRedrawInterval;
  UpdateState();
}

// The highlight is left alone, so a chosen row stays marked when it is filled again.
void ProduceLine::Reset(std::shared_ptr<ProduceDataGameData> data, ClickLineDelegate onClick) {
  mCurData = std::move(data);
  onClickLine = std::move(onClick);
  const auto& row = mCurData ? mCurData->GetItemData() : nullptr;
  if (IconPic) IconPic->SetSpriteName(row ? row->BackPackIcon : "");
  UpdateState();
}

void ProduceLine::UpdateState() {
  if (!mCurData) return;
  if (ProduceNumLabel)
    ProduceNumLabel->SetText(
        TextFormat::Format(kDoneFormat, {mCurData->GetCurProduceNum(), mCurData->TargetProduceNum}));
  if (RestTimeLabel) RestTimeLabel->SetText(TimeTools::GetMinSecStr(mCurData->GetRemainTime()));
}

void ProduceLine::OnClickLine() {
  if (onClickLine) onClickLine(this);
}

void ProduceLine::SelectLine() {
  if (BottomPic) BottomPic->SetColor(kChosenColor);
}

void ProduceLine::UnSelectLine() {
  if (BottomPic) BottomPic->SetColor(kIdleColor);
}
