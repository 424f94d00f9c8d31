// The player's template as written: what the player code takes from it by place and by reference is there, and its
// skeleton is the one the clip set animates. (Building it needs the player's own components; this reads the file.)

#include "engine/animation/AnimationClip.h"
#include "engine/object/Json.h"
#include "tests/support/BakedContent.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <sstream>

using namespace engine;

namespace {

// Reads baked JSON directly and builds no objects. SetUp leaves the top object in mRoot; Component
// finds a component by type, and Follow walks reference paths, with Expand replacing template
// entries along the way.
class PlayerTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string text = testing_support::BakedContent::Read("PlayerRoot/PlayerRoot.json");
    ASSERT_FALSE(text.empty()) << "the player's template was not baked";
    std::string error;
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on mRoot
    // being an object.
    ASSERT_TRUE(mDocument.Parse(text, error)) << error;
    mRoot = mDocument.Root().Get("object");
    ASSERT_TRUE(mRoot.IsObject());
  }
  // Gives the first component of that type, or an empty view when there is none, which is why
  // callers test the result with IsObject.
  JsonView Component(const JsonView& entry, const std::string& type) const {
    JsonView components = entry.Get("components");
    for (size_t i = 0; i < components.Size(); ++i)
      if (components.At(i).Get("type").AsString() == type) return components.At(i);
    return {};
  }
  /// An entry as built: one that instances a template stands for that template's top object.
  JsonView Expand(const JsonView& entry) {
    // Only one level is resolved, and the entry's own fields are dropped: the name compared later
    // is the one inside the template, not one written beside the reference.
    if (!entry.Has("template")) return entry;
    std::string text = testing_support::BakedContent::Read(entry.Get("template").AsString() + ".json");
    std::string error;
    if (!mInstanced.emplace_back().Parse(text, error)) {
      ADD_FAILURE() << entry.Get("template").AsString() << ": " << error;
      return {};
    }
    return mInstanced.back().Root().Get("object");
  }
  /// The entry a reference ("@A/B") names, from the top object of its file; null when the path leads nowhere.
  JsonView Follow(const std::string& reference) { return Follow(reference, mRoot); }
  JsonView Follow(const std::string& reference, JsonView at) {
    // A reference without the leading '@' leads nowhere. A bare "@" has no path to walk and gives
    // the starting object itself.
    if (reference.empty() || reference[0] != '@') return {};
    std::stringstream path(reference.substr(1));
    for (std::string name; std::getline(path, name, '/');) {
      JsonView children = at.Get("children");
      JsonView next;
      // Children are expanded before their names are compared, because an instanced child carries
      // its name in the template's file. The loop has no early exit, so the last of several
      // children with the same name wins.
      for (size_t i = 0; i < children.Size(); ++i)
        if (JsonView child = Expand(children.At(i)); child.Get("name").AsString() == name) next = child;
      if (!next.IsObject()) return {};
      at = next;
    }
    return at;
  }
  // Collects names through templates as well, depth first; the set folds repeated names together.
  void Names(const JsonView& entry, std::set<std::string>& out) {
    JsonView built = Expand(entry);
    out.insert(built.Get("name").AsString());
    JsonView children = built.Get("children");
    for (size_t i = 0; i < children.Size(); ++i) Names(children.At(i), out);
  }

  JsonDocument mDocument;
  // Holds the documents that Expand's views come from. A deque leaves its existing elements in
  // place when one is added at the back, so views taken earlier stay valid while a walk parses
  // more templates; a vector could move them.
  std::deque<JsonDocument> mInstanced;
  JsonView mRoot;
};

TEST_F(PlayerTemplateTest, TheRootCarriesTheBodyOnLayer31WithItsFeetAtTheOrigin) {
  EXPECT_EQ(mRoot.Get("layer").AsNumber(), 31);
  for (const char* type : {"MainPlayerCtl", "MainPlayerInputCtl", "Animator", "Rigidbody", "CapsuleCollider"})
    EXPECT_TRUE(Component(mRoot, type).IsObject()) << type;
  JsonView capsule = Component(mRoot, "CapsuleCollider");
  float radius = static_cast<float>(capsule.Get("Radius").AsNumber());
  float height = static_cast<float>(capsule.Get("Height").AsNumber());
  EXPECT_GT(radius, 0.2f);
  // A capsule 1.8 high, for example, must have its centre at 0.9 to reach down exactly to 0.
  EXPECT_NEAR(capsule.Get("Center").At(1).AsNumber(), height / 2, 1e-3) << "the capsule stands on the origin";
  JsonView animator = Component(mRoot, "Animator");
  EXPECT_EQ(animator.Get("Controller").AsString(), "Animators/Player");
  EXPECT_EQ(animator.Get("Clips").AsString(), "Models/Characters/Humanoid");
  // Fatal, because the next line reads child 2 and needs at least three to be there.
  ASSERT_GE(mRoot.Get("children").Size(), 3u);
  EXPECT_EQ(mRoot.Get("children").At(2).Get("children").Size(), 0u) << "child 2 is kept empty for the body parts";
}

TEST_F(PlayerTemplateTest, EveryAssignedReferenceLeadsToItsPlaceAndTheSkeletonIsTheClipSetsRig) {
  JsonView player = Component(mRoot, "MainPlayerCtl");
  // (field, what must be there)
  const std::pair<const char*, const char*> kReferences[] = {
      {"WeaponRoot", "weapon_root"}, {"HeadRoot", "head_root"},          {"RootBone", "hips"},
      {"upperBodyBone", "spine"},    {"PlayerFacePos", "PlayerFacePos"}, {"PlayerBombStartPos", "PlayerBombStartPos"},
      {"AxeEffect", "AxeEffect"},    {"PickAxeEffect", "PickAxeEffect"}};
  for (const auto& [field, name] : kReferences) {
    // The player's references start at the player's top object, unlike the bone references below,
    // which start at the skeleton.
    JsonView target = Follow(player.Get(field).AsString());
    ASSERT_TRUE(target.IsObject()) << field << " " << player.Get(field).AsString();
    EXPECT_EQ(target.Get("name").AsString(), name) << field;
  }
  for (const char* effect : {"AxeEffect", "PickAxeEffect"})
    EXPECT_TRUE(Component(Follow(player.Get(effect).AsString()), "ParticleSystem").IsObject()) << effect;
  // Every locomotion entry names a state of the graph's base layer.
  std::vector<std::string> states;
  for (const char* single : {"IdleAnimation", "RifleForwardRun", "NoWeaponForwardRun"})
    states.push_back(player.Get(single).Get("StateName").AsString());
  JsonView list = player.Get("MoveAnimationList");
  EXPECT_EQ(list.Size(), 4u);
  for (size_t i = 0; i < list.Size(); ++i) states.push_back(list.At(i).Get("StateName").AsString());
  std::string graph = testing_support::BakedContent::Read("Animators/Player.json");
  // A plain text search. The closing quote keeps a state from matching a longer name that begins
  // with it, and the single space after the colon has to match how the baked file is written.
  for (const std::string& state : states)
    EXPECT_NE(graph.find("\"name\": \"" + state + "\""), std::string::npos) << state;

  // The bone dictionary lists every bone of the clip set's rig, each once, and each reference leads to it.
  std::string error;
  auto clips = ClipSet::FromGltf(std::string(FOGBOUND_CONTENT_DIR) + "/Models/Characters/Humanoid.gltf", error);
  ASSERT_NE(clips, nullptr) << error;
  // Many channels and clips move the same bone, so the set reduces them to distinct names.
  std::set<std::string> animated;
  for (const AnimationClip& clip : clips->clips)
    for (const AnimationChannel& channel : clip.channels) animated.insert(channel.bone);
  JsonView skeleton = Follow("@Skeleton");
  JsonView bones = Component(skeleton, "TransDicts").Get("boneList");
  ASSERT_EQ(bones.Size(), 19u);
  std::set<std::string> listed;
  for (size_t i = 0; i < bones.Size(); ++i) {
    JsonView bone = Follow(bones.At(i).AsString(), skeleton);
    ASSERT_TRUE(bone.IsObject()) << bones.At(i).AsString();
    listed.insert(bone.Get("name").AsString());
  }
  // The list has 19 entries, so 19 distinct names prove that no bone is listed twice; a duplicate
  // would leave 18 or fewer.
  EXPECT_EQ(listed.size(), 19u);
  // The check runs one way: every animated bone must be listed, but a listed bone need not be
  // animated.
  for (const std::string& bone : animated) EXPECT_TRUE(listed.count(bone)) << "the clips move " << bone;
  std::set<std::string> all;
  Names(mRoot, all);
  EXPECT_TRUE(all.count("hips"));
  // The preview figure hangs the head on bone 17 and the weapon on the last bone.
  EXPECT_EQ(Follow(bones.At(17).AsString(), skeleton).Get("name").AsString(), "head_root");
  EXPECT_EQ(Follow(bones.At(bones.Size() - 1).AsString(), skeleton).Get("name").AsString(), "weapon_root");
}

TEST_F(PlayerTemplateTest, ThePreviewFigureStandsOnThePlayersOwnSkeleton) {
  std::string error;
  JsonDocument figure;
  ASSERT_TRUE(figure.Parse(testing_support::BakedContent::Read("PlayerRoot/PlayerFakeRoot.json"), error)) << error;
  // Takes the path of the first child that instances a template, or an empty string if none does.
  // The path is compared rather than the contents, so both files must instance the very same
  // skeleton template.
  auto skeletonOf = [](const JsonView& root) {
    JsonView children = root.Get("children");
    for (size_t i = 0; i < children.Size(); ++i)
      if (children.At(i).Has("template")) return children.At(i).Get("template").AsString();
    return std::string();
  };
  std::string own = skeletonOf(mRoot);
  // Without this check, two files with no template child would both give an empty string and pass
  // as equal.
  EXPECT_FALSE(own.empty()) << "the player's skeleton is a template of its own";
  EXPECT_EQ(skeletonOf(figure.Root().Get("object")), own)
      << "the figure is animated by the same clips on the same bones";
}

}  // namespace
