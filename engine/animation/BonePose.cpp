#include "engine/animation/BonePose.h"

#include "engine/core/Log.h"

namespace engine {

int BonePose::Index(const std::string& name) {
  if (auto it = mIndex.find(name); it != mIndex.end()) {
    if (it->second >= 0 && !mBones[it->second].object) return -1;  // the bone was destroyed
    return it->second;
  }
  Object* root = mRoot.Get();
  Object* found = !root ? nullptr : (root->Name() == name ? root : root->FindDeep(name));
  if (!found) {
    Log::Warn(Str("no bone '", name, "' under ", root ? root->Name() : std::string("(nothing)")));
    mIndex[name] = -1;
    return -1;
  }
  BoneState bone;
  bone.object = found;
  bone.restPosition = found->LocalPosition();
  bone.restRotation = found->LocalRotation();
  bone.restScale = found->LocalScale();
  mBones.push_back(bone);
  mSums.emplace_back();
  mLive.push_back(found);
  int index = static_cast<int>(mBones.size()) - 1;
  mIndex[name] = index;
  return index;
}

BonePose::ClipBinding& BonePose::Bind(const AnimationClip& clip) {
  for (ClipBinding& binding : mClips)
    if (binding.clip == &clip && binding.tracks.size() == clip.channels.size()) return binding;
  ClipBinding binding;
  binding.clip = &clip;
  for (const AnimationChannel& channel : clip.channels) binding.tracks.push_back({0, Index(channel.bone)});
  mClips.push_back(std::move(binding));
  return mClips.back();
}

Object* BonePose::Bone(const std::string& name) {
  int index = Index(name);
  return index < 0 ? nullptr : mBones[index].object.Get();
}

bool BonePose::RestPose(const std::string& name, Vec3& position, Quat& rotation) {
  int index = Index(name);
  if (index < 0) return false;
  position = mBones[index].restPosition;
  rotation = mBones[index].restRotation;
  return true;
}

void BonePose::Begin() {
  // A new pass: every sum left from the last one now counts as empty, and is cleared when first added to.
  if (++mPass == 0) {
    for (Sum& sum : mSums) sum.pass = 0;
    mPass = 1;
  }
}

bool BonePose::InMask(const BoneState& bone, const std::vector<std::string>& mask) {
  for (const Object* at = bone.object.Get(); at; at = at->Parent()) {
    for (const std::string& name : mask)
      if (at->Name() == name) return true;
    if (at == mRoot.Get()) break;
  }
  return false;
}

void BonePose::Add(const AnimationClip& clip, float time, float weight, const std::vector<std::string>* mask) {
  if (weight <= 0) return;
  ClipBinding& binding = Bind(clip);
  for (size_t c = 0; c < clip.channels.size(); ++c) {
    const AnimationChannel& channel = clip.channels[c];
    Track& track = binding.tracks[c];
    int index = track.bone;
    if (index < 0) continue;  // a bone the model lacks; one destroyed since is left out when the pose is written
    if (mask && !mask->empty() && !InMask(mBones[index], *mask)) continue;
    Sum& bone = mSums[index];
    if (bone.pass != mPass) bone = Sum{.pass = mPass};
    Vec4 value = AnimationClip::Sample(channel, time, track.key);
    switch (channel.path) {
      case AnimationChannel::Path::Translation:
        bone.position += Vec3(value) * weight;
        bone.positionWeight += weight;
        break;
      case AnimationChannel::Path::Rotation:
        // Quaternions q and -q are one rotation: keep every sample on the side of the first.
        if (bone.rotationWeight > 0 && glm::dot(bone.rotation, value) < 0) value = -value;
        bone.rotation += value * weight;
        bone.rotationWeight += weight;
        break;
      case AnimationChannel::Path::Scale:
        bone.scale += Vec3(value) * weight;
        bone.scaleWeight += weight;
        break;
    }
  }
}

void BonePose::Apply(float weight, bool fillFromRest) {
  if (weight <= 0) return;
  // The bones' handles are looked at again only once some object has gone since the last look.
  if (mLiveAt != Object::CarriedOffCount()) {
    for (size_t i = 0; i < mBones.size(); ++i) mLive[i] = mBones[i].object.Get();
    mLiveAt = Object::CarriedOffCount();
  }
  const Sum kNothing;
  for (size_t i = 0; i < mBones.size(); ++i) {
    Object* object = mLive[i];
    if (!object) continue;
    const BoneState& rest = mBones[i];
    const Sum& bone = mSums[i].pass == mPass ? mSums[i] : kNothing;
    Vec3 position = object->LocalPosition();
    Quat rotation = object->LocalRotation();
    Vec3 scale = object->LocalScale();
    if (bone.positionWeight > 0) {
      Vec3 sampled = bone.position / bone.positionWeight;
      if (fillFromRest && bone.positionWeight < 1) sampled = Lerp(rest.restPosition, sampled, bone.positionWeight);
      position = Lerp(position, sampled, weight * (fillFromRest ? 1.0f : std::min(1.0f, bone.positionWeight)));
    }
    if (bone.rotationWeight > 0) {
      Vec4 r = bone.rotation / bone.rotationWeight;
      Quat sampled = glm::normalize(Quat(r.w, r.x, r.y, r.z));
      if (fillFromRest && bone.rotationWeight < 1) sampled = Slerp(rest.restRotation, sampled, bone.rotationWeight);
      float t = weight * (fillFromRest ? 1.0f : std::min(1.0f, bone.rotationWeight));
      // All the way is where the slerp would end, without its sines: the sampled rotation, on the side of the one it
      // replaces (the same to a rounding in the last place).
      rotation = t >= 1.0f ? glm::normalize(glm::dot(rotation, sampled) < 0.0f ? -sampled : sampled)
                           : Slerp(rotation, sampled, t);
    }
    if (bone.scaleWeight > 0) {
      Vec3 sampled = bone.scale / bone.scaleWeight;
      if (fillFromRest && bone.scaleWeight < 1) sampled = Lerp(rest.restScale, sampled, bone.scaleWeight);
      scale = Lerp(scale, sampled, weight * (fillFromRest ? 1.0f : std::min(1.0f, bone.scaleWeight)));
    }
    object->SetLocalPose(position, rotation, scale);
  }
}

}  // namespace engine
