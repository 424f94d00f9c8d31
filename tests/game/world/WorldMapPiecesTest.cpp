// The world map's own pieces: the route's curve, the fog mask, the camera mover, the route's prints, the screen
// button pool and the screen-edge marker.

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widget/Label.h"
#include "engine/widget/UISpace.h"
#include "game/ui/ChooseMapScreenBtn.h"
#include "game/ui/FollowTargetUIPic.h"
#include "game/ui/InSceneMapBtn.h"
#include "game/world/Bezier.h"
#include "game/world/ChooseMapCamMoveCtl.h"
#include "game/world/FootStepLineCtl.h"
#include "game/world/GenerateFOVPic.h"
#include "game/world/MapFogEffects.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vec2;
using engine::Vec3;

// ---------------------------------------------------------------- the route's curve

TEST(BezierTest, TheCurveRunsFromTheFirstPointToTheLastAndBowsTowardsTheControl) {
  Vec3 p0(0, 0, 0), p1(5, 0, 5), p2(10, 0, 0);
  auto two = Bezier::GetBezierPointList(p0, p1, p2, 1);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], p0);
  EXPECT_EQ(two[1], p2);
  auto route = Bezier::GetBezierPointList(p0, p1, p2, 10);
  ASSERT_EQ(route.size(), 11u);
  EXPECT_EQ(route.front(), p0);
  EXPECT_EQ(route.back(), p2);
  EXPECT_NEAR(route[5].x, 5.0f, 1e-5f);
  EXPECT_NEAR(route[5].z, 2.5f, 1e-5f);  // half-way to the control point at the middle
  // The direction is the derivative: along p0 to p1 doubled at the start, p1 to p2 doubled at the end.
  Vec3 start = Bezier::CalculateCubicBezierDir(0.0f, p0, p1, p2),
       end = Bezier::CalculateCubicBezierDir(1.0f, p0, p1, p2);
  EXPECT_NEAR(glm::length(start - 2.0f * (p1 - p0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(end - 2.0f * (p2 - p1)), 0.0f, 1e-5f);
  EXPECT_NEAR(Bezier::CalculateCubicBezierPoint(0.5f, p0, p1, p1, p2).z, 3.75f, 1e-5f);
}

// ---------------------------------------------------------------- the fog mask

int Clear(const FogMask& mask) {
  return static_cast<int>(std::count_if(mask.alpha.begin(), mask.alpha.end(), [](uint8_t a) { return a > 0; }));
}

TEST(FogMaskTest, OnePlaceIsASoftDiscAndTwoPlacesASoftBand) {
  FogMask one = GenerateFOVPic::CreatePic({Vec2(0.5f, 0.5f)}, 8, 64);
  EXPECT_EQ(one.At(32, 32), 255);
  EXPECT_GT(one.At(36, 32), 0);
  EXPECT_LT(one.At(36, 32), 255);
  EXPECT_EQ(one.At(32 + 8, 32), 0);  // the disc ends at its radius
  EXPECT_EQ(one.At(10, 10), 0);

  FogMask two = GenerateFOVPic::CreatePic({Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f)}, 4, 64);
  EXPECT_GT(two.At(32, 32), 250);  // on the segment
  EXPECT_GT(two.At(32, 34), 0);    // beside it, fading
  EXPECT_LT(two.At(32, 34), two.At(32, 32));
  EXPECT_EQ(two.At(32, 38), 0);  // past the band's half-width
  EXPECT_EQ(two.At(5, 32), 0);   // beyond the ends' discs
}

TEST(FogMaskTest, APolygonIsClearInsideAndFoggedOutside) {
  FogMask mask =
      GenerateFOVPic::CreatePic({Vec2(0.2f, 0.2f), Vec2(0.8f, 0.2f), Vec2(0.8f, 0.8f), Vec2(0.2f, 0.8f)}, 3, 100);
  EXPECT_EQ(mask.At(50, 50), 255);
  EXPECT_EQ(mask.At(25, 70), 255);
  EXPECT_EQ(mask.At(5, 50), 0);
  EXPECT_EQ(mask.At(95, 95), 0);
}

TEST(FogMaskTest, PointsAtTheEdgeAndTheSamePointTwiceDrawOnlyWhatLiesOnTheMask) {
  // A place in a corner offers pixels off the mask, and a repeated place makes a segment of no length: neither
  // writes outside the picture nor divides by nothing.
  FogMask mask = GenerateFOVPic::CreatePic({Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f)}, 6, 32);
  ASSERT_EQ(mask.alpha.size(), 32u * 32u);
  EXPECT_EQ(mask.At(0, 0), 255);
  EXPECT_GT(Clear(mask), 0);
  FogMask same = GenerateFOVPic::CreatePic({Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f)}, 4, 32);
  EXPECT_EQ(same.At(16, 16), 255);
  EXPECT_EQ(same.At(16, 21), 0);
  EXPECT_EQ(GenerateFOVPic::CreatePic({}, 4, 16).alpha, std::vector<uint8_t>(256, 0));
}

class WorldMapPiecesTest : public testing_support::EngineFixture {
 protected:
  engine::Camera* MakeCamera(Vec3 at, Vec3 euler) {
    engine::Object* eye = World().CreateObject("Main Camera");
    eye->SetPosition(at);
    eye->SetEulerAngles(euler);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->IsMain = true;
    return camera;
  }
};

TEST_F(WorldMapPiecesTest, TheFogTellsWhatLiesInTheClearAndIsHiddenWithTheEffectsOff) {
  engine::Camera* camera = MakeCamera({0, 40, -30}, {50, 0, 0});
  auto* fog = camera->GetObject().AddComponent<MapFogEffects>();
  EXPECT_TRUE(fog->IsVisibleInMap({70, 0, 30}));  // no mask yet: all is visible
  // Places at world (-40, 0) and (40, 0): x / 160 + 0.5 and z / 80 + 0.5.
  fog->Init({Vec2(0.25f, 0.5f), Vec2(0.75f, 0.5f)});
  ASSERT_TRUE(fog->IsInit());
  EXPECT_TRUE(fog->IsVisibleInMap({0, 0, 0}));
  EXPECT_TRUE(fog->IsVisibleInMap({-40, 5, 0}));
  EXPECT_FALSE(fog->IsVisibleInMap({0, 0, 30}));
  EXPECT_FALSE(fog->IsVisibleInMap({70, 0, -35}));
  ASSERT_NE(fog->FogObject(), nullptr);
  EXPECT_TRUE(fog->FogObject()->ActiveSelf());
  fog->SetEnabled(false);
  EXPECT_FALSE(fog->FogObject()->ActiveSelf());
  fog->SetEnabled(true);
  EXPECT_TRUE(fog->FogObject()->ActiveSelf());
  // The mask is drawn once an entry: a second Init keeps it.
  fog->Init({Vec2(0.5f, 0.9f)});
  EXPECT_TRUE(fog->IsVisibleInMap({0, 0, 0}));
}

// ---------------------------------------------------------------- the camera mover

TEST_F(WorldMapPiecesTest, ADragPansWithinTheBoundsAndAFlingStopsTwoSecondsAfterTheLastStep) {
  engine::Object* rig = World().CreateObject("Rig");
  auto* mover = rig->AddComponent<ChooseMapCamMoveCtl>();
  mover->XMin = -10;
  mover->XMax = 10;
  mover->YMin = -5;
  mover->YMax = 5;
  mover->Move(1.0f, 0.5f);
  Steps(1);
  EXPECT_NEAR(rig->Position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rig->Position().z, 0.5f, 1e-5f);
  Steps(60 * 2 + 2);
  float settled = rig->Position().x;
  Steps(30);
  EXPECT_FLOAT_EQ(rig->Position().x, settled);
  EXPECT_EQ(mover->MoveSpeed(), Vec3(0.0f));
  EXPECT_LE(settled, 10.0f);
  for (int i = 0; i < 40; ++i) {
    mover->Move(3.0f, -3.0f);
    Steps(1);
  }
  EXPECT_FLOAT_EQ(rig->Position().x, 10.0f);
  EXPECT_FLOAT_EQ(rig->Position().z, -5.0f);
}

TEST_F(WorldMapPiecesTest, AGlideIsNotBoundedIgnoresDragsAndCallsBackOnce) {
  engine::Object* rig = World().CreateObject("Rig");
  auto* mover = rig->AddComponent<ChooseMapCamMoveCtl>();
  mover->XMax = 10;
  int arrived = 0;
  mover->MoveTo({30, 0, 0}, [&] { ++arrived; });
  Steps(5);
  mover->Move(-5.0f, 0.0f);  // ignored while gliding
  EXPECT_EQ(mover->MoveSpeed(), Vec3(0.0f));
  Steps(60);
  EXPECT_NEAR(rig->Position().x, 30.0f, 1e-3f);
  EXPECT_EQ(arrived, 1);
  Steps(10);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(mover->IsMoving());
}

// ---------------------------------------------------------------- the route's prints

TEST_F(WorldMapPiecesTest, PrintsAlternateFeetAndDimUpToTheDoneShare) {
  engine::Object* route = World().CreateObject("Route");
  engine::Object* print = World().CreateObject("Print", route);
  auto* renderer = print->AddComponent<engine::MeshRenderer>();
  auto* line = route->AddComponent<FootStepLineCtl>();
  line->FootStepObjList = {print};
  line->FootMatRender = {renderer};
  line->LowLightMat = engine::Material::Create("Unlit/Color");
  line->HighLightMat = engine::Material::Create("Unlit/Color");
  std::vector<Vec3> points, ups;
  for (int i = 0; i <= 10; ++i) points.emplace_back(static_cast<float>(i) * 2.0f, 0.0f, 0.0f);
  ups.assign(points.size() - 3, engine::axis::Up);  // three points without ground under them
  line->ResetLine(points, ups);
  ASSERT_EQ(line->FootStepObjList.size(), 11u);
  EXPECT_EQ(line->EnableCount(), 11);
  EXPECT_GT(line->FootStepObjList[2]->LocalScale().x, 0.0f);
  EXPECT_LT(line->FootStepObjList[3]->LocalScale().x, 0.0f);
  EXPECT_NEAR(line->FootStepObjList[4]->Position().x, 8.0f, 1e-5f);
  auto walked = [&](int upTo) {
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(line->FootMatRender[i]->SharedMaterial(0), i <= upTo ? line->LowLightMat : line->HighLightMat) << i;
  };
  line->UpdateLine(0.5f);
  walked(5);
  line->UpdateLine(0.0f);
  walked(0);
  // A shorter route hides the prints it does not need; clearing hides them all.
  line->ResetLine({Vec3(0), Vec3(1, 0, 0)}, {engine::axis::Up, engine::axis::Up});
  EXPECT_FALSE(line->FootStepObjList[5]->ActiveSelf());
  EXPECT_TRUE(line->FootStepObjList[1]->ActiveSelf());
  line->ClearLine();
  EXPECT_FALSE(line->FootStepObjList[0]->ActiveSelf());
}

// ---------------------------------------------------------------- the buttons and markers

TEST_F(WorldMapPiecesTest, ButtonsAreClonedFromThePatternAndAGoneButtonLeavesThePool) {
  MakeCamera({0, 40, -30}, {50, 0, 0});
  engine::Object* root = World().CreateObject("ChooseMapScreenBtnRoot");
  auto* pool = root->AddComponent<ChooseMapScreenBtnRoot>();
  engine::Object* pattern = World().CreateObject("Btn", root);
  pool->EnableBtnList = {pattern->AddComponent<ChooseMapScreenBtn>()};
  ChooseMapScreenBtn* first = pool->GetChooseMapScreenBtn();
  ChooseMapScreenBtn* second = pool->GetChooseMapScreenBtn();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(&first->GetObject(), pattern);
  EXPECT_EQ(pool->EnableBtnList.size(), 3u);
  World().Destroy(&first->GetObject());
  Steps(1);
  EXPECT_NE(pool->GetChooseMapScreenBtn(), nullptr);
  EXPECT_EQ(pool->EnableBtnList.size(), 3u);  // the destroyed one is gone, the new one in
  int handled = 0;
  second->Reset(
      pattern, [&] { ++handled; }, nullptr);
  second->OnClickRunBtn();
  second->OnClickEnterBtn();  // no handler: nothing
  EXPECT_EQ(handled, 1);
}

TEST_F(WorldMapPiecesTest, AMarkerKeepsToTheBorderAndATargetBehindTheCameraSitsLowAndMirrored) {
  engine::UISpace::SetScreenPixels({1280, 720});
  MakeCamera({0, 10, 0}, {0, 0, 0});
  engine::Object* holder = World().CreateObject("Marker");
  engine::Object* pic = World().CreateObject("Pic", holder);
  auto* marker = holder->AddComponent<FollowTargetUIPic>();
  marker->TargetPicRoot = pic;
  EXPECT_EQ(marker->screenWidth, 853);
  engine::Object* target = World().CreateObject("Target");
  target->SetPosition({0, 10, 20});  // straight ahead: in the middle, raised by DeltaPos
  marker->ShowMoveTarget(target);
  EXPECT_NEAR(pic->LocalPosition().x, 853 / 2.0f, 1.0f);
  EXPECT_NEAR(pic->LocalPosition().y, 240.0f + marker->DeltaPos, 1.0f);
  EXPECT_FALSE(marker->OnBorder());
  // Behind and to the left: its viewport point comes out mirrored to the right, and the marker mirrors it back to
  // the side the target is on, low on the screen.
  target->SetPosition({-40, 10, -20});
  EXPECT_GT(engine::Camera::Main()->WorldToViewportPoint(target->Position()).x, 0.5f);
  marker->Place();
  EXPECT_FLOAT_EQ(pic->LocalPosition().y, 10.0f);
  EXPECT_LT(pic->LocalPosition().x, 853 / 2.0f);
  EXPECT_TRUE(marker->OnBorder());
  marker->ShowLabel("01:00");  // without a label there is nothing to write
  marker->HideLabel();
}

TEST_F(WorldMapPiecesTest, AnInSceneMapButtonRunsWhatItShows) {
  MakeCamera({0, 40, -30}, {50, 0, 0});
  engine::Object* holder = World().CreateObject("InSceneMapBtn");
  auto* button = holder->AddComponent<InSceneMapBtn>();
  button->RunBtnRoot = World().CreateObject("Run", holder);
  button->RunBtnLabel = button->RunBtnRoot->AddComponent<engine::Label>();
  button->EnterBtnRoot = World().CreateObject("Enter", holder);
  engine::Object* place = World().CreateObject("Place");
  int runs = 0, enters = 0;
  button->Reset(
      place, Vec3(0, 3, 0), [&] { ++runs; }, [&] { ++enters; });
  button->OnClickIcon();  // nothing shown: nothing happens
  button->UpdateBtn(true, 12);
  EXPECT_EQ(button->RunBtnLabel->Text(), "Run -12");
  button->OnClickIcon();
  button->UpdateBtn(false, 0);
  button->OnClickIcon();
  button->HideBtn();
  button->OnClickIcon();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(enters, 1);
}

}  // namespace
