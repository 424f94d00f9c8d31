#pragma once
// Pools kept by name, made on first use with the group's callbacks and capacity.

#include "game/core/SimplePool.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>

template <class T>
class SimplePoolGroup {
 public:
  using CreateFunc = typename SimplePool<T>::CreateFunc;
  using DestroyFunc = typename SimplePool<T>::DestroyFunc;

  const std::map<std::string, std::shared_ptr<SimplePool<T>>>& ObjPoolDic() const { return mObjPoolDic; }
  const std::list<T>& EnableList() const { return mEnableList; }

  /// Keeps the callbacks and the capacity for pools made from now on; existing pools keep theirs.
  void Reset(CreateFunc createFunc, DestroyFunc destroyFunc, int poolCount) {
    mCreateFunc = std::move(createFunc);
    mDestroyFunc = std::move(destroyFunc);
    mPoolCount = poolCount;
  }

  /// An object from the key's pool (made on first use), as SimplePool::Get.
  T Get(const std::string& poolKey, bool forceRecycle, const std::any& data = {}) {
    auto& pool = mObjPoolDic[poolKey];
    if (!pool) {
      pool = std::make_shared<SimplePool<T>>();
      pool->Reset(mCreateFunc, mDestroyFunc, mPoolCount);
    }
    T t = pool->Get(forceRecycle, data);
    if (t) mEnableList.push_back(t);
    return t;
  }

  void Recycle(T t, const std::string& poolKey) {
    mEnableList.remove(t);
    if (auto it = mObjPoolDic.find(poolKey); it != mObjPoolDic.end()) it->second->Recycle(t);
  }

  /// Clears every pool; the pools themselves stay.
  void Clear() {
    for (auto& [key, pool] : mObjPoolDic) pool->Clear();
    mEnableList.clear();
  }

 private:
  std::map<std::string, std::shared_ptr<SimplePool<T>>> mObjPoolDic;
  std::list<T> mEnableList;
  int mPoolCount = SimplePool<T>::kDefaultPoolCount;
  CreateFunc mCreateFunc;
  DestroyFunc mDestroyFunc;
};
