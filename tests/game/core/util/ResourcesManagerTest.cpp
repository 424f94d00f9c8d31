/*
 * Checks what loading by path returns for three kinds of asset: an object template, a bare model
 * and a plain text file. The result pairs the stored asset with an optional scene instance.
 * Templates and models get a new instance on every call, while text has only its asset. Component
 * types and loaders are registered before the content that needs them is loaded.
 */
#include "engine/object/Object.h"
#include "engine/render/Model.h"
#include "engine/scene/Loader.h"
#include "game/core/CoreComponents.h"
#include "game/core/records/SceneMatList.h"
#include "game/core/util/ResourcesManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ResourcesManagerTest : public testing_support::EngineFixture {};

TEST_F(ResourcesManagerTest, TemplatesAreInstancedAndOtherAssetsComeBackAsStored) {
  // The template below names a component type and a material by text, so both registrations must
  // come before the first load.
  RegisterCoreComponents();
  engine::RegisterMaterialLoader();
  WriteContent("Materials/Rock.json", R"({"material": {"shader": "Custom/BaseDiffuse"}})");
  WriteContent("SceneItemPrefab/SnowCamp.json", R"({"object": {
    "name": "SnowCamp",
    "components": [{"type": "SceneMatList", "SceneSnowMatList": ["Materials/Rock"], "SnowFloor": "@Snow",
                    "MatData": [{"SnowLevel": 0.5, "SnowColor": "#E8EFF4", "SnowDirection": [0, 1, 0, 0]}]}],
    "children": [{"name": "Snow"}]
  }})");
  WriteContent("Data/Notes.txt", "plain text");
  // Comparing the count before and after the two loads, rather than with zero, keeps faults
  // recorded earlier from failing this test.
  int faults = engine::Loader::FaultCount();
  auto first = ResourcesManager::LoadAndInstantiate("SceneItemPrefab/SnowCamp");
  auto second = ResourcesManager::LoadAndInstantiate("SceneItemPrefab/SnowCamp");
  EXPECT_EQ(engine::Loader::FaultCount(), faults);
  ASSERT_TRUE(first.instance && second.instance);
  EXPECT_NE(first.instance.Get(), second.instance.Get()) << "a new object each time";
  auto* mats = first.instance->GetComponent<SceneMatList>();
  ASSERT_NE(mats, nullptr);
  ASSERT_EQ(mats->MatData.size(), 1u);
  EXPECT_FLOAT_EQ(mats->MatData[0].SnowLevel, 0.5f);
  EXPECT_FLOAT_EQ(mats->MatData[0].SnowDirection.y, 1.0f);
  // The "@Snow" reference must bind to the child of this very instance. A reference shared between
  // copies would make one camp act on another's floor.
  EXPECT_EQ(mats->SnowFloor.Get(), first.instance->Find("Snow"));
  ASSERT_EQ(mats->SceneSnowMatList.size(), 1u);
  ASSERT_NE(mats->SceneSnowMatList[0], nullptr);
  EXPECT_EQ(mats->SceneSnowMatList[0]->ShaderName(), "Custom/BaseDiffuse");

  // A bare model is stood in the scene as well, one new object tree per call.
  engine::RegisterModelLoader();
  // Scene 0 has node 0, Body, as its root, and Body lists node 1, Wing, as its child, hence the
  // path Body/Wing checked below.
  WriteContent("Npc/Crow.gltf", R"({"asset": {"version": "2.0"},
    "nodes": [{"name": "Body", "children": [1]}, {"name": "Wing"}], "scenes": [{"nodes": [0]}], "scene": 0})");
  auto crow = ResourcesManager::LoadAndInstantiate("Npc/Crow");
  auto crowAgain = ResourcesManager::LoadAndInstantiate("Npc/Crow");
  ASSERT_TRUE(crow.instance && crowAgain.instance);
  EXPECT_NE(crow.instance.Get(), crowAgain.instance.Get());
  // The model's asset is shared between calls although the instances differ.
  EXPECT_EQ(crow.asset, crowAgain.asset);
  EXPECT_NE(crow.instance->Find("Body/Wing"), nullptr) << "the node tree comes along";

  auto notes = ResourcesManager::LoadAndInstantiate("Data/Notes");
  // The result tests true on its asset alone, so callers must check the instance separately before
  // using it.
  EXPECT_TRUE(notes);
  EXPECT_FALSE(notes.instance);
  EXPECT_EQ(notes.asset, ResourcesManager::LoadAndInstantiate("Data/Notes").asset) << "the stored asset itself";
  EXPECT_FALSE(ResourcesManager::LoadAndInstantiate("Data/Missing"));
}

}  // namespace
