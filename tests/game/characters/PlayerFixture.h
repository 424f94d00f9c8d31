/*
 * Builds a small player rig in memory and sets up the engine around it, so that tests can drive
 * the player's code without the game's own content. RigWithClips turns hip positions into glTF
 * text, and SetUp writes that text and kPlayerAnimator into the test's content folder, where
 * MakePlayer's animator finds them by path. The clip names in SetUp must therefore match those in
 * the animator's states. A test calls MakePlayer before Stick or Position, because both go through
 * pointers that MakePlayer fills.
 */
#pragma once
// A player on a floor: a capsule body with an animator whose clips carry root motion ("run" 5 m/s forward at
// Forward 1, "climb" up and over a ledge), a camera on a rig, the physics and animation systems, and nothing of the
// rest of the game.

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "tests/support/EngineFixture.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// One clip of the test rig: keys of the hips' position.
struct HipsClip {
  std::string name;
  std::vector<float> times;
  // One position for each entry in times: the accessor for the positions takes its count from
  // times, so a shorter list would make the file describe data that is not there.
  std::vector<engine::Vec3> positions;
};

/// A glTF file of a root > hips rig with the given clips.
inline std::string RigWithClips(const std::vector<HipsClip>& clips) {
  // All clips share one buffer, each laying down its times and then its positions. For the three
  // clips of SetUp, idle takes 2 + 6 floats, so run starts at byte 32 with its values at 40, and
  // climb starts at 64 with its values at 84.
  std::vector<float> floats;
  std::string views, accessors, animations;
  for (size_t c = 0; c < clips.size(); ++c) {
    const HipsClip& clip = clips[c];
    size_t timeOffset = floats.size() * 4;
    floats.insert(floats.end(), clip.times.begin(), clip.times.end());
    size_t valueOffset = floats.size() * 4;
    for (const engine::Vec3& p : clip.positions) floats.insert(floats.end(), {-p.x, p.y, p.z});  // glTF mirrors x
    size_t n = clip.times.size();
    // Each clip adds two views and two accessors in the same order, so clip c owns indices 2c
    // (times) and 2c + 1 (positions). Clip 2, for example, uses 4 and 5. Adding a third array per
    // clip means changing this factor too.
    auto index = [&](size_t i) { return std::to_string(2 * c + i); };
    if (!views.empty()) views += ",";
    views += R"({"buffer": 0, "byteOffset": )" + std::to_string(timeOffset) + R"(, "byteLength": )" +
             std::to_string(n * 4) + R"(}, {"buffer": 0, "byteOffset": )" + std::to_string(valueOffset) +
             R"(, "byteLength": )" + std::to_string(n * 12) + "}";
    if (!accessors.empty()) accessors += ",";
    // The time accessor states its min and max from the first and last key, so times must be in
    // ascending order and must not be empty.
    accessors += R"({"bufferView": )" + index(0) + R"(, "componentType": 5126, "count": )" + std::to_string(n) +
                 R"(, "type": "SCALAR", "min": [)" + std::to_string(clip.times.front()) + R"(], "max": [)" +
                 std::to_string(clip.times.back()) + R"(]}, {"bufferView": )" + index(1) +
                 R"(, "componentType": 5126, "count": )" + std::to_string(n) + R"(, "type": "VEC3"})";
    if (!animations.empty()) animations += ",";
    // Node 1 is the hips in the node list at the end of this function; reordering that list would
    // make the channels move another node.
    animations += R"({"name": ")" + clip.name + R"(", "samplers": [{"input": )" + index(0) + R"(, "output": )" +
                  index(1) + R"(}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]})";
  }
  std::vector<uint8_t> bytes(floats.size() * 4);
  // The floats are copied in the host's byte order, and glTF buffers are little-endian, so this
  // holds on little-endian machines.
  std::memcpy(bytes.data(), floats.data(), bytes.size());
  static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string base64;
  // Base64 packs 3 bytes into 24 bits and writes them as four 6-bit characters. Bytes missing from
  // the last group count as 0 and their characters become '='. The 144 bytes of SetUp's clips
  // divide evenly into 48 groups, giving 192 characters and no padding.
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v =
        bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    base64 += kAlphabet[(v >> 18) & 63];
    base64 += kAlphabet[(v >> 12) & 63];
    base64 += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    base64 += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "root", "children": [1]}, {"name": "hips", "translation": [0, 1, 0]}],
    "buffers": [{"byteLength": )" +
         std::to_string(bytes.size()) + R"(, "uri": "data:application/octet-stream;base64,)" + base64 +
         R"("}], "bufferViews": [)" + views + R"(], "accessors": [)" + accessors + R"(], "animations": [)" +
         animations + "]}";
}

/// The parameters, states, tag and transitions the player's code relies on, cut down to the unarmed ones.
inline const char* kPlayerAnimator = R"({"animator": {
  "parameters": [{"name": "Forward", "type": "float"}, {"name": "Turn", "type": "float"},
                 {"name": "Jump", "type": "float"}, {"name": "JumpLeg", "type": "float"},
                 {"name": "OnGround", "type": "bool", "default": 1}, {"name": "JumpHigh", "type": "bool"},
                 {"name": "Crouch", "type": "bool"}, {"name": "WeaponTypeState", "type": "int"},
                 {"name": "FightingState", "type": "int"}],
  "layers": [{"name": "Base Layer", "machine": {
    "default": "FreeState_Grounded",
    "states": [{"name": "FreeState_Grounded", "tag": "Grounded",
                "blend": {"x": "Turn", "y": "Forward", "motions": [{"clip": "idle", "at": [0, 0]}, {"clip": "run", "at": [0, 1]}]}}],
    "machines": [{"name": "FreeState", "default": "AirBorne", "states": [
      {"name": "AirBorne", "clip": "idle"},
      {"name": "JumpHigh", "clip": "climb", "loop": false, "rootMotionY": true}]}],
    "transitions": [
      {"from": "FreeState_Grounded", "to": "FreeState.JumpHigh", "duration": 0.05,
       "conditions": [{"param": "JumpHigh", "op": "true"}]},
      {"from": "FreeState_Grounded", "to": "FreeState.AirBorne", "duration": 0.1,
       "conditions": [{"param": "OnGround", "op": "false"}]},
      {"from": "FreeState.AirBorne", "to": "FreeState_Grounded", "duration": 0.1,
       "conditions": [{"param": "OnGround", "op": "true"}]},
      {"from": "FreeState.JumpHigh", "to": "FreeState_Grounded", "duration": 0.1, "exitTime": 1.0}]}}]}})";

class PlayerFixture : public EngineFixture {
 protected:
  // Box takes its layer from the caller, while the floor goes on 9 and the player on 31, the layer
  // the player's baked template is also tested for.
  static constexpr int kFloorLayer = 9;
  static constexpr int kWallLayer = 12;
  static constexpr int kPlayerLayer = 31;

  void SetUp() override {
    EngineFixture::SetUp();
    engine::RegisterPhysicsComponents();
    engine::RegisterAnimationComponents();
    mPhysics = std::make_unique<engine::PhysicsWorld>(*mEngine);
    mEngine->AddSystem(engine::AnimationSystem::Instance());
    // Idle stands; run carries the hips 5 m forward a second; climb lifts them 3.3 m, then carries them 2.2 m on.
    WriteContent("Models/PlayerRig.gltf",
                 RigWithClips({{"idle", {0, 1}, {{0, 1, 0}, {0, 1, 0}}},
                               {"run", {0, 1}, {{0, 1, 0}, {0, 1, 5}}},
                               {"climb",
                                {0, 0.1f, 0.45f, 0.75f, 1},
                                {{0, 1, 0}, {0, 1, 0}, {0, 4.3f, 0}, {0, 4.3f, 2.2f}, {0, 4.3f, 2.2f}}}}));
    WriteContent("Animators/TestPlayer.json", kPlayerAnimator);
    // Centred at -0.5 and 1 thick, the floor has its top at y = 0, where the player's feet start.
    Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, kFloorLayer);
  }

  // Undoes SetUp from the inside out: objects go while physics and animation still exist, and the
  // physics world goes before the base class tears down the engine it was built on.
  void TearDown() override {
    World().Clear();
    mEngine->RemoveSystem(engine::AnimationSystem::Instance());
    mPhysics.reset();
    EngineFixture::TearDown();
  }

  engine::Object* Box(const std::string& name, const engine::Vec3& centre, const engine::Vec3& size, int layer) {
    engine::Object* box = World().CreateObject(name);
    box->SetPosition(centre);
    box->SetLayer(layer);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
  }

  /// A camera on a rig turned to yaw degrees; the player writes the camera's own rotation, not the rig's.
  void MakeCamera(float yaw) {
    engine::Object* rig = World().CreateObject("CameraRig");
    rig->SetEulerAngles({0, yaw, 0});
    engine::Object* camera = World().CreateObject("MainCamera", rig);
    camera->AddComponent<engine::Camera>()->IsMain = true;
  }

  /// The player at the origin facing +z, as the template builds it.
  void MakePlayer() {
    engine::Object* root = World().CreateObject("PlayerRoot");
    root->SetLayer(kPlayerLayer);
    // Kept inactive until every component is added and configured, so that none of them goes live
    // with the controller path, the clips or a neighbouring component still absent.
    root->SetActive(false);
    // The name and height match the hips node of the generated file, whose channels animate that
    // node.
    World().CreateObject("hips", root)->SetLocalPosition({0, 1, 0});
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(60.0f);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.35f);
    // Half the height of 1.8, which puts the capsule's lowest point at the object's origin.
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetFriction(0.0f);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->Controller = "Animators/TestPlayer";
    animator->Clips = "Models/PlayerRig";
    mInput = root->AddComponent<MainPlayerInputCtl>();
    mPlayer = root->AddComponent<MainPlayerCtl>();
    root->SetActive(true);
    mRoot = root;
  }

  /// The stick held at (horizon, vertical), or let go with (0, 0).
  void Stick(float horizon, float vertical) {
    // The press flag follows from the axes, so a test cannot hold a direction without pressing:
    // (0, -1) counts as pressed and only (0, 0) as released.
    mInput->SetIsJoyStickPress(horizon != 0.0f || vertical != 0.0f);
    mInput->SetHorizonRaw(horizon);
    mInput->SetVerticalRaw(vertical);
  }

  engine::Vec3 Position() const { return mRoot->Position(); }

  std::unique_ptr<engine::PhysicsWorld> mPhysics;
  // These three point at objects owned by the World. They are null until MakePlayer and must not
  // be used once TearDown has cleared the World.
  engine::Object* mRoot = nullptr;
  MainPlayerCtl* mPlayer = nullptr;
  MainPlayerInputCtl* mInput = nullptr;
};

}  // namespace testing_support
