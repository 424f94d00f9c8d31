#include "tests/play/PlayFixture.h"

#include <string>

namespace play {
namespace {

class LoadingSceneTest : public PlayFixture {};

// The first thing a player sees: the camp's picture over the whole screen, a tip and the progress, all of it on
// screen from 4:3 to 21:9.
TEST_F(LoadingSceneTest, TheLoadingScreenShowsPictureTipAndProgressOnEveryScreenShape) {
  struct Screen {
    int width, height;
  };
  for (Screen screen : {Screen{1280, 720}, Screen{1024, 768}, Screen{1680, 720}}) {
    Launch(screen.width, screen.height);
    Steps(1);  // the target map loads in the very next frames
    auto picture = FindWidget("LoadingUI/LoadingPic");
    ASSERT_FALSE(picture.is_null()) << screen.width;
    EXPECT_EQ(picture["rect"][2].get<float>(), screen.width);
    EXPECT_EQ(picture["rect"][3].get<float>(), screen.height);
    auto tip = FindWidget("LoadingUI/Bottom/LoadingTipsLabel");
    auto percent = FindWidget("LoadingUI/Bottom/PercentLabel");
    ASSERT_FALSE(tip.is_null());
    ASSERT_FALSE(percent.is_null());
    EXPECT_FALSE(tip["text"].get<std::string>().empty()) << "a loading tip is drawn";
    EXPECT_TRUE(percent["text"].get<std::string>().starts_with("LOADING...")) << percent["text"];
    for (const char* path :
         {"LoadingUI/Bottom/LoadingTipsLabel", "LoadingUI/Bottom/LoadingSlider", "LoadingUI/Bottom/PercentLabel"}) {
      nlohmann::json r = FindWidget(path)["rect"];  // a copy: the listing is a temporary
      float x = r[0].get<float>(), y = r[1].get<float>(), w = r[2].get<float>(), h = r[3].get<float>();
      EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= screen.width && y + h <= screen.height)
          << path << " at " << screen.width << "x" << screen.height << ": " << r;
    }
    EXPECT_EQ(State()["errors"].get<int>(), 0);
  }
}

}  // namespace
}  // namespace play
