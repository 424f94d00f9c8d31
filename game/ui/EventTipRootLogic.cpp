/*
 * Works through a queue of due events from the front. ShowEvent paints the question, a click goes
 * through Choose, which draws the outcome and changes the player, and ResetResultPage paints what
 * was drawn. CloseUI then drops the front entry, advances the trip's event index and saves before
 * the next question appears. The front of mCurEventDataList has to stay the same entry from
 * question to confirmation, because each step reads it again instead of being handed it.
 */
#include "game/ui/EventTipRootLogic.h"

#include "engine/object/Object.h"
#include "engine/time/Random.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetTweenAlpha.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EventData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerLocationData.h"
#include "game/ui/ShowParts.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr const char* kHpIcon = "hp";
constexpr const char* kHungerIcon = "mian_jiezhi";
constexpr const char* kThirstIcon = "mian_jikezhi";

// Rewinds before playing, so that a later question in the same window starts the tween from its
// beginning too.
void Replay(const engine::Ref<engine::WidgetTweenAlpha>& tween) {
  if (!tween) return;
  tween->ResetToBeginning();
  tween->PlayForward();
}
constexpr float kCountGap = 16.0f;  // units between a result's picture and its count

/// Lays a result's picture and its count out as one line centred in the window: the picture, with the cell behind
/// it, on the left and the count a gap to its right, however wide the picture and however long the count.
void CentreLine(const engine::Ref<engine::Object>& root, const engine::Ref<engine::Label>& count) {
  // Needs the final sprite and text, since both widths are measured here. With a picture 60 wide
  // and a text 24 wide, left is -(60 + 16 + 24) / 2 = -50, the picture's centre goes to -20 and
  // the count runs from 26 to 50.
  if (!root || !count) return;
  engine::Object& label = count->GetObject();
  float picture = 0.0f;
  std::vector<engine::Widget*> widgets;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    engine::Object* part = root->Child(i);
    if (part == &label) continue;
    widgets.clear();
    part->GetComponents(widgets);
    // The widest widget counts, so a cell wider than the icon in front of it sets the width of the
    // whole picture part.
    for (const engine::Widget* widget : widgets) picture = std::max(picture, static_cast<float>(widget->Width()));
  }
  float left = -(picture + kCountGap + count->TextSize().x) / 2.0f;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    engine::Object* part = root->Child(i);
    if (part == &label) continue;
    engine::Vec3 at = part->LocalPosition();
    // Every part except the count gets the same x, which keeps icon and cell on top of each other;
    // y and z stay as laid out.
    part->SetLocalPosition({left + picture / 2.0f, at.y, at.z});
  }
  engine::Vec3 at = label.LocalPosition();
  label.SetLocalPosition({left + picture + kCountGap, at.y, at.z});  // the count's pivot is its left edge
}

}  // namespace

void EventTipRootLogic::Describe(engine::Fields<EventTipRootLogic>& fields) {
  // All references are registered as optional, so the code below has to work with one of them
  // unset.
  fields.Optional("EventRoot", &EventTipRootLogic::EventRoot);
  fields.Optional("ResultRoot", &EventTipRootLogic::ResultRoot);
  fields.Optional("EventTitleLabel", &EventTipRootLogic::EventTitleLabel);
  fields.Optional("EventInfoLabel", &EventTipRootLogic::EventInfoLabel);
  fields.Optional("ResultTitleLabel", &EventTipRootLogic::ResultTitleLabel);
  fields.Optional("ResultInfoLabel", &EventTipRootLogic::ResultInfoLabel);
  fields.Optional("ItemRoot", &EventTipRootLogic::ItemRoot);
  fields.Optional("ItemNumLabel", &EventTipRootLogic::ItemNumLabel);
  fields.Optional("ItemIconPic", &EventTipRootLogic::ItemIconPic);
  fields.Optional("StateRoot", &EventTipRootLogic::StateRoot);
  fields.Optional("StateLabel", &EventTipRootLogic::StateLabel);
  fields.Optional("StateIconPic", &EventTipRootLogic::StateIconPic);
  fields.Optional("YesTween", &EventTipRootLogic::YesTween);
  fields.Optional("NoTween", &EventTipRootLogic::NoTween);
  fields.Handler("OnClickEventYesBtn", &EventTipRootLogic::OnClickEventYesBtn);
  fields.Handler("OnClickEventNoBtn", &EventTipRootLogic::OnClickEventNoBtn);
  fields.Handler("OnClickResultYesBtn", &EventTipRootLogic::OnClickResultYesBtn);
}

// A negative amount brings its own sign and zero stays bare: -5 gives "-5", 0 gives "0" and 3
// gives "+3".
std::string EventTipRootLogic::AmountText(int value) {
  return value < 1 ? std::to_string(value) : "+" + std::to_string(value);
}

// Replaces whatever was queued. An empty list only clears the queue and leaves the pages as they
// are.
void EventTipRootLogic::Reset(const EventList& dataList) {
  mCurEventDataList = dataList;
  if (!mCurEventDataList.empty()) ShowEvent();
}

// Compares the shared pointers, not the contents, so two separate objects with equal data both get
// in. The page on screen does not change; the new entry comes up when CloseUI reaches it.
void EventTipRootLogic::AddEvent(const std::shared_ptr<EventData>& data) {
  if (std::find(mCurEventDataList.begin(), mCurEventDataList.end(), data) == mCurEventDataList.end())
    mCurEventDataList.push_back(data);
}

void EventTipRootLogic::ShowEvent() {
  if (mCurEventDataList.empty() || !mCurEventDataList.front()) return;
  EventData& event = *mCurEventDataList.front();
  Show(EventRoot, true);
  Show(ResultRoot, false);
  PlayerLocationData& trip = PlayerData().LocationData();
  // The numbers come from the trip, not from this queue. The index counts from zero, so index 1 of
  // 4 events reads "2/4".
  if (EventTitleLabel)
    EventTitleLabel->SetText(event.EventName + " " + std::to_string(trip.EventIndex() + 1) + "/" +
                             std::to_string(trip.EventDataList().size()));
  if (EventInfoLabel) EventInfoLabel->SetText(event.EventInfo);
  Replay(YesTween);
  Replay(NoTween);
}

// Applies the effect before the result page appears, so the confirming click only books the event
// and changes no attribute.
void EventTipRootLogic::Choose(bool isYes) {
  if (mCurEventDataList.empty() || !mCurEventDataList.front()) return;
  EventData& event = *mCurEventDataList.front();
  event.Init();
  const auto& chances = isYes ? event.Yes_Chance() : event.No_Chance();
  int sum = isYes ? event.Yes_Sum_Chance() : event.No_Sum_Chance();
  // With a first weight of 30 and a sum of 100, draws 0 to 29 give outcome 0 and 30 to 99 give
  // outcome 1. A sum of zero skips the random call, and PickOutcome then returns 0.
  int draw = sum > 0 ? engine::Random::Range(0, sum) : 0;
  int outcome = PickOutcome(draw, chances.empty() ? 0 : chances[0], sum);
  const auto& effects = isYes ? event.Yes_Eff() : event.No_Eff();
  const auto& values = isYes ? event.Yes_Value() : event.No_Value();
  const auto& items = isYes ? event.Yes_Item() : event.No_Item();
  // Effects, values and items are parallel lists with one entry per outcome. An outcome beyond the
  // effects leaves the player unchanged and still gets its result page.
  if (static_cast<size_t>(outcome) < effects.size())
    PlayerData().ChangeEffectVal(static_cast<ATTRIBUTE_TYPE>(effects[outcome]), values[outcome], items[outcome]);
  // Hands on the outcome already drawn, so that the page describes what was applied.
  ResetResultPage(isYes, outcome);
}

void EventTipRootLogic::OnClickEventYesBtn() { Choose(true); }
void EventTipRootLogic::OnClickEventNoBtn() { Choose(false); }

// Touches only the screen; the player was already changed in Choose.
void EventTipRootLogic::ResetResultPage(bool isYes, int targetType) {
  if (mCurEventDataList.empty() || !mCurEventDataList.front()) return;
  EventData& event = *mCurEventDataList.front();
  event.Init();
  Show(EventRoot, false);
  Show(ResultRoot, true);
  // Copying the question's title keeps the same "2/4" on both pages.
  if (ResultTitleLabel && EventTitleLabel) ResultTitleLabel->SetText(EventTitleLabel->Text());
  const auto& texts = isYes ? event.Yes_Info() : event.No_Info();
  size_t o = static_cast<size_t>(targetType);
  // A missing text blanks the label, otherwise the previous event's result would stay readable.
  if (ResultInfoLabel) ResultInfoLabel->SetText(o < texts.size() ? texts[o] : "");
  const auto& effects = isYes ? event.Yes_Eff() : event.No_Eff();
  const auto& values = isYes ? event.Yes_Value() : event.No_Value();
  const auto& items = isYes ? event.Yes_Item() : event.No_Item();
  if (o < effects.size())
    ShowEffect(effects[o], values[o], items[o]);
  else
    ShowEffect(0, 0, 0);
}

// Sets both rows on each call, so nothing of an earlier result stays visible. At most one row
// shows; an effect that is neither an item nor a listed state hides both and leaves only the text.
void EventTipRootLogic::ShowEffect(int effect, int value, int itemId) {
  auto type = static_cast<ATTRIBUTE_TYPE>(effect);
  bool item = type == ATTRIBUTE_TYPE::ITEM_CHANGE;
  bool state = type == ATTRIBUTE_TYPE::HP_VALUE || type == ATTRIBUTE_TYPE::HUNGRY_VALUE ||
               type == ATTRIBUTE_TYPE::WATER_VALUE || type == ATTRIBUTE_TYPE::ADD_CONDITION ||
               type == ATTRIBUTE_TYPE::REMOVE_CONDITION;
  Show(ItemRoot, item);
  Show(StateRoot, state);
  if (item) {
    auto row = DataManager::GetItemDataById(itemId);
    if (ItemIconPic && row) ItemIconPic->SetSpriteName(row->BackPackIcon);
    if (ItemNumLabel) ItemNumLabel->SetText(AmountText(value));
    // Comes after the icon and the text are set, because their sizes decide the positions.
    CentreLine(ItemRoot, ItemNumLabel);
    return;
  }
  if (!state) return;
  switch (type) {
    case ATTRIBUTE_TYPE::HP_VALUE:
      if (StateIconPic) {
        StateIconPic->SetSpriteName(kHpIcon);
        // One sprite serves all states, so each case sets the size again; the hunger and thirst
        // icons may have left it at their natural size.
        StateIconPic->SetSize(kStateIconSize, kStateIconSize);
      }
      if (StateLabel) StateLabel->SetText(AmountText(value));
      break;
    case ATTRIBUTE_TYPE::HUNGRY_VALUE:
    case ATTRIBUTE_TYPE::WATER_VALUE:
      if (StateIconPic) {
        StateIconPic->SetSpriteName(type == ATTRIBUTE_TYPE::HUNGRY_VALUE ? kHungerIcon : kThirstIcon);
        StateIconPic->MakePixelPerfect();
      }
      if (StateLabel) StateLabel->SetText(AmountText(value));
      break;
    default:  // a condition added or removed
      // Here value identifies the condition and is no amount, which is why the text below is a
      // fixed "+1" or "-1".
      if (std::string icon = GameDefine::GetConditionIcon(value); !icon.empty() && StateIconPic) {
        StateIconPic->SetSpriteName(icon);
        StateIconPic->SetSize(kStateIconSize, kStateIconSize);
      }
      if (StateLabel) StateLabel->SetText(type == ATTRIBUTE_TYPE::ADD_CONDITION ? "+1" : "-1");
      break;
  }
  CentreLine(StateRoot, StateLabel);
}

void EventTipRootLogic::OnClickResultYesBtn() { CloseUI(); }

// The index moves on before ShowEvent reads it: confirming "2/4" with another event queued raises
// it from 1 to 2, and the next title reads "3/4".
void EventTipRootLogic::CloseUI() {
  if (!mCurEventDataList.empty()) mCurEventDataList.erase(mCurEventDataList.begin());
  PlayerDataManager& player = PlayerData();
  PlayerLocationData& trip = player.LocationData();
  trip.SetEventIndex(trip.EventIndex() + 1);
  player.ActiveEventNum += 1;
  // Saving follows the index change and precedes the next question, so the stored trip already
  // counts this event as done.
  LocalDataSaveManager::SetPlayerLocationData();
  LocalDataSaveManager::SetPlayerStateData();
  LocalDataSaveManager::SetContainerData();
  if (!mCurEventDataList.empty())
    ShowEvent();
  else if (UIManager::Exists())
    UIManager::Instance()->CloseUI(UIInfo::EventTipRoot);
}
