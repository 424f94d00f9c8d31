/*
 * Dresses a preview figure on its stage and checks what ends up in the world: where parts hang,
 * whether they show, and how often completion is reported. The fixture writes small JSON prefabs,
 * instantiates the stage and adds a component that pumps the load queue. Each dressing goes
 * through one figure object and a counting callback. Parts found at once can be checked straight
 * after the call, while a queued part needs frames to pass first. The queue is static state shared
 * between tests, so the fixture clears it before building the stage.
 */
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Folders.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/core/CoreComponents.h"
#include "game/world/QuenbySimpleBundleTool.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Object;
using Part = EQUIP_PART_TYPE;
using Tool = QuenbySimpleBundleTool;

constexpr int kFakeObjLayer = 28;

// Gives the static queue its per-frame call. The tests that wait with Steps(3) for Hat_2 depend on
// an object in the world carrying this component.
class QueueRunner : public engine::Component {
 public:
  void OnFrame() override { Tool::LoadBundleListUpdate(this); }
};

/// A small stage and figure: a skeleton of 19 bones (17 the head's, the last the hand's), parts in the store
/// ("Model/...", they arrive inside the call) and one helmet only a queued load finds, a frame later.
class PreviewCharacterTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterRenderComponents();
    RegisterCoreComponents();
    // The name must equal the "type" string in FakeObjRoot.json below, and the registration has to
    // come before the prefab is instantiated.
    engine::ComponentType::Register<FakeObjRootLogic>("FakeObjRootLogic");
    ASSERT_TRUE(engine::Folders::Prepare((mFolder / "content").string(), (mFolder / "user").string(),
                                         (mFolder / "cache").string())
                    .ok);
    // Builds two comma-separated lists in step, the bone objects and the "@Skeleton/boneN"
    // references to them, so entry 17 of boneList is bone17. The first entry gets no leading
    // comma, which keeps the JSON valid.
    std::string bones, list;
    for (int i = 0; i < 19; ++i) {
      std::string name = "bone" + std::to_string(i);
      bones += std::string(i ? "," : "") + R"({"name": ")" + name + R"("})";
      list += std::string(i ? "," : "") + "\"@Skeleton/" + name + "\"";
    }
    WriteContent("PlayerRoot/PlayerFakeRoot.json",
                 R"({"object": {"name": "PlayerFakeRoot", "children": [{"name": "Skeleton", "children": [)" + bones +
                     R"(], "components": [{"type": "TransDicts", "boneList": [)" + list + "]}]}]}}");
    WriteContent("Items/FakeObjRoot.json", R"({"object": {"name": "FakeObjRoot",
      "components": [{"type": "FakeObjRootLogic", "MeshRoot": "@MeshRoot", "objCam": "@objCam"}],
      "children": [{"name": "MeshRoot"}, {"name": "objCam", "components": [{"type": "Camera", "TargetSize": [512, 512]}]}]}})");
    // The "mesh" child gives each of these parts something below its root, so a test can check
    // that the preview layer reaches children as well.
    for (const char* name : {"Bag_1", "Hat_1", "Coat_1", "Legs_1", "Coat_2"})
      WriteContent(std::string("Model/") + name + ".json",
                   std::string(R"({"object": {"name": ")") + name + R"(", "children": [{"name": "mesh"}]}})");
    WriteContent("Hat_2.json", R"({"object": {"name": "Hat_2"}})");
    World().CreateObject("Controller")->AddComponent<QueueRunner>();
    // The queue is reached through static calls and outlives a single test; a leftover request
    // would upset the tests that expect an exact QueuedCount().
    Tool::CleanmLoadBundleList();
    Tool::IsCanUnloadBundle = true;
    Object* stage = World().Instantiate("Items/FakeObjRoot");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use mStage
    // without checking it.
    ASSERT_NE(stage, nullptr);
    mStage = stage->GetComponent<FakeObjRootLogic>();
    mStage->EnableFakeObjRoot();
  }

  /// Dresses the figure and counts how often it reports completion.
  void Dress(const std::string& bag, const std::string& head, const std::string& body, const std::string& leg) {
    mFigure.InitFakeObj(
        bag, head, body, leg, mStage->MeshRoot.Get(), [this](FakeObjLogic&) { ++mFinished; }, "FakeObj");
  }
  // The enum value is the index into the part array. The result is null while a part has not
  // arrived or after it was taken off, so callers check it before use.
  Object* Shown(Part part) {
    return mFigure.GetPlayerModelObjData().PartModelObjData()[static_cast<size_t>(part)].ModelObj.Get();
  }

  FakeObjRootLogic* mStage = nullptr;
  FakeObjLogic mFigure;
  int mFinished = 0;
};

TEST_F(PreviewCharacterTest, TheStageShowsOnlyThePreviewLayerFromHighAboveThePlay) {
  EXPECT_EQ(mStage->GetObject().Position(), engine::Vec3(0, 8, 0));
  // The mask has one bit set, 1 << 28 = 268435456, so the camera draws that single layer and the
  // figure must be on it to appear.
  EXPECT_EQ(mStage->objCam->CullingMask, 1 << kFakeObjLayer);
  EXPECT_EQ(mStage->objCam->Clear, "Color");
  EXPECT_EQ(mStage->GetObject().Layer(), kFakeObjLayer);
  EXPECT_EQ(mStage->MeshRoot->Layer(), kFakeObjLayer);
  mStage->DisableFakeObjRoot();
  EXPECT_FALSE(mStage->GetObject().ActiveSelf());
}

TEST_F(PreviewCharacterTest, OnePictureForARateAndANewRateReplacesIt) {
  // The starting rate of -1 differs from the rates set here, so the first SetPicValue counts as a
  // change and makes a picture.
  EXPECT_EQ(mStage->CurRate(), -1.0f);
  mStage->SetPicValue(1.0f);
  std::shared_ptr<engine::RenderTexture> first = mStage->ModelPic();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Size(), engine::IVec2(512, 512));
  EXPECT_TRUE(first->HasDepth());
  EXPECT_EQ(mStage->objCam->Target(), first);
  mStage->SetPicValue(1.0f);
  EXPECT_EQ(mStage->ModelPic(), first) << "the same rate keeps its picture";

  // The weak pointer watches the old picture without keeping it alive. The test must also drop its
  // own reference, or expired() could not become true.
  std::weak_ptr<engine::RenderTexture> released = first;
  first.reset();
  mStage->SetPicValue(1.5f);
  EXPECT_TRUE(released.expired()) << "the old picture is let go";
  ASSERT_NE(mStage->ModelPic(), nullptr);
  // The rate scales the width and leaves the height alone: 512 * 1.5 = 768 by 512.
  EXPECT_EQ(mStage->ModelPic()->Size(), engine::IVec2(768, 512));
  EXPECT_EQ(mStage->objCam->Target(), mStage->ModelPic());
  EXPECT_EQ(mStage->CurRate(), 1.5f);
}

TEST_F(PreviewCharacterTest, TheFirstDressingBuildsTheFigureOnTheStageWithEveryPartOnItsPlace) {
  Dress("Bag_1", "Hat_1", "Coat_1", "Legs_1");
  Object* copy = mFigure.FakeObj();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), mStage->MeshRoot.Get());
  EXPECT_EQ(copy->LocalPosition(), engine::Vec3(0.0f));
  EXPECT_EQ(mFigure.LoadPartNum(), 4);
  EXPECT_EQ(mFigure.LoadPartCount(), 4);
  for (Part part : {Part::BAG, Part::HEAD, Part::BODY, Part::LEG}) {
    Object* model = Shown(part);
    ASSERT_NE(model, nullptr) << static_cast<int>(part);
    EXPECT_TRUE(model->ActiveInHierarchy());
    EXPECT_EQ(model->Layer(), kFakeObjLayer);
    EXPECT_EQ(model->Child(0)->Layer(), kFakeObjLayer) << "children too";
  }
  // The head hangs from its bone with no offset, while the body hangs from the figure's root and
  // is raised by 1.5.
  EXPECT_EQ(Shown(Part::HEAD)->Parent(), copy->Find("Skeleton/bone17"));
  EXPECT_EQ(Shown(Part::HEAD)->LocalPosition(), engine::Vec3(0.0f));
  EXPECT_EQ(Shown(Part::BODY)->Parent(), copy);
  EXPECT_EQ(Shown(Part::BODY)->LocalPosition(), engine::Vec3(0.0f, 1.5f, 0.0f));
  EXPECT_EQ(Shown(Part::BODY)->Name(), "Coat_1");
  EXPECT_EQ(mFinished, 1) << "the first dressing reports once, when it is complete";
}

TEST_F(PreviewCharacterTest, TheFirstDressingShowsItsPartsTogetherWhenTheLastArrives) {
  Dress("Bag_1", "Hat_2", "Coat_1", "Legs_1");
  ASSERT_EQ(Tool::QueuedCount(), 1u) << "the helmet is on its way";
  for (Part part : {Part::BAG, Part::BODY, Part::LEG}) {
    ASSERT_NE(Shown(part), nullptr) << static_cast<int>(part);
    // ActiveSelf reads the part's own flag, so this shows that the part itself is held back,
    // whatever the state of its parents.
    EXPECT_FALSE(Shown(part)->ActiveSelf()) << "waits for the helmet: " << static_cast<int>(part);
  }
  EXPECT_EQ(mFinished, 0);
  Steps(3);
  for (Part part : {Part::BAG, Part::HEAD, Part::BODY, Part::LEG}) {
    ASSERT_NE(Shown(part), nullptr) << static_cast<int>(part);
    EXPECT_TRUE(Shown(part)->ActiveInHierarchy()) << static_cast<int>(part);
  }
  EXPECT_EQ(mFinished, 1);
}

/// Later dressings change only what differs, take off at once what is emptied, and report as they complete.
TEST_F(PreviewCharacterTest, ARedressChangesOnlyWhatDiffers) {
  Dress("Bag_1", "Hat_1", "Coat_1", "Legs_1");
  // References are kept so that the later checks can tell the same object from a new one of the
  // same name, and can still look at the bag after the figure has let go of it.
  engine::Ref<Object> bag(Shown(Part::BAG));
  engine::Ref<Object> coat(Shown(Part::BODY));
  mFinished = 0;

  Dress("Bag_1", "Hat_1", "Coat_1", "Legs_1");
  EXPECT_EQ(mFigure.ChangePartNum(), 0) << "the same clothes load nothing";
  EXPECT_EQ(mFinished, 1) << "and report at once";
  EXPECT_EQ(Shown(Part::BODY), coat.Get());
  EXPECT_EQ(Tool::QueuedCount(), 0u);

  mFinished = 0;
  Dress("", "Hat_1", "Coat_1", "Legs_1");
  // Read before another frame runs: the bag is already marked, but the object can still be asked
  // about it.
  EXPECT_TRUE(bag->IsMarkedForDestruction()) << "an empty bag name takes the bag off at once";
  EXPECT_EQ(Shown(Part::BAG), nullptr);
  EXPECT_EQ(mFinished, 1);

  mFinished = 0;
  Dress("", "Hat_2", "Coat_1", "Legs_1");
  EXPECT_EQ(mFigure.ChangePartNum(), 1) << "only the helmet loads";
  EXPECT_EQ(Tool::QueuedCount(), 1u);
  EXPECT_EQ(mFinished, 0) << "it is still on its way";
  EXPECT_EQ(Shown(Part::BODY), coat.Get());
  Steps(3);
  ASSERT_NE(Shown(Part::HEAD), nullptr);
  EXPECT_EQ(Shown(Part::HEAD)->Name(), "Hat_2");
  EXPECT_TRUE(Shown(Part::HEAD)->ActiveInHierarchy()) << "shown as soon as it arrives";
  EXPECT_TRUE(coat->ActiveInHierarchy()) << "the others stay on";
  EXPECT_EQ(mFinished, 1);
}

TEST_F(PreviewCharacterTest, AFigureDressedOffStageKeepsItsPartsHiddenUntilADressingOnStageLoadsOne) {
  // With the stage off, the parts are loaded and placed but stay inactive. Turning the stage on
  // does not show them, nor does dressing in the same clothes; the change to Coat_2 is one real
  // load, and it reveals the head and legs along with the new coat.
  mStage->DisableFakeObjRoot();
  Dress("", "Hat_1", "Coat_1", "Legs_1");
  for (Part part : {Part::HEAD, Part::BODY, Part::LEG}) {
    ASSERT_NE(Shown(part), nullptr);
    EXPECT_FALSE(Shown(part)->ActiveSelf()) << static_cast<int>(part);
  }
  mStage->EnableFakeObjRoot();
  Dress("", "Hat_1", "Coat_1", "Legs_1");
  EXPECT_FALSE(Shown(Part::BODY)->ActiveInHierarchy()) << "nothing loaded, nothing shown";
  Dress("", "Hat_1", "Coat_2", "Legs_1");
  for (Part part : {Part::HEAD, Part::BODY, Part::LEG})
    EXPECT_TRUE(Shown(part)->ActiveInHierarchy()) << static_cast<int>(part);
}

TEST_F(PreviewCharacterTest, AFigureDressedBeforeItsStageExistedJoinsTheStageItIsGivenLater) {
  // Both the parent and the callback may be null; the figure is then built without a parent.
  mFigure.InitFakeObj("", "", "Coat_1", "Legs_1", nullptr, nullptr, "FakeObj");
  ASSERT_NE(mFigure.FakeObj(), nullptr);
  EXPECT_EQ(mFigure.FakeObj()->Parent(), nullptr);
  // The clothes are the same as before, so the move to the stage cannot depend on a part being
  // loaded.
  Dress("", "", "Coat_1", "Legs_1");
  EXPECT_EQ(mFigure.FakeObj()->Parent(), mStage->MeshRoot.Get());
}

TEST_F(PreviewCharacterTest, AFigureTakenDownReceivesNoPartStillOnItsWay) {
  Dress("", "", "Coat_1", "Legs_1");
  Dress("", "Hat_2", "Coat_1", "Legs_1");
  ASSERT_EQ(Tool::QueuedCount(), 1u);
  mFigure.DestroyFakeObj();
  // The same three frames bring the helmet in when the figure still exists, so finding no Hat_2
  // here means that the late arrival was dropped.
  Steps(3);
  EXPECT_EQ(World().FindObject("Hat_2"), nullptr);
}

}  // namespace
