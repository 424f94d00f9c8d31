/*
 * Holds one volume for the whole program, clamped to 0..1, and pushes changes to active sources.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

namespace {
float gVolume = 1.0f;
}

float AudioListener::Volume() { return gVolume; }

void AudioListener::SetVolume(float volume) {
  gVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioSource::RefreshVolumes();
}

}  // namespace engine
