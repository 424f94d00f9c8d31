#pragma once
// A world with the widget toolkit and its touch system, at time scale 0 (everything in the UI must work paused),
// and fingers placed in UI units.

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/widget/Panel.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchEvent.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "engine/widget/Widgets.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UIFingers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

/// Writes down every touch event its object gets.
class TouchRecorder : public engine::Component {
 public:
  void OnPress(const engine::TouchEvent&, bool down) override { events.push_back(down ? "press" : "release"); }
  void OnClick(const engine::TouchEvent&) override { events.push_back("click"); }
  void OnDoubleClick(const engine::TouchEvent&) override { events.push_back("double"); }
  void OnDragStart(const engine::TouchEvent&) override { events.push_back("dragstart"); }
  void OnDrag(const engine::TouchEvent&) override { events.push_back("drag"); }
  void OnDragEnd(const engine::TouchEvent&) override { events.push_back("dragend"); }
  void OnDrop(const engine::TouchEvent& touch) override {
    events.push_back("drop");
    dropped = touch.dragged;
  }
  std::vector<std::string> events;
  engine::Ref<engine::Object> dropped;
};

class WidgetFixture : public EngineFixture, protected UIFingers {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterWidgetComponents();
    mTouches.ReleaseAll();  // nothing held over from an earlier test in this process
    mEngine->AddSystem(mTouches);
    engine::Time::SetTimeScale(0.0f);
    // The shipped fonts, from the bake's output.
    std::filesystem::path fonts = std::filesystem::path(FOGBOUND_CONTENT_DIR) / "Fonts";
    std::filesystem::create_directories(mFolder / "content" / "Fonts");
    for (const char* face : {"OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf"})
      std::filesystem::copy_file(fonts / face, mFolder / "content" / "Fonts" / face,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  /// A panel at the root with a depth.
  engine::Object* MakePanel(const std::string& name, int depth) {
    engine::Object* object = World().CreateObject(name);
    object->AddComponent<engine::Panel>()->SetDepth(depth);
    return object;
  }

  /// A touchable box of a size in units, centred at a point, with a recorder.
  engine::Object* MakeBox(const std::string& name, engine::Object* parent, engine::Vec2 at, engine::IVec2 size,
                          int depth = 0) {
    engine::Object* object = World().CreateObject(name, parent);
    object->SetPosition({at, 0.0f});
    auto* widget = object->AddComponent<engine::Widget>();
    widget->SetSize(size.x, size.y);
    widget->SetDepth(depth);
    object->AddComponent<engine::TouchArea>();
    object->AddComponent<TouchRecorder>();
    return object;
  }

  static std::vector<std::string>& Events(engine::Object* object) {
    return object->GetComponent<TouchRecorder>()->events;
  }

  engine::TouchSystem& mTouches = engine::TouchSystem::Instance();
};

}  // namespace testing_support
