#pragma once
// The ear of the game: one global volume over every effect and the music. The flat mixer has no position for it.

namespace engine {

class AudioListener {
 public:
  /// The global volume, 0 (muted) to 1.
  static float Volume();
  /// Takes effect on sounds already playing too.
  static void SetVolume(float volume);
};

}  // namespace engine
