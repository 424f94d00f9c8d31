#pragma once
// A multicast event: listeners run in the order they were added and can be removed by the id they got, also from
// inside a running emission (a removed listener is not called; one added during an emission waits for the next).

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a listener; the id removes it.
  int Add(Listener listener) {
    mListeners.push_back({++mNextId, std::move(listener)});
    return mNextId;
  }
  void Remove(int id) {
    for (auto& entry : mListeners)
      if (entry.first == id) entry.second = nullptr;
    if (mEmitting == 0) Compact();
  }
  void Clear() {
    for (auto& entry : mListeners) entry.second = nullptr;
    if (mEmitting == 0) Compact();
  }
  bool Empty() const {
    for (auto& entry : mListeners)
      if (entry.second) return false;
    return true;
  }
  void Emit(Args... args) {
    ++mEmitting;
    size_t count = mListeners.size();
    for (size_t i = 0; i < count; ++i) {
      Listener listener = mListeners[i].second;  // a copy: the listener may remove itself
      if (listener) listener(args...);
    }
    if (--mEmitting == 0) Compact();
  }

 private:
  void Compact() {
    std::erase_if(mListeners, [](const auto& entry) { return !entry.second; });
  }
  std::vector<std::pair<int, Listener>> mListeners;
  int mNextId = 0;
  int mEmitting = 0;
};

}  // namespace engine
