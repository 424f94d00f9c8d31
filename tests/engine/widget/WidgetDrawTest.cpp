/*
 * Renders widgets through a drawing context and compares pixels of the captured picture with
 * expected colours. SetUp switches to the baked content and starts graphics, the tests build
 * objects, and Shoot captures a picture with its own drawing statistics. One test covers a shared
 * window on the screen, the other a billboard placed in the world and seen through a camera.
 */
#include "engine/render/Canvas2D.h"
#include "engine/render/Screenshot.h"
#include "engine/widget/Billboard.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetQuery.h"
#include "engine/widget/WidgetRenderer.h"
#include "tests/engine/widget/WidgetFixture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

using namespace engine;

namespace {

/// The shipped window drawn offscreen; skipped where no drawing context can be made.
class WidgetDrawTest : public testing_support::WidgetFixture {
 protected:
  // The content root changes after the base SetUp has run, and the cache is cleared so that
  // nothing loaded before is reused. A skip returns at once, so the renderer joins the engine only
  // when graphics have started.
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
    // The counters start from zero here, so the triangle and draw call limits apply to this
    // capture alone.
    RenderStats::Current().Reset();
    Picture picture = Screenshot::Capture(*mEngine);
    if (const char* folder = std::getenv("FOGBOUND_SHOTS"))
      Screenshot::SavePng(picture, std::string(folder) + "/fogbound-" + name + ".png");
    return picture;
  }

  // Adds up the differences of three channels and leaves alpha out, so a limit of 0.3 is for the
  // sum, not for one channel.
  static float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  WidgetRenderer& mRenderer = WidgetRenderer::Instance();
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
  // This point and the next lie 40 units to the side of a button's centre, to hit the face and not
  // the caption.
  EXPECT_LT(Distance(at({-140, -140}), Color::Hex(0x0AC9B5)), 0.3f) << "the primary button's face";
  EXPECT_LT(Distance(at({140, -140}), Color::Hex(0xEA3614)), 0.3f) << "the danger button's face";
  EXPECT_LT(Distance(at({250, 20}), Color::Hex(0x1C2226)), 0.1f) << "the frame's panel";
  EXPECT_LT(Distance(at({0, 260}), Color(0, 0, 0)), 0.15f) << "the dimmer over the empty game";
  EXPECT_GT(picture.stats.triangles, 200);
  EXPECT_LE(picture.stats.drawCalls, 40);
}

TEST_F(WidgetDrawTest, BillboardsFaceTheCameraInTheWorld) {
  Object* sign = World().CreateObject("CampIcon");
  sign->SetPosition({0, 2, 10});
  // At 0.02 metres a unit the 64 unit icon is 1.28 m across, straight ahead of the camera at 10 m.
  sign->AddComponent<Billboard>()->SetMetresPerUnit(0.02f);
  Object* icon = World().CreateObject("Icon", sign);
  auto* sprite = icon->AddComponent<Sprite>();
  sprite->SetSpriteName("ButtonDanger");
  sprite->SetSize(64, 64);
  // A camera at the origin, 2 m up, looking along +z (the game's forward; the view flips z for GL).
  Mat4 view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::translate(Mat4(1.0f), Vec3(0, -2, 0));
  // The translation acts first: the sign at (0, 2, 10) goes to (0, 0, 10) and the flip makes it
  // (0, 0, -10), in front of a GL camera and so at pixel (640, 360).
  mRenderer.SetWorldCamera(view, glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.1f, 100.0f));
  Picture picture = Shoot("billboard");
  ASSERT_FALSE(picture.rgba.empty());
  EXPECT_LT(Distance(picture.At(640, 360), Color::Hex(0xEA3614)), 0.3f) << "the icon in the middle of the view";
  EXPECT_TRUE(WidgetQuery::VisibleWidgets().empty()) << "billboards are not screen widgets";
}

}  // namespace
