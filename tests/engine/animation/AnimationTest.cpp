/*
 * Plays clips from a tiny rig built in memory through the engine's fixed steps and checks where
 * objects and bones end up. The fixture writes the rig and a one-state controller as content
 * files; each fixture test then sets up an Animator or a ClipPlayer, runs some steps and reads
 * positions, rotations or play states back. At 60 steps a second and with clips one second long,
 * step counts turn directly into clip time. One test needs no engine: it holds cursor-based key
 * sampling against a plain search.
 */
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "tests/support/EngineFixture.h"

#include <cstring>

using namespace engine;

namespace {

// Packs each group of three bytes into 24 bits and writes them as four 6-bit characters. A short
// last group is filled with zero bits and padded with '=': the single byte 0xFF gives n =
// 0xFF0000, indices 63 and 48, and so "/w==".
std::string Base64(const std::vector<uint8_t>& bytes) {
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The bounds checks keep a last group of one or two bytes from reading past the end of the
    // vector.
    uint32_t n =
        bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

/// A rig of root > hips > head with two clips: "walk" moves the hips 1 m forward in 1 s; "nod" turns the head.
std::string TinyRig() {
  // The accessors find these 16 floats only by byte offset: 2 times take 8 bytes, 2 VEC3 keys take
  // 24 and 2 VEC4 keys take 32, 64 in all. Adding or moving a value means changing the bufferViews
  // below as well. The second rotation key, 0.38268 and 0.92388, is the sine and cosine of 22.5
  // degrees, so a turn of 45 degrees about x.
  std::vector<float> floats = {0, 1,                                   // times 0..1   (offset 0)
                               0, 1, 0, 0, 1,        1,                // hips translation z 0..1 at height 1 (offset 8)
                               0, 0, 0, 1, 0.38268f, 0, 0, 0.92388f};  // head rotation (offset 32)
  std::vector<uint8_t> bytes(floats.size() * 4);
  // Copies the floats in the machine's own byte order, which matches glTF only on a little-endian
  // machine.
  std::memcpy(bytes.data(), floats.data(), bytes.size());
  return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "root", "children": [1]}, {"name": "hips", "translation": [0, 1, 0], "children": [2]},
              {"name": "head", "translation": [0, 0.6, 0]}],
    "buffers": [{"byteLength": )" +
         std::to_string(bytes.size()) + R"(, "uri": "data:application/octet-stream;base64,)" + Base64(bytes) +
         R"("}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 24},
                    {"buffer": 0, "byteOffset": 32, "byteLength": 32}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                  {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "animations": [
      {"name": "walk", "samplers": [{"input": 0, "output": 1}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
      {"name": "nod", "samplers": [{"input": 0, "output": 2}], "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]}]})";
}

/// Takes root motion itself, as the player's controller does.
class Mover : public Component {
 public:
  // Needs an Animator on the same object, since the pointer is used unchecked. The deltas are
  // summed, so taken holds the whole distance since the start.
  void OnRootMotion() override { taken += GetObject().GetComponent<Animator>()->DeltaPosition(); }
  Vec3 taken{0.0f};
};

// Gives each test the rig, the controller and the animation system on top of the engine fixture.
class AnimationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterAnimationComponents();
    // The system is a shared instance that outlives a test, so TearDown takes it off the engine
    // again before the base fixture shuts down.
    mEngine->AddSystem(AnimationSystem::Instance());
    WriteContent("Models/Rig.gltf", TinyRig());
    WriteContent("Animators/Walker.json", R"({"animator": {"parameters": [], "layers": [{"name": "Base Layer",
      "machine": {"default": "Walk", "states": [{"name": "Walk", "clip": "walk"}]}}]}})");
  }
  void TearDown() override {
    mEngine->RemoveSystem(AnimationSystem::Instance());
    EngineFixture::TearDown();
  }
  /// An object with the rig's bones as children, as a model instance has them.
  Object* MakeRig() {
    // The bones below this object carry the names of the file's nodes, which is what lets the
    // clips find them. The object's own name differs from the file's "root", and the tests still
    // expect the bones to move.
    Object* root = World().CreateObject("Walker");
    Object* hips = World().CreateObject("hips", root);
    hips->SetLocalPosition({0, 1, 0});
    World().CreateObject("head", hips)->SetLocalPosition({0, 0.6f, 0});
    return root;
  }
};

// The walk's forward travel has to go to the object, not to the hips. At 1 m per cycle, 90 steps
// make 1.5 m; if the jump from 1 back to 0 at the loop's end were counted as motion, the sum would
// come out near 0.5 m.
TEST_F(AnimationTest, RootMotionMovesTheObjectAndTheHipsStayOverIt) {
  Object* walker = MakeRig();
  // The object is inactive while its fields are filled in, so the component first becomes active
  // with its controller and clips already named.
  walker->SetActive(false);
  auto* animator = walker->AddComponent<Animator>();
  animator->Controller = "Animators/Walker";
  animator->Clips = "Models/Rig";
  walker->SetActive(true);
  Steps(90);  // one and a half cycles, across the loop's end
  EXPECT_NEAR(walker->Position().z, 1.5f, 0.05f);
  // The hips' z was handed to the object, so it stays at 0 here, while their height of 1 m is not
  // root motion and must remain.
  EXPECT_NEAR(walker->Find("hips")->LocalPosition().z, 0.0f, 1e-4f);
  EXPECT_NEAR(walker->Find("hips")->LocalPosition().y, 1.0f, 1e-4f);
}

// With a component overriding OnRootMotion, the object itself must not move: the half metre of 30
// steps shows up in the Mover's sum and nowhere else.
TEST_F(AnimationTest, AComponentThatTakesRootMotionGetsItInstead) {
  Object* walker = MakeRig();
  walker->SetActive(false);
  auto* mover = walker->AddComponent<Mover>();
  auto* animator = walker->AddComponent<Animator>();
  animator->Controller = "Animators/Walker";
  animator->Clips = "Models/Rig";
  walker->SetActive(true);
  Steps(30);
  EXPECT_NEAR(walker->Position().z, 0.0f, 1e-5f);
  EXPECT_NEAR(mover->taken.z, 0.5f, 0.05f);
}

// Walks one player through its modes in order; each block starts from the state the last one left.
TEST_F(AnimationTest, ClipPlayerWrapModesCrossFadesAndStops) {
  Object* rig = MakeRig();
  rig->SetActive(false);
  auto* player = rig->AddComponent<ClipPlayer>();
  player->Clips = "Models/Rig";
  rig->SetActive(true);
  EXPECT_EQ(player->GetState("missing"), nullptr);

  ASSERT_TRUE(player->Play("nod"));
  Steps(30);
  EXPECT_TRUE(player->IsPlaying("nod"));
  // Halfway through the nod the head has turned about 22.5 degrees, which gives an x of about
  // 0.195, well clear of the 0.1 limit.
  EXPECT_GT(std::abs(rig->Find("hips/head")->LocalRotation().x), 0.1f);
  // 30 and 40 steps make 70, past the 60 that the clip lasts.
  Steps(40);
  EXPECT_FALSE(player->IsPlaying("nod")) << "a clip that plays once ends";

  player->SetWrap("walk", ClipPlayer::Wrap::Loop);
  player->CrossFade("walk", 0.2f);
  Steps(90);
  EXPECT_TRUE(player->IsPlaying("walk"));
  // The time is read before the second fade. A restart would put it back to 0, whereas 90 steps of
  // a one-second loop leave it near 0.5.
  float time = player->GetState("walk")->time;
  player->CrossFade("walk", 0.2f);
  EXPECT_FLOAT_EQ(player->GetState("walk")->time, time) << "fading to a playing clip does not restart it";
  player->Stop("walk");
  EXPECT_FALSE(player->IsPlaying());
  // Stop also rewinds: the state still exists, but its time is back at the start.
  EXPECT_FLOAT_EQ(player->GetState("walk")->time, 0.0f);

  player->SetWrap("nod", ClipPlayer::Wrap::Hold);
  player->Play("nod");
  // Two seconds is twice the clip's length, so only holding the last pose can keep it playing.
  Steps(120);
  EXPECT_TRUE(player->IsPlaying("nod")) << "a holding clip plays on";
}

TEST(AnimationClipTest, SamplingOnFromTheLastKeyAndWithMeasuredArcsGivesWhatAPlainSearchGives) {
  // Keys at uneven times, two of them at one time (a jump), on a rotation and on a stepped translation. One
  // rotation key is stored with its sign turned, and the last two are the same rest pose, as a held pose's are.
  AnimationChannel turn;
  turn.path = AnimationChannel::Path::Rotation;
  turn.times = {0.0f, 0.1f, 0.25f, 0.25f, 0.6f, 0.8f, 1.0f};
  // Fills keys 0 to 4 with growing turns; the two rest poses appended afterwards bring the values
  // to seven, one for each time.
  for (size_t i = 0; i + 2 < turn.times.size(); ++i) {
    Quat q = EulerToQuat({10.0f * static_cast<float>(i), 25.0f * static_cast<float>(i), 0});
    // q and -q are the same rotation, so this changes the stored numbers but not the pose.
    // Sampling has to notice the opposite sign, or it would turn the long way round.
    if (i == 3) q = -q;
    turn.values.emplace_back(q.x, q.y, q.z, q.w);
  }
  turn.values.insert(turn.values.end(), 2, Vec4(0, 0, 0, 1));
  AnimationChannel measured = turn;
  measured.MeasureArcs();
  // arcs[i] belongs to the span from key i to key i + 1, hence one fewer than the keys.
  ASSERT_EQ(measured.arcs.size(), turn.times.size() - 1);
  EXPECT_LT(measured.arcs[2].x, 0.0f) << "the span to the turned key";
  EXPECT_EQ(measured.arcs.back().y, 0.0f) << "the span between the equal keys";
  // The same numbers are read as translations that hold each key until the next, which covers the
  // path without blending.
  AnimationChannel hop = turn;
  hop.path = AnimationChannel::Path::Translation;
  hop.step = true;
  struct Case {
    const char* what;
    std::vector<float> times;
  };
  // Each row is a way of moving through time that a remembered key must survive: small steps
  // forward, a wrap, backwards, long jumps beyond both ends, and NaN followed by a normal time.
  const Case cases[] = {
      {"played on a frame at a time", {0.0f, 1 / 60.0f, 2 / 60.0f, 0.1f, 0.2f, 0.25f, 0.26f, 0.5f, 0.61f, 0.99f}},
      {"looped round", {0.9f, 0.95f, 0.01f, 0.05f, 0.12f}},
      {"run backwards", {0.95f, 0.7f, 0.3f, 0.25f, 0.2f, 0.05f}},
      {"skipped far, past the ends and back", {0.05f, 0.8f, 1.5f, -1.0f, 0.3f, 0.0f, 1.0f}},
      {"a time that is not a number, as the last key", {0.3f, NAN, 0.31f}},
  };
  for (const AnimationChannel* channel : {&turn, &hop})
    for (const Case& c : cases) {
      // The cursors start at 0 for a case and then carry over from one time to the next, so every
      // sample depends on where the last one left them.
      size_t cursor = 0, measuredCursor = 0;
      for (float time : c.times) {
        Vec4 searched = AnimationClip::Sample(*channel, time);
        Vec4 followed = AnimationClip::Sample(*channel, time, cursor);
        // The comparison is exact, and since NaN never equals itself, it also fails if a NaN time
        // leaks into the result.
        EXPECT_EQ(searched, followed) << c.what << " at " << time << (channel->step ? " (stepped)" : "");
        // The cursor indexes the keys on the next call, so it must stay in range even after a time
        // past the end.
        EXPECT_LT(cursor, channel->times.size());
        if (channel == &turn) {
          EXPECT_EQ(searched, AnimationClip::Sample(measured, time, measuredCursor)) << c.what << " at " << time;
        }
      }
    }
}

TEST_F(AnimationTest, ABoneCarriedOffWhileItPlaysIsLeftOutAndTheOthersPlayOn) {
  // Two rigs nodding and walking at once; one loses its head, the other a finger nobody animates.
  auto playing = [&](const char* name) {
    Object* rig = MakeRig();
    rig->SetName(name);
    rig->SetActive(false);
    auto* player = rig->AddComponent<ClipPlayer>();
    player->Clips = "Models/Rig";
    rig->SetActive(true);
    player->SetWrap("walk", ClipPlayer::Wrap::Loop);
    player->SetWrap("nod", ClipPlayer::Wrap::Loop);
    player->Play("walk");
    player->CrossFade("nod", 0.5f);
    return rig;
  };
  Object* headless = playing("Headless");
  Object* other = playing("Other");
  World().CreateObject("finger", other->Find("hips"));
  Steps(10);
  // The counter is static and keeps what earlier tests added, so only the difference counts.
  uint64_t gone = Object::CarriedOffCount();
  World().Destroy(headless->Find("hips/head"));
  World().Destroy(other->Find("hips/finger"));
  Steps(1);
  EXPECT_EQ(Object::CarriedOffCount(), gone + 2);
  EXPECT_EQ(headless->Find("hips/head"), nullptr);
  float hips = headless->Find("hips")->LocalPosition().z;
  float head = other->Find("hips/head")->LocalRotation().x;
  // The two readings fall at steps 11 and 21, inside the first second of both loops, so neither
  // has wrapped and a larger z does mean walking forward.
  Steps(10);
  EXPECT_GT(headless->Find("hips")->LocalPosition().z, hips) << "the headless rig walks on";
  EXPECT_NE(other->Find("hips/head")->LocalRotation().x, head) << "the other nods on";
}

// Covers a model file that does not parse and a good clip on an object without the bones it moves.
// The test passes when the steps come back without a crash.
TEST_F(AnimationTest, MissingClipsAndBonesAreLoggedAndSkipped) {
  WriteContent("Models/Broken.gltf", "{ not gltf");
  Object* rig = World().CreateObject("Lonely");
  rig->SetActive(false);
  auto* animator = rig->AddComponent<Animator>();
  animator->Controller = "Animators/Walker";
  animator->Clips = "Models/Broken";
  rig->SetActive(true);
  Steps(10);
  auto* other = World().CreateObject("NoBones")->AddComponent<ClipPlayer>();
  other->Clips = "Models/Rig";
  other->Play("walk");
  Steps(10);  // no hips here: harmless
  SUCCEED();
}

}  // namespace
