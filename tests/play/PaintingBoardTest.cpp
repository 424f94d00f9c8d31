// The drawing board by touch: a finger paints on the canvas over the whole screen, and the board's own buttons and
// slider pick the colour, clear it, hide it and size the brush.

#include "engine/object/World.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "game/world/env/Painting.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace play {
namespace {

class PaintingBoardTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    UseFixtureContent();
    Launch(1280, 720);
    World().LoadScene("FixtureLake");
    Steps(2);
    Shot("painting_scene");  // drawing starts with the first picture; the canvas is made after it
    engine::Object* object = World().CreateObject("Drawing Board");
    mBoard = object->AddComponent<Painting>();
    // A round brush, white so that it takes the chosen colour.
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) > 64.0f) pixels[(y * 16 + x) * 4 + 3] = 0;
    mBoard->brushTypeTexture = engine::Texture::FromPixels(16, 16, pixels.data(), {});
    Steps(1);
  }
  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  engine::Color At(int x, int y) { return engine::Screenshot::Capture(mGame->GetEngine()).At(x, y); }
  static bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
  }

  Painting* mBoard = nullptr;
};

const engine::Color kWhite(1, 1, 1, 1), kBlack(0, 0, 0, 1), kRed(1, 0, 0, 1);

TEST_F(PaintingBoardTest, AFingerPaintsWhereItGoesAndTheControlsDoWhatTheySay) {
  for (const char* control : {"clear", "hide", "red", "green", "blue", "pink", "yellow", "gray", "black", "white"})
    EXPECT_TRUE(Touchable(std::string("Painting Board/") + control)) << control;
  EXPECT_EQ(FindWidget("Painting Board/Brush Scale")["text"], "brushScale : 0.50");
  EXPECT_TRUE(Near(At(640, 400), kWhite)) << "a blank white canvas over the scene";

  // A quick stroke leaves an unbroken black line under the finger, where the finger was.
  Drag(400, 400, 880, 400, 6);
  for (int x : {420, 555, 640, 777, 860}) EXPECT_TRUE(Near(At(x, 400), kBlack)) << x;
  EXPECT_TRUE(Near(At(640, 380), kWhite)) << "the brush is a few pixels wide";
  EXPECT_TRUE(Near(At(640, 320), kWhite)) << "nothing drawn above it";

  // The colour buttons along the top pick the brush's colour.
  Tap("Painting Board/red");
  EXPECT_EQ(mBoard->brushColorType, Painting::BrushColor::red);
  Drag(400, 500, 880, 500, 6);
  EXPECT_TRUE(Near(At(640, 500), kRed));

  // The slider sets the brush in tenths; its far end is the biggest brush.
  auto [sx, sy] = CentreOf("Painting Board/Brush Slider");
  PressAt(sx + 108.0f, sy);  // past the track's end, still on the slider
  Release();
  EXPECT_FLOAT_EQ(mBoard->brushScale, 5.0f);
  EXPECT_EQ(FindWidget("Painting Board/Brush Scale")["text"], "brushScale : 5.00");
  Drag(400, 600, 880, 600, 6);
  EXPECT_TRUE(Near(At(640, 600 + 30), kRed)) << "a brush 80 pixels across";
  Shot("painting_board");

  // Hidden, the canvas leaves the scene to be seen; shown again, it kept what was painted.
  Tap("Painting Board/hide");
  EXPECT_FALSE(mBoard->bshow);
  EXPECT_FALSE(Near(At(640, 400), kBlack));
  EXPECT_TRUE(FindWidget("Painting Board/Canvas").is_null());
  Tap("Painting Board/hide");
  EXPECT_TRUE(Near(At(640, 400), kBlack));

  // Clear wipes it white again.
  Tap("Painting Board/clear");
  for (int y : {400, 500, 600}) EXPECT_TRUE(Near(At(640, y), kWhite)) << y;
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
