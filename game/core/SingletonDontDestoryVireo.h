#pragma once
// A component that lives for the whole process: the first one registers and moves to the persistent scene; a copy
// that a later scene brings marks its whole object for destruction. The copy's own set-up still runs unless the
// subclass tests IsInit, and it never gets a first frame.

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

template <class T>
class SingletonDontDestoryVireo : public engine::Component {
 public:
  /// The registered instance, or null.
  static T* Instance() { return static_cast<T*>(Registered().Get()); }
  /// An instance is registered.
  static bool Exists() { return ExistsFlag() && Registered(); }
  /// True on the object that registered itself, false on a copy that is going away.
  bool IsInit() const { return mIsInit; }

  void OnCreate() override { RegisterSelf(); }
  void OnDestroy() override { UnregisterSelf(); }

 protected:
  void RegisterSelf() {
    if (Registered()) {
      if (Registered().Get() != this) engine::World::Current().Destroy(&GetObject());
      return;
    }
    Registered() = this;
    ExistsFlag() = true;
    mIsInit = true;
    engine::Object& root = GetObject().Root();
    engine::World::Current().KeepAcrossScenes(&root);
  }
  void UnregisterSelf() {
    if (Registered().Get() != this) return;
    Registered().Reset();
    ExistsFlag() = false;
  }

 private:
  static engine::Ref<SingletonDontDestoryVireo>& Registered() {
    static engine::Ref<SingletonDontDestoryVireo> instance;
    return instance;
  }
  static bool& ExistsFlag() {
    static bool exists = false;
    return exists;
  }
  bool mIsInit = false;
};
