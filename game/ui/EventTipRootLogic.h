#pragma once
// The world map's random-event window: the travel events that have fallen due, one after the other. Each shows its
// question with Yes and No; the answer draws one of its two outcomes, applies it to the player at once and shows
// it; confirming counts the event, saves the trip and moves on to the next, or closes the window. The game keeps
// running: a trip's clock is the wall clock.
//
// The world-map token opens UIInfo::EventTipRoot and calls Reset from the open callback with the due events; while
// the window is open it hands on later ones with AddEvent.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

class EventData;
namespace engine {
class Label;
class Object;
class Sprite;
class WidgetTweenAlpha;
}  // namespace engine

class EventTipRootLogic : public UIBase<EventTipRootLogic> {
 public:
  static constexpr const char* kName = "EventTipRoot";
  using EventList = std::vector<std::shared_ptr<EventData>>;

  static void Describe(engine::Fields<EventTipRootLogic>& fields);

  /// Takes the due events and shows the first.
  void Reset(const EventList& dataList);
  /// Queues one more event unless it is already listed.
  void AddEvent(const std::shared_ptr<EventData>& data);

  /// The question page of the first event.
  void ShowEvent();
  /// The result page of outcome targetType (0 or 1) of the Yes or the No answer.
  void ResetResultPage(bool isYes, int targetType);
  void OnClickEventYesBtn();
  void OnClickEventNoBtn();
  void OnClickResultYesBtn();
  /// Counts and saves the finished event, then shows the next or closes the window.
  void CloseUI();

  static constexpr int kStateIconSize = 45;

  /// The outcome (0 or 1) of an answer for a draw in [0, sumChance): outcome 0 takes the first firstChance draws.
  /// An answer whose weights add up to nothing always takes outcome 0.
  static int PickOutcome(int draw, int firstChance, int sumChance) {
    return sumChance <= 0 || draw < firstChance ? 0 : 1;
  }
  /// The result line of an amount: plain when it is below 1, else with a plus.
  static std::string AmountText(int value);

  /// The events shown or queued, in the order they fell due; the first is on screen.
  const EventList& CurEventDataList() const { return mCurEventDataList; }

  engine::Ref<engine::Object> EventRoot;
  engine::Ref<engine::Object> ResultRoot;
  engine::Ref<engine::Label> EventTitleLabel;
  engine::Ref<engine::Label> EventInfoLabel;
  engine::Ref<engine::Label> ResultTitleLabel;
  engine::Ref<engine::Label> ResultInfoLabel;
  engine::Ref<engine::Object> ItemRoot;
  engine::Ref<engine::Label> ItemNumLabel;
  engine::Ref<engine::Sprite> ItemIconPic;
  engine::Ref<engine::Object> StateRoot;
  engine::Ref<engine::Label> StateLabel;
  engine::Ref<engine::Sprite> StateIconPic;
  engine::Ref<engine::WidgetTweenAlpha> YesTween;
  engine::Ref<engine::WidgetTweenAlpha> NoTween;

 private:
  void Choose(bool isYes);
  void ShowEffect(int effect, int value, int itemId);

  EventList mCurEventDataList;
};
