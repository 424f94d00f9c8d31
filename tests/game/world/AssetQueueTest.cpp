/*
 * Drives the asset queue through static calls and records each answer with the frame it came in. A
 * request whose asset is found under its folder is answered inside the call; otherwise it waits in
 * a process-wide queue until the runner component, called once a frame, starts its load, and the
 * answer follows a frame later. Cancelling, pausing and missing assets are checked on the same
 * path. The last tests cover helpers beside the queue: bundle paths, scene lookup, shader changes
 * and rebuilt bone lists.
 */
#include "engine/object/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Folders.h"
#include "game/characters/player/BoneSave.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "game/world/TransDicts.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

using Tool = QuenbySimpleBundleTool;

/// A scene controller: it starts one queued load a frame, as the play maps' controller does.
class QueueRunner : public engine::Component {
 public:
  void OnFrame() override { Tool::LoadBundleListUpdate(this); }
};

/// One answer the queue gave.
struct Answer {
  std::string what;  // "tag:ok" or "tag:fail"
  int64_t frame;
  // Set when a template was loaded; for other assets this stays empty and only the asset is
  // filled. A failed request leaves both empty.
  engine::Ref<engine::Object> instance;
  std::shared_ptr<engine::Asset> asset;
};

class AssetQueueTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(engine::Folders::Prepare((mFolder / "content").string(), (mFolder / "user").string(),
                                         (mFolder / "cache").string())
                    .ok);
    // Under the folder (found at once) and by bare name only (found by a queued load).
    WriteContent("Npc/Bear.json", R"({"object": {"name": "Bear"}})");
    WriteContent("LightMap/loading1.txt", "a picture");
    for (const char* name : {"Wolf", "Boar", "Crow"})
      WriteContent(std::string(name) + ".json", std::string(R"({"object": {"name": ")") + name + R"("}})");
    mRunner = World().CreateObject("Controller")->AddComponent<QueueRunner>();
    // The queue is process-wide: start from an empty, running one whatever an earlier test left.
    Tool::CleanmLoadBundleList();
    // While this is false the runner leaves requests in the queue, so the tests that count frames
    // would get no answers.
    Tool::IsCanUnloadBundle = true;
  }

  // Returns null when the answer already came inside the call, otherwise the queued request, whose
  // ID is needed to cancel it. The tag is sent as a std::string in the parameters and captured by
  // the callback as well, so a mix-up between requests shows as a mismatch.
  std::shared_ptr<Tool::LoadBundleData> Ask(const std::string& name, const std::string& tag,
                                            const std::string& folder = "Npc") {
    return Tool::LoadBundleInList(
        name, folder,
        [this, tag](const ResourcesManager::Loaded& loaded, const std::vector<std::any>& params) {
          EXPECT_EQ(std::any_cast<std::string>(params.at(0)), tag) << "each request gets its own parameters";
          mAnswers.push_back({tag + ":ok", engine::Time::FrameCount(), loaded.instance, loaded.asset});
        },
        [this, tag] {
          mAnswers.push_back({tag + ":fail", engine::Time::FrameCount(), {}, {}});
        },
        {tag});
  }

  std::vector<std::string> What() const {
    std::vector<std::string> what;
    for (auto& answer : mAnswers) what.push_back(answer.what);
    return what;
  }

  QueueRunner* mRunner = nullptr;
  std::vector<Answer> mAnswers;
};

TEST_F(AssetQueueTest, WhatTheStoreHoldsArrivesInsideTheCall) {
  EXPECT_EQ(Ask("Bear", "bear"), nullptr);
  EXPECT_EQ(Ask("loading1", "picture", "LightMap"), nullptr);
  ASSERT_EQ(What(), (std::vector<std::string>{"bear:ok", "picture:ok"}));
  ASSERT_TRUE(mAnswers[0].instance);
  EXPECT_EQ(mAnswers[0].instance->Name(), "Bear") << "a template arrives as a new instance";
  EXPECT_FALSE(mAnswers[1].instance);
  EXPECT_EQ(mAnswers[1].asset, engine::Resources::Load("LightMap/loading1")) << "anything else as it is stored";
  EXPECT_EQ(Tool::QueuedCount(), 0u);
}

TEST_F(AssetQueueTest, OneQueuedLoadStartsAFrameAndEachTakesAFrame) {
  ASSERT_NE(Ask("Wolf", "wolf"), nullptr);
  Ask("Boar", "boar");
  Ask("Crow", "crow");
  EXPECT_EQ(Tool::QueuedCount(), 3u);
  Steps(1);
  // The wolf's load started in this frame. It is answered in the next one, while the boar's
  // starts, so three loads end at first + 1, + 2 and + 3 instead of together.
  int64_t first = engine::Time::FrameCount();
  EXPECT_EQ(Tool::LoadingBundleList().size(), 1u);
  EXPECT_TRUE(mAnswers.empty());
  Steps(3);
  ASSERT_EQ(What(), (std::vector<std::string>{"wolf:ok", "boar:ok", "crow:ok"}));
  EXPECT_EQ(mAnswers[0].frame, first + 1);
  EXPECT_EQ(mAnswers[1].frame, first + 2);
  EXPECT_EQ(mAnswers[2].frame, first + 3);
  EXPECT_TRUE(Tool::LoadingBundleList().empty());
}

TEST_F(AssetQueueTest, RequestsMeetingALoadInFlightShareItWithCopiesOfTheirOwn) {
  Ask("Wolf", "first");
  Ask("Wolf", "second");
  Steps(2);  // the second reached the head while the first was loading
  ASSERT_EQ(What(), (std::vector<std::string>{"second:ok", "first:ok"})) << "the waiting one is answered first";
  EXPECT_EQ(mAnswers[0].frame, mAnswers[1].frame);
  ASSERT_TRUE(mAnswers[0].instance && mAnswers[1].instance);
  EXPECT_NE(mAnswers[0].instance.Get(), mAnswers[1].instance.Get());
  EXPECT_EQ(mAnswers[0].instance->Name(), "Wolf");

  Ask("Wolf", "later");
  // The finished load is not kept for reuse: the new request starts its own, which is in flight
  // after this frame and answered in the next.
  Steps(1);
  EXPECT_EQ(Tool::LoadingBundleList().size(), 1u) << "a later request loads again";
  Steps(1);
  EXPECT_EQ(What().back(), "later:ok");
}

TEST_F(AssetQueueTest, AMissingAssetFailsTheRequestAndThoseWaitingOnIt) {
  Ask("Ghost", "one");
  Ask("Ghost", "two");
  // Both fail within two frames, because the second request joined the load of the first. Here the
  // one that started the load is answered first, the reverse of the order on success.
  Steps(2);
  EXPECT_EQ(What(), (std::vector<std::string>{"one:fail", "two:fail"}));
  EXPECT_TRUE(Tool::LoadingBundleList().empty());
}

TEST_F(AssetQueueTest, AChangeOfMapPausesAndClearsTheQueueWithoutAnswers) {
  Tool::IsCanUnloadBundle = false;
  Ask("Wolf", "wolf");
  Ask("Boar", "boar");
  Steps(3);
  // Three frames would have started both loads had the queue been running; paused, it still holds
  // both. Clearing it before it runs again is what keeps them from being loaded for the new map.
  EXPECT_EQ(Tool::QueuedCount(), 2u);
  Tool::CleanmLoadBundleList();
  Tool::IsCanUnloadBundle = true;
  Steps(3);
  EXPECT_TRUE(mAnswers.empty());

  mRunner->GetObject().SetActive(false);
  Ask("Crow", "crow");
  Tool::LoadBundleListUpdate(mRunner);  // an inactive controller drops what it takes
  EXPECT_EQ(Tool::QueuedCount(), 0u);
  EXPECT_TRUE(Tool::LoadingBundleList().empty());
}

TEST_F(AssetQueueTest, ACancelledRequestIsNeverAnsweredAndWhatWasMadeForItGoes) {
  auto queued = Ask("Boar", "boar");
  auto started = Ask("Wolf", "wolf");
  // An ID that matches no request removes nothing, so the count below drops from two to one
  // through the boar alone. That leaves the wolf at the head, to be started by the very next
  // frame.
  Tool::RemoveFromLoadBundleList(-1);
  Tool::RemoveFromLoadBundleList(queued->ID);
  EXPECT_EQ(Tool::QueuedCount(), 1u);
  Steps(1);  // the wolf's load is in flight
  // The request has left the queue by now, so cancelling has to reach the load in flight too. The
  // load still runs to its end, but neither callback is called.
  Tool::RemoveFromLoadBundleList(started->ID);
  Steps(2);
  EXPECT_TRUE(mAnswers.empty());
  EXPECT_EQ(World().FindObject("Wolf"), nullptr) << "no stray instance stands in the scene";
  EXPECT_TRUE(Tool::LoadingBundleList().empty());
}

TEST_F(AssetQueueTest, KeysNameTheDownloadedFileWhenThereIsOne) {
  std::string shipped = engine::Resources::ContentRoot() + "/Bundle/Npc/Wolf.bundle";
  EXPECT_EQ(Tool::GetLocalUrl("/Npc/", "Wolf"), shipped);
  // Slashes around the folder make no difference to the path, so both spellings must give the same
  // key.
  EXPECT_EQ(Tool::GetLocalUrl("Npc", "Wolf"), shipped);
  std::string local = engine::Folders::User() + "/Bundle/Npc/Wolf.bundle";
  std::filesystem::create_directories(std::filesystem::path(local).parent_path());
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // lookup checks for it. From then on the user folder wins over the shipped content, and the path
  // gains a file prefix.
  std::ofstream(local) << "downloaded";
  EXPECT_EQ(Tool::GetLocalUrl("/Npc/", "Wolf"), "file:///" + local);
}

TEST_F(AssetQueueTest, TheSceneLookupSucceedsForAnyLoadableScene) {
  WriteContent("Scenes/Forest.json", R"({"objects": []})");
  LogCapture log;
  std::vector<std::string> results;
  auto record = [&](bool ok, const std::string& name, const std::shared_ptr<engine::Asset>&) {
    results.push_back(name + (ok ? ":ok" : ":no"));
  };
  // Both routines write to the local results through a captured reference, so they have to finish
  // before the test returns; the two steps below see to that.
  mRunner->StartRoutine(Tool::LoadScene("Forest", record));
  mRunner->StartRoutine(Tool::LoadScene("Swamp", record));
  EXPECT_TRUE(results.empty()) << "it answers a frame later";
  Steps(2);
  EXPECT_EQ(results, (std::vector<std::string>{"Forest:ok", "Swamp:no"}));
  EXPECT_TRUE(log.Contains("Could NOT Find Scene: Swamp"));
}

TEST_F(AssetQueueTest, ShaderResetReachesChildrenOfAnObjectWithoutAMaterial) {
  auto shared = engine::Material::Create("Diffuse");
  engine::Object* root = World().CreateObject("Wolf");
  std::vector<engine::MeshRenderer*> parts;
  for (const char* name : {"Body", "Head"}) {
    auto* renderer = World().CreateObject(name, root)->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(0, shared);
    parts.push_back(renderer);
  }
  // False tells that the root itself has no material to change, not that nothing was done: the
  // parts below it have still been switched.
  EXPECT_FALSE(Tool::ResetShader(root, "Custom/BaseDiffuse"));
  for (auto* part : parts) EXPECT_EQ(part->GetMaterial(0)->ShaderName(), "Custom/BaseDiffuse");
  EXPECT_EQ(shared->ShaderName(), "Diffuse") << "each object changes its own copy";

  LogCapture log;
  // The part has a material, so the result is true even though the shader is unknown. The material
  // then keeps the shader it had, and the failure shows only in the log.
  EXPECT_TRUE(Tool::ResetShader(&parts[0]->GetObject(), "No/Such"));
  EXPECT_EQ(parts[0]->GetMaterial(0)->ShaderName(), "Custom/BaseDiffuse");
  EXPECT_TRUE(log.AnyStartsWith("unable to refresh shader: No/Such in material "));
}

TEST_F(AssetQueueTest, RebuiltBonesKeepTheSlotOfAMissingBone) {
  engine::Object* skeleton = World().CreateObject("Player");
  engine::Object* model = World().CreateObject("Model", skeleton);
  engine::Object* hips = World().CreateObject("Hips", model);
  engine::Object* spine = World().CreateObject("Spine", hips);
  auto* dicts = model->AddComponent<TransDicts>();
  dicts->boneList = {hips, spine};
  // The list has to be filled before this call, since adding the component could only have seen an
  // empty one.
  dicts->OnCreate();  // as when the skeleton is loaded with its list
  engine::Object* part = World().CreateObject("Coat");
  // A name's position here is the bone's index in the result. Tail is not in the skeleton and
  // leaves a null at index 1; skipping it would move Spine from 2 to 1.
  part->AddComponent<BoneSave>()->BoneNames = {"Hips", "Tail", "Spine"};

  LogCapture log;
  auto bones = Tool::RebuildBones(skeleton, part);
  ASSERT_EQ(bones.size(), 3u);
  EXPECT_EQ(bones[0].Get(), hips);
  EXPECT_EQ(bones[1].Get(), nullptr);
  EXPECT_EQ(bones[2].Get(), spine) << "the bones after a missing one stay in their places";
  EXPECT_TRUE(log.Contains("Find bone erro=Tail"));
}

}  // namespace
