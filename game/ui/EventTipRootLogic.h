#pragma once
// The world map's random-event window.
// PENDING: the window and its event queue; while it is absent it is never active and keeps what it is given.

#include "game/ui/UIBase.h"

#include <algorithm>
#include <memory>
#include <vector>

class EventData;

class EventTipRootLogic : public UIBase<EventTipRootLogic> {
 public:
  using EventList = std::vector<std::shared_ptr<EventData>>;

  /// Shows these events, the first at once; opened through UIInfo::EventTipRoot by the world-map token.
  void Reset(const EventList& dataList) { CurEventDataList = dataList; }
  /// Queues one more event unless it is already listed.
  void AddEvent(const std::shared_ptr<EventData>& data) {
    if (std::find(CurEventDataList.begin(), CurEventDataList.end(), data) == CurEventDataList.end())
      CurEventDataList.push_back(data);
  }

  EventList CurEventDataList;  // the events shown or queued, in the order they fell due
};
