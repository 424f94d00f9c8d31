/*
 * Drives the touch system with simulated fingers and keys and checks which widget gets which
 * events. A test builds boxes on panels, places Down, Move or Up in UI units and calls Steps so
 * that the system handles them; the recorder on a box then holds the order of what arrived. The
 * widget hit at press time keeps the finger until it lifts, and buttons, tabs, sliders, scroll
 * lists, dragged items and gesture areas are tested on top of that rule. A step between press and
 * movement makes them separate stages.
 */
#include "engine/widget/Button.h"
#include "engine/widget/DragDropItem.h"
#include "engine/widget/GestureArea.h"
#include "engine/widget/Grid.h"
#include "engine/widget/KeyFingers.h"
#include "engine/widget/ScrollDrag.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/Toggle.h"
#include "engine/widget/WidgetTree.h"
#include "tests/engine/widget/WidgetFixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

class TouchTest : public testing_support::WidgetFixture {};

TEST_F(TouchTest, TapClicksTheButtonAndPassesItsObject) {
  Object* panel = MakePanel("Window", 10);
  Object* button = MakeBox("Ok", panel, {100, 50}, {120, 48});
  std::vector<Object*> senders;
  button->AddComponent<Button>()->OnClickEvents().Add([&](Object* sender) { senders.push_back(sender); });
  Down(0, {110, 55});
  Steps(1);
  EXPECT_TRUE(button->GetComponent<Button>()->IsPressed());
  Up(0, {110, 55});
  Steps(1);
  EXPECT_EQ(senders, std::vector<Object*>{button});
  EXPECT_EQ(Events(button), (Strings{"press", "release", "click"}));
}

// The touches overlap on purpose: finger 1 presses and lifts while finger 0 is still held. The 50
// unit move makes finger 0 a drag without a click, while finger 1 stays put and clicks.
TEST_F(TouchTest, TwoFingersOnTwoWidgetsAtOnceEachGetTheirOwnEvents) {
  Object* panel = MakePanel("Hud", 10);
  Object* stick = MakeBox("Stick", panel, {-300, -150}, {160, 160});
  Object* fire = MakeBox("Fire", panel, {300, -150}, {88, 88});
  Down(0, {-300, -150});
  Steps(1);
  Down(1, {300, -150});  // the stick is still held
  Move(0, {-250, -150});
  Steps(1);
  Up(1, {300, -150});
  Steps(1);
  Up(0, {-250, -150});
  Steps(1);
  EXPECT_EQ(Events(stick), (Strings{"press", "dragstart", "drag", "dragend", "release"}));
  EXPECT_EQ(Events(fire), (Strings{"press", "release", "click"}));
}

TEST_F(TouchTest, DisabledButtonGetsNothingButStillBlocksWhatLiesBelow) {
  Object* below = MakeBox("Below", MakePanel("Back", 10), {0, 0}, {200, 200});
  Object* button = MakeBox("Buy", MakePanel("Front", 20), {0, 0}, {100, 50});
  int clicks = 0;
  auto* component = button->AddComponent<Button>();
  component->OnClickEvents().Add([&](Object*) { ++clicks; });
  // Disabling silences the whole object, the recorder included, yet the hit test still ends here
  // and does not fall through to the panel behind.
  component->SetIsEnabled(false);
  Down(0, {0, 0});
  Steps(1);
  Up(0, {0, 0});
  Steps(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Events(button).empty());
  EXPECT_TRUE(Events(below).empty());
}

TEST_F(TouchTest, NearlyInvisibleMaskBlocksAndHigherPanelsWinOverDepthInsideOne) {
  Object* hud = MakePanel("Hud", 10);
  Object* button = MakeBox("Collect", hud, {0, 0}, {100, 100}, 50);  // a high depth inside a low panel
  Object* overlay = MakePanel("Tutorial", 60);
  Object* mask = World().CreateObject("Mask", overlay);
  auto* sprite = mask->AddComponent<Sprite>();
  sprite->SetSize(853, 480);
  sprite->SetAlpha(0.01f);
  mask->AddComponent<TouchArea>();
  // Panel depth is compared first, 60 against 10, so the button's own depth of 50 does not help
  // it; a sprite with an alpha of 0.01 still counts as touchable.
  EXPECT_EQ(WidgetTree::HitTest(UISpace::UnitsToPixels({0, 0})), mask);
  Down(0, {0, 0});
  Steps(1);
  Up(0, {0, 0});
  Steps(1);
  EXPECT_TRUE(Events(button).empty());
  mask->SetActive(false);
  EXPECT_EQ(WidgetTree::HitTest(UISpace::UnitsToPixels({0, 0})), button);
}

TEST_F(TouchTest, CaptureSurvivesReparentingIntoAnotherPanelMidPress) {
  Object* hud = MakePanel("Hud", 10);
  Object* overlay = MakePanel("Overlay", 60);
  Object* stick = MakeBox("Stick", hud, {-200, -100}, {120, 120});
  Down(0, {-200, -100});
  Steps(1);
  // Passing true keeps the world position. The finger belongs to the object and not to its panel,
  // so the same press goes on as a drag after the move.
  stick->SetParent(overlay, true);  // the tutorial lifts it above its dimmer
  Move(0, {-150, -100});
  Steps(1);
  Up(0, {-150, -100});
  Steps(1);
  EXPECT_EQ(Events(stick), (Strings{"press", "dragstart", "drag", "dragend", "release"}));
  EXPECT_EQ(stick->Position(), Vec3(-200, -100, 0)) << "it keeps its place on screen";
}

TEST_F(TouchTest, MovementCancelsTheClickAndTwoQuickTapsMakeADoubleClick) {
  Object* cell = MakeBox("Cell", MakePanel("Bag", 10), {0, 0}, {80, 80});
  Down(0, {0, 0});
  Steps(1);
  // Thirty units of travel turn the press into a drag, and the release then brings no click.
  Move(0, {30, 0});
  Steps(1);
  Up(0, {30, 0});
  Steps(1);
  EXPECT_EQ(Events(cell), (Strings{"press", "dragstart", "drag", "dragend", "release"}));
  Events(cell).clear();
  for (int tap = 0; tap < 2; ++tap) {
    Down(0, {0, 0});
    Steps(1);
    Up(0, {0, 0});
    Steps(1);
  }
  // The double click comes after the second click and in addition to it, so a single-click handler
  // runs twice.
  EXPECT_EQ(Events(cell), (Strings{"press", "release", "click", "press", "release", "click", "double"}));
}

TEST_F(TouchTest, DraggingARowScrollsTheListAndRowsOutsideTheFrameAreClipped) {
  Object* window = MakePanel("Shop", 20);
  Object* list = World().CreateObject("List", window);
  auto* view = list->AddComponent<ScrollView>();
  // No Panel is added by hand: adding the ScrollView has to bring one, as the pointer is used
  // straight away.
  auto* panel = list->GetComponent<Panel>();
  panel->SetClipSize({200, 100});
  Object* content = World().CreateObject("Content", list);
  content->AddComponent<Grid>()->SetCellSize({200, 40});
  content->GetComponent<Grid>()->SetColumns(1);
  for (int i = 1; i <= 10; ++i) {
    Object* row = MakeBox(std::to_string(i), content, {0, 0}, {200, 40});
    row->AddComponent<ScrollDrag>();
  }
  content->GetComponent<Grid>()->Reposition();
  view->ResetPosition();
  // The frame spans -50 to 50 and a row is 40 high, so the first row's centre is at 50 - 20 = 30.
  EXPECT_FLOAT_EQ(content->Find("1")->Position().y, 30.0f) << "the first row sits at the top of the frame";
  Vec2 below = {0, -70};  // row 4, outside the frame
  EXPECT_EQ(WidgetTree::HitTest(UISpace::UnitsToPixels(below)), nullptr);

  Down(0, {0, 30});
  Steps(1);
  Move(0, {0, 60});
  Steps(1);
  Move(0, {0, 90});
  Steps(1);
  EXPECT_NEAR(content->Find("1")->Position().y, 30.0f + 60.0f, 0.01f) << "the list follows the finger";
  // With the list 60 higher, row 3 has its centre at 30 - 80 + 60 = 10 and covers -10 to 30, which
  // holds the point 0.
  EXPECT_EQ(WidgetTree::HitTest(UISpace::UnitsToPixels({0, 0})), content->Find("3"));
  Up(0, {0, 90});
  Steps(1);
  // Row 1 has left the frame by now but still gets the rest of the touch, because it was the one
  // pressed.
  EXPECT_EQ(Events(content->Find("1")), (Strings{"press", "dragstart", "drag", "drag", "dragend", "release"}));
  // Runs long enough for the glide to die out; the exact comparison after the refill needs a list
  // at rest.
  Steps(120);
  float glided = content->Find("1")->Position().y;
  EXPECT_GT(glided, 90.0f) << "a flick carries on after the finger lifts";
  EXPECT_GE(content->Find("10")->Position().y, -30.0f - 0.01f) << "and stops at the end";

  // A refill keeps the place; dragging far stops at the end; reset goes back to the top.
  content->GetComponent<Grid>()->Reposition();
  Steps(1);
  EXPECT_FLOAT_EQ(content->Find("1")->Position().y, glided);
  // A negative y heads for the end. The rows take 400 units and the frame shows 100, so 300 can be
  // scrolled and row 10 stops at -330 + 300 = -30.
  view->DragBy({0, -2000});
  EXPECT_NEAR(content->Find("10")->Position().y, -30.0f, 0.01f);
  view->ResetPosition();
  EXPECT_NEAR(content->Find("1")->Position().y, 30.0f, 0.01f);
}

/// A cell that blanks itself while its copy is dragged and remembers where it landed.
class Cell : public DragDropItem {
 public:
  // False vetoes the drag: no copy is made and IsDragging() stays false.
  bool OnDragDropStart() override { return allow; }
  void OnDragDropStartDragging() override { blanked = true; }
  // Called when the finger lifts; surface is null when nothing touchable lies under it. Clearing
  // blanked undoes what the start of the drag set.
  void OnDragDropRelease(Object* surface) override {
    released = true;
    landedOn = surface;
    blanked = false;
  }
  bool allow = true, blanked = false, released = false;
  Ref<Object> landedOn;
};

TEST_F(TouchTest, DraggedItemLandsOnTheSurfaceUnderTheFingerOrOnNothing) {
  Object* bag = MakePanel("Bag", 10);
  Object* item = MakeBox("Item", bag, {-100, 0}, {80, 80});
  Object* slot = MakeBox("EquipSlot", bag, {100, 0}, {80, 80});
  auto* cell = item->AddComponent<Cell>();

  Down(0, {-100, 0});
  Steps(1);
  Move(0, {0, 0});
  Steps(1);
  ASSERT_TRUE(cell->IsDragging());
  EXPECT_TRUE(cell->blanked);
  Object* visual = cell->Visual();
  EXPECT_NE(visual, item);
  EXPECT_EQ(visual->Position(), Vec3(0, 0, 0)) << "the copy follows the finger";
  Move(0, {100, 0});
  Steps(1);
  Up(0, {100, 0});
  Steps(1);
  EXPECT_TRUE(cell->released);
  EXPECT_EQ(cell->landedOn, slot) << "the visual under the finger is not the surface";
  EXPECT_EQ(Events(item).back(), "release") << "the original still gets press(false)";
  EXPECT_EQ(Events(slot), (Strings{"drop"}));
  EXPECT_EQ(Events(slot).size(), 1u);
  EXPECT_FALSE(cell->IsDragging());
  EXPECT_EQ(World().FindObject("DragLayer"), nullptr);

  cell->released = false;
  Down(0, {-100, 0});
  Steps(1);
  // An empty spot on the same panel: the panel has no touch area of its own and is not a surface,
  // so landedOn becomes null.
  Move(0, {-300, 150});
  Steps(1);
  Up(0, {-300, 150});
  Steps(1);
  EXPECT_TRUE(cell->released);
  EXPECT_EQ(cell->landedOn, nullptr);

  cell->allow = false;  // vetoed: no copy
  Down(0, {-100, 0});
  Steps(1);
  Move(0, {0, 0});
  Steps(1);
  EXPECT_FALSE(cell->IsDragging());
  Up(0, {0, 0});
  Steps(1);
}

TEST_F(TouchTest, TabsSwitchByTapAndByCodeWithoutCallingTheClickHandler) {
  Object* window = MakePanel("Shop", 20);
  std::vector<Toggle*> tabs;
  int clicks = 0;
  for (int i = 0; i < 3; ++i) {
    Object* tab = MakeBox("Tab" + std::to_string(i), window, {i * 120.0f, 200}, {110, 44});
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->SetGroup(1);
    // toggle is captured by value because the local pointer ends with its turn of the loop, while
    // clicks lives until the end of the test.
    tab->AddComponent<Button>()->OnClickEvents().Add([&, toggle](Object*) {
      ++clicks;
      toggle->SetValue(true);  // what a tab's handler does
    });
    tabs.push_back(toggle);
  }
  tabs[0]->SetValue(true);
  // Sharing group 1 makes the tabs exclusive, so this also turns tab 0 off, and neither call
  // reaches a click handler.
  tabs[2]->SetValue(true);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(tabs[0]->Value());
  Down(0, {120, 200});
  Steps(1);
  Up(0, {120, 200});
  Steps(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(tabs[1]->Value());
  EXPECT_FALSE(tabs[2]->Value());
}

TEST_F(TouchTest, KeysTapNamedButtonsAndPushTheStickThroughTheSameHitTest) {
  Object* hud = MakePanel("Hud", 10);
  Object* stick = MakeBox("JoyStick", hud, {-300, -150}, {160, 160});
  Object* collect = MakeBox("CollectBtn", hud, {300, -150}, {88, 88});
  Object* hidden = MakeBox("BagBtn", hud, {300, 150}, {88, 88});
  hidden->SetActive(false);
  // The map names widgets, not positions: a stick key presses its widget and pulls it in the key's
  // direction, and a tap key clicks its widget.
  ASSERT_TRUE(mTouches.Keys().Parse(R"({"keys": {
      "sticks": [{"widget": "JoyStick", "reach": 0.4, "keys": {"W": [0, 1], "D": [1, 0]}}],
      "taps": [{"key": "E", "widget": "CollectBtn"}, {"key": "B", "widget": "BagBtn"}]}})",
                                    "keys.json"));
  Input& input = Input::Instance();
  input.QueueKey({true, "E"});
  input.QueueKey({true, "B"});
  input.QueueKey({true, "W"});
  Steps(1);
  input.QueueKey({false, "E"});
  input.QueueKey({false, "B"});
  Steps(1);
  EXPECT_EQ(Events(collect), (Strings{"press", "release", "click"}));
  EXPECT_EQ(Events(stick), (Strings{"press", "dragstart", "drag"}));
  // B was pressed and released while the button was hidden, and showing it afterwards delivers
  // nothing late.
  hidden->SetActive(true);
  EXPECT_TRUE(Events(hidden).empty());
  input.QueueKey({false, "W"});
  Steps(1);
  EXPECT_EQ(Events(stick).back(), "release");

  // A mask over the button stops the key as it would a finger.
  Object* mask = MakeBox("Mask", MakePanel("Tutorial", 60), {0, 0}, {853, 480});
  input.QueueKey({true, "E"});
  Steps(1);
  input.QueueKey({false, "E"});
  Steps(1);
  EXPECT_EQ(Events(collect).size(), 3u);
  EXPECT_EQ(Events(mask), (Strings{"press", "release", "click"}));
}

TEST_F(TouchTest, MapAreaTellsOneFingerDragsFromTwoFingerPinches) {
  Object* map = World().CreateObject("WorldMap", MakePanel("Map", 10));
  map->AddComponent<Widget>()->SetSize(853, 480);
  auto* gestures = map->AddComponent<GestureArea>();
  std::vector<std::string> seen;
  Vec2 dragged(0.0f);
  float spread = 0;
  gestures->onDragStarted = [&](int) { seen.push_back("start"); };
  // Deltas arrive in screen pixels, not UI units, and so does the pinch: 40 units more between the
  // fingers is 60.
  gestures->onDragUpdated = [&](int, Vec2 delta) { dragged += delta; };
  gestures->onDragEnded = [&](int) { seen.push_back("end"); };
  gestures->onPinch = [&](float delta) { spread += delta; };
  Down(0, {0, 0});
  Steps(1);
  Move(0, {40, 0});
  Steps(1);
  EXPECT_EQ(dragged, Vec2(60, 0)) << "40 units at 1.5 pixels a unit";
  Down(1, {100, 0});
  Steps(1);
  Move(1, {140, 0});  // the fingers spread from 60 to 100 units apart
  Steps(1);
  EXPECT_FLOAT_EQ(spread, 60.0f);
  Up(0, {40, 0});
  Up(1, {140, 0});
  Steps(1);
  // The second finger starts no drag of its own, so one start and one end are seen in all.
  EXPECT_EQ(seen, (Strings{"start", "end"}));
  EXPECT_EQ(gestures->FingerCount(), 0);
}

TEST_F(TouchTest, SliderFollowsTheFingerAndBarsGrowFromTheirLeftEnd) {
  Object* settings = MakePanel("Settings", 30);
  Object* track = World().CreateObject("Volume", settings);
  track->AddComponent<Widget>()->SetSize(200, 16);
  track->AddComponent<TouchArea>()->SetSize({216, 48});
  Object* fill = World().CreateObject("Fill", track);
  fill->SetLocalPosition({-100, 0, 0});
  auto* bar = fill->AddComponent<Sprite>();
  bar->SetSize(200, 16);
  // With the pivot on the left edge, a change of width moves just the right end and the left stays
  // at -100.
  bar->SetPivot({0, 0.5f});
  auto* slider = track->AddComponent<Slider>();
  slider->SetForeground(bar);
  slider->SetValue(0.0f);
  EXPECT_EQ(bar->Width(), 0) << "an empty bar has no width";
  std::vector<float> changes;
  slider->OnChangeEvents().Add([&](Object*) { changes.push_back(slider->Value()); });
  Down(0, {50, 0});
  Steps(1);
  // The track runs from -100 to 100, so x = 50 gives (50 + 100) / 200 = 0.75; x = -50 gives 0.25
  // and a bar 50 wide.
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  Move(0, {-50, 5});
  Steps(1);
  Up(0, {-50, 5});
  Steps(1);
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_EQ(bar->Width(), 50);
  EXPECT_EQ(bar->WorldRect().x, -100.0f) << "the left end stays put";
  // Lifting at the last position adds no third change.
  EXPECT_EQ(changes, (std::vector<float>{0.75f, 0.25f}));
}

}  // namespace
