#pragma once
// The output device and its channels: 30 for effects and one kept for music. Opening never fails the game: without
// a device it falls back to the silent driver, and without that it keeps count of time alone, so sources report
// playing exactly as long as they would be heard.

#include <memory>
#include <string>

namespace engine {

struct ClipSamples;
class AudioSource;

class AudioMixer {
 public:
  static constexpr int kEffectChannels = 30;
  static constexpr int kMusicChannel = kEffectChannels;  // the one channel after the effects
  static constexpr int kChannels = kEffectChannels + 1;

  /// Opens the device once; later calls do nothing. Safe to call before anything plays or loads.
  static void Open();
  /// Keeps time without any output, as on a machine where even the silent driver fails; must come before Open.
  static void OpenWithoutOutput();
  /// Whether a mixer is running (on a real device or the silent one); false means time is kept without output.
  static bool HasOutput();
  /// Decodes a WAV or Ogg file for the device and gives its length in seconds; without output only the length is
  /// read and the samples are null. Null with length 0 and the reason when the file is unreadable.
  static std::shared_ptr<ClipSamples> Decode(const std::string& file, bool ogg, float& lengthSeconds,
                                             std::string& error);
  /// Starts samples on a channel, replacing whatever it held; loops forever when asked. volume is 0..1.
  static void Start(int channel, const std::shared_ptr<ClipSamples>& samples, bool loop, float volume);
  /// Sets a channel's volume, 0..1.
  static void SetVolume(int channel, float volume);
  /// A channel's volume as the device has it, 0..1 (0 without output).
  static float ChannelVolume(int channel);
  /// Ends a channel with a fade too short to hear, which spares the click of a cut.
  static void Release(int channel);
  /// Whether the device still sounds a channel (always false without output).
  static bool Sounding(int channel);
  /// Lets go of samples that finished on the device; run once a step.
  static void Collect();
  /// Ends everything at once (shutting down).
  static void HaltAll();
};

}  // namespace engine
