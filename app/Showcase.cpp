/*
 * Runs a demonstration window under an orbiting camera. The window stops game time, fills its list
 * from a template row and uses one status label for both taps and drops. A dropped item attaches
 * itself to a slot first and then finds the window through its new parents to report where it
 * went. The camera reads unscaled time, so the stopped clock does not hold it.
 */
#include "app/Showcase.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"

#include <cmath>
#include <string>

void ShowcaseWindow::Describe(engine::Fields<ShowcaseWindow>& fields) {
  fields.Required("Status", &ShowcaseWindow::Status);
  fields.Required("List", &ShowcaseWindow::List);
  fields.Required("RowTemplate", &ShowcaseWindow::RowTemplate);
  fields.Handler("OnClickTap", &ShowcaseWindow::OnClickTap);
  fields.Handler("OnClickClose", &ShowcaseWindow::OnClickClose);
}

// Time stops before the references are checked, so the window pauses the game even without a list.
// The template stays hidden as a pattern, and each copy is switched on only once its name and text
// are set. Reposition runs once, after all 24 rows exist.
void ShowcaseWindow::OnCreate() {
  engine::Time::SetTimeScale(0.0f);
  engine::Grid* list = List.Get();
  engine::Object* row = RowTemplate.Get();
  if (!list || !row) return;
  row->SetActive(false);
  for (int i = 1; i <= kRows; ++i) {
    engine::Object* copy = engine::World::Current().Clone(*row, &list->GetObject());
    copy->SetName(std::to_string(i));
    if (auto* label = copy->GetComponentInChildren<engine::Label>(true))
      label->SetText("[F2B441]" + std::to_string(i) + "[-]  Supply crate, row " + std::to_string(i));
    copy->SetActive(true);
  }
  list->Reposition();
}

// OnClickClose relies on this: it only deactivates the object, and the clock restarts from here.
void ShowcaseWindow::OnDisable() { engine::Time::SetTimeScale(1.0f); }

// Taps are counted even without a label. The first reads "Tapped 1 time", the second "Tapped 2
// times".
void ShowcaseWindow::OnClickTap() {
  ++mTaps;
  if (engine::Label* status = Status.Get())
    status->SetText("Tapped " + std::to_string(mTaps) + (mTaps == 1 ? " time" : " times"));
}

void ShowcaseWindow::OnClickClose() { GetObject().SetActive(false); }

void ShowcaseWindow::ReportDrop(const std::string& item, const std::string& slot) {
  if (engine::Label* status = Status.Get()) status->SetText(item + " is in " + slot);
}

// The nearest matching ancestor wins. The rfind test is a prefix match: "Slot3" passes, "MySlot"
// does not. With a null surface or no slot above it, the item's parent is left alone and nothing
// is reported.
void ShowcaseItem::OnDragDropRelease(engine::Object* surface) {
  // A slot is a surface whose name starts "Slot"; the item may land on a slot's child too.
  for (engine::Object* at = surface; at; at = at->Parent()) {
    if (at->Name().rfind("Slot", 0) != 0) continue;
    GetObject().SetParent(at, false);
    GetObject().SetLocalPosition({0, 0, 0});
    if (auto* window = GetObject().GetComponentInParent<ShowcaseWindow>())
      window->ReportDrop(GetObject().Name(), at->Name());
    return;
  }
}

void ShowcaseOrbit::Describe(engine::Fields<ShowcaseOrbit>& fields) {
  fields.Optional("Radius", &ShowcaseOrbit::Radius);
  fields.Optional("Height", &ShowcaseOrbit::Height);
  fields.Optional("DegreesPerSecond", &ShowcaseOrbit::DegreesPerSecond);
}

// The angle comes from total time instead of being accumulated, so frame rate cannot make it
// drift. With the defaults a turn takes 360 / 4 = 90 seconds, and at time 0 the camera stands at
// about (-4.1, 5, -11.3).
void ShowcaseOrbit::Place() {
  constexpr float kStartYaw = 200.0f;  // degrees: the first view looks across the fire ring towards the wood
  float yaw = static_cast<float>(engine::Time::UnscaledTime()) * DegreesPerSecond + kStartYaw;
  engine::Vec3 at(std::sin(yaw * engine::kDegToRad) * Radius, Height, std::cos(yaw * engine::kDegToRad) * Radius);
  GetObject().SetPosition(at);
  GetObject().LookAt({0.0f, 1.0f, 0.0f});
}

void RegisterShowcaseComponents() {
  engine::ComponentType::Register<ShowcaseOrbit>("ShowcaseOrbit");
  engine::ComponentType::Register<ShowcaseWindow>("ShowcaseWindow");
  engine::ComponentType::Register<ShowcaseItem>("ShowcaseItem");
}
