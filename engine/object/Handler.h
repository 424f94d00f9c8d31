#pragma once
// A call bound by name to one of a component's handlers, as a template writes it: a button's OnClick names the
// object and the handler ("OnClickOpen") that a tap runs. Some handlers take the object that raised the event.

#include "engine/object/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;

/// One named operation of a component type, callable on any instance of it. An operation that takes a text (a
/// message from the platform side) has callText; the others have call.
struct HandlerInfo {
  std::string name;
  std::function<void(Component&, Object* sender)> call;
  std::function<void(Component&, const std::string& text)> callText;
};

class Handler {
 public:
  Handler() = default;
  Handler(Ref<Component> target, const HandlerInfo* info) : mTarget(std::move(target)), mInfo(info) {}
  /// Runs the handler while its component exists and is not marked for destruction; sender may be null.
  void Invoke(Object* sender = nullptr) const;
  bool IsBound() const { return mInfo && mTarget; }
  Component* Target() const { return mTarget.Get(); }
  const HandlerInfo* Info() const { return mInfo; }

 private:
  Ref<Component> mTarget;
  const HandlerInfo* mInfo = nullptr;
};

/// Several handlers that one event runs in order; code can add plain functions too.
class EventList {
 public:
  void Add(Handler handler) { mHandlers.push_back(std::move(handler)); }
  void Add(std::function<void(Object*)> fn) { mFunctions.push_back(std::move(fn)); }
  void Clear() {
    mHandlers.clear();
    mFunctions.clear();
  }
  bool Empty() const { return mHandlers.empty() && mFunctions.empty(); }
  /// Runs every handler, then every function, on copies so that a handler may change the list.
  void Invoke(Object* sender = nullptr) const;
  std::vector<Handler>& Handlers() { return mHandlers; }
  const std::vector<Handler>& Handlers() const { return mHandlers; }

 private:
  std::vector<Handler> mHandlers;
  std::vector<std::function<void(Object*)>> mFunctions;
};

}  // namespace engine
