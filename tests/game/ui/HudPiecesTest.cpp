/*
 * Drives single HUD pieces through their public calls and reads back labels, positions and active
 * flags. Each test builds its piece by hand from bare objects in the fixture's world, wiring the
 * child references a scene would otherwise supply before the first call that uses them. Time moves
 * only through Steps, sixty to the second, so values that depend on it can be checked by count.
 * The tracker, begin window and scene button tests also read or set tutorial state shared with the
 * game.
 */
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerFoodData.h"
#include "game/ui/BeginGameRootLogic.h"
#include "game/ui/InSceneFoodBtn.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/MiniMapUILogic.h"
#include "game/ui/MoveTargetRootLogic.h"
#include "game/ui/ProgressLineLogic.h"
#include "game/ui/ReduceHpLine.h"
#include "game/ui/ReduceHpUILogic.h"
#include "game/ui/TaskInfoRootLogic.h"
#include "tests/game/ui/HudFixture.h"

using namespace engine;

namespace {

// Tests that turn world positions into screen positions call MakeCamera first; the others run
// without a camera.
class HudPiecesTest : public testing_support::HudFixture {
 protected:
  /// A main camera at the origin looking along +z.
  void MakeCamera() {
    auto* camera = World().CreateObject("Main Camera")->AddComponent<Camera>();
    camera->IsMain = true;
  }
};

// The amount passed in is a loss, so -15 reads "+15" and 15 reads "-15". Zero falls on the loss
// side and reads "-0".
TEST_F(HudPiecesTest, FloatingNumbersSayLossOrGainAndAreReusedOnceRisen) {
  MakeCamera();
  Object* root = World().CreateObject("ReduceHpRoot");
  Object* seed = World().CreateObject("Number", root);
  auto* line = seed->AddComponent<ReduceHpLine>();
  line->NumLabel = seed->AddComponent<Label>();
  line->TwPos = seed->AddComponent<WidgetTweenPosition>();
  line->TwPos->SetDuration(0.5f);
  auto* window = root->AddComponent<ReduceHpUILogic>();
  // The list needs one line to clone from. Hidden, this seed never plays its rise and so stays in
  // the showing list for the whole test.
  window->EnableHpLineList.push_back(line);
  seed->SetActive(false);

  window->ShowReduceHp({0.0f, 0.0f, 5.0f}, -15);
  EXPECT_EQ(window->EnableHpLineList.back()->NumLabel->Text(), "+15");
  window->ShowReduceHp({0.0f, 0.0f, 5.0f}, 15);
  EXPECT_EQ(window->EnableHpLineList.back()->NumLabel->Text(), "-15");
  for (int hit = 0; hit < 8; ++hit) window->ShowReduceHp({-50.0f, 0.0f, 5.0f}, 3);  // far left: kept 30 in
  EXPECT_EQ(window->EnableHpLineList.back()->GetObject().LocalPosition().x, ReduceHpUILogic::kSideMargin);
  // Two single hits and eight from the loop are up together, since no frame has run in between to
  // end a rise.
  size_t made = window->EnableHpLineList.size();
  EXPECT_GE(made, 10u);  // ten at once, cloned as needed
  // Forty steps are about 0.67 s, longer than the 0.5 s rise set on the seed and carried by its
  // clones.
  Steps(40);             // every rise ends; only the unshown seed is left in the showing list
  EXPECT_EQ(window->EnableHpLineList.size(), 1u);
  EXPECT_EQ(window->DisableHpLineList.size(), made - 1);
  window->ShowReduceHp({0.0f, 0.0f, 5.0f}, 0);
  EXPECT_EQ(window->EnableHpLineList.back()->NumLabel->Text(), "-0");
  EXPECT_EQ(window->DisableHpLineList.size(), made - 2);  // reused, not cloned
}

// The bar's value is the elapsed share of the target time: 30 steps of 1/60 s against 1 second
// give 0.5.
TEST_F(HudPiecesTest, TheProgressBarFillsOnGameTimeAndABarOfNoTimeNeverMoves) {
  Object* root = World().CreateObject("ProgressLineRoot");
  Object* bar = World().CreateObject("Bar", root);
  bar->AddComponent<Sprite>();
  auto* line = root->AddComponent<ProgressLineLogic>();
  line->Slider = bar->AddComponent<ProgressBar>();
  line->SetTargetProgressTime(1.0f, false);
  Steps(30);
  EXPECT_NEAR(line->Slider->Value(), 0.5f, 0.02f);
  Time::SetTimeScale(0.0f);  // a window pauses the game: the bar stands
  Steps(30);
  EXPECT_NEAR(line->Slider->Value(), 0.5f, 0.02f);
  Time::SetTimeScale(1.0f);
  // The time scale is back at 1 by now, so a bar standing at 0 is due to the zero duration and not
  // to the pause.
  line->SetTargetProgressTime(0.0f, false);
  Steps(30);
  EXPECT_EQ(line->Slider->Value(), 0.0f);
}

TEST_F(HudPiecesTest, TheTrackerShowsProgressAndHandsACompleteTaskIn) {
  Player().SetCurTaskId(70001);  // collect five of 1001, three of 1002 as reward
  Player().SetCurTaskVal(2);
  Object* root = World().CreateObject("TaskInfoRoot");
  auto* tracker = root->AddComponent<TaskInfoRootLogic>();
  tracker->TaskInfoLabel = World().CreateObject("Progress", root)->AddComponent<Label>();
  tracker->CompleteFlag = World().CreateObject("Done", root);
  // Reset is static and finds the tracker by itself. The label and flag are assigned beforehand
  // because it writes to both.
  TaskInfoRootLogic::Reset(Player().CurTaskInfoData());
  EXPECT_EQ(tracker->TaskInfoLabel->Text(), "2/5");
  EXPECT_FALSE(tracker->CompleteFlag->ActiveSelf());

  tracker->OnClickTaskInfo();  // not complete: nothing is handed in
  EXPECT_EQ(Player().CurTaskInfoData()->ID, 70001);

  // 2 + 10 would be 12, but the stored value stops at 5. No second Reset is called, so the new
  // text shows that AddTaskVal redraws the tracker.
  Player().AddTaskVal(10);  // capped at the task's value, and redrawn
  EXPECT_EQ(tracker->TaskInfoLabel->Text(), "5/5");
  EXPECT_TRUE(tracker->CompleteFlag->ActiveSelf());
  int fired = 0;
  // The current step is set before the handler is registered, so that the click below is the one
  // the tutorial waits for.
  TutorialManager::CurStep() = TUTORIAL_STEP::CLICK_AXE_TASK_INFO;
  tracker->RegisterTutorialEvent([&](bool) { ++fired; });
  // One click does everything: it moves the player to the next task with its count at 0, pays out
  // the three stones and reports the tutorial step once.
  tracker->OnClickTaskInfo();
  EXPECT_EQ(Player().CurTaskInfoData()->ID, 70002);
  EXPECT_EQ(tracker->TaskInfoLabel->Text(), "0/2");
  EXPECT_EQ(Player().BackPackContainer()->GetItemStackNumById(kStone), 3);
  EXPECT_EQ(fired, 1);
}

TEST_F(HudPiecesTest, ClosingTheBeginWindowStartsTheTutorialOnlyForANewPlayerAndShowsTheMinimap) {
  Object* minimapRoot = World().CreateObject("MiniMapRoot");
  auto* minimap = minimapRoot->AddComponent<MiniMapUILogic>();
  minimap->MapPicObj = World().CreateObject("Map", minimapRoot);
  // Both passes share one minimap, so the map is hidden and the step put back to INVALID each
  // time. Otherwise the second pass could succeed on what the first left behind.
  for (bool finished : {true, false}) {
    mGame->TutorialFinishState = finished ? 1 : 0;
    TutorialManager::CurStep() = TUTORIAL_STEP::INVALID;
    minimap->MapPicObj->SetActive(false);
    auto* window = World().CreateObject("BeginGameRoot")->AddComponent<BeginGameRootLogic>();
    window->Close();
    EXPECT_TRUE(minimap->MapPicObj->ActiveSelf());
    EXPECT_EQ(TutorialManager::CurStep(), finished ? TUTORIAL_STEP::INVALID : TUTORIAL_STEP::SHOW_JOY_STICK);
  }
}

TEST_F(HudPiecesTest, ThePointerKeepsToTheScreenAndArrivalWaitsForTheNextFrame) {
  MakeCamera();
  Object* player = World().CreateObject("Player");
  // Arrival is measured against the registered main player. This one keeps its default position,
  // as the "Here" target does, so the two coincide.
  ObjManager::SetMainPlayer(player->AddComponent<MainPlayerCtl>());
  Object* root = World().CreateObject("MoveTargetRoot");
  auto* marker = root->AddComponent<MoveTargetRootLogic>();
  marker->TargetPicRoot = World().CreateObject("Pointer", root);
  marker->MoveTargetObj = World().CreateObject("Marker", root);
  float width = UISpace::WidthUnits();
  // Expected positions are in UI units from the lower left corner. The pointer stays 20 in from
  // either side and 10 up from the bottom. A target at y -1.5 appears at mid height, 240, because
  // the point aimed at lies 1.5 above the target's own position.
  struct Case {
    Vec3 target;
    float x, y;
  } cases[] = {
      {{0.0f, -1.5f, 10.0f}, width / 2, 240.0f},  // straight ahead, mid screen
      {{100.0f, -1.5f, 10.0f}, width - 20, 240.0f},
      {{-100.0f, -1.5f, 10.0f}, 20.0f, 240.0f},
      {{0.0f, 0.0f, -10.0f}, width / 2, 10.0f},  // behind: on the bottom edge
  };
  for (const Case& c : cases) {
    Object* target = World().CreateObject("Target");
    target->SetPosition(c.target);
    // The pointer is placed within the call itself; no frame runs before the checks.
    marker->ShowMoveTarget(target, false, nullptr, 4.0f, true);
    EXPECT_NEAR(marker->TargetPicRoot->LocalPosition().x, c.x, 0.5f) << c.target.x << "," << c.target.z;
    EXPECT_NEAR(marker->TargetPicRoot->LocalPosition().y, c.y, 0.5f) << c.target.x << "," << c.target.z;
  }
  // The player already stands on the target: the arrival comes with the next frame, once.
  Object* target = World().CreateObject("Here");
  int arrived = 0;
  marker->ShowMoveTarget(
      target, true, [&] { ++arrived; }, 4.0f, false);
  // The handler must not run inside ShowMoveTarget, so a caller can finish its own work before
  // arrival is reported.
  EXPECT_EQ(arrived, 0);
  Steps(1);
  EXPECT_EQ(arrived, 1);
  Steps(3);
  EXPECT_EQ(arrived, 1);
  // Once hidden, the marker has to hang under its own root, so that it does not depend on how long
  // the target lives.
  marker->HideMoveTarget();
  EXPECT_EQ(marker->MoveTargetObj->Parent(), root);
}

// The scale rises in a straight line from 0.2 at the camera to 1 at ten metres and stays there: at
// 5 m it is 0.2 + 0.8 * 5 / 10 = 0.6.
TEST_F(HudPiecesTest, SceneButtonsFaceTheCameraAndGrowToFullSizeAtTenMetres) {
  MakeCamera();
  struct Case {
    float metres, scale;
  } cases[] = {{0.0f, 0.2f}, {5.0f, 0.6f}, {10.0f, 1.0f}, {25.0f, 1.0f}};
  for (const Case& c : cases) {
    Object* target = World().CreateObject("Building");
    target->SetPosition({0.0f, 0.0f, c.metres});
    auto* icon = World().CreateObject("InSceneIcon")->AddComponent<InSceneIcon>();
    int clicks = 0;
    // Reset sizes the icon at once for its distance from the camera, so the scale can be read
    // without a step.
    icon->Reset(
        target, {0.0f, 0.0f, 0.0f}, "", "Open", [&] { ++clicks; }, 0, 0);
    EXPECT_NEAR(icon->GetObject().LocalScale().x, c.scale, 1e-4f) << c.metres;
    icon->OnClickIcon();
    EXPECT_EQ(clicks, 1);
    mGame->TutorialFinishState = 0;  // during the start tutorial the buttons take no clicks
    icon->OnClickIcon();
    EXPECT_EQ(clicks, 1);
    // The next pass expects its first click to count, so the tutorial has to be marked finished
    // again.
    mGame->TutorialFinishState = 1;
  }
}

TEST_F(HudPiecesTest, TheFoodButtonCountsWhatIsReadyAndMarksItFull) {
  Object* root = World().CreateObject("FoodBtn");
  auto* button = root->AddComponent<InSceneFoodBtn>();
  button->NumLabel = World().CreateObject("Count", root)->AddComponent<Label>();
  button->MaxLabel = World().CreateObject("Full", root);
  PlayerFoodData& food = Player().FoodData();
  // One partial count and the full one: the "full" mark may show for the second only.
  for (int ready : {3, PlayerFoodData::CurFoodMaxNum}) {
    food.SetCurFoodNum(ready);
    button->UpdatePic();
    EXPECT_EQ(button->NumLabel->Text(), "X" + std::to_string(food.CurFoodNum()));
    EXPECT_EQ(button->MaxLabel->ActiveSelf(), food.CurFoodNum() == PlayerFoodData::CurFoodMaxNum);
  }
  // The loop would follow any change of CurFoodMaxNum. This literal pins the maximum at ten.
  EXPECT_EQ(button->NumLabel->Text(), "X10");
}

}  // namespace
