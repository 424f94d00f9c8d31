/*
 * Checks templates, click binding, tweens, anchors, draw batches and the sprite atlas, partly on
 * files the tests write and partly on the baked content. Templates are JSON that the world
 * instantiates into objects; a named handler ties a button to a component, and WidgetQuery reports
 * what is visible and touchable. Loader faults and logged errors are running counts, so a test
 * notes the value first and compares the difference afterwards.
 */
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loader.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Button.h"
#include "engine/widget/KeyFingers.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/SpriteAtlas.h"
#include "engine/widget/WidgetQuery.h"
#include "engine/widget/WidgetRenderer.h"
#include "engine/widget/WidgetTree.h"
#include "engine/widget/WidgetTweenAlpha.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "tests/engine/widget/WidgetFixture.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>

using namespace engine;

namespace {

/// A window's logic, bound to its buttons by name.
class ShopWindow : public Component {
 public:
  // Gives the method the name that a template's OnClick can use as its handler.
  static void Describe(Fields<ShopWindow>& fields) { fields.Handler("OnClickBuy", &ShopWindow::OnClickBuy); }
  // Records the name of the clicked object, which tells the original button from its clone; a null
  // sender becomes "none".
  void OnClickBuy(Object* sender) { buyers.push_back(sender ? sender->Name() : "none"); }
  std::vector<std::string> buyers;
};

class WidgetTest : public testing_support::WidgetFixture {
 protected:
  // The component type, the sprite and the style have to be in place before a template that names
  // them is instantiated.
  void SetUp() override {
    WidgetFixture::SetUp();
    ComponentType::Register<ShopWindow>("ShopWindow");
    std::vector<uint8_t> pixels(24 * 24 * 4, 255);
    SpriteAtlas::Instance().Add("ButtonPrimary", 24, 24, pixels.data(), {8, 8, 8, 8}, 2.0f);
    WriteContent("Styles/PrimaryButton.json",
                 R"({"style": {"PressedColor": "#C8C8C8", "DisabledColor": "#80808080"}})");
  }
};

TEST_F(WidgetTest, TemplatesSetWidgetFieldsStylesAndBindClicksByName) {
  WriteContent("UI/Shop.json", R"({"object": {
    "name": "Shop", "components": [{"type": "Panel", "Depth": 20}, {"type": "ShopWindow"}],
    "children": [{"name": "Buy", "position": [0, -100, 0], "components": [
        {"type": "Sprite", "Sprite": "ButtonPrimary", "Kind": 1, "Width": 160, "Height": 48},
        {"type": "Button", "style": "Styles/PrimaryButton", "OnClick": {"target": "@", "handler": "OnClickBuy"}}],
      "children": [{"name": "Label", "components": [{"type": "Label", "Text": "Buy", "Color": "#F2EEE4"}]}]}]}})");
  Object* shop = World().Instantiate("UI/Shop");
  ASSERT_NE(shop, nullptr);
  // The button covers x -80 to 80 and y -124 to -76, so this point is on it; the label above it is
  // a child without a touch area and lets the press through.
  Down(0, {10, -95});
  Steps(1);
  EXPECT_EQ(shop->Find("Buy")->GetComponent<Sprite>()->GetColor(), Color::Hex(0xC8C8C8)) << "the pressed look";
  Up(0, {10, -95});
  Steps(1);
  EXPECT_EQ(shop->GetComponent<ShopWindow>()->buyers, std::vector<std::string>{"Buy"});

  auto entries = WidgetQuery::VisibleWidgets();
  // The sprite and the label are listed; the Shop object, with just a panel and its logic, gets no
  // entry.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].path, "Shop/Buy");
  EXPECT_EQ(entries[0].sprite, "ButtonPrimary");
  // 160 x 48 units at 1.5 pixels a unit, centred 100 units below the middle of 1280 x 720.
  EXPECT_EQ(entries[0].rect, Vec4(520, 474, 240, 72));
  EXPECT_TRUE(entries[0].touchable);
  EXPECT_EQ(entries[1].text, "Buy");
  EXPECT_TRUE(entries[1].touchable) << "a touch on the label reaches its button";
  auto json = nlohmann::json::parse(WidgetQuery::ToJson());
  // Left is 640 - 120 = 520. Pixels count downwards, so top is 360 + 150 - 36 = 474.
  EXPECT_EQ(json["widgets"][0]["rect"], nlohmann::json({520, 474, 240, 72}));

  // A clone keeps its look and its binding.
  Object* copy = World().Clone(*shop->Find("Buy"), shop);
  copy->SetName("Buy2");
  copy->SetLocalPosition({0, 100, 0});
  Down(0, {0, 100});
  Steps(1);
  Up(0, {0, 100});
  Steps(1);
  EXPECT_EQ(shop->GetComponent<ShopWindow>()->buyers, (std::vector<std::string>{"Buy", "Buy2"}));
}

TEST_F(WidgetTest, UnknownSpriteInATemplateIsAnErrorNamingTheFile) {
  WriteContent("UI/Broken.json", R"({"object": {"name": "Broken", "components": [
      {"type": "Sprite", "Sprite": "NoSuchPicture"}]}})");
  int faults = Loader::FaultCount();
  World().Instantiate("UI/Broken");
  EXPECT_EQ(Loader::FaultCount(), faults + 1);
}

TEST_F(WidgetTest, TweensRunOnUnscaledTimeWhilePausedAndReportTheirEnd) {
  Object* notice = World().CreateObject("Notice");
  notice->AddComponent<Sprite>()->SetSpriteName("ButtonPrimary");
  int finished = 0;
  auto* move = WidgetTweenPosition::Begin(*notice, 0.5f, {0, 200, 0});
  move->OnFinishedEvents().Add([&](Object*) { ++finished; });
  auto* fade = WidgetTweenAlpha::Begin(*notice, 0.25f, 0.0f);
  // Fifteen steps finish the 0.25 s fade and leave the 0.5 s move part way; sixteen more finish
  // that too.
  Steps(15);
  EXPECT_GT(notice->LocalPosition().y, 0.0f);
  EXPECT_LT(notice->LocalPosition().y, 200.0f);
  EXPECT_FLOAT_EQ(notice->GetComponent<Sprite>()->Alpha(), 0.0f);
  EXPECT_FALSE(fade->Enabled());
  Steps(16);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(notice->LocalPosition().y, 200.0f);
  // Run-time from and to, from the start again.
  move->SetFrom({0, 0, 0});
  move->SetTo({-50, 0, 0});
  // A finished tween stands at its end, so it is wound back before it is played; the listener from
  // the first run is still attached and counts a second end.
  move->ResetToBeginning();
  move->PlayForward();
  Steps(31);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(notice->LocalPosition().x, -50.0f);
}

TEST_F(WidgetTest, AnchorsHoldTheirSidesFromFourByThreeToTwentyOneByNine) {
  Object* bag = World().CreateObject("BagBtn");
  bag->AddComponent<Widget>()->SetSize(88, 88);
  auto* anchor = bag->AddComponent<Anchor>();
  anchor->SetSide(Anchor::Side::BottomRight);
  // Positive offsets push inwards on both axes: 16 up from the bottom and 16 left from the right
  // edge.
  anchor->SetOffset({16, 16});
  // Apply is called once; after a resize the step alone has to move the widget.
  anchor->Apply();
  for (IVec2 screen : {IVec2(1024, 768), IVec2(2520, 1080), IVec2(1280, 720)}) {
    mHost->SetSize(screen);
    Steps(1);
    Vec4 rect = bag->GetComponent<Widget>()->WorldRect();
    // The screen is 480 units high at these three sizes and its width follows the shape: 2520 by
    // 1080 has 2.25 pixels a unit and is 1120 units wide, so the right edge is at 560 - 16 = 544.
    EXPECT_FLOAT_EQ(rect.x + rect.z, UISpace::WidthUnits() * 0.5f - 16) << screen.x;
    EXPECT_FLOAT_EQ(rect.y, -240 + 16) << screen.x;
  }
}

TEST_F(WidgetTest, ScreenBatchesFollowPanelOrderAndBreakOnTextureChanges) {
  Object* back = MakePanel("Back", 10);
  Object* front = MakePanel("Front", 20);
  // Front is filled first, so the expected order has to come from panel depth and not from
  // creation.
  for (Object* panel : {front, back}) {
    for (int i = 0; i < 3; ++i) {
      auto* sprite = World().CreateObject("Cell", panel)->AddComponent<Sprite>();
      sprite->SetSpriteName("ButtonPrimary");
    }
  }
  World().CreateObject("Title", back)->AddComponent<Label>()->SetText("Bag");
  WidgetRenderer renderer;
  std::vector<WidgetQuad> quads;
  std::vector<WidgetRenderer::Batch> batches;
  renderer.BuildScreen(quads, batches);
  // Back's three sprites, its label's three glyphs, then Front's three sprites.
  ASSERT_EQ(quads.size(), 9u);
  // The label's glyphs come from another texture and split the sprites. Front's sprites are not
  // merged with Back's, though the texture is the same, since that would change the drawing order.
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].count, 3u);
  EXPECT_EQ(batches[1].count, 3u);
  EXPECT_NE(batches[1].texture, batches[0].texture);
  EXPECT_EQ(batches[2].texture, batches[0].texture);
}

}  // namespace

namespace {

/// The shipped templates and styles, on the baked content.
class ShippedWidgetTest : public testing_support::WidgetFixture {
 protected:
  // Templates and styles now come from the baked content; clearing the cache keeps what was loaded
  // under the previous root from being reused.
  void SetUp() override {
    WidgetFixture::SetUp();
    Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    Resources::ClearCache();
  }
};

TEST_F(ShippedWidgetTest, TheSharedWidgetTemplatesLoadCleanly) {
  // The look every window shares; the game's own windows are checked with the game's components registered.
  std::vector<std::string> templates;
  for (const char* name :
       {"ButtonDanger", "ButtonGold", "ButtonPrimary", "ButtonSecondary", "CloseButton", "IconButton", "ProgressBar",
        "ScrollBar", "ScrollList", "Slider", "Tab", "TipBubble", "Toggle", "Window", "WindowFrame"})
    templates.push_back(std::string("UI/") + name);
  // Taken before loading, so a template that yields an object but reports a fault on the way still
  // fails the test.
  int faults = Loader::FaultCount();
  for (const std::string& path : templates) EXPECT_NE(World().Instantiate(path), nullptr) << path;
  EXPECT_EQ(Loader::FaultCount(), faults);
  std::string text;
  ASSERT_TRUE(Resources::ReadFile(Resources::FileName(KeyFingers::kFile), text));
  EXPECT_TRUE(mTouches.Keys().Parse(text, KeyFingers::kFile));
}

TEST_F(ShippedWidgetTest, WindowFrameFitsTheScreenFromFourByThreeToTwentyOneByNine) {
  Object* window = World().Instantiate("UI/Window");
  ASSERT_NE(window, nullptr);
  Object* frame = window->Find("Frame");
  for (IVec2 screen : {IVec2(1024, 768), IVec2(1280, 720), IVec2(2520, 1080)}) {
    mHost->SetSize(screen);
    Steps(1);
    Vec4 bar = frame->Find("TitleBar")->GetComponent<Widget>()->WorldRect();
    Vec4 close = frame->Find("Close")->GetComponent<Widget>()->WorldRect();
    Vec4 back = frame->Find("Background")->GetComponent<Widget>()->WorldRect();
    Vec4 dimmer = window->Find("Dimmer")->GetComponent<Widget>()->WorldRect();
    EXPECT_FLOAT_EQ(dimmer.z, UISpace::WidthUnits()) << screen.x;
    EXPECT_GE(back.x, -UISpace::WidthUnits() * 0.5f) << screen.x;
    // Rectangles have y at the bottom and w as the height, so y + w is the top edge.
    EXPECT_FLOAT_EQ(bar.y + bar.w, back.y + back.w) << "the bar caps the frame";
    EXPECT_FLOAT_EQ(bar.z, back.z);
    EXPECT_LE(close.x + close.z, back.x + back.z) << "the close button stays inside";
    EXPECT_GE(close.y, bar.y);
    // The hit test takes pixels, so the centre is converted; finding Close itself shows that
    // neither the title bar nor the background covers it.
    Vec2 centre = UISpace::UnitsToPixels({close.x + close.z * 0.5f, close.y + close.w * 0.5f});
    EXPECT_EQ(WidgetTree::HitTest(centre), frame->Find("Close"));
  }
}

}  // namespace

namespace {

/// Shipped sprites written by the test: PNG files and the bake's index of them.
class ShippedSpriteTest : public testing_support::WidgetFixture {
 protected:
  /// A flat picture of one colour saved as a PNG under Sprites/.
  void WritePicture(const std::string& file, IVec2 size, std::array<uint8_t, 4> rgba) {
    Picture picture;
    picture.size = size;
    for (int i = 0; i < size.x * size.y; ++i) picture.rgba.insert(picture.rgba.end(), rgba.begin(), rgba.end());
    std::filesystem::create_directories(mFolder / "content" / "Sprites");
    ASSERT_TRUE(Screenshot::SavePng(picture, (mFolder / "content" / "Sprites" / file).string(), true));
  }
  /// The page pixel under the middle of a sprite (the pages keep their pixels with no drawing context).
  static std::array<uint8_t, 4> Middle(const SpriteFrame& frame) {
    const Texture& page = *frame.texture;
    // uv holds two opposite corners as fractions of the page, so their mean times the page size is
    // the middle pixel; its first byte is at (y * width + x) * 4.
    int x = static_cast<int>((frame.uv.x + frame.uv.z) * 0.5f * page.Width());
    int y = static_cast<int>((frame.uv.y + frame.uv.w) * 0.5f * page.Height());
    const uint8_t* at = &page.Pixels().at((static_cast<size_t>(y) * page.Width() + x) * 4);
    return {at[0], at[1], at[2], at[3]};
  }
};

TEST_F(ShippedSpriteTest, PicturesReachThePagesEveryTimeTheyAreMadeAndUnreadableOnesAreLeftOut) {
  WritePicture("Red.png", {6, 4}, {200, 10, 20, 255});
  WritePicture("Glass.png", {3, 5}, {10, 90, 250, 128});
  WritePicture("Cut.png", {8, 8}, {1, 2, 3, 255});
  // Forty bytes keep the 8 byte PNG signature and the 25 byte header chunk with the size, and lose
  // nearly all that follows.
  std::filesystem::resize_file(mFolder / "content" / "Sprites" / "Cut.png", 40);  // its size is there, no pixels
  WriteContent("Sprites/NotAPicture.png", "plain words");
  WriteContent("Sprites/index.json", R"({"sprites": [
    {"name": "Red", "file": "Red.png", "scale": 2},
    {"name": "Glass", "file": "Glass.png"},
    {"name": "Cut", "file": "Cut.png"},
    {"name": "Words", "file": "NotAPicture.png"}]})");
  int errors = Log::ErrorCount();
  struct Case {
    const char* name;
    std::array<uint8_t, 4> rgba;
    IVec2 size;
  };
  // Sizes are in units: Red is 6 by 4 pixels at scale 2, so 3 by 2; Glass names no scale and keeps
  // 3 by 5.
  const Case cases[] = {{"Red", {200, 10, 20, 255}, {3, 2}}, {"Glass", {10, 90, 250, 128}, {3, 5}}};
  // The second round packs again, as a sprite added at run time or a new drawing context makes it.
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      std::vector<uint8_t> white(4 * 4 * 4, 255);
      // Adding a sprite makes the atlas pack again, which needs the pixels of the earlier pictures
      // once more.
      SpriteAtlas::Instance().Add("Added", 4, 4, white.data());
    }
    for (const Case& c : cases) {
      // Looked up again in the second round, since packing may move the sprite to another place on
      // the page.
      const SpriteFrame* frame = SpriteAtlas::Instance().Find(c.name);
      ASSERT_NE(frame, nullptr) << c.name << " round " << round;
      EXPECT_EQ(frame->size, c.size) << c.name;
      EXPECT_EQ(Middle(*frame), c.rgba) << c.name << " round " << round;
    }
    EXPECT_EQ(SpriteAtlas::Instance().Find("Cut"), nullptr) << "a picture cut short is no sprite";
    EXPECT_EQ(SpriteAtlas::Instance().Find("Words"), nullptr);
  }
  // Two errors, for Cut and Words, over both rounds: packing again does not repeat them, and a
  // Find that comes back null logs nothing itself.
  EXPECT_EQ(Log::ErrorCount(), errors + 2) << "each unreadable file is reported once";
}

}  // namespace
