#pragma once
// Describes a component class once for loading, cloning and checking. A class lists its fields and handlers in a
// static Describe(Fields<T>&); the registry knows it by name, and templates refer to it by that name.

#include "engine/object/Component.h"
#include "engine/object/Handler.h"
#include "engine/object/Json.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class Object;
class Asset;

/// What the loader offers a field while it reads one file: references by path, assets by path, error reports.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// An object named by "@path" from the file's top (the template root, or the scene's roots).
  virtual Object* ResolveObject(std::string_view reference) = 0;
  /// A shipped asset by path without extension; null when missing.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path) = 0;
  /// Reports a fault at the current place in the file.
  virtual void Error(std::string_view message) = 0;
};

/// Maps objects and components of an original to their copies while cloning.
class CloneContext {
 public:
  virtual ~CloneContext() = default;
  /// The copy of an object inside the cloned subtree, or the object itself when it lies outside.
  virtual Object* Map(Object* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

/// One described field.
struct FieldInfo {
  std::string name;
  bool required = false;
  std::function<bool(Component&, const JsonView&, LoadContext&)> load;
  std::function<void(const Component& from, Component& to, const CloneContext&)> copy;
};

// Codecs: how a field type is read from JSON and copied in a clone. Plain values copy as they are.
template <class V, class Enable = void>
struct FieldCodec;

namespace codec {
bool Load(bool& value, const JsonView& json, LoadContext& context);
bool Load(int& value, const JsonView& json, LoadContext& context);
bool Load(unsigned& value, const JsonView& json, LoadContext& context);
bool Load(float& value, const JsonView& json, LoadContext& context);
bool Load(double& value, const JsonView& json, LoadContext& context);
bool Load(std::string& value, const JsonView& json, LoadContext& context);
bool Load(Vec2& value, const JsonView& json, LoadContext& context);
bool Load(Vec3& value, const JsonView& json, LoadContext& context);
bool Load(Vec4& value, const JsonView& json, LoadContext& context);
bool Load(IVec2& value, const JsonView& json, LoadContext& context);
bool Load(Color& value, const JsonView& json, LoadContext& context);
/// Rotations are written as Euler degrees.
bool Load(Quat& value, const JsonView& json, LoadContext& context);
bool LoadObject(Object*& value, const JsonView& json, LoadContext& context);
bool LoadHandler(Handler& value, const JsonView& json, LoadContext& context);
Component* FindComponent(Object& object, const std::type_info& type, bool (*matches)(Component*));
}  // namespace codec

template <class V>
struct FieldCodec<V,
                  std::enable_if_t<std::is_arithmetic_v<V> || std::is_same_v<V, std::string> ||
                                   std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4> ||
                                   std::is_same_v<V, IVec2> || std::is_same_v<V, Color> || std::is_same_v<V, Quat>>> {
  static bool Load(V& value, const JsonView& json, LoadContext& context) { return codec::Load(value, json, context); }
  static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
};

/// Enumerations are written as their number.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static bool Load(V& value, const JsonView& json, LoadContext& context) {
    int number = 0;
    if (!codec::Load(number, json, context)) return false;
    value = static_cast<V>(number);
    return true;
  }
  static void Copy(const V& from, V& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<Ref<Object>> {
  static bool Load(Ref<Object>& value, const JsonView& json, LoadContext& context) {
    Object* object = nullptr;
    if (!codec::LoadObject(object, json, context)) return false;
    value = object;
    return true;
  }
  static void Copy(const Ref<Object>& from, Ref<Object>& to, const CloneContext& clone) { to = clone.Map(from.Get()); }
};

/// A reference to a component is written as its object's path; the first component of that type there is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Load(Ref<T>& value, const JsonView& json, LoadContext& context) {
    Object* object = nullptr;
    if (!codec::LoadObject(object, json, context)) return false;
    if (!object) {
      value = nullptr;
      return true;
    }
    Component* found =
        codec::FindComponent(*object, typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    if (!found) {
      context.Error(std::string("the object has no ") + typeid(T).name());
      return false;
    }
    value = static_cast<T*>(found);
    return true;
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& clone) {
    to = static_cast<T*>(clone.Map(static_cast<Component*>(from.Get())));
  }
};

template <>
struct FieldCodec<Handler> {
  static bool Load(Handler& value, const JsonView& json, LoadContext& context) {
    return codec::LoadHandler(value, json, context);
  }
  static void Copy(const Handler& from, Handler& to, const CloneContext& clone) {
    to = Handler(clone.Map(from.Target()), from.Info());
  }
};

/// A list of handlers is written as one handler or an array of them.
template <>
struct FieldCodec<EventList> {
  static bool Load(EventList& value, const JsonView& json, LoadContext& context) {
    value.Clear();
    if (!json.IsArray()) {
      Handler one;
      if (!codec::LoadHandler(one, json, context)) return false;
      value.Add(one);
      return true;
    }
    bool ok = true;
    for (size_t i = 0; i < json.Size(); ++i) {
      Handler one;
      if (codec::LoadHandler(one, json.At(i), context))
        value.Add(one);
      else
        ok = false;
    }
    return ok;
  }
  static void Copy(const EventList& from, EventList& to, const CloneContext& clone) {
    to.Clear();
    for (const Handler& handler : from.Handlers()) to.Add(Handler(clone.Map(handler.Target()), handler.Info()));
  }
};

/// Shipped assets (textures, models, clips) are written as their path without extension.
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Load(std::shared_ptr<A>& value, const JsonView& json, LoadContext& context) {
    if (json.IsNull() || (json.IsString() && json.AsString().empty())) {
      value = nullptr;
      return true;
    }
    if (!json.IsString()) {
      context.Error("expected an asset path");
      return false;
    }
    value = std::dynamic_pointer_cast<A>(context.LoadAsset(json.AsString()));
    if (!value) {
      context.Error("no such asset: " + json.AsString());
      return false;
    }
    return true;
  }
  static void Copy(const std::shared_ptr<A>& from, std::shared_ptr<A>& to, const CloneContext&) { to = from; }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Load(std::vector<V>& value, const JsonView& json, LoadContext& context) {
    if (!json.IsArray()) {
      context.Error("expected an array");
      return false;
    }
    value.assign(json.Size(), V{});
    bool ok = true;
    for (size_t i = 0; i < json.Size(); ++i) ok = FieldCodec<V>::Load(value[i], json.At(i), context) && ok;
    return ok;
  }
  static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneContext& clone) {
    to.assign(from.size(), V{});
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], to[i], clone);
  }
};

class ComponentType;

/// The description a component class writes of itself.
template <class T>
class Fields {
 public:
  explicit Fields(ComponentType& type) : mType(type) {}
  template <class V>
  void Required(const char* name, V T::*member) {
    Add(name, member, true);
  }
  template <class V>
  void Optional(const char* name, V T::*member) {
    Add(name, member, false);
  }
  /// A handler that templates can bind events to; it may take the object that raised the event.
  void Handler(const char* name, void (T::*fn)());
  void Handler(const char* name, void (T::*fn)(Object*));
  /// An operation that a message by name reaches, with one text.
  void Handler(const char* name, void (T::*fn)(const std::string&));

 private:
  template <class V>
  void Add(const char* name, V T::*member, bool required);
  ComponentType& mType;
};

/// A registered component class: its name, the per-frame moments it overrides, how to make one, its fields.
class ComponentType {
 public:
  const std::string& Name() const { return mName; }
  uint32_t Moments() const { return mMoments; }
  const std::vector<FieldInfo>& FieldList() const { return mFields; }
  const FieldInfo* FindField(std::string_view name) const;
  const HandlerInfo* FindHandler(std::string_view name) const;
  /// Makes a fresh instance, detached.
  std::unique_ptr<Component> Make() const { return mFactory(); }
  /// Copies the described fields from one instance to another, remapping references.
  void CopyFields(const Component& from, Component& to, const CloneContext& clone) const;

  /// The type record of a class; registered ones carry their name and fields.
  template <class T>
  static ComponentType& Of();
  /// Registers a class under a name, reading its Describe when it has one.
  template <class T>
  static void Register(std::string name);
  /// A registered class by name; nullptr when unknown.
  static const ComponentType* Find(std::string_view name);

 private:
  template <class T>
  friend class Fields;
  std::string mName;
  uint32_t mMoments = 0;
  std::function<std::unique_ptr<Component>()> mFactory;
  std::vector<FieldInfo> mFields;
  std::vector<HandlerInfo> mHandlers;
  static void AddToRegistry(ComponentType& type);
};

template <class T>
template <class V>
void Fields<T>::Add(const char* name, V T::*member, bool required) {
  FieldInfo info;
  info.name = name;
  info.required = required;
  info.load = [member](Component& component, const JsonView& json, LoadContext& context) {
    return FieldCodec<V>::Load(static_cast<T&>(component).*member, json, context);
  };
  info.copy = [member](const Component& from, Component& to, const CloneContext& clone) {
    FieldCodec<V>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, clone);
  };
  mType.mFields.push_back(std::move(info));
}

template <class T>
void Fields<T>::Handler(const char* name, void (T::*fn)()) {
  mType.mHandlers.push_back(
      {name, [fn](Component& component, Object*) { (static_cast<T&>(component).*fn)(); }, nullptr});
}

template <class T>
void Fields<T>::Handler(const char* name, void (T::*fn)(Object*)) {
  mType.mHandlers.push_back(
      {name, [fn](Component& component, Object* sender) { (static_cast<T&>(component).*fn)(sender); }, nullptr});
}

template <class T>
void Fields<T>::Handler(const char* name, void (T::*fn)(const std::string&)) {
  HandlerInfo info;
  info.name = name;
  info.call = [fn](Component& component, Object*) { (static_cast<T&>(component).*fn)(std::string()); };
  info.callText = [fn](Component& component, const std::string& text) { (static_cast<T&>(component).*fn)(text); };
  mType.mHandlers.push_back(std::move(info));
}

namespace detail {
template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<Fields<T>&>()))>> : std::true_type {};

// A class overrides a moment when &T::OnX names a member of some class other than Component.
template <class T>
constexpr uint32_t MomentsOf() {
  uint32_t mask = 0;
  if (!std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>) mask |= kMomentFirstFrame;
  if (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) mask |= kMomentPhysicsStep;
  if (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= kMomentFrame;
  if (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) mask |= kMomentLateFrame;
  if (!std::is_same_v<decltype(&T::OnRootMotion), void (Component::*)()>) mask |= kMomentRootMotion;
  if (!std::is_same_v<decltype(&T::OnLookAt), void (Component::*)(int)>) mask |= kMomentLookAt;
  return mask;
}
}  // namespace detail

template <class T>
ComponentType& ComponentType::Of() {
  static ComponentType type = [] {
    ComponentType made;
    made.mName = typeid(T).name();
    made.mMoments = detail::MomentsOf<T>();
    if constexpr (std::is_default_constructible_v<T>) made.mFactory = [] { return std::make_unique<T>(); };
    return made;
  }();
  return type;
}

template <class T>
void ComponentType::Register(std::string name) {
  ComponentType& type = Of<T>();
  if (type.mName == name) return;  // registered already
  type.mName = std::move(name);
  type.mFields.clear();
  type.mHandlers.clear();
  if constexpr (detail::HasDescribe<T>::value) {
    Fields<T> fields(type);
    T::Describe(fields);
  }
  AddToRegistry(type);
}

}  // namespace engine
