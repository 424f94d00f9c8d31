// The engine's whole layer in one fixture scene, a forest clearing: a survivor runs by root motion into a wall, a
// zombie paths round it, a trunk is felled, a stone is thrown at a thin wall. The scene and its components live in
// tests/fixtures and are copied beside the shipped content.

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "tests/fixtures/FixtureFeller.h"
#include "tests/fixtures/FixtureNavigation.h"
#include "tests/fixtures/FixtureWalker.h"
#include "tests/play/PlayFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace play {
namespace {

constexpr float kWallZ = 0.0f;              // the wall's middle; it is 8 m wide and 0.4 m thick
constexpr float kWallHalfWidth = 4.0f;      // metres
constexpr float kWallHalfThickness = 0.2f;  // metres
constexpr float kThinWallX = -13.0f;        // the stone's wall, 0.05 m thick and 6 m long
constexpr float kCapsuleRadius = 0.4f;

/// What one step leaves of the scene.
struct Sample {
  engine::Vec3 survivor, survivorVelocity, footL, footR, zombie, trunk, trunkUp, stone;
};

class ClearingTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    UseFixtureContent();
    static bool registered = false;
    if (!registered) fixtures::RegisterFixtureComponents();
    registered = true;
  }

  /// Starts the game and swaps to the fixture scene.
  void LaunchClearing(uint64_t seed = 1) {
    Launch(1280, 720, seed);
    World().LoadScene("FixtureClearing");
    mGame->Steps(1);
    engine::Time::SetTimeScale(1.0f);
    ASSERT_NE(Find("Survivor"), nullptr) << "the fixture scene loaded";
  }

  engine::World& World() { return mGame->GetEngine().GetWorld(); }
  engine::Object* Find(const std::string& name) { return World().FindObject(name); }

  /// Runs steps, keeping what each left.
  std::vector<Sample> Run(int steps) {
    std::vector<Sample> samples;
    engine::Object* survivor = Find("Survivor");
    engine::Object* zombie = Find("Zombie");
    engine::Object* trunk = Find("Trunk");
    engine::Object* stone = Find("Stone");
    engine::Object* footL = survivor ? survivor->FindDeep("foot_l") : nullptr;
    engine::Object* footR = survivor ? survivor->FindDeep("foot_r") : nullptr;
    EXPECT_TRUE(survivor && zombie && trunk && stone && footL && footR) << "the fixture scene is whole";
    if (!(survivor && zombie && trunk && stone && footL && footR)) return samples;
    for (int i = 0; i < steps; ++i) {
      mGame->Steps(1);
      Sample s;
      s.survivor = survivor->Position();
      s.survivorVelocity = survivor->GetComponent<engine::Rigidbody>()->Velocity();
      s.footL = footL->Position();
      s.footR = footR->Position();
      s.zombie = zombie->Position();
      s.trunk = trunk->Position();
      s.trunkUp = trunk->Up();
      s.stone = stone->Position();
      samples.push_back(s);
    }
    return samples;
  }
};

float Horizontal(const engine::Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

TEST_F(ClearingTest, TheSurvivorRunsOverRollingGroundOnPlantedFeetUntilTheWallStopsIt) {
  LaunchClearing();
  std::vector<Sample> run = Run(300);
  ASSERT_EQ(run.size(), 300u);

  // Stopped by the wall: the capsule's front rests on its near face and stays there.
  float wallFace = kWallZ - kWallHalfThickness - kCapsuleRadius;
  EXPECT_NEAR(run.back().survivor.z, wallFace, 0.05f);
  float maxZ = -1e9f;
  for (const Sample& s : run) maxZ = std::max(maxZ, s.survivor.z);
  EXPECT_LT(maxZ, wallFace + 0.05f) << "never into the wall";
  EXPECT_LT(Horizontal(run.back().survivorVelocity), 0.1f);

  // It went over the ground, up and down, and reached the run's pace (3 m per 0.6 s).
  float lowest = 1e9f, highest = -1e9f, fastest = 0;
  for (const Sample& s : run) {
    lowest = std::min(lowest, s.survivor.y);
    highest = std::max(highest, s.survivor.y);
    fastest = std::max(fastest, Horizontal(s.survivorVelocity));
  }
  EXPECT_GT(highest - lowest, 0.1f) << "the ground rolls under the run";
  EXPECT_NEAR(fastest, 5.0f, 0.3f);

  // The stretch of open running: from when it is up to speed until half a metre before the wall.
  size_t begin = 0, end = 0;
  for (size_t i = 0; i < run.size(); ++i) {
    if (!begin && Horizontal(run[i].survivorVelocity) > 4.5f) begin = i + 6;
    if (begin && i > begin && run[i].survivor.z > wallFace - 0.5f) {
      end = i;
      break;
    }
  }
  ASSERT_GT(end, begin + 60) << "a second of open running";

  // No jitter: the speed changes smoothly from step to step.
  for (size_t i = begin + 1; i < end; ++i) {
    float change = std::abs(Horizontal(run[i].survivorVelocity) - Horizontal(run[i - 1].survivorVelocity));
    EXPECT_LT(change, 0.25f) << "step " << i;
  }

  // No sliding feet: while a foot is down (at the lowest it reaches, relative to the body) it keeps its place.
  for (bool left : {true, false}) {
    auto foot = [&](size_t i) { return left ? run[i].footL : run[i].footR; };
    float floor = 1e9f;
    for (size_t i = begin; i < end; ++i) floor = std::min(floor, foot(i).y - run[i].survivor.y);
    int plants = 0;
    float worst = 0;
    for (size_t i = begin; i < end;) {
      if (foot(i).y - run[i].survivor.y > floor + 0.03f) {
        ++i;
        continue;
      }
      size_t first = i;
      while (i < end && foot(i).y - run[i].survivor.y <= floor + 0.03f) ++i;
      if (i - first < 2) continue;
      ++plants;
      for (size_t k = first + 1; k < i; ++k) worst = std::max(worst, Horizontal(foot(k) - foot(first)));
    }
    EXPECT_GE(plants, 2) << (left ? "left" : "right") << " foot plants";
    EXPECT_LT(worst, 0.08f) << (left ? "left" : "right") << " foot slides while planted";
  }
}

TEST_F(ClearingTest, TheZombiePathsRoundTheWallToItsGoal) {
  LaunchClearing();
  std::vector<Sample> run = Run(120);
  // On its way it walks: the walk clip plays and carries the pose.
  auto* clips = Find("Zombie")->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  const engine::ClipPlayer::State* walk = clips->GetState("walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->playing);
  EXPECT_GT(walk->weight, 0.9f);
  EXPECT_GT(Horizontal(run.back().zombie - run.front().zombie), 1.0f) << "it is on its way";
  std::vector<Sample> rest = Run(780);
  run.insert(run.end(), rest.begin(), rest.end());
  auto* walker = Find("Zombie")->GetComponent<fixtures::FixtureWalker>();
  ASSERT_NE(walker, nullptr);
  EXPECT_TRUE(walker->Arrived());
  engine::Vec3 goal = walker->Goal;
  EXPECT_LT(Horizontal(run.back().zombie - goal), 0.8f + 0.1f) << "within its stopping distance";
  for (size_t i = 0; i < run.size(); ++i) {
    const engine::Vec3& at = run[i].zombie;
    if (std::abs(at.z - kWallZ) < kWallHalfThickness + 0.1f) {
      EXPECT_GT(std::abs(at.x), kWallHalfWidth) << "through the wall at step " << i;
    }
  }
}

TEST_F(ClearingTest, AFelledTrunkTopplesAndAThrownStoneStaysOnTheNearSideOfAThinWall) {
  LaunchClearing();
  engine::Vec3 standing = Find("Trunk")->Position();
  std::vector<Sample> run = Run(360);
  ASSERT_FALSE(run.empty());
  EXPECT_LT(run.back().trunkUp.y, 0.3f) << "the trunk lies on the ground";
  engine::Vec3 pushed = glm::normalize(Find("Trunk")->GetComponent<fixtures::FixtureFeller>()->Direction);
  EXPECT_GT(glm::dot(run.back().trunkUp, pushed), 0.7f) << "fallen the way it was pushed";
  EXPECT_LT(Horizontal(run.back().trunk - standing), 1.5f) << "it toppled about its foot, not flew";

  float nearest = -1e9f;
  for (const Sample& s : run) nearest = std::max(nearest, s.stone.x);
  EXPECT_LT(nearest, kThinWallX) << "the stone never got through";
  EXPECT_GT(nearest, kThinWallX - 0.5f) << "it reached the wall";
}

TEST_F(ClearingTest, TwoRunsWithOneSeedGiveTheSamePositions) {
  LaunchClearing(7);
  std::vector<Sample> first = Run(240);
  LaunchClearing(7);
  std::vector<Sample> second = Run(240);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].survivor, second[i].survivor) << "step " << i;
    ASSERT_EQ(first[i].footL, second[i].footL) << "step " << i;
    ASSERT_EQ(first[i].zombie, second[i].zombie) << "step " << i;
    ASSERT_EQ(first[i].trunk, second[i].trunk) << "step " << i;
    ASSERT_EQ(first[i].trunkUp, second[i].trunkUp) << "step " << i;
    ASSERT_EQ(first[i].stone, second[i].stone) << "step " << i;
  }
}

TEST_F(ClearingTest, TheCharactersAnimatorGraphsMoveBetweenTheirStates) {
  LaunchClearing();
  struct Change {
    const char* character;
    const char* parameter;
    float value;  // a trigger is set whatever the value
    int steps;
    const char* state;
  };
  const Change changes[] = {
      {"Fixtures/AnimatedSurvivor", "", 0, 5, "Idle"},
      {"Fixtures/AnimatedSurvivor", "Forward", 0.3f, 40, "Walk"},
      {"Fixtures/AnimatedSurvivor", "Forward", 1.0f, 40, "Run"},
      {"Fixtures/AnimatedSurvivor", "Forward", 0.3f, 40, "Walk"},
      {"Fixtures/AnimatedSurvivor", "Forward", 0.0f, 40, "Idle"},
      {"Fixtures/AnimatedZombie", "Speed", 1.6f, 40, "Walk"},
      {"Fixtures/AnimatedZombie", "Speed", 4.0f, 40, "Run"},
      {"Fixtures/AnimatedZombie", "Speed", 0.0f, 40, "Idle"},
      {"Fixtures/AnimatedZombie", "Attack", 1, 10, "Attack"},
      {"Fixtures/AnimatedZombie", "", 0, 240, "Idle"},  // the swing ends by itself
      {"Fixtures/AnimatedZombie", "Dead", 1, 40, "Die"},
      {"Fixtures/AnimatedZombie", "", 0, 240, "Die"},  // and the dead stay down
  };
  std::map<std::string, engine::Animator*> animators;
  for (const Change& change : changes) {
    engine::Animator*& animator = animators[change.character];
    if (!animator) {
      engine::Object* object = World().Instantiate(change.character);
      ASSERT_NE(object, nullptr) << change.character;
      animator = object->GetComponent<engine::Animator>();
      ASSERT_TRUE(animator && animator->Graph()) << change.character << " has a working graph";
    }
    std::string parameter = change.parameter;
    if (parameter == "Attack")
      animator->SetTrigger(parameter);
    else if (parameter == "Dead")
      animator->SetBool(parameter, change.value != 0);
    else if (!parameter.empty())
      animator->SetFloat(parameter, change.value);
    mGame->Steps(change.steps);
    EXPECT_TRUE(animator->CurrentStateInfo(0).IsName(std::string("Base Layer.") + change.state))
        << change.character << " " << parameter << "=" << change.value << " should be in " << change.state;
  }
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(ClearingTest, AShotOfTheClearingWithBothCharactersKeepsToTheBudget) {
  constexpr int kMaxTriangles = 40000;
  constexpr int kMaxDrawCalls = 200;
  LaunchClearing();
  Run(62);  // the survivor in full run, the zombie rounding the fence towards it
  nlohmann::json answer = Shot("clearing");
  std::printf("clearing shot: %s\n", answer.dump().c_str());
  EXPECT_LE(answer["triangles"].get<int>(), kMaxTriangles);
  EXPECT_LE(answer["drawCalls"].get<int>(), kMaxDrawCalls);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
