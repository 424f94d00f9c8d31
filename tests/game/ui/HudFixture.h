#pragma once
// A started game (tables, save, player model) with the widget toolkit and its fingers, for the HUD's windows. The
// start tutorial is marked finished, as on a returning player's save, unless a test clears it.

#include "engine/input/Input.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"
#include "engine/widget/Widgets.h"
#include "game/ui/HudComponents.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowComponents.h"
#include "tests/game/state/StateFixture.h"
#include "tests/support/UIFingers.h"

#include <filesystem>
#include <string>

namespace testing_support {

class HudFixture : public StateFixture, protected UIFingers {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    engine::RegisterWidgetComponents();
    RegisterHudComponents();
    mTouches.ReleaseAll();
    mEngine->AddSystem(mTouches);
    mGame->TutorialFinishState |= 1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL);
  }

  /// An object under parent with a touchable box of a size in units, centred at a point.
  engine::Object* MakeBox(const std::string& name, engine::Object* parent, engine::Vec2 at, engine::IVec2 size) {
    engine::Object* object = World().CreateObject(name, parent);
    object->SetPosition({at, 0.0f});
    object->AddComponent<engine::Widget>()->SetSize(size.x, size.y);
    object->AddComponent<engine::TouchArea>();
    return object;
  }

  /// The shipped window templates with their styles, sprites and fonts in the game's content, and a window manager
  /// that opens them.
  UIManager* ShippedWindows() {
    RegisterWindowComponents();
    for (const char* folder : {"UI", "UIRoot", "Styles", "Sprites", "Fonts"})
      std::filesystem::copy(std::filesystem::path(FOGBOUND_CONTENT_DIR) / folder, mFolder / "content" / folder,
                            std::filesystem::copy_options::recursive);
    return World().CreateObject("UIRoot")->AddComponent<UIManager>();
  }

  engine::TouchSystem& mTouches = engine::TouchSystem::Instance();
};

}  // namespace testing_support
