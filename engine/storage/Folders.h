#pragma once
// The game's three base folders: shipped content (read only), the persistent user folder (prefs.db and saved data)
// and the cache. All are absolute; the user and cache folders are created owner-only on start, since nothing else
// on the device has business in them.

#include "engine/storage/Files.h"

#include <string>

namespace engine {

class Folders {
 public:
  /// Makes the paths absolute, creates the user and cache folders (owner-only) and remembers all three.
  static FileResult Prepare(const std::string& shipped, const std::string& user, const std::string& cache);
  /// Shipped content; never written.
  static const std::string& Shipped();
  /// Persistent user data.
  static const std::string& User();
  /// Data that may be thrown away and fetched again.
  static const std::string& Cache();
};

}  // namespace engine
