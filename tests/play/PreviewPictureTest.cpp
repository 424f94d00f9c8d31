/*
 * Renders the preview stage without any panel around it and judges the result by its pixels. The
 * test dresses a figure under the stage's root, draws a frame, reads the stage's texture back and
 * compares it with the picture taken before the change. Each stage builds on the last: empty,
 * plain clothes, breastplate, then axe, so a missing change shows up as too few differing pixels.
 * Three of the pictures are also saved as PNG files for looking at.
 */
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/core/util/ResourcesManager.h"
#include "game/state/ItemDataGameData.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kToTheHomeMap = 900;  // steps
constexpr int kIronAxe = 100003;
constexpr int kFakeObjLayer = 28;

/// What a picture holds: how many pixels the figure covers and how many of them are close to a colour.
struct Coverage {
  int covered = 0;
  // Counted among the covered pixels only, so it never exceeds covered.
  int near = 0;
};

Coverage Measure(const engine::Picture& picture, const engine::Color& colour) {
  Coverage result;
  for (int y = 0; y < picture.size.y; ++y)
    for (int x = 0; x < picture.size.x; ++x) {
      engine::Color c = picture.At(x, y);
      // Pixels less than half opaque are taken as background.
      if (c.a < 0.5f) continue;
      ++result.covered;
      // The three channel differences are added up: 0.03 off on each gives 0.09 and is near, 0.05
      // on each gives 0.15 and is not.
      float d = std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b);
      if (d < 0.12f) ++result.near;
    }
  return result;
}

int DifferentPixels(const engine::Picture& a, const engine::Picture& b) {
  int different = 0;
  // Walks four values per pixel and stops at the end of the shorter picture. The summed difference
  // must pass 24: 6 on every channel is still the same pixel, 7 on every channel is not.
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
    if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
            std::abs(a.rgba[i + 2] - b.rgba[i + 2]) + std::abs(a.rgba[i + 3] - b.rgba[i + 3]) >
        24)
      ++different;
  return different;
}

class PreviewPictureTest : public play::PlayFixture {
 protected:
  /// Draws a frame and reads the stage's picture back.
  engine::Picture Picture() {
    // The shot comes first because it draws the frame that the next line reads back.
    Shot("preview_screen");
    return engine::Screenshot::ReadRenderTexture(*mStage->ModelPic());
  }
  void Dress(const std::string& body) {
    // Only the body part varies between calls, so a difference between two pictures comes from the
    // body.
    mFigure.InitFakeObj("", "", body, "Player_0_X", mStage->MeshRoot.Get(), nullptr, FakeObjLogic::kDefaultLayer);
  }

  // Set by the test once the stage is built; Picture() and Dress() both read through it.
  FakeObjRootLogic* mStage = nullptr;
  FakeObjLogic mFigure;
};

TEST_F(PreviewPictureTest, ThePictureShowsTheDressedFigureAndChangesWhenArmourGoesOn) {
  Launch();
  ASSERT_TRUE(Until([] { return static_cast<bool>(ObjManager::MainPlayer()); }, kToTheHomeMap, "the home map"));
  engine::Object* stage = ResourcesManager::LoadAndInstantiate("Items/FakeObjRoot").instance.Get();
  ASSERT_NE(stage, nullptr);
  mStage = stage->GetComponent<FakeObjRootLogic>();
  mStage->EnableFakeObjRoot();
  mStage->SetPicValue(1.0f);

  engine::Picture empty = Picture();
  ASSERT_FALSE(empty.Empty()) << "no drawing context";
  EXPECT_EQ(empty.size, engine::IVec2(512, 512));
  // Only the covered count matters here, so the colour passed in is a mere default.
  EXPECT_EQ(Measure(empty, {}).covered, 0) << "an empty stage shows nothing of the map";

  Dress("Player_0_S");
  Steps(2);
  engine::Picture plain = Picture();
  engine::Screenshot::SavePng(plain, std::string(FOGBOUND_SCREENSHOT_DIR) + "/preview_plain.png", true);
  Coverage figure = Measure(plain, engine::Color::Hex(0x3F8FA3));
  // Of 262144 pixels the figure must cover more than 6553 and, by the next check, fewer than
  // 131072.
  EXPECT_GT(figure.covered, 512 * 512 / 40) << "the figure fills a good part of the picture";
  EXPECT_LT(figure.covered, 512 * 512 / 2) << "and stands clear of its edges";
  EXPECT_GT(figure.near, figure.covered / 20) << "in the colours of the survivor's jacket";

  Dress("Body_IronBreastplate");
  Steps(2);
  engine::Picture armoured = Picture();
  engine::Screenshot::SavePng(armoured, std::string(FOGBOUND_SCREENSHOT_DIR) + "/preview_armoured.png", true);
  EXPECT_GT(DifferentPixels(plain, armoured), 512 * 512 / 100) << "the breastplate shows";

  auto axe = std::make_shared<ItemDataGameData>(ITEM_CONTAINER_TYPE::EQUIP_PACK);
  axe->SetItemId(kIronAxe);
  axe->SetStackNum(1);
  mFigure.InitWeapon(axe);
  engine::Object* weapon = mFigure.WeaponObj();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Layer(), kFakeObjLayer);
  EXPECT_EQ(weapon->Parent()->Name(), "weapon_root") << "in the hand";
  Steps(2);
  engine::Picture armed = Picture();
  engine::Screenshot::SavePng(armed, std::string(FOGBOUND_SCREENSHOT_DIR) + "/preview_armed.png", true);
  // An axe is small beside a breastplate, so 262 changed pixels are enough here, against 2621 for
  // the armour.
  EXPECT_GT(DifferentPixels(armoured, armed), 512 * 512 / 1000) << "the axe shows";
  mFigure.InitWeapon(axe);
  // Compares the object itself: giving the same item again must not build a second weapon.
  EXPECT_EQ(mFigure.WeaponObj(), weapon) << "the same weapon stays";
  mFigure.InitWeapon(nullptr);
  EXPECT_EQ(mFigure.WeaponObj(), nullptr);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
