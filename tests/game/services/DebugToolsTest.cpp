#include "engine/navigation/NavAgent.h"
#include "engine/object/Object.h"
#include "engine/time/Random.h"
#include "engine/widget/Label.h"
#include "engine/widget/UISpace.h"
#include "game/services/debug/TestComponent.h"
#include "game/services/debug/testScript.h"
#include "tests/game/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int kSecond = 60;  // steps

using DebugToolsTest = testing_support::ServicesFixture;

// The walker is sent every 5 s to one of the markers it was given, however few, and to none when it has none.
TEST_F(DebugToolsTest, TheNavigationTestWalksOnlyToTheMarkersItHas) {
  engine::Random::Seed(7);
  engine::Object* walker = World().CreateObject("Walker");
  engine::NavAgent* agent = walker->AddComponent<engine::NavAgent>();
  auto* walk = walker->AddComponent<testScript>();
  engine::Object* near = World().CreateObject("Near");
  near->SetPosition({3.0f, 0.0f, 0.0f});
  engine::Object* far = World().CreateObject("Far");
  far->SetPosition({-4.0f, 0.0f, 2.0f});
  walk->all_obj = {near, far};

  std::set<float> reached;
  for (int turn = 0; turn < 30; ++turn) {
    Steps(5 * kSecond + 2);
    ASSERT_TRUE(agent->HasPath());
    float x = agent->Destination().x;
    ASSERT_TRUE(x == 3.0f || x == -4.0f) << "a destination that is no marker: " << x;
    reached.insert(x);
  }
  EXPECT_EQ(reached.size(), 2u);

  engine::Object* idle = World().CreateObject("Idle");
  engine::NavAgent* idleAgent = idle->AddComponent<engine::NavAgent>();
  idle->AddComponent<testScript>();
  Steps(6 * kSecond);
  EXPECT_FALSE(idleAgent->HasPath());
}

// The status line turns yellow on Test, stands in its 400 x 50 box 190 in from the right edge and 95 down, and
// fades out.
TEST_F(DebugToolsTest, TheStatusTextShowsInItsBoxAndFades) {
  auto* status = World().CreateObject("Status")->AddComponent<TestComponent>();
  status->Test("path ok");
  EXPECT_EQ(status->m_StatusColor.g, 235.0f / 255.0f);
  Steps(1);
  std::vector<engine::Label*> labels;
  engine::Object* root = World().FindObject("TestComponentStatus");  // the line's own UI root
  ASSERT_NE(root, nullptr);
  root->GetComponentsInChildren(labels);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->Text(), "path ok");
  engine::Vec4 box = labels[0]->WorldRect();
  float right = engine::UISpace::WidthUnits() * 0.5f, top = engine::UISpace::HeightUnits() * 0.5f;
  EXPECT_FLOAT_EQ(box.x, right - 190.0f);
  EXPECT_FLOAT_EQ(box.y + box.w, top - 95.0f);
  EXPECT_FLOAT_EQ(box.z, 400.0f);
  EXPECT_FLOAT_EQ(box.w, 50.0f);

  Steps(3 * kSecond);
  EXPECT_LT(status->m_StatusColor.a, 0.01f);
  EXPECT_LT(labels[0]->GetColor().a, 0.01f);
}

}  // namespace
