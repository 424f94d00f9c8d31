/*
 * Checks how the stick and the buttons turn into player control. StickDirection is static and is
 * tested with just a camera object. The other test puts the input and the player component on one
 * object, because a press goes straight to the player while a jump request waits for the next
 * step.
 */
#include "engine/object/World.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "tests/support/EngineFixture.h"

namespace {

class InputCtlTest : public testing_support::EngineFixture {};

struct StickCase {
  const char* what;
  bool camera;
  engine::Vec3 cameraEuler;  // degrees
  float horizon, vertical;
  engine::Vec3 expected;
};

TEST_F(InputCtlTest, TheStickTurnsIntoADirectionSeenFromTheCamera) {
  // A camera turned by 90 degrees looks along +x, and its right is then -z. The camera tilted by
  // 40 degrees shows that the tilt is taken out without shortening the result: 0.5 in gives 0.5
  // out.
  const StickCase cases[] = {
      {"no camera: up is +z", false, {}, 0.0f, 1.0f, {0, 0, 1}},
      {"no camera: right is +x", false, {}, 1.0f, 0.0f, {1, 0, 0}},
      {"no camera: half way keeps its length", false, {}, 0.5f, 0.5f, {0.5f, 0, 0.5f}},
      {"camera along +x: up follows it", true, {0, 90, 0}, 0.0f, 1.0f, {1, 0, 0}},
      {"camera along +x: right is -z", true, {0, 90, 0}, 1.0f, 0.0f, {0, 0, -1}},
      {"camera turned round: right is -x", true, {0, 180, 0}, 1.0f, 0.0f, {-1, 0, 0}},
      {"camera looking down: forward stays flat and whole", true, {40, 0, 0}, 0.0f, 0.5f, {0, 0, 0.5f}},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Object* camera = nullptr;
    if (c.camera) {
      camera = World().CreateObject("Camera");
      camera->SetEulerAngles(c.cameraEuler);
    }
    engine::Vec3 dir = MainPlayerInputCtl::StickDirection(camera, c.horizon, c.vertical);
    EXPECT_NEAR(dir.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(dir.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(dir.z, c.expected.z, 1e-4f);
  }
}

TEST_F(InputCtlTest, FirePressAndReleaseReachThePlayerAtOnceAndNothingElseMovesADeadPlayer) {
  engine::Object* root = World().CreateObject("PlayerRoot");
  auto* input = root->AddComponent<MainPlayerInputCtl>();
  auto* player = root->AddComponent<MainPlayerCtl>();
  Steps(1);
  input->OnPressFire(true);
  EXPECT_TRUE(player->mPreFireIsPress);
  input->OnPressFire(false);
  EXPECT_FALSE(player->mPreFireIsPress);

  // A dead player's step does nothing: the jump request is not even used up.
  player->IsDie = true;
  // Gives the player a walk under way, so the test can tell whether a step has ended it.
  player->MoveTo({0, 0, 5}, 0.5f, nullptr);
  input->SetJump(true);
  Steps(1);
  EXPECT_TRUE(input->Jump());
  EXPECT_TRUE(player->IsAutoMoving());

  // Alive, a jump request lasts one frame and takes control back from a walk to a target.
  player->IsDie = false;
  // The jump request left over from the dead step is still waiting; this step uses it up.
  Steps(1);
  EXPECT_FALSE(input->Jump());
  EXPECT_FALSE(player->IsAutoMoving());
}

}  // namespace
