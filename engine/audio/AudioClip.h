#pragma once
// A decoded sound: a WAV or Ogg file under the content folder, found as "Sounds/ui_tap". The samples live in a
// shared block that a playing channel holds too, so a clip dropped from every cache plays to its end.

#include "engine/resource/Resources.h"

#include <memory>
#include <string_view>

namespace engine {

struct ClipSamples;

class AudioClip : public Asset {
 public:
  AudioClip(std::shared_ptr<ClipSamples> samples, float lengthSeconds);
  ~AudioClip() override;

  /// Whether its samples are decoded and can be played (clips load whole, so a loaded clip is ready).
  bool Ready() const { return mLength > 0.0f; }
  /// Playing time in seconds at pitch 1.
  float Length() const { return mLength; }
  /// The clip at a resource path; a missing one is logged once for that path and gives null.
  static std::shared_ptr<AudioClip> Find(std::string_view path);
  /// Lets the store read .wav and .ogg files as clips.
  static void RegisterLoaders();

  /// The decoded block, for the mixer; null when there is no output to decode for.
  const std::shared_ptr<ClipSamples>& Samples() const { return mSamples; }

 private:
  std::shared_ptr<ClipSamples> mSamples;
  float mLength = 0.0f;
};

}  // namespace engine
