#pragma once
// A window with a GL ES 3.0 context made through SDL. The SDL host shows it; the simulated host makes a hidden one
// (on the offscreen video driver when no display exists) so that tests and the play-test driver can draw.

#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace engine {

class GlWindow {
 public:
  struct Options {
    std::string title = "Fogbound";
    IVec2 size{1280, 720};
    bool hidden = false;
    bool resizable = true;
    bool highDpi = true;
    int multisamples = 0;                   // 0 = none; retried without when the driver refuses
    bool multisampleOnlyOnHardware = true;  // a software driver pays for every sample: smooth edges with a pass
  };
  /// Opens the window and makes its context current; null with `error` set when no context can be made.
  static std::unique_ptr<GlWindow> Open(const Options& options, std::string& error);
  /// A hidden window for drawing with no display: forces the offscreen video driver when none other works.
  static std::unique_ptr<GlWindow> OpenOffscreen(IVec2 size, std::string& error);
  ~GlWindow();

  /// The drawable size in pixels (larger than the window on high-DPI screens).
  IVec2 DrawableSize() const;
  /// The window size in screen units.
  IVec2 WindowSize() const;
  void Resize(IVec2 size);
  void Swap();
  /// SDL's window id, to match events.
  unsigned Id() const;
  /// Samples per pixel of the screen (0: not multisampled).
  int Samples() const;
  /// Whether drawing is done in software (no GPU).
  bool Software() const;

 private:
  GlWindow() = default;
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
