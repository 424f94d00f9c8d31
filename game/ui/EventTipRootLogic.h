#pragma once
// The world map's random-event window: the travel events that have fallen due, one after the other. Each shows its
// question with Yes and No; the answer draws one of its two outcomes, applies it to the player at once and shows
// it; confirming counts the event, saves the trip and moves on to the next, or closes the window. The game keeps
// running: a trip's clock is the wall clock.
//
// The world-map marker owns the queue and shares it: it opens the window with
//   UIManager::Instance()->ShowUI(UIInfo::EventTipRoot, [queue](bool, const std::any&) {
//     EventTipRootLogic::Instance()->Reset(queue);
//   });
// and, while IsActive(), hands on later events with AddEvent when CurEventDataList() is shorter than its list.

#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>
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
  /// The due events, shared with the marker; the first is on screen.
  using EventQueue = std::vector<std::shared_ptr<EventData>>;

  static void Describe(engine::Fields<EventTipRootLogic>& fields);

  /// Takes the marker's queue (not a copy) and shows its first event.
  void Reset(std::shared_ptr<EventQueue> dataList);
  /// Appends an event unless the queue already holds it.
  void AddEvent(const std::shared_ptr<EventData>& data);
  /// The queue; empty before the first Reset.
  const EventQueue& CurEventDataList() const;

  /// The question page of the first event.
  void ShowEvent();
  /// The result page of outcome targetType (0 or 1) of the Yes or the No answer.
  void ResetResultPage(bool isYes, int targetType);
  void OnClickEventYesBtn();
  void OnClickEventNoBtn();
  void OnClickResultYesBtn();
  /// Counts and saves the finished event, then shows the next or closes the window.
  void CloseUI();

  /// The outcome (0 or 1) that a draw r in [0, sum of weights) gives for the weights of one answer.
  static int PickOutcome(int draw, int firstChance);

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

  std::shared_ptr<EventQueue> mCurEventDataList;
};
