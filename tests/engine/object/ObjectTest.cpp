/*
 * Exercises objects, components, scenes, templates, signals, transforms, routines and timers
 * inside a running world. Most tests let Probe components write each moment they receive into one
 * global list, take some steps, and compare the list with the exact order expected. A step runs
 * first frames, physics, frames and late frames, and destruction and scene changes asked for on
 * the way are carried out at its end. Scenes and templates are written as JSON just before they
 * are loaded. Because the list is global, tests clear it once their setup has added its own
 * entries.
 */
#include "engine/core/Log.h"
#include "engine/object/Signal.h"
#include "engine/object/World.h"
#include "engine/scene/Loader.h"
#include "engine/scene/SceneLoad.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> gCalls;

/// Records every moment it receives.
class Probe : public Component {
 public:
  // The names given here are the ones templates use. A template that leaves out Size, the one
  // required field, is reported as faulty, and Poke becomes callable by its name.
  static void Describe(Fields<Probe>& fields) {
    fields.Optional("Tag", &Probe::Tag);
    fields.Optional("Other", &Probe::Other);
    fields.Optional("Peer", &Probe::Peer);
    fields.Required("Size", &Probe::Size);
    fields.Handler("Poke", &Probe::Poke);
  }
  void OnCreate() override { gCalls.push_back(Tag + ".create"); }
  void OnEnable() override { gCalls.push_back(Tag + ".enable"); }
  void OnFirstFrame() override { gCalls.push_back(Tag + ".first"); }
  void OnPhysicsStep() override { gCalls.push_back(Tag + ".physics"); }
  // The entry is written before the hook runs, so whatever the hook causes appears after this
  // frame in the list.
  void OnFrame() override {
    gCalls.push_back(Tag + ".frame");
    if (onFrame) onFrame();
  }
  void OnLateFrame() override { gCalls.push_back(Tag + ".late"); }
  void OnDisable() override { gCalls.push_back(Tag + ".disable"); }
  void OnDestroy() override { gCalls.push_back(Tag + ".destroy"); }
  void Poke() { gCalls.push_back(Tag + ".poke"); }

  std::string Tag = "probe";
  Ref<Object> Other;
  Ref<Probe> Peer;
  float Size = 0;
  std::function<void()> onFrame;
};

/// Scenery: overrides no per-frame moment.
class Still : public Component {};

class ObjectTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Templates find component types by registered name, so this has to come before any test loads
    // one.
    ComponentType::Register<Probe>("Probe");
    gCalls.clear();
  }
  Probe* AddProbe(Object* object, const std::string& tag) {
    auto* probe = object->AddComponent<Probe>();
    // AddComponent has already run create and enable by now, so on an active object those two
    // entries carry the default tag "probe".
    probe->Tag = tag;
    return probe;
  }
};

TEST_F(ObjectTest, MomentsRunInStepOrderAndFirstFrameComesFirst) {
  Object* object = World().CreateObject("A");
  AddProbe(object, "a");
  gCalls.clear();  // create and enable ran inside AddComponent, with the default tag
  Steps(2);
  // The first frame comes once and even before the first physics step; the second step starts
  // directly with physics.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.first", "a.physics", "a.frame", "a.late", "a.physics", "a.frame", "a.late"}));
}

TEST_F(ObjectTest, CreateAndEnableRunInsideTheCallThatAddsOrActivates) {
  Object* object = World().CreateObject("A");
  object->SetActive(false);
  // On an inactive object neither create nor enable runs; both are made up for when it is
  // activated.
  object->AddComponent<Probe>();
  EXPECT_TRUE(gCalls.empty()) << "an inactive object's component waits for activation";
  object->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"probe.create", "probe.enable"}));
  gCalls.clear();
  object->SetActive(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"probe.disable"}));
  gCalls.clear();
  Steps(1);
  EXPECT_TRUE(gCalls.empty()) << "inactive objects get no moments";
}

TEST_F(ObjectTest, FirstFramesRunParentsBeforeChildrenInSceneOrder) {
  Object* second = World().CreateObject("Second");
  Object* first = World().CreateObject("First");
  first->SetSiblingIndex(0);
  Object* child = World().CreateObject("Child", first);
  // Components are added child first and the sibling order was changed above, so the expected
  // result can come only from the scene order, not from the order of adding.
  AddProbe(child, "child");
  AddProbe(second, "second");
  AddProbe(first, "first");
  gCalls.clear();
  Steps(1);
  std::vector<std::string> firsts;
  for (auto& call : gCalls)
    if (call.ends_with(".first")) firsts.push_back(call);
  EXPECT_EQ(firsts, (std::vector<std::string>{"first.first", "child.first", "second.first"}));
}

TEST_F(ObjectTest, DestructionIsMarkedAtOnceAndCarriedOutAtFrameEnd) {
  Object* a = World().CreateObject("A");
  Object* b = World().CreateObject("B");
  Probe* pa = AddProbe(a, "a");
  AddProbe(b, "b");
  // A Ref turns empty once its object is really gone, which a plain pointer could not show.
  Ref<Object> refB(b);
  Steps(1);
  gCalls.clear();
  // a destroys b during its frame: b, later in the list, must get no frame moment, yet reads alive until frame end.
  pa->onFrame = [&] {
    World().Destroy(refB.Get());
    EXPECT_TRUE(refB);
    EXPECT_TRUE(refB->IsMarkedForDestruction());
  };
  Steps(1);
  EXPECT_FALSE(refB);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.physics", "b.physics", "a.frame", "b.disable", "a.late", "b.destroy"}));
}

TEST_F(ObjectTest, CallbacksMayCreateAndDestroyWhileDispatching) {
  Object* a = World().CreateObject("A");
  Probe* pa = AddProbe(a, "a");
  int made = 0;
  pa->onFrame = [&] {
    // The hook changes the world while components are being dispatched, including an object made
    // and destroyed within the same callback.
    if (made++ < 3) {
      Object* extra = World().CreateObject("Extra");
      AddProbe(extra, "extra");
      World().Destroy(World().CreateObject("Gone"));
    }
  };
  Steps(5);
  int extraFrames = 0;
  for (auto& call : gCalls) extraFrames += call == "extra.frame";
  // Made in steps 1, 2 and 3; each gets its first frame and frames from the next step on, up to step 5.
  EXPECT_EQ(extraFrames, 4 + 3 + 2);
  EXPECT_EQ(World().FindObject("Gone"), nullptr);
}

TEST_F(ObjectTest, RefsOutliveNothing) {
  Object* a = World().CreateObject("A");
  Probe* probe = AddProbe(a, "a");
  Ref<Probe> ref(probe);
  // A Ref to a base class follows the same component and turns empty together with the first.
  Ref<Component> asBase = ref;
  // Only the component is destroyed; its object stays, which the final count of one confirms.
  World().Destroy(probe);
  EXPECT_TRUE(ref) << "alive until the frame's end";
  Steps(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(World().ObjectCount(), 1u);
}

TEST_F(ObjectTest, PersistentObjectsSurviveSceneLoadsAndOthersAreDisabledAtUnload) {
  WriteContent("Scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
  Object* keep = World().CreateObject("Keep");
  AddProbe(keep, "keep");
  // Being kept means more than surviving: the kept component is not disabled either, so the list
  // below has no entry from it.
  World().KeepAcrossScenes(keep);
  Object* drop = World().CreateObject("Drop");
  AddProbe(drop, "drop");
  Ref<Object> keepRef(keep), dropRef(drop);
  gCalls.clear();
  // Between steps the load is carried out inside the call; inside a callback it waits, as a later
  // test shows.
  World().LoadScene("Next");
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(dropRef);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"drop.disable", "drop.destroy"}));
  EXPECT_NE(World().FindObject("Fresh"), nullptr);
  EXPECT_EQ(World().ActiveScene().Name(), "Next");
}

/// Leaves something behind when its scene unloads.
class Leaver : public Component {
 public:
  // The object is made in the middle of an unload, while the world is taking the old scene apart.
  // When the active scene has no name, nothing is made.
  void OnDisable() override {
    if (!World::Current().ActiveScene().Name().empty()) World::Current().CreateObject("Left")->AddComponent<Probe>();
  }
};

TEST_F(ObjectTest, WhatAnUnloadingSceneMakesMovesOnIntoTheNextAndStaysSafe) {
  WriteContent("Scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
  World().CreateObject("Leaver")->AddComponent<Leaver>();
  World().LoadScene("Next");
  // The object made during the unload belongs to the new scene and is not lost with the old one.
  EXPECT_NE(World().FindObject("Left"), nullptr);
  Steps(2);
  // The Leaver went with the first unload, so this time nothing new is left behind.
  World().LoadScene("Next");  // the left object unloads with this scene
  Steps(2);
  EXPECT_EQ(World().FindObject("Left"), nullptr);
}

TEST_F(ObjectTest, SceneChangeAskedInsideACallbackWaitsForFrameEnd) {
  WriteContent("Scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
  Object* a = World().CreateObject("A");
  Probe* probe = AddProbe(a, "a");
  bool asked = false;
  probe->onFrame = [&] {
    if (asked) return;
    asked = true;
    World().LoadScene("Next");
    // Still inside the callback, the new scene must not be there yet; it appears before the same
    // step returns.
    EXPECT_EQ(World().FindObject("Fresh"), nullptr);
  };
  Steps(1);
  EXPECT_NE(World().FindObject("Fresh"), nullptr);
}

TEST_F(ObjectTest, AsyncSceneLoadReportsProgressAndActivatesItself) {
  WriteContent("Scenes/Next.json", R"({"objects": [{"name": "Fresh"}]})");
  auto load = World().LoadSceneAsync("Next");
  float last = -1;
  // The limit of ten steps makes a load that never ends fail the test instead of hanging it.
  for (int i = 0; i < 10 && !load->IsDone(); ++i) {
    // Progress may stand still but must not fall; starting from -1 lets the first reading be 0.
    EXPECT_GE(load->Progress(), last);
    last = load->Progress();
    Steps(1);
  }
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_NE(World().FindObject("Fresh"), nullptr);
}

TEST_F(ObjectTest, MissingSceneKeepsTheCurrentOneAndLogsOnce) {
  World().CreateObject("Here");
  int errors = Log::ErrorCount();
  World().LoadScene("Nowhere");
  // A scene that cannot be found is noticed before the current one is unloaded, so the objects
  // stay.
  EXPECT_NE(World().FindObject("Here"), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(ObjectTest, TemplatesInstanceOthersWithOverridesAndInnerReferences) {
  // A value beginning with @ is a path to an object inside the template, here the child named Lid.
  WriteContent("Items/Base.json", R"({"object": {
    "name": "Base",
    "components": [{"type": "Probe", "Tag": "base", "Size": 1, "Other": "@Lid"}],
    "children": [{"name": "Lid", "position": [0, 1, 0], "components": [{"type": "Probe", "Tag": "lid", "Size": 2}]}]
  }})");
  // Components are matched to the base by type, so this Probe changes the existing one instead of
  // adding a second. Overrides are keyed by the child's name and change only what they mention:
  // the lid gets a new Size and keeps its Tag.
  WriteContent("Items/Chest.json", R"({"object": {
    "template": "Items/Base", "name": "Chest",
    "components": [{"type": "Probe", "Tag": "chest", "Peer": "@Lid"}],
    "overrides": {"Lid": {"active": false, "components": [{"type": "Probe", "Size": 5}]}}
  }})");
  int faults = Loader::FaultCount();
  Object* chest = World().Instantiate("Items/Chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(Loader::FaultCount(), faults);
  EXPECT_EQ(chest->Name(), "Chest");
  Probe* root = chest->GetComponent<Probe>();
  Object* lid = chest->Find("Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(root->Tag, "chest");
  EXPECT_EQ(root->Size, 1.0f) << "the base template's value stays where the instance sets none";
  // The same "@Lid" gives the object to a Ref<Object> and the object's Probe to a Ref<Probe>; the
  // field's type decides.
  EXPECT_EQ(root->Other.Get(), lid);
  EXPECT_EQ(root->Peer.Get(), lid->GetComponent<Probe>());
  EXPECT_FALSE(lid->ActiveSelf());
  EXPECT_EQ(lid->GetComponent<Probe>()->Size, 5.0f);
  EXPECT_EQ(lid->GetComponent<Probe>()->Tag, "lid");
  EXPECT_FLOAT_EQ(lid->LocalPosition().y, 1.0f);
}

TEST_F(ObjectTest, BadTemplatesNameTheFileAndPlaceAndStillLoad) {
  // The faults are deliberate: a misspelt field, which also leaves the required Size missing, an
  // unknown component, a text where a number belongs and a reference to nobody.
  WriteContent("Items/Bad.json", R"({"object": {
    "name": "Bad",
    "components": [{"type": "Probe", "Siz": 1}, {"type": "Nothing"}],
    "children": [{"name": "Kid", "components": [{"type": "Probe", "Size": "big", "Other": "@Nobody"}]}]
  }})");
  std::vector<std::string> lines;
  // The listener captures nothing, so it reaches the local list through this static pointer, which
  // is set before the listener is installed.
  static std::vector<std::string>* sink;
  sink = &lines;
  Log::SetListener([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) sink->emplace_back(text);
  });
  Object* bad = World().Instantiate("Items/Bad");
  // The listener is removed before the list it writes to goes out of scope.
  Log::SetListener(nullptr);
  ASSERT_NE(bad, nullptr);
  std::string all;
  for (auto& line : lines) all += line + "\n";
  // A message gives the file, then the path of the object, then the component and the field.
  EXPECT_NE(all.find("Items/Bad.json: Items/Bad > Probe: unknown field 'Siz'"), std::string::npos) << all;
  EXPECT_NE(all.find("unknown component 'Nothing'"), std::string::npos) << all;
  EXPECT_NE(all.find("missing required field 'Size'"), std::string::npos) << all;
  EXPECT_NE(all.find("Items/Bad/Kid > Probe.Size: expected a number"), std::string::npos) << all;
  EXPECT_NE(all.find("no object at @Nobody"), std::string::npos) << all;
  // Faulty fields still produce an object, but a missing file produces none.
  EXPECT_EQ(World().Instantiate("Items/Missing"), nullptr);
  // Numbers no field can hold are faults, not undefined conversions.
  WriteContent("Items/Huge.json", R"({"object": {"name": "Huge", "layer": 1e300, "position": [1e39, 0, 0],
    "components": [{"type": "Probe", "Size": 1e300}]}})");
  int before = Loader::FaultCount();
  // A float ends near 3.4e38, so neither 1e39 nor 1e300 fits. Each refused value leaves its field
  // at the default, and the refused Size then also counts as missing.
  Object* huge = World().Instantiate("Items/Huge");
  ASSERT_NE(huge, nullptr);
  EXPECT_EQ(Loader::FaultCount() - before, 4) << "the layer, the position, the size, and the size then missing";
  EXPECT_EQ(huge->Layer(), 0);
  EXPECT_TRUE(IsFinite(huge->Position()));
  // A template that names itself would nest without end, so it is refused.
  WriteContent("Items/Loop.json", R"({"object": {"template": "Items/Loop"}})");
  EXPECT_EQ(World().Instantiate("Items/Loop"), nullptr);
  // The text stops in the middle of a value, so the whole file is rejected.
  WriteContent("Items/Broken.json", R"({"object": {"name": )");
  EXPECT_EQ(World().Instantiate("Items/Broken"), nullptr);
}

TEST_F(ObjectTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  Object* outside = World().CreateObject("Outside");
  Object* original = World().CreateObject("Original");
  Object* part = World().CreateObject("Part", original);
  Probe* probe = AddProbe(original, "orig");
  probe->Other = part;
  // The peer lies outside the cloned tree, so the copy must go on pointing at this very component.
  probe->Peer = AddProbe(outside, "out");
  Probe* partProbe = AddProbe(part, "part");
  // This reference leads from the child up to the root; in the copy it must lead to the copied
  // root.
  partProbe->Peer = probe;
  Object* copy = World().Clone(*original);
  Probe* copied = copy->GetComponent<Probe>();
  // Inner references are moved to the matching parts of the copy, otherwise the copy would act on
  // the original's child.
  EXPECT_EQ(copied->Other.Get(), copy->Find("Part"));
  EXPECT_EQ(copied->Peer.Get(), outside->GetComponent<Probe>());
  EXPECT_EQ(copy->Find("Part")->GetComponent<Probe>()->Peer.Get(), copied);
  EXPECT_EQ(copy->Name(), "Original");
}

TEST_F(ObjectTest, HandlersBindByNameAndReachTheirComponent) {
  WriteContent("UI/Hold.json", R"({"object": {"name": "Hold",
    "components": [{"type": "Probe", "Tag": "hold", "Size": 1}]}})");
  Object* hold = World().Instantiate("UI/Hold");
  const HandlerInfo* poke = hold->GetComponent<Probe>()->Type().FindHandler("Poke");
  ASSERT_NE(poke, nullptr);
  // A handler joins a reference to one component with an entry of that component's type, so
  // invoking it reaches this instance.
  Handler handler(Ref<Component>(hold->GetComponent<Probe>()), poke);
  gCalls.clear();
  handler.Invoke();
  EXPECT_EQ(gCalls, std::vector<std::string>{"hold.poke"});
}

/// Takes messages by name, as the platform side sends them.
class Listener : public Component {
 public:
  // One handler takes a text and the other nothing; both kinds are found by name alone.
  static void Describe(Fields<Listener>& fields) {
    fields.Handler("SetResult", &Listener::SetResult);
    fields.Handler("OnLocalize", &Listener::OnLocalize);
  }
  void SetResult(const std::string& text) { gCalls.push_back("result:" + text); }
  void OnLocalize() { gCalls.push_back("localize:" + GetObject().Name()); }
};

TEST_F(ObjectTest, MessagesByNameReachActiveObjectsOnly) {
  ComponentType::Register<Listener>("Listener");
  World().CreateObject("Tracking")->AddComponent<Listener>();
  Object* hidden = World().CreateObject("Hidden");
  hidden->AddComponent<Listener>();
  hidden->SetActive(false);
  World().CreateObject("Second")->AddComponent<Listener>();
  gCalls.clear();
  EXPECT_TRUE(World().SendMessage("Tracking", "SetResult", "granted"));
  // The object exists and has the handler, but an inactive one does not count as reached, so the
  // answer is false.
  EXPECT_FALSE(World().SendMessage("Hidden", "SetResult", "x"));
  EXPECT_FALSE(World().SendMessage("Tracking", "NoSuchOperation"));
  // A broadcast gives no error for objects without a taker; it simply skips them and the inactive
  // ones.
  World().Broadcast("OnLocalize");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"result:granted", "localize:Tracking", "localize:Second"}));
}

TEST_F(ObjectTest, SignalsKeepOrderAndSurviveRemovalWhileEmitting) {
  Signal<int> signal;
  std::vector<int> seen;
  int second = 0;
  signal.Add([&](int v) { seen.push_back(v * 10 + 1); });
  // The id is captured by reference because Add returns it only after the callback has been made.
  // The callback removes itself and then goes on using its captures, so the signal must keep it
  // alive until it returns.
  second = signal.Add([&](int v) {
    seen.push_back(v * 10 + 2);
    signal.Remove(second);
    signal.Add([&](int w) { seen.push_back(w * 10 + 4); });
  });
  signal.Add([&](int v) { seen.push_back(v * 10 + 3); });
  // The first emit gives 11, 12, 13: the callback added on the way is not called yet. The second
  // gives 21, 23, 24: the removed one is gone, and the new one comes last.
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 21, 23, 24}));
}

TEST_F(ObjectTest, ScenerySitsInNoDispatchList) {
  for (int i = 0; i < 1000; ++i) World().CreateObject("Rock")->AddComponent<Still>();
  // No bit set means that the per-frame passes have no reason to visit these thousand components.
  EXPECT_EQ(ComponentType::Of<Still>().Moments(), 0u);
  // The mask holds only the per-frame moments a type overrides; create, enable, disable and
  // destroy are overridden too but have no bit in it.
  EXPECT_EQ(ComponentType::Of<Probe>().Moments(),
            kMomentFirstFrame | kMomentPhysicsStep | kMomentFrame | kMomentLateFrame);
}

TEST_F(ObjectTest, TransformsComposeThroughParents) {
  Object* parent = World().CreateObject("Parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  Object* child = World().CreateObject("Child", parent);
  child->SetLocalPosition({0, 0, 1});
  // A yaw of 90 turns the child's local +z into world +x, so 10 + 1 = 11.
  EXPECT_NEAR(child->Position().x, 11.0f, 1e-5f);
  EXPECT_NEAR(child->Position().z, 0.0f, 1e-5f);
  // By default a change of parent keeps the world pose and works out a new local one; passing
  // false would keep the local pose instead.
  child->SetParent(nullptr);
  EXPECT_NEAR(child->Position().x, 11.0f, 1e-5f) << "the world pose is kept";
  child->SetLocalPosition({NAN, 0, 0});
  EXPECT_NEAR(child->Position().x, 11.0f, 1e-5f) << "a non-finite position is refused";
}

/// Counts the changes it hears of.
struct CountingWatcher final : TransformWatcher {
  int told = 0;
  void TransformChanged() override { ++told; }
};

TEST_F(ObjectTest, AChangeReachesEveryWorldTransformAndWatcherBelowIt) {
  // Root > Hips > Spine > Head, and a Hand beside the spine, each a metre from its parent and each watched.
  Object* root = World().CreateObject("Root");
  Object* hips = World().CreateObject("Hips", root);
  Object* spine = World().CreateObject("Spine", hips);
  Object* head = World().CreateObject("Head", spine);
  Object* hand = World().CreateObject("Hand", hips);
  Object* all[] = {root, hips, spine, head, hand};
  CountingWatcher watchers[std::size(all)];
  // Watchers are held by reference and live on this test's stack, so all of them are taken off
  // again at the end.
  for (size_t i = 0; i < std::size(all); ++i) all[i]->Watch(watchers[i]);
  hips->SetLocalPosition({0, 1, 0});
  spine->SetLocalPosition({0, 1, 0});
  head->SetLocalPosition({0, 1, 0});
  hand->SetLocalPosition({1, 0, 0});
  // What a watcher does with the news: reads where its object now stands, and waits for the next.
  auto take = [&](Object* object) {
    // The count is cleared and the world position then read, so the next change meets an object
    // that is up to date and has news to tell.
    for (size_t i = 0; i < std::size(all); ++i)
      if (all[i] == object) watchers[i].told = 0;
    (void)object->Position();
  };
  const Quat kStill(1, 0, 0, 0);
  struct Case {
    const char* what;
    std::function<void()> changes;  // made with nothing read between them, unless they take the news themselves
    Vec3 spine, head, hand;
  };
  // The cases build on each other: each starts from the pose the one before left behind, so they
  // cannot be reordered without new numbers.
  const Case cases[] = {
      {"the root moved",
       [&] {
         // Every bone moves with the root: the spine keeps its height of 1 + 1 = 2, and the hand
         // goes to x = 5 + 1 = 6.
         root->SetLocalPosition({5, 0, 0});
       },
       {5, 2, 0},
       {5, 3, 0},
       {6, 1, 0}},
      {"a bone posed, then its parent, then the root",
       [&] {
         // The deepest object changes first, so the later changes above must still reach objects
         // that already have an unread change. The heights add up to 2 + 2 = 4 for the spine and 5
         // for the head.
         spine->SetLocalPose({0, 2, 0}, kStill, {1, 1, 1});
         hips->SetLocalPosition({0, 2, 0});
         root->SetLocalPosition({0, 0, 0});
       },
       {0, 4, 0},
       {0, 5, 0},
       {1, 2, 0}},
      {"the root moved twice, the hand read between",
       [&] {
         root->SetLocalPosition({1, 0, 0});
         // Reading the hand brings it and its parents up to date while the spine and head stay
         // unread. The second move has to reach both kinds.
         take(hand);
         root->SetLocalPosition({2, 0, 0});
       },
       {2, 4, 0},
       {2, 5, 0},
       {3, 2, 0}},
      {"the hips grown and the spine turned over in one pose",
       [&] {
         // The hips stand at (2, 2, 0) with scale 2, so the spine is at 2 + 2 * 2 = 6. Turned
         // over, it carries the head downwards, to 6 - 2 = 4.
         hips->SetLocalScale({2, 2, 2});
         spine->SetLocalPose({0, 2, 0}, EulerToQuat({0, 0, 180}), {1, 1, 1});
       },
       {2, 6, 0},
       {2, 4, 0},
       {4, 2, 0}},
      {"the head hung under the hand, then the hips moved",
       [&] {
         // The head keeps its local offset of 1 under its new parent, doubled by the hips' scale:
         // the hand is at (4, 0, 0), so the head is at (4, 2, 0).
         head->SetParent(hand, false);
         hips->SetLocalPosition({0, 0, 0});
       },
       {2, 4, 0},
       {4, 2, 0},
       {4, 0, 0}},
  };
  for (const Case& c : cases) {
    Vec3 before[std::size(all)];
    uint64_t versions[std::size(all)];
    for (size_t i = 0; i < std::size(all); ++i) {
      // Taking the news first puts each object in the same known state before the changes begin.
      take(all[i]);
      before[i] = all[i]->Position();
      versions[i] = all[i]->TransformVersion();
    }
    c.changes();
    const Vec3 wanted[] = {c.spine, c.head, c.hand};
    const Object* checked[] = {spine, head, hand};
    for (size_t i = 0; i < std::size(wanted); ++i)
      EXPECT_LT(glm::length(checked[i]->Position() - wanted[i]), 1e-4f) << c.what << ": " << checked[i]->Name();
    for (size_t i = 0; i < std::size(all); ++i) {
      // Objects that did not move are left out: hearing of a change needlessly is allowed, but
      // moving unheard is not.
      if (all[i]->Position() == before[i]) continue;
      EXPECT_GT(watchers[i].told, 0) << c.what << ": " << all[i]->Name() << " moved unheard";
      EXPECT_NE(all[i]->TransformVersion(), versions[i]) << c.what << ": " << all[i]->Name();
    }
  }
  for (size_t i = 0; i < std::size(all); ++i) all[i]->Unwatch(watchers[i]);
}

// ---- routines ----

class Runner : public Component {
 public:
  // The routine keeps a reference to the list across its waits, so the caller's list must outlive
  // it.
  Routine Inner(std::vector<int>& out) {
    out.push_back(2);
    co_await NextFrame();
    out.push_back(3);
  }
  Routine Outer(std::vector<int>& out) {
    out.push_back(1);
    // The inner routine runs at once up to its own wait, and the outer one goes on in the same
    // step in which the inner ends. That is why 1 and 2 come together, and 3 and 4 after one step.
    co_await Inner(out);
    out.push_back(4);
    co_await WaitSeconds{0.5f};
    out.push_back(5);
  }
};

TEST_F(ObjectTest, RoutinesRunToTheirFirstWaitNestAndDieWithTheirComponent) {
  Object* object = World().CreateObject("R");
  auto* runner = object->AddComponent<Runner>();
  std::vector<int> trace;
  runner->StartRoutine(runner->Outer(trace));
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  Steps(1);
  EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4}));
  // At 60 steps a second, 29 steps fall just short of the half second, and the two that follow go
  // past it.
  Steps(29);
  EXPECT_EQ(trace.size(), 4u) << "half a second has not passed yet";
  Steps(2);
  EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4, 5}));

  std::vector<int> second;
  runner->StartRoutine(runner->Outer(second));
  // The routine is stopped at its first wait. Activating the object again does not pick it up,
  // though 40 steps would be enough to finish it.
  object->SetActive(false);
  Steps(40);
  object->SetActive(true);
  Steps(40);
  EXPECT_EQ(second, (std::vector<int>{1, 2})) << "disabling stops the routine for good";
}

/// Starts a routine from inside its own frame moment, as windows and controllers do.
class FrameStarter : public Component {
 public:
  void OnFrame() override {
    // OnFrame comes back in every step; the flag keeps it to one routine.
    if (started) return;
    started = true;
    StartRoutine(WaitAFrame());
  }
  Routine WaitAFrame() {
    // The frame number is noted on both sides of the wait, so the test can tell exactly how many
    // frames passed.
    resumedIn.push_back(Time::FrameCount());
    co_await NextFrame();
    resumedIn.push_back(Time::FrameCount());
  }
  bool started = false;
  std::vector<int64_t> resumedIn;
};

TEST_F(ObjectTest, ARoutineStartedDuringAFrameResumesAfterTheNextFramesUpdates) {
  auto* starter = World().CreateObject("S")->AddComponent<FrameStarter>();
  Steps(3);
  // If the routine had not resumed, the second entry read below would not exist, so this check has
  // to end the test.
  ASSERT_EQ(starter->resumedIn.size(), 2u);
  EXPECT_EQ(starter->resumedIn[1], starter->resumedIn[0] + 1) << "a frame wait lets one frame pass";
}

TEST_F(ObjectTest, ATimerCancelledByAnEarlierOneInTheSamePassDoesNotFire) {
  auto* probe = AddProbe(World().CreateObject("T"), "t");
  int fired = 0;
  TimerHandle second;
  // The handle is captured by reference since the timer it names is added only on the next line.
  // All these timers fall due in the same pass, so the cancelled one is already due when the first
  // one runs.
  Scheduler::Instance().AddTimer(0.1f, [&] { Scheduler::Instance().CancelTimer(second); });
  second = Scheduler::Instance().AddTimer(0.1f, [&] { ++fired; });
  // This one removes every timer while the pass is still going on; the timer after it must not
  // fire either.
  Scheduler::Instance().AddTimer(0.1f, [&] { Scheduler::Instance().DestroyAllTimers(); });
  Scheduler::Instance().AddTimer(0.1f, [&] { ++fired; });
  int call = 0;
  // The same rule holds for delays started through a component, which are cancelled by a number
  // instead of a handle.
  probe->After(0.1f, [&] { probe->CancelAfter(call); });
  call = probe->After(0.1f, [&] { ++fired; });
  Steps(10);
  EXPECT_EQ(fired, 0);
}

TEST_F(ObjectTest, TimersFireOnUnscaledTimeAndDelaysDieWithTheirOwner) {
  Object* object = World().CreateObject("T");
  auto* probe = AddProbe(object, "t");
  int scaled = 0, unscaled = 0;
  probe->After(0.1f, [&] { ++scaled; });
  probe->AfterUnscaled(0.1f, [&] { ++unscaled; });
  // With time standing still, only the unscaled delay can come due: ten steps are about 0.17 s of
  // unscaled time, more than the 0.1 asked for.
  Time::SetTimeScale(0.0f);
  Steps(10);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
  Time::SetTimeScale(1.0f);
  probe->After(0.05f, [&] { ++scaled; });
  // Two scaled delays are now waiting, the first left over from when time stood still. Destroying
  // their owner ends both, so the count stays at 0.
  World().Destroy(probe);
  Steps(10);
  EXPECT_EQ(scaled, 0);
}

}  // namespace
