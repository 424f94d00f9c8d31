#include "game/ui/EventTipRootLogic.h"

// PENDING: the pages, the draw and the saving; the queue is kept so the marker can already hand events over.

void EventTipRootLogic::Describe(engine::Fields<EventTipRootLogic>& /*fields*/) {}

void EventTipRootLogic::Reset(std::shared_ptr<EventQueue> dataList) { mCurEventDataList = std::move(dataList); }

void EventTipRootLogic::AddEvent(const std::shared_ptr<EventData>& data) {
  if (!mCurEventDataList) mCurEventDataList = std::make_shared<EventQueue>();
  for (const auto& queued : *mCurEventDataList)
    if (queued == data) return;
  mCurEventDataList->push_back(data);
}

const EventTipRootLogic::EventQueue& EventTipRootLogic::CurEventDataList() const {
  static const EventQueue kEmpty;
  return mCurEventDataList ? *mCurEventDataList : kEmpty;
}

void EventTipRootLogic::ShowEvent() {}
void EventTipRootLogic::ResetResultPage(bool, int) {}
void EventTipRootLogic::OnClickEventYesBtn() {}
void EventTipRootLogic::OnClickEventNoBtn() {}
void EventTipRootLogic::OnClickResultYesBtn() { CloseUI(); }
void EventTipRootLogic::CloseUI() {}
int EventTipRootLogic::PickOutcome(int draw, int firstChance) { return draw < firstChance ? 0 : 1; }
void EventTipRootLogic::Choose(bool) {}
void EventTipRootLogic::ShowEffect(int, int, int) {}
