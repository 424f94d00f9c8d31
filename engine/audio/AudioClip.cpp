/*
 * Turns .wav and .ogg files into clips for the resource store and looks them up by path.
 * RegisterLoaders has to run before Find can load through these loaders; both go through LoadClip,
 * which leaves the decoding to AudioMixer::Decode.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <set>
#include <string>

namespace engine {

namespace {

std::shared_ptr<Asset> LoadClip(const std::string& file, const std::string& path, bool ogg) {
  float length = 0.0f;
  std::string error;
  std::shared_ptr<ClipSamples> samples = AudioMixer::Decode(file, ogg, length, error);
  // Failure is judged by length, not by samples: without output Decode gives null samples with a
  // valid length, and such a clip can still keep time.
  if (length <= 0.0f) {
    Log::Error(Str(path, ": no sound could be read from ", file, " (", error.empty() ? "it is empty" : error, ")"));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(samples), length);
}

}  // namespace

AudioClip::AudioClip(std::shared_ptr<ClipSamples> samples, float lengthSeconds)
    : mSamples(std::move(samples)), mLength(lengthSeconds) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view path) {
  auto clip = Resources::Load<AudioClip>(path);
  if (!clip) {
    // Asked for every time a sound plays: one line is enough to point at the missing file.
    static std::set<std::string, std::less<>> reported;
    // The second member is true only when the path was newly inserted.
    if (reported.insert(std::string(path)).second) Log::Error(Str("no sound at ", path));
  }
  return clip;
}

void AudioClip::RegisterLoaders() {
  Resources::RegisterLoader(
      ".wav", [](const std::string& file, const std::string& path) { return LoadClip(file, path, false); });
  Resources::RegisterLoader(
      ".ogg", [](const std::string& file, const std::string& path) { return LoadClip(file, path, true); });
}

}  // namespace engine
