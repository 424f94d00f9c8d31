/*
 * Wraps SDL_mixer behind one Device, opened on first need and closed at exit. Decode makes sample
 * blocks in the device's format, Start puts one on a channel and keeps a reference in held, and
 * Collect drops that reference once the channel is silent. When no driver opens, Decode reads just
 * the length from the file and the channel calls do nothing.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

/// Samples decoded for the open device.
struct ClipSamples {
  // Owns the chunk: the last shared holder frees it, and copying is deleted because two owners
  // would free it twice.
  explicit ClipSamples(Mix_Chunk* made) : chunk(made) {}
  ~ClipSamples() { Mix_FreeChunk(chunk); }
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;
  Mix_Chunk* chunk;
};

namespace {

constexpr int kRate = 44100;         // samples per second on the device
constexpr int kDeviceChannels = 2;   // stereo out; mono clips are spread over both
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr int kReleaseMs = 12;       // fade that ends a cut-off sound without a click
constexpr int kMaxMixerVolume = MIX_MAX_VOLUME;

struct Device {
  bool tried = false;
  bool open = false;
  int rate = kRate;
  int channels = kDeviceChannels;
  int bytesPerSample = 2;
  // What each channel plays, so its samples outlive every other holder until the device is done with them.
  std::array<std::shared_ptr<ClipSamples>, AudioMixer::kChannels> held;
};

Device& TheDevice() {
  static Device device;
  return device;
}

bool OpenOn(const char* driver) {
  // Override priority lets this driver win over one set in the environment; with null SDL chooses
  // for itself.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
    // Undoes the successful init above, so the next driver tried starts from a closed audio
    // subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

int ToMixerVolume(float volume) {
  // 0.5 becomes 64 of 128. The clamp also matters because Mix_Volume takes a negative value as a
  // query, not a setting.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMaxMixerVolume));
}

bool ValidChannel(int channel) { return channel >= 0 && channel < AudioMixer::kChannels; }

uint32_t ReadLittle32(const std::string& data, size_t at) {
  uint32_t value = 0;
  // Goes from the highest byte down: 44 AC 00 00 in the file gives 0xAC44, which is 44100. The
  // caller checks that four bytes are there.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(data[at + i]);
  return value;
}

// Without a device nothing decodes an Ogg file, but its length is still needed to keep time: the identification
// header holds the sample rate and the last page's granule position the number of samples.
float OggLength(const std::string& file) {
  std::string data;
  if (!Resources::ReadFile(file, data)) return 0.0f;
  size_t header = data.find("\x01vorbis");
  size_t last = data.rfind("OggS");
  // The rate takes bytes 12 to 15 after the header mark and the granule bytes 6 to 13 of the last
  // page, hence the limits of 16 and 14.
  if (header == std::string::npos || last == std::string::npos || header + 16 > data.size() || last + 14 > data.size())
    return 0.0f;
  uint32_t rate = ReadLittle32(data, header + 12);
  uint64_t granule = ReadLittle32(data, last + 6) | (static_cast<uint64_t>(ReadLittle32(data, last + 10)) << 32);
  // A granule of all ones marks a page on which no packet ends, so it holds no sample count.
  // Otherwise 441000 samples at 44100 Hz give 10 s.
  if (rate == 0 || granule == ~0ull) return 0.0f;
  return static_cast<float>(static_cast<double>(granule) / rate);
}

float WavLength(const std::string& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) return 0.0f;
  SDL_FreeWAV(buffer);
  int frameBytes = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (frameBytes <= 0 || spec.freq <= 0) return 0.0f;
  // 176400 bytes of 16-bit stereo at 44100 Hz have 4 bytes per frame and last 1 s.
  return static_cast<float>(static_cast<double>(length) / frameBytes / spec.freq);
}

}  // namespace

void AudioMixer::Open() {
  Device& device = TheDevice();
  if (device.tried) return;
  // Set before trying, so a failed open isn't repeated by each HasOutput call.
  device.tried = true;
  // A machine without sound gets the silent driver: it mixes like a real one, so everything behaves the same.
  if (OpenOn(nullptr) || OpenOn("dummy")) {
    device.open = true;
    Uint16 format = 0;
    // The device may differ from what was asked for, and Decode's lengths depend on the real
    // values.
    Mix_QuerySpec(&device.rate, &format, &device.channels);
    device.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    Log::Info(
        Str("sound: ", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", " at ", device.rate, " Hz"));
  } else {
    Log::Warn(Str("sound: no output (", SDL_GetError(), "); playing silently"));
  }
  // Registered after TheDevice has built its static, so this runs before that static is destroyed.
  // Clearing open keeps later calls away from the closed mixer.
  std::atexit([] {
    HaltAll();
    if (TheDevice().open) Mix_CloseAudio();
    TheDevice().open = false;
  });
}

void AudioMixer::OpenWithoutOutput() { TheDevice().tried = true; }

bool AudioMixer::HasOutput() {
  Open();
  return TheDevice().open;
}

std::shared_ptr<ClipSamples> AudioMixer::Decode(const std::string& file, bool ogg, float& lengthSeconds,
                                                std::string& error) {
  lengthSeconds = 0.0f;
  if (!HasOutput()) {
    lengthSeconds = ogg ? OggLength(file) : WavLength(file);
    if (lengthSeconds <= 0.0f) error = "no length could be read";
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  const Device& device = TheDevice();
  // Mix_LoadWAV has converted the samples to the device's format, so the device's values apply,
  // not the file's: 352800 bytes at 2 bytes, 2 channels and 44100 Hz last 2 s.
  lengthSeconds =
      static_cast<float>(static_cast<double>(chunk->alen) / (device.bytesPerSample * device.channels) / device.rate);
  return std::make_shared<ClipSamples>(chunk);
}

void AudioMixer::Start(int channel, const std::shared_ptr<ClipSamples>& samples, bool loop, float volume) {
  Device& device = TheDevice();
  if (!HasOutput() || !ValidChannel(channel) || !samples) return;
  // Held before playing, so the block lives on even if the caller drops its clip at once. The
  // volume is also set first, or the sound could begin at the channel's previous one.
  device.held[channel] = samples;
  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, samples->chunk, loop ? -1 : 0);
}

void AudioMixer::SetVolume(int channel, float volume) {
  if (TheDevice().open && ValidChannel(channel)) Mix_Volume(channel, ToMixerVolume(volume));
}

float AudioMixer::ChannelVolume(int channel) {
  if (!TheDevice().open || !ValidChannel(channel)) return 0.0f;
  return static_cast<float>(Mix_Volume(channel, -1)) / kMaxMixerVolume;
}

void AudioMixer::Release(int channel) {
  // The samples stay in held while the fade runs; Collect lets them go afterwards.
  if (TheDevice().open && ValidChannel(channel) && Mix_Playing(channel)) Mix_FadeOutChannel(channel, kReleaseMs);
}

bool AudioMixer::Sounding(int channel) { return TheDevice().open && ValidChannel(channel) && Mix_Playing(channel); }

void AudioMixer::Collect() {
  Device& device = TheDevice();
  for (int channel = 0; channel < kChannels; ++channel)
    if (device.held[channel] && !Sounding(channel)) device.held[channel].reset();
}

void AudioMixer::HaltAll() {
  Device& device = TheDevice();
  // Halts every channel before the references go, so the device isn't still reading samples as
  // they are freed.
  if (device.open) Mix_HaltChannel(-1);
  for (auto& samples : device.held) samples.reset();
}

}  // namespace engine
