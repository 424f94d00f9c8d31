/*
 * Checks the percentage and bar of the scene-change overlay frame by frame. The overlay starts
 * from the percentage the loading scene left in a static field and may be held back by a static
 * launch end time, so each test sets both before it creates the overlay.
 */
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "game/services/Platform.h"
#include "game/ui/ChangeSceneLoading.h"
#include "game/world/LoadingSceneCtl.h"
#include "tests/game/ui/HudFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class LoadingScreensTest : public testing_support::HudFixture {
 protected:
  ChangeSceneLoading* MakeOverlay() {
    Object* root = World().CreateObject("ChangeSceneLoadingRoot");
    auto* overlay = root->AddComponent<ChangeSceneLoading>();
    overlay->PercentLabel = World().CreateObject("Percent", root)->AddComponent<Label>();
    Object* bar = World().CreateObject("Bar", root);
    bar->AddComponent<Sprite>();
    overlay->PicSlider = bar->AddComponent<ProgressBar>();
    return overlay;
  }
  /// The percentages shown over a number of frames.
  std::vector<std::string> Shown(ChangeSceneLoading* overlay, int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      // The frame runs first, so entry 0 is the text after one frame and not the label's initial
      // text.
      Steps(1);
      shown.push_back(overlay->PercentLabel->Text());
    }
    return shown;
  }
};

TEST_F(LoadingScreensTest, TheOverlayGoesOnFromTheLoadingScenesPercentThreeAFrame) {
  // A negative end time means there is nothing to wait for, so the count passes 90 freely.
  Platform::mLanuchEndTime = -1.0f;
  LoadingSceneCtl::LastChangePercent = 61;
  ChangeSceneLoading* overlay = MakeOverlay();
  std::vector<std::string> shown = Shown(overlay, 14);
  // Entry i shows 61 + 3 * (i + 1): 64 at entry 0, 97 at entry 11 and exactly 100 at entry 12.
  EXPECT_EQ(shown.front(), "LOADING...64%");
  EXPECT_EQ(shown[11], "LOADING...97%");
  EXPECT_EQ(shown[12], "LOADING...100%");
  EXPECT_NEAR(overlay->PicSlider->Value(), 1.0f, 1e-5f);
}

TEST_F(LoadingScreensTest, TheOverlayHoldsAtNinetyUntilTheLaunchTimeHasPassed) {
  LoadingSceneCtl::LastChangePercent = 80;
  Platform::mLanuchEndTime = static_cast<float>(Time::RealTimeSinceStartup()) + 1.0f;  // a second from now
  ChangeSceneLoading* overlay = MakeOverlay();
  std::vector<std::string> shown = Shown(overlay, 50);
  // From 80 the count goes 83, 86, 89, and the next step to 92 is cut to 90.
  EXPECT_EQ(shown[3], "LOADING...90%");
  EXPECT_EQ(shown[40], "LOADING...90%");
  // Seventy frames in all are about 1.17 s. The hold ends after one second, and the last ten
  // percent need only four more frames.
  Shown(overlay, 20);
  EXPECT_EQ(Platform::mLanuchEndTime, -1.0f);  // later changes of map are not held
  EXPECT_EQ(overlay->PercentLabel->Text(), "LOADING...100%");
}

}  // namespace
