#pragma once
// What the game needs of the machine it runs on: clocks, input, a drawing surface, folders, links, and a way out.
// The SDL host serves a desktop (and, ported, a phone); the simulated host serves tests and the play-test driver.

#include "engine/math/Math.h"

#include <cstdint>
#include <string>

namespace engine {

class Host {
 public:
  virtual ~Host() = default;

  /// Seconds since launch by the host's clock.
  virtual double RealSeconds() = 0;
  /// Wall clock: UTC milliseconds since 1970 and the local zone's offset.
  virtual int64_t UnixMilliseconds() = 0;
  virtual int64_t ZoneOffsetSeconds() = 0;
  /// Queues input into engine::Input; returns false once the user asked to quit.
  virtual bool PollEvents() = 0;
  /// The drawable size in pixels.
  virtual IVec2 DrawableSize() = 0;
  /// Whether a drawing context exists.
  virtual bool HasGraphics() = 0;
  /// Shows the finished picture.
  virtual void Present() = 0;
  /// The game's private folders: the writable user folder (prefs.db, persistent data) and the cache.
  virtual const std::string& UserFolder() = 0;
  virtual const std::string& CacheFolder() = 0;
  /// Opens a web or store link with the system's handler; never through a shell.
  virtual void OpenLink(const std::string& url) = 0;
  /// Asks the loop to end after this frame.
  virtual void RequestQuit() = 0;
  virtual bool QuitRequested() = 0;
  /// The seed for the game's random numbers.
  virtual uint64_t Seed() = 0;
  /// The device's memory in megabytes, and the part the GPU may use (all of it where the two share memory).
  virtual int SystemMemoryMB() = 0;
  virtual int GraphicsMemoryMB() = 0;
  /// The player's language as a code such as "en" or "de"; "en" when the system says nothing.
  virtual std::string SystemLanguage() = 0;
};

}  // namespace engine
