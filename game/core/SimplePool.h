#pragma once
// A pool of reusable things (effects, projectiles). Objects in use are kept oldest first, so a pool that is full
// can hand out its oldest one again when the caller forces it. The pool creates only below its capacity and
// destroys only what would push it over.

#include <algorithm>
#include <any>
#include <functional>
#include <list>
#include <utility>

template <class T>
class SimplePool {
 public:
  /// Makes a new object from the caller's data; an empty result means none could be made.
  using CreateFunc = std::function<T(const std::any& data)>;
  using DestroyFunc = std::function<void(T t)>;

  static constexpr int kDefaultPoolCount = 20;

  int PoolCount() const { return mPoolCount; }
  const std::list<T>& EnableObjList() const { return mEnableObjList; }
  const std::list<T>& DisableObjList() const { return mDisableObjList; }

  /// Forgets every object without destroying it, then takes the callbacks and the capacity.
  void Reset(CreateFunc createFunc, DestroyFunc destroyFunc, int poolCount) {
    SimpleClear();
    mCreateFunc = std::move(createFunc);
    mDestroyFunc = std::move(destroyFunc);
    mPoolCount = poolCount;
  }

  /// A free object, a new one below the capacity, or (forced) the oldest one in use handed out again; else empty.
  /// data reaches only the create callback: a reused object comes back as it was, and the caller resets it.
  T Get(bool forceRecycle, const std::any& data = {}) {
    while (true) {
      if (!mDisableObjList.empty()) {
        T t = mDisableObjList.front();
        mDisableObjList.pop_front();
        mEnableObjList.push_back(t);
        return t;
      }
      if (static_cast<int>(mEnableObjList.size()) < mPoolCount) {
        if (!mCreateFunc) return T{};
        T t = mCreateFunc(data);
        if (!t) return T{};
        mEnableObjList.push_back(t);
        return t;
      }
      if (!forceRecycle || mEnableObjList.empty()) return T{};
      // Over a capacity lowered by Reset the recycled object may be destroyed; the next pass then tries again.
      Recycle(mEnableObjList.front());
    }
  }

  /// Takes an object back; one that would push the pool over its capacity is destroyed instead.
  void Recycle(T t) {
    mEnableObjList.remove(t);
    if (std::find(mDisableObjList.begin(), mDisableObjList.end(), t) != mDisableObjList.end()) return;
    int others = static_cast<int>(mEnableObjList.size() + mDisableObjList.size());
    if (others > mPoolCount) {
      if (mDestroyFunc) mDestroyFunc(t);
      return;
    }
    mDisableObjList.push_back(t);
  }

  /// Destroys everything, in use first, then free; both lists end empty.
  void Clear() {
    if (mDestroyFunc) {
      for (T& t : mEnableObjList) mDestroyFunc(t);
      for (T& t : mDisableObjList) mDestroyFunc(t);
    }
    SimpleClear();
  }

  /// Forgets every object; nothing is destroyed.
  void SimpleClear() {
    mEnableObjList.clear();
    mDisableObjList.clear();
  }

 private:
  int mPoolCount = kDefaultPoolCount;
  std::list<T> mEnableObjList;
  std::list<T> mDisableObjList;
  CreateFunc mCreateFunc;
  DestroyFunc mDestroyFunc;
};
