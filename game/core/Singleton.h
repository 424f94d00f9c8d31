#pragma once
// A plain object made on first use and kept for the process. The AI fetches each of its states through it, so one
// state object serves every NPC.

#include <memory>

template <class T>
class Singleton {
 public:
  /// The instance; made with T's parameterless constructor on the first call.
  static const std::shared_ptr<T>& Instance() {
    if (!Slot()) Slot() = std::make_shared<T>();
    return Slot();
  }
  /// Whether the instance has been made.
  static bool Exists() { return Slot() != nullptr; }
  /// Drops the instance; the next Instance makes a new one. Holders of the old one keep it alive.
  static void ClearInstace() { Slot().reset(); }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};
