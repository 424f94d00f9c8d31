/*
 * Checks how the preview figure's part slots request, replace and drop their models. Ask sends a
 * request through LoadModel, and its callback hands the arrival back to LoadModelFinished, as the
 * figure would. A stored model arrives inside the call, while others wait in the static bundle
 * queue that QueueRunner advances each frame, so tests for those must step the engine before
 * looking at the slot.
 */
#include "game/characters/player/PlayerModelObjData.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/storage/Folders.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using engine::Object;
using Part = EQUIP_PART_TYPE;
using Tool = QuenbySimpleBundleTool;

// Stands in for whatever drives the queue in the game; without it a queued load would never
// arrive, however many frames a test steps.
class QueueRunner : public engine::Component {
 public:
  void OnFrame() override { Tool::LoadBundleListUpdate(this); }
};

/// The preview figure's slots, with the finish callback the figure gives them: swap the arrival in.
class PlayerModelObjDataTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(engine::Folders::Prepare((mFolder / "content").string(), (mFolder / "user").string(),
                                         (mFolder / "cache").string())
                    .ok);
    WriteContent("Model/Hat_1.json", R"({"object": {"name": "Hat_1"}})");  // in the store: arrives at once
    for (const char* name : {"Coat_1", "Coat_2"})                          // found by a queued load a frame later
      WriteContent(std::string(name) + ".json", std::string(R"({"object": {"name": ")") + name + R"("}})");
    World().CreateObject("Controller")->AddComponent<QueueRunner>();
    // The queue and the flag below are static and outlive a test, so both are put into a known
    // state before each one.
    Tool::CleanmLoadBundleList();
    Tool::IsCanUnloadBundle = true;
    mRoot = World().CreateObject("PlayerFakeRoot");
  }

  /// Asks for a part and returns how many loads the call counted.
  int Ask(Part part, const std::string& name) {
    int count = 0;
    mSlots.LoadModel(
        part, name, mRoot,
        [this](const ResourcesManager::Loaded& loaded, const std::vector<std::any>& params) {
          ++mArrivals;
          // The casts name the exact types packed into the parameters: the request's data first,
          // the root second. A different type would throw instead of converting.
          EXPECT_EQ(std::any_cast<engine::Ref<Object>>(params.at(1)).Get(), mRoot);
          mSlots.LoadModelFinished(std::any_cast<LoadModelMeshData>(params.at(0)), loaded.instance.Get());
        },
        count, "FakeObj");
    return count;
  }
  // Slots are indexed by the enum's numeric value, so their order must follow EQUIP_PART_TYPE.
  ModelObjData& Slot(Part part) { return mSlots.PartModelObjData()[static_cast<size_t>(part)]; }

  PlayerModelObjData mSlots;
  Object* mRoot = nullptr;
  int mArrivals = 0;
};

TEST_F(PlayerModelObjDataTest, AStoredModelArrivesInsideTheCallAndAskingForItAgainChangesNothing) {
  EXPECT_EQ(Ask(Part::HEAD, "Hat_1"), 1);
  EXPECT_EQ(mArrivals, 1);
  EXPECT_EQ(Slot(Part::HEAD).ModelName, "Hat_1");
  ASSERT_TRUE(Slot(Part::HEAD).ModelObj);
  EXPECT_EQ(Slot(Part::HEAD).LoadingModelData, nullptr) << "no request left behind";
  EXPECT_EQ(Slot(Part::HEAD).LoadingModelId, -1);
  EXPECT_EQ(Slot(Part::HEAD).TargetModelName, "");

  EXPECT_EQ(Ask(Part::HEAD, "Hat_1"), 0) << "already shown";
  EXPECT_EQ(mArrivals, 1);
  EXPECT_EQ(Tool::QueuedCount(), 0u);
}

TEST_F(PlayerModelObjDataTest, ANewModelWhileOneIsPendingCancelsItAndTheSameOneTwiceLoadsOnce) {
  EXPECT_EQ(Ask(Part::BODY, "Coat_1"), 1);
  ASSERT_NE(Slot(Part::BODY).LoadingModelData, nullptr);
  EXPECT_EQ(Ask(Part::BODY, "Coat_2"), 1);
  EXPECT_EQ(Tool::QueuedCount(), 1u) << "the first request left the queue";
  // Asking again for the pending model still returns 1, so a caller's count of outstanding loads
  // stays right, yet nothing new is queued.
  EXPECT_EQ(Ask(Part::BODY, "Coat_2"), 1) << "counted again";
  EXPECT_EQ(Tool::QueuedCount(), 1u) << "but requested once";
  Steps(4);
  EXPECT_EQ(mArrivals, 1);
  EXPECT_EQ(Slot(Part::BODY).ModelName, "Coat_2");
  EXPECT_EQ(World().FindObject("Coat_1"), nullptr);
  EXPECT_EQ(Slot(Part::BODY).LoadingModelId, -1);
}

TEST_F(PlayerModelObjDataTest, AnEmptyNameTakesThePartOffAtOnceAndCancelsItsLoad) {
  Ask(Part::HEAD, "Hat_1");
  // The reference does not keep the hat alive: it still reaches the object right after removal,
  // when that is only marked, and turns false once the frames below have destroyed it.
  engine::Ref<Object> hat = Slot(Part::HEAD).ModelObj;
  Ask(Part::BAG, "Coat_1");
  EXPECT_EQ(Ask(Part::HEAD, ""), 0);
  EXPECT_EQ(Ask(Part::BAG, ""), 0);
  EXPECT_TRUE(hat->IsMarkedForDestruction());
  EXPECT_EQ(Slot(Part::HEAD).ModelName, "");
  EXPECT_EQ(Slot(Part::HEAD).ModelType, Part::HEAD);
  EXPECT_EQ(Slot(Part::BAG).TargetModelName, "");
  EXPECT_EQ(Tool::QueuedCount(), 0u);
  Steps(3);
  // The single arrival is the hat's, from the first Ask.
  EXPECT_EQ(mArrivals, 1) << "the cancelled bag never arrives";
  EXPECT_FALSE(hat);
}

}  // namespace
