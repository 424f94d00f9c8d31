#pragma once
// Desktop keys as fingers on named widgets, read from Data/keys.json. A stick's keys (W, A, S, D) hold one finger on
// the stick, pushed from its centre towards the sides whose keys are down; any other key taps its button (down
// while the key is down). The fingers go through the same hit test as real ones, so a mask or a hidden button stops
// them, and no game code knows they came from keys.

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

class TouchSystem;

class KeyFingers {
 public:
  static constexpr int kKeyFingerBase = 1000;  // finger ids of keys start here
  static constexpr const char* kFile = "Data/keys.json";

  /// Replaces the mapping with one read from JSON text; false (and an error) for bad text.
  bool Parse(const std::string& text, const std::string& file);
  /// Turns this step's key changes into finger events.
  void Update(TouchSystem& touches);

 private:
  struct Stick {
    std::string widget;
    float reach = 0.45f;  // share of the stick's size the finger is pushed out
    std::vector<std::pair<std::string, Vec2>> keys;
    int finger = 0;
    bool down = false;
    Vec2 at{0.0f};
  };
  struct Tap {
    std::string key;
    std::string widget;
    int finger = 0;
    bool down = false;
    Vec2 at{0.0f};
  };
  void LoadIfNeeded();
  static bool CentreOf(const std::string& widget, Vec2& centrePixels, Vec2& halfSizePixels);

  std::string mLoadedRoot;
  bool mLoaded = false;
  std::vector<Stick> mSticks;
  std::vector<Tap> mTaps;
};

}  // namespace engine
