#pragma once
// Clips: key frames for named bones, read from a glTF file's animations. A clip set is the clips of one file; many
// models share one set through the common humanoid rig, so clips are found by bone name, not by node index.
// Like models, clips are turned from glTF's right-handed space into the game's by mirroring x.

#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationChannel {
  enum class Path { Translation, Rotation, Scale } path = Path::Translation;
  std::string bone;
  bool step = false;  // hold each key until the next instead of interpolating
  std::vector<float> times;
  std::vector<Vec4> values;  // xyz for translation and scale; xyzw for rotation
  /// For a rotation, what a slerp across each span between two keys needs every time and can be worked out once:
  /// the angle (negative when the later key is taken with its sign turned) and its sine, or a sine of 0 where the
  /// keys are so close that they blend straight. Sampling gives the same without them, only slower.
  std::vector<Vec2> arcs;
  void MeasureArcs();
};

class AnimationClip {
 public:
  std::string name;
  float length = 0;  // seconds
  std::vector<AnimationChannel> channels;

  /// The channel's value at a time in seconds (clamped to the keys).
  static Vec4 Sample(const AnimationChannel& channel, float time);
  /// The same, looking first next to the key found last time: `cursor` keeps the place between calls (any value is
  /// safe; 0 to start), so a clip played on samples without a search.
  static Vec4 Sample(const AnimationChannel& channel, float time, size_t& cursor);
  /// The first channel of a bone on a path; null when the clip does not move it so.
  const AnimationChannel* Find(std::string_view bone, AnimationChannel::Path path) const;
};

class ClipSet {
 public:
  /// The clips of a content file ("Models/Characters/Humanoid" for Models/Characters/Humanoid.gltf), read once and
  /// kept; null (logged once) when it cannot be read.
  static std::shared_ptr<const ClipSet> Load(std::string_view path);
  /// Reads clips from a glTF file; null with error set on failure.
  static std::shared_ptr<ClipSet> FromGltf(const std::string& file, std::string& error);

  const AnimationClip* Find(std::string_view name) const;
  std::vector<AnimationClip> clips;
};

}  // namespace engine
