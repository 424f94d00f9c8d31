#pragma once
// One loaded sound with the playing settings of its SoundData row, as the clip cache keeps it.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

class SoundClip {
 public:
  static constexpr int kDefaultPriority = 128;  // every clip plays at this channel priority

  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return m_AudioClip; }
  void SetAudioClip(std::shared_ptr<engine::AudioClip> clip) { m_AudioClip = std::move(clip); }

  std::shared_ptr<engine::AudioClip> m_AudioClip;
  // The row's own Priority column is not carried over, so every clip has the same priority.
  int m_priority = kDefaultPriority;
  std::string m_name;
  std::string m_path;           // folder and name joined with no separator, for error lines
  float m_minDistance = 10.0f;  // metres
  float m_volume = 1.0f;
  float m_delay = 0.0f;  // seconds before an effect starts
  float m_panLevel = 0.0f;
  float m_spread = 0.0f;  // degrees
  bool m_isLoop = false;
  int m_curMaxPlayingCount = 1;   // channels that may play this sound at once
  int m_audio_id = -1;            // the sound id
  float m_LastActiveTime = 0.0f;  // real seconds since start at the last load or cache hit
};
