#pragma once
// A component that lives with its scene and is found through Instance. When a second one of the same type is
// created, the newer wins: the older component (not its object) is destroyed. Windows, the window manager, the
// camera rig and the effect pools take this form.

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

template <class T>
class SingletonVireo : public engine::Component {
 public:
  /// The registered instance, or null.
  static T* Instance() { return static_cast<T*>(Registered().Get()); }
  /// An instance has registered and has not been destroyed.
  static bool Exists() { return ExistsFlag() && Registered(); }
  /// Exists, and its object is active in the scene.
  static bool IsActive() {
    T* instance = Instance();
    return Exists() && instance && instance->GetObject().ActiveInHierarchy();
  }

  // Subclasses that override these run the base first.
  void OnCreate() override { RegisterSelf(); }
  void OnDestroy() override { UnregisterSelf(); }

 protected:
  /// The class name that the "Two Instance" warning gives, without namespaces; subclasses may name themselves.
  static std::string TypeName() {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(T).name();
    std::free(readable);
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
  }

  void RegisterSelf() {
    SingletonVireo* current = Registered().Get();
    if (current == this) return;
    if (current) {
      engine::Log::Warn(engine::Str("Two Instance", T::TypeName(), " :: ", GetObject().Name()));
      engine::World::Current().Destroy(current);
    }
    Registered() = this;
    ExistsFlag() = true;
  }
  void UnregisterSelf() {
    if (Registered().Get() != this) return;  // an older copy that was replaced leaves its successor alone
    Registered().Reset();
    ExistsFlag() = false;
  }

 private:
  static engine::Ref<SingletonVireo>& Registered() {
    static engine::Ref<SingletonVireo> instance;
    return instance;
  }
  static bool& ExistsFlag() {
    static bool exists = false;
    return exists;
  }
};
