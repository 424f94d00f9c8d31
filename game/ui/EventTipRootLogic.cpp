#include "game/ui/EventTipRootLogic.h"

#include <algorithm>

// PENDING: the pages, the draw and the saving; the queue is kept so the token can already hand events over.

void EventTipRootLogic::Describe(engine::Fields<EventTipRootLogic>& /*fields*/) {}

void EventTipRootLogic::Reset(const EventList& dataList) { CurEventDataList = dataList; }

void EventTipRootLogic::AddEvent(const std::shared_ptr<EventData>& data) {
  if (std::find(CurEventDataList.begin(), CurEventDataList.end(), data) == CurEventDataList.end())
    CurEventDataList.push_back(data);
}

void EventTipRootLogic::ShowEvent() {}
void EventTipRootLogic::ResetResultPage(bool, int) {}
void EventTipRootLogic::OnClickEventYesBtn() {}
void EventTipRootLogic::OnClickEventNoBtn() {}
void EventTipRootLogic::OnClickResultYesBtn() { CloseUI(); }
void EventTipRootLogic::CloseUI() {}
void EventTipRootLogic::Choose(bool) {}
void EventTipRootLogic::ShowEffect(int, int, int) {}
