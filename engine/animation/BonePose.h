#pragma once
// Poses: the local position, rotation and scale of each bone of one model instance. Bones are the objects under the
// animated object, found by name; clips blend into a pose by weight, layers override it on the bones they mask, and
// the result is written to the bone objects.

#include "engine/animation/AnimationClip.h"
#include "engine/object/Object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class BonePose {
 public:
  /// Finds bones under root (root itself included) as clips ask for them.
  void SetRoot(Object& root) {
    if (mRoot.Get() != &root) mRoot = &root;
  }
  /// Clears the accumulation; call before adding a layer's clips.
  void Begin();
  /// Adds a clip sampled at a time, with a weight; bones outside mask (when given) are left alone. The clip must
  /// outlive the pose (clip sets stay loaded): its channels are matched to bones once and kept.
  void Add(const AnimationClip& clip, float time, float weight, const std::vector<std::string>* mask = nullptr);
  /// Writes the accumulated pose onto the bones: with weight 1 it replaces what is there, below 1 it blends over it.
  /// Bones the clips touched only partly are topped up from their rest pose when `fillFromRest`.
  void Apply(float weight, bool fillFromRest);
  /// The bone object of a name (bound on first use); null (logged once) when the model has none.
  Object* Bone(const std::string& name);
  /// The rest pose of a bone: its local pose when it was first bound.
  bool RestPose(const std::string& name, Vec3& position, Quat& rotation);

 private:
  /// What a bone is: found once.
  struct BoneState {
    Ref<Object> object;
    Vec3 restPosition{0.0f};
    Quat restRotation{1, 0, 0, 0};
    Vec3 restScale{1.0f};
  };
  /// What the clips of one pass add up to on a bone; kept apart from the above, as it is what each step goes over.
  struct alignas(64) Sum {  // one cache line each
    Vec3 position{0.0f};
    Vec4 rotation{0.0f};
    Vec3 scale{0.0f};
    float positionWeight = 0, rotationWeight = 0, scaleWeight = 0;
    uint32_t pass = 0;  // the pass it belongs to: one of an earlier pass counts as nothing added
  };
  /// A clip as this pose plays it: for each channel, the bone it moves and where its keys were last read.
  struct Track {
    size_t key = 0;  // AnimationClip::Sample's cursor
    int bone = -1;   // -1 for a bone the model lacks
  };
  struct ClipBinding {
    const AnimationClip* clip = nullptr;
    std::vector<Track> tracks;  // by channel
  };
  int Index(const std::string& name);
  ClipBinding& Bind(const AnimationClip& clip);
  bool InMask(const BoneState& bone, const std::vector<std::string>& mask);

  Ref<Object> mRoot;
  std::vector<BoneState> mBones;
  std::vector<Sum> mSums;      // by bone
  std::vector<Object*> mLive;  // by bone: the object, null once it is gone, as of mLiveAt
  uint64_t mLiveAt = 0;        // Object::CarriedOffCount when the bones were last looked at
  uint32_t mPass = 1;
  std::unordered_map<std::string, int> mIndex;  // -1: missing
  std::vector<ClipBinding> mClips;
};

}  // namespace engine
