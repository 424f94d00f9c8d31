/*
 * Checks the shipped JSON content against the running game. Each template and scene file is first
 * read as plain JSON and walked for the component types and templates it names, which are looked
 * up in the registry and the resources. The same file is then instantiated or loaded in a launched
 * game, so a bad name is reported with its path beside the loader's own fault count. A second test
 * works from the map table instead and ties loading pictures to scenes.
 */
#include "engine/object/ComponentType.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Loader.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/MapData.h"
#include "game/world/LoadingSceneCtl.h"
#include "tests/play/PlayFixture.h"

#include <map>
#include <set>
#include <string>

namespace play {
namespace {

// Sets, so a name repeated within a file is looked up and reported once.
struct Names {
  std::set<std::string> types, templates;
};

// Walks depth first and adds to names, which the caller owns. Anything neither array nor object
// ends the branch, so plain override values are passed over.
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
  // The keys are paths and are not collected; only the values are walked, as one may hold whole
  // objects or components.
  if (entry.contains("overrides"))
    for (const auto& [path, value] : entry["overrides"].items()) Collect(value, names);
}

/// Every component a shipped file names is registered and every template it instances is shipped.
void ExpectKnownNames(const std::string& path) {
  std::string text;
  EXPECT_TRUE(engine::Resources::ReadFile(engine::Resources::FileName(path + ".json"), text)) << path;
  // With exceptions off, bad JSON gives a discarded value. That fails the check below, and Collect
  // then finds nothing in it.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(root.is_discarded()) << path;
  Names names;
  Collect(root, names);
  for (const std::string& type : names.types)
    EXPECT_NE(engine::ComponentType::Find(type), nullptr) << path << " names an unknown component " << type;
  for (const std::string& name : names.templates) EXPECT_TRUE(engine::Resources::Exists(name)) << path << ": " << name;
}

class ContentTest : public PlayFixture {};

TEST_F(ContentTest, EveryShippedTemplateAndSceneLoadsCleanly) {
  Launch();
  // Taken after the launch, so only faults added by the loads below fail the test.
  int faults = engine::Loader::FaultCount();
  int templates = 0;
  for (const char* folder : {"UI", "SceneItemPrefab", "Items", "WeaponPrefab"}) {
    for (const std::string& path : engine::Resources::List(folder, ".json")) {
      ++templates;
      ExpectKnownNames(path);
      EXPECT_NE(mGame->GetEngine().GetWorld().Instantiate(path), nullptr) << path;
    }
  }
  // Without this, an empty listing would pass with nothing checked.
  ASSERT_GT(templates, 0);
  for (const std::string& scene : engine::Resources::List("Scenes", ".json")) {
    ExpectKnownNames(scene);
    // Drops the folder: "Scenes/Abc" becomes "Abc".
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

// A trip's loading screen shows the place being entered: each landscape has its own picture, which is shipped.
TEST_F(ContentTest, EveryResourceLandscapeLoadsBehindItsOwnPicture) {
  Launch();
  std::map<std::string, std::string> sceneOfPicture;
  int maps = 0;
  for (int id : DataManager::GetMapDataIdList()) {
    auto row = DataManager::GetMapDataById(id);
    ASSERT_TRUE(row);
    if (row->MapType != 1) continue;  // resource maps
    ++maps;
    ASSERT_FALSE(row->LoadingPic.empty()) << id;
    EXPECT_TRUE(engine::Resources::Exists("LightMap/" + row->LoadingPic)) << id << ": " << row->LoadingPic;
    // emplace keeps the first scene stored for a picture and returns that entry. Maps may share a
    // picture only if they share the scene: a picture stored with scene A fails when a later row
    // pairs it with B.
    auto at = sceneOfPicture.emplace(row->LoadingPic, row->SceneName).first;
    EXPECT_EQ(at->second, row->SceneName) << "map " << id << " shows the picture of " << at->second;
  }
  EXPECT_GT(maps, 0);
}

}  // namespace
}  // namespace play
