#pragma once
// A 16-bit mono WAV of a soft sine tone, for tests that need a sound file of a known length.

#include <cmath>
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string ToneWav(float seconds, int rate = 22050, double hertz = 440.0) {
  int frames = static_cast<int>(seconds * rate);
  std::string data;
  for (int i = 0; i < frames; ++i) {
    auto sample = static_cast<int16_t>(6000.0 * std::sin(2.0 * 3.14159265 * hertz * i / rate));
    data.push_back(static_cast<char>(sample & 0xff));
    data.push_back(static_cast<char>((sample >> 8) & 0xff));
  }
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  auto bytes = static_cast<uint32_t>(data.size());
  auto byteRate = static_cast<uint32_t>(rate * 2);
  return "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(static_cast<uint32_t>(rate)) +
         u32(byteRate) + u16(2) + u16(16) + "data" + u32(bytes) + data;
}

}  // namespace testing_support
