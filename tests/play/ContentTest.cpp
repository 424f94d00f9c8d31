#include "engine/object/ComponentType.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Loader.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/world/LoadingSceneCtl.h"
#include "tests/play/PlayFixture.h"

#include <set>

namespace play {
namespace {

// Components of scenes and templates whose code is still on its way. A file that names one of them while it is not
// registered yet is checked without loading (every other type known, every template it instances present); once
// all of its components are registered it loads like any other file.
const std::set<std::string> kComponentsOnTheirWay = {"SceneController",
                                                     "MainSceneController",
                                                     "CullDistance",
                                                     "TeleportController",
                                                     "TeleportPointTriggerType",
                                                     "ResourceItemObj",
                                                     "DisappearTreeObj",
                                                     "BuildingItemObj",
                                                     "BoxObj",
                                                     "SceneFireObj",
                                                     "LoadingUI",
                                                     "MiniMapCtl"};

struct Names {
  std::set<std::string> types, templates;
};

void Collect(const nlohmann::json& entry, Names& names) {
  if (entry.is_array()) {
    for (const auto& item : entry) Collect(item, names);
    return;
  }
  if (!entry.is_object()) return;
  if (entry.contains("template") && entry["template"].is_string()) names.templates.insert(entry["template"]);
  if (entry.contains("components"))
    for (const auto& component : entry["components"])
      if (component.contains("type")) names.types.insert(component["type"].get<std::string>());
  for (const char* key : {"objects", "object", "children"})
    if (entry.contains(key)) Collect(entry[key], names);
  if (entry.contains("overrides"))
    for (const auto& [path, value] : entry["overrides"].items()) Collect(value, names);
}

/// Whether a shipped file waits for components; checks what can be checked of it meanwhile.
bool WaitsForComponents(const std::string& path) {
  std::string text;
  EXPECT_TRUE(engine::Resources::ReadFile(engine::Resources::FileName(path + ".json"), text)) << path;
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(root.is_discarded()) << path;
  Names names;
  Collect(root, names);
  bool waits = false;
  for (const std::string& type : names.types) {
    if (engine::ComponentType::Find(type)) continue;
    EXPECT_TRUE(kComponentsOnTheirWay.count(type)) << path << " names an unknown component " << type;
    waits = true;
  }
  for (const std::string& name : names.templates) EXPECT_TRUE(engine::Resources::Exists(name)) << path << ": " << name;
  return waits;
}

class ContentTest : public PlayFixture {};

TEST_F(ContentTest, EveryShippedTemplateAndSceneLoadsCleanly) {
  Launch();
  int faults = engine::Loader::FaultCount();
  int templates = 0;
  for (const char* folder : {"UI", "SceneItemPrefab", "Items"}) {
    for (const std::string& path : engine::Resources::List(folder, ".json")) {
      ++templates;
      if (WaitsForComponents(path)) continue;
      EXPECT_NE(mGame->GetEngine().GetWorld().Instantiate(path), nullptr) << path;
    }
  }
  ASSERT_GT(templates, 0);
  for (const std::string& scene : engine::Resources::List("Scenes", ".json")) {
    if (WaitsForComponents(scene)) continue;
    std::string name = scene.substr(scene.find('/') + 1);
    mGame->GetEngine().GetWorld().LoadScene(name);
    Steps(2);
    // The loading scene hands over at once to the map it was asked for.
    std::string expected = name;
    if (name == LoadingSceneCtl::kSceneName)
      expected = DataManager::GetMapDataById(LoadingSceneCtl::NextSceneId)->SceneName;
    EXPECT_EQ(mGame->GetEngine().GetWorld().ActiveScene().Name(), expected);
  }
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
}  // namespace play
