// Every NPC kind as the game spawns it: its template builds the model's skeleton, and its clips pose those bones so
// that the living stand on their feet, the walking lift them, and the dead lie on the ground.
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/object/Object.h"
#include "engine/render/RenderComponents.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::ClipPlayer;
using engine::Object;

// Pairs a template name under "Npc/" with the bones that should touch the floor in a standing
// pose: two feet for the zombies, four hooves for the animals.
struct Kind {
  const char* model;
  std::vector<const char*> feet;  // bones nearest the ground
};

// The list is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid. A new kind must name bones that exist in its skeleton, because the test
// looks each one up and stops if it is absent.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> out;
    for (const char* zombie :
         {"Zombie_Shambler", "Zombie_Runner", "Zombie_Bloater", "Zombie_Thrower", "Zombie_Firebrand", "Zombie_Brute"})
      out.push_back({zombie, {"foot_l", "foot_r"}});
    for (const char* animal : {"Animal_Deer", "Animal_Boar", "Animal_Wolf"})
      out.push_back({animal, {"hoof_front_l", "hoof_front_r", "hoof_rear_l", "hoof_rear_r"}});
    return out;
  }();
  return kinds;
}

class NpcModelTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterRenderComponents();
    engine::RegisterAnimationComponents();
    // These checks read the real game content. The cache is cleared after the root is switched, so
    // a resource cached from another root is not reused here.
    engine::Resources::SetContentRoot(FOGBOUND_CONTENT_DIR);
    engine::Resources::ClearCache();
  }

  // Samples a clip at one chosen moment without stepping the world: Play selects it, the time is
  // overwritten, and Advance then applies the pose. The caller must already know that the player
  // exists. A failed assertion here leaves only this helper, not the calling test.
  static void Pose(Object& npc, const std::string& clip, float time) {
    auto* player = npc.GetComponent<ClipPlayer>();
    ASSERT_TRUE(player->Play(clip)) << clip;
    player->GetState(clip)->time = time;
    player->Advance();
  }

  /// Heights of every bone under the root, lowest first.
  static std::vector<float> Heights(Object& root) {
    // Walks the tree with an explicit stack and leaves out the root itself, so a model without
    // children gives an empty list.
    std::vector<float> out;
    std::vector<Object*> todo{&root};
    while (!todo.empty()) {
      Object* o = todo.back();
      todo.pop_back();
      if (o != &root) out.push_back(o->Position().y);
      for (size_t i = 0; i < o->ChildCount(); ++i) todo.push_back(o->Child(i));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(NpcModelTest, EveryKindStandsWalksAndStaysDownWhenDead) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.model);
    Object* npc = World().Instantiate(std::string("Npc/") + kind.model);
    ASSERT_NE(npc, nullptr);
    auto* player = npc->GetComponent<ClipPlayer>();
    ASSERT_NE(player, nullptr);
    for (const char* clip : {"idle", "walk", "run", "hit", "die"}) EXPECT_NE(player->GetState(clip), nullptr) << clip;

    Pose(*npc, "idle", 0.0f);
    std::vector<float> standing = Heights(*npc);
    // Reading back() from an empty vector is undefined, so the test stops here if the skeleton has
    // no bones.
    ASSERT_FALSE(standing.empty());
    for (const char* foot : kind.feet) {
      Object* bone = npc->FindDeep(foot);
      ASSERT_NE(bone, nullptr) << foot;
      EXPECT_LT(bone->Position().y, 0.15f) << foot << " on the ground";
      EXPECT_GT(bone->Position().y, -0.02f) << foot << " not through it";
    }
    EXPECT_GT(standing.back(), 0.6f) << "head and back held up";

    // Half a walk cycle on, some foot is off the ground.
    float lifted = 0.0f;
    // One maximum covers all four samples and every foot, so a single raised foot is enough and
    // the gait may lift them in any order.
    for (float t : {0.1f, 0.2f, 0.3f, 0.4f}) {
      Pose(*npc, "walk", t);
      for (const char* foot : kind.feet) lifted = std::max(lifted, npc->FindDeep(foot)->Position().y);
    }
    EXPECT_GT(lifted, 0.1f) << "the walk lifts its feet";

    // Sampling at the clip's full length checks the final pose, the one a corpse keeps, rather
    // than the fall.
    Pose(*npc, "die", player->GetState("die")->Length());
    std::vector<float> dead = Heights(*npc);
    EXPECT_LT(dead.back(), 0.75f) << "the dead lie down";
    EXPECT_GT(dead.front(), -0.15f) << "and not under the ground";
    World().Destroy(npc);
  }
}

}  // namespace
