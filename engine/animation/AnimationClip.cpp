/*
 * Reads glTF animations into clips of per-bone key channels and evaluates those channels at a
 * time. Load maps a content path to a file and caches the outcome; FromGltf copies the key data
 * out through ReadFloats, mirrors it, and then has MeasureArcs prepare the rotation channels.
 * Sample finds the two keys around a time and blends them, using the prepared arcs when their
 * count fits the keys. A channel must hold as many values as times, because Sample indexes both
 * lists with the same key number.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace engine {

const AnimationChannel* AnimationClip::Find(std::string_view bone, AnimationChannel::Path path) const {
  for (const AnimationChannel& channel : channels)
    if (channel.path == path && channel.bone == bone) return &channel;
  return nullptr;
}

namespace {

// Keys are stored as x, y, z, w, while the Quat constructor takes w first.
Quat AsQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }

/// Slerp(a, b, t) to the last bit, with the span's angle and sine already known (AnimationChannel::arcs).
Quat SlerpAcross(const Quat& a, const Quat& b, const Vec2& arc, float t) {
  float u = Clamp01(t);
  // The sign of arc.x says whether b has to be negated to go the short way round. It is set even
  // where the angle itself goes unused, as in (-1, 0).
  Quat z = arc.x < 0.0f ? -b : b;
  // A sine of 0 marks nearly equal keys. The division by arc.y below would fail there, so the
  // components are mixed directly and normalized.
  if (arc.y == 0.0f)
    return glm::normalize(
        Quat(glm::mix(a.w, z.w, u), glm::mix(a.x, z.x, u), glm::mix(a.y, z.y, u), glm::mix(a.z, z.z, u)));
  float angle = std::fabs(arc.x);
  return glm::normalize((std::sin((1.0f - u) * angle) * a + std::sin(u * angle) * z) / arc.y);
}

}  // namespace

// Fills one arc for each pair of neighbouring keys, so n values give n - 1 arcs. It must run after
// the values are complete, and again if they change.
void AnimationChannel::MeasureArcs() {
  arcs.clear();
  if (path != Path::Rotation) return;
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    // As the slerp decides: the short way round, and straight across when the keys nearly agree.
    float cosine = glm::dot(AsQuat(values[i]), AsQuat(values[i + 1]));
    // A quaternion and its negative are the same rotation. A cosine of -0.707 therefore becomes
    // 0.707 with the turn remembered, and is stored as about (-0.785, 0.707).
    bool turned = cosine < 0.0f;
    if (turned) cosine = -cosine;
    // This also catches a cosine that rounding pushed slightly above 1, for which acos would
    // return a NaN.
    if (cosine > 1.0f - glm::epsilon<float>()) {
      arcs.emplace_back(turned ? -1.0f : 1.0f, 0.0f);
      continue;
    }
    float angle = std::acos(cosine);
    arcs.emplace_back(turned ? -angle : angle, std::sin(angle));
  }
}

Vec4 AnimationClip::Sample(const AnimationChannel& channel, float time) {
  size_t cursor = 0;
  return Sample(channel, time, cursor);
}

// Times outside the keys return the first or last value and leave the cursor as it was; it moves
// only when a span is found.
Vec4 AnimationClip::Sample(const AnimationChannel& channel, float time, size_t& cursor) {
  const auto& times = channel.times;
  if (times.empty()) return Vec4(0.0f);
  if (time <= times.front() || times.size() == 1) return channel.values.front();
  if (time >= times.back()) return channel.values.back();
  // The key after the time: the first one later than it, as a search from the start would find it.
  auto follows = [&](size_t next) {
    return next > 0 && next < times.size() && times[next - 1] <= time && time < times[next];
  };
  // Tries the span of the last call, then the one after it, and only then a binary search. With
  // keys at 0, 0.5, 1 and 1.5, cursor 1 and time 0.6, span 1 ends too early, but 2 fits because
  // 0.5 <= 0.6 < 1. A cursor out of range fails both tests and ends in the search.
  size_t next = cursor;
  if (!follows(next) && !follows(++next))
    next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  if (next >= times.size()) return channel.values.back();  // a time that is not a number
  cursor = next;
  size_t prev = next - 1;
  if (channel.step) return channel.values[prev];
  float span = times[next] - times[prev];
  // For sorted keys the chosen span satisfies times[prev] <= time < times[next], so t is at least
  // 0 and stays within the span: time 0.6 between 0.5 and 1 gives 0.2.
  float t = span > 0 ? (time - times[prev]) / span : 0.0f;
  const Vec4& a = channel.values[prev];
  const Vec4& b = channel.values[next];
  if (channel.path == AnimationChannel::Path::Rotation) {
    Quat qa = AsQuat(a), qb = AsQuat(b);
    // Only the number of arcs is compared, so a channel that was never measured falls back to the
    // full Slerp, while values edited in place need MeasureArcs again.
    Quat q = channel.arcs.size() + 1 == channel.values.size() ? SlerpAcross(qa, qb, channel.arcs[prev], t)
                                                              : Slerp(qa, qb, t);
    return {q.x, q.y, q.z, q.w};
  }
  return a + (b - a) * t;
}

// The first clip of that name wins. The pointer refers into the clips vector, so it holds only
// while the set lives and the vector is unchanged.
const AnimationClip* ClipSet::Find(std::string_view name) const {
  for (const AnimationClip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

namespace {

/// Reads an accessor of floats into a flat list of `width` components per element.
bool ReadFloats(const tinygltf::Model& model, int accessorIndex, int width, std::vector<float>& out) {
  if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) return false;
  const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
  if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.bufferView < 0 ||
      accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
    return false;
  int components = tinygltf::GetNumComponentsInType(accessor.type);
  if (components != width) return false;
  const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return false;
  const auto& data = model.buffers[view.buffer].data;
  // A byteStride of 0 means tightly packed elements, 12 bytes apart for a width of 3.
  size_t stride = view.byteStride ? view.byteStride : sizeof(float) * width;
  size_t start = view.byteOffset + accessor.byteOffset;
  // The count is tested first because count - 1 would wrap around at 0. The last element needs no
  // padding after it: 10 elements of width 3 at stride 16 need 16 * 9 + 12 = 156 bytes from the
  // start, not 160.
  if (accessor.count == 0 || start + stride * (accessor.count - 1) + sizeof(float) * width > data.size()) return false;
  out.resize(accessor.count * width);
  for (size_t i = 0; i < accessor.count; ++i)
    std::memcpy(&out[i * width], data.data() + start + stride * i, sizeof(float) * width);
  return true;
}

}  // namespace

std::shared_ptr<ClipSet> ClipSet::FromGltf(const std::string& file, std::string& error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string warning;
  bool binary = std::filesystem::path(file).extension() == ".glb";
  bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, file)
                   : loader.LoadASCIIFromFile(&model, &error, &warning, file);
  if (!ok) {
    if (error.empty()) error = "cannot read the file";
    return nullptr;
  }
  auto set = std::make_shared<ClipSet>();
  for (const tinygltf::Animation& animation : model.animations) {
    AnimationClip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
      // A channel without a usable node or sampler is skipped and the rest of the file is kept,
      // unlike malformed key data, which rejects the file.
      if (source.target_node < 0 || source.target_node >= static_cast<int>(model.nodes.size()) || source.sampler < 0 ||
          source.sampler >= static_cast<int>(animation.samplers.size()))
        continue;
      const tinygltf::AnimationSampler& sampler = animation.samplers[source.sampler];
      AnimationChannel channel;
      channel.bone = model.nodes[source.target_node].name;
      channel.step = sampler.interpolation == "STEP";
      int width = 3;
      if (source.target_path == "translation") {
        channel.path = AnimationChannel::Path::Translation;
      } else if (source.target_path == "rotation") {
        channel.path = AnimationChannel::Path::Rotation;
        width = 4;
      } else if (source.target_path == "scale") {
        channel.path = AnimationChannel::Path::Scale;
      } else {
        continue;  // morph weights are not used
      }
      std::vector<float> values;
      // There must be one value per key time. Cubic spline samplers store three per key and so end
      // here as malformed.
      if (!ReadFloats(model, sampler.input, 1, channel.times) || !ReadFloats(model, sampler.output, width, values) ||
          values.size() / width != channel.times.size()) {
        error = "animation '" + clip.name + "' has a malformed channel for " + channel.bone;
        return nullptr;
      }
      for (size_t i = 0; i < channel.times.size(); ++i) {
        // Mirroring one axis reverses the sense of turns about the other two: a position (1, 2, 3)
        // becomes (-1, 2, 3), and a quarter turn (0, 0.707, 0, 0.707) becomes (0, -0.707, 0,
        // 0.707).
        const float* v = &values[i * width];
        // Mirror x, as the model loader does: translations flip x, rotations flip their y and z parts.
        if (channel.path == AnimationChannel::Path::Translation)
          channel.values.emplace_back(-v[0], v[1], v[2], 0.0f);
        else if (channel.path == AnimationChannel::Path::Rotation)
          channel.values.emplace_back(v[0], -v[1], -v[2], v[3]);
        else
          channel.values.emplace_back(v[0], v[1], v[2], 0.0f);
      }
      channel.MeasureArcs();
      // The clip lasts until the latest final key among its channels.
      clip.length = std::max(clip.length, channel.times.empty() ? 0.0f : channel.times.back());
      clip.channels.push_back(std::move(channel));
    }
    set->clips.push_back(std::move(clip));
  }
  return set;
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const ClipSet>, std::less<>> cache;
  // Failures are cached as null entries too, so a bad path is neither read nor logged again.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string key(path);
  std::shared_ptr<const ClipSet> set;
  bool found = false;
  if (key.find("..") == std::string::npos) {
    // The first extension that names an existing file decides. If a .gltf exists but cannot be
    // read, the .glb is not tried.
    for (const char* extension : {".gltf", ".glb"}) {
      std::string file = Resources::FileName(key + extension);
      std::error_code exists;
      if (!std::filesystem::is_regular_file(file, exists)) continue;
      found = true;
      std::string error;
      set = FromGltf(file, error);
      if (!set) Log::Error(Str(key, extension, ": ", error));
      break;
    }
  }
  // A file that was found but could not be read has already been logged above with its own error.
  if (!found) Log::Error(Str("no clips at ", key));
  cache[key] = set;
  return set;
}

}  // namespace engine
