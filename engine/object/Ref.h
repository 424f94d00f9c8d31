#pragma once
// Checked handles. Whatever the game keeps across frames points through a Ref, which reads as null once its target
// has been destroyed (destruction is carried out at the frame's end), so nothing dangles.

#include <memory>
#include <type_traits>

namespace engine {

/// Shared by a tracked thing and every Ref to it; cleared when the thing is carried off.
struct RefAnchor {
  bool alive = true;
};

/// Base of everything a Ref can point at: objects and components.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { mAnchor->alive = false; }

  const std::shared_ptr<RefAnchor>& Anchor() const { return mAnchor; }

 private:
  std::shared_ptr<RefAnchor> mAnchor = std::make_shared<RefAnchor>();
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : mTarget(target) {
    if (target) mAnchor = static_cast<const Tracked*>(target)->Anchor();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or nullptr once it has been destroyed.
  T* Get() const { return mAnchor && mAnchor->alive ? mTarget : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() {
    mTarget = nullptr;
    mAnchor.reset();
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  T* mTarget = nullptr;
  std::shared_ptr<RefAnchor> mAnchor;
};

}  // namespace engine
