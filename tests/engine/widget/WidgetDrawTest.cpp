#include "engine/render/Canvas2D.h"
#include "engine/render/Screenshot.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetRenderer.h"
#include "tests/engine/widget/WidgetFixture.h"

#include <cstdlib>

using namespace engine;

namespace {

/// The shipped window drawn offscreen; skipped where no drawing context can be made.
class WidgetDrawTest : public testing_support::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    Resources::ClearCache();
    mHost->SetSize({1280, 720});
    std::string error;
    if (!mHost->StartGraphics(&error)) GTEST_SKIP() << "no drawing context: " << error;
    mEngine->AddSystem(mRenderer);
  }

  Object* Add(const std::string& tmpl, Object* parent, Vec2 at) {
    Object* object = World().Instantiate(tmpl, parent);
    object->SetLocalPosition({at, 0.0f});
    return object;
  }

  Picture Shoot(const std::string& name) {
    RenderStats::Current().Reset();
    Picture picture = Screenshot::Capture(*mEngine);
    if (std::getenv("FOGBOUND_SHOTS")) Screenshot::SavePng(picture, "/tmp/fogbound-" + name + ".png");
    return picture;
  }

  static float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  WidgetRenderer mRenderer;
};

TEST_F(WidgetDrawTest, WindowDrawsItsFrameButtonsAndTextInAFewBatches) {
  Object* window = World().Instantiate("UI/Window");
  Object* frame = window->Find("Frame");
  frame->Find("TitleBar/Title")->GetComponent<Label>()->SetText("Workshop");
  Object* body = World().CreateObject("Body", frame);
  body->SetLocalPosition({0, 60, 0});
  auto* text = body->AddComponent<Label>();
  text->SetText("Craft a [F2B441]stone axe[-] to fell trees faster. It wears out with use.");
  text->SetFontSize(18);
  text->SetWidth(520);
  text->SetDepth(5);  // above the frame's background
  Add("UI/ButtonPrimary", frame, {-100, -140})->Find("Label")->GetComponent<Label>()->SetText("Craft");
  Add("UI/ButtonDanger", frame, {100, -140})->Find("Label")->GetComponent<Label>()->SetText("Scrap");
  Add("UI/ProgressBar", frame, {0, -40})->GetComponent<ProgressBar>()->SetValue(0.6f);
  Add("UI/Slider", frame, {0, -80});
  for (int i = 0; i < 3; ++i)
    Add("UI/Tab", frame, {-160.0f + i * 160.0f, 120})->Find("Label")->GetComponent<Label>()->SetText("Tab");
  Steps(1);

  Picture picture = Shoot("window");
  ASSERT_FALSE(picture.rgba.empty());
  auto at = [&](Vec2 ui) {
    Vec2 pixel = UISpace::UnitsToPixels(ui);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_LT(Distance(at({-140, -140}), Color::Hex(0x0AC9B5)), 0.3f) << "the primary button's face";
  EXPECT_LT(Distance(at({140, -140}), Color::Hex(0xEA3614)), 0.3f) << "the danger button's face";
  EXPECT_LT(Distance(at({250, 20}), Color::Hex(0x1C2226)), 0.1f) << "the frame's panel";
  EXPECT_LT(Distance(at({0, 260}), Color(0, 0, 0)), 0.15f) << "the dimmer over the empty game";
  EXPECT_GT(picture.stats.triangles, 200);
  EXPECT_LE(picture.stats.drawCalls, 40);
}

}  // namespace
