#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Loader.h"
#include "tests/play/PlayFixture.h"

namespace play {
namespace {

class ContentTest : public PlayFixture {};

TEST_F(ContentTest, EveryShippedTemplateAndSceneLoadsCleanly) {
  Launch();
  int faults = engine::Loader::FaultCount();
  auto templates = engine::Resources::List("UI", ".json");
  ASSERT_FALSE(templates.empty());
  for (const std::string& path : templates) EXPECT_NE(mGame->GetEngine().GetWorld().Instantiate(path), nullptr) << path;
  for (const std::string& scene : engine::Resources::List("Scenes", ".json")) {
    std::string name = scene.substr(scene.find('/') + 1);
    mGame->GetEngine().GetWorld().LoadScene(name);
    Steps(2);
    EXPECT_EQ(mGame->GetEngine().GetWorld().ActiveScene().Name(), name);
  }
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
