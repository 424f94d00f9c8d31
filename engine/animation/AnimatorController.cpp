/*
 * Builds an animator controller from JSON: parameters first, then layers with their states and
 * transitions. Reading a layer takes two passes. ReadMachine walks the nested machines, stores
 * their states in one flat list and sets the transition lists aside; ResolveTransitions then turns
 * state names into indexes into that list. Faults are logged with their place and usually cost
 * only the entry concerned, so a controller can come out with parts left out. It is refused only
 * when no layer remains.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"

#include <functional>
#include <map>

namespace engine {

uint32_t AnimatorHash(std::string_view text) {
  // FNV-1a: stable across platforms and runs.
  uint32_t hash = 2166136261u;
  for (char c : text) {
    // The cast matters because char may be signed: a byte above 127 would otherwise be
    // sign-extended, and the hash would differ between platforms.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Conditions and blends store this index instead of the name, so the order of the parameters must
// not change once layers have been read.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < mParameters.size(); ++i)
    if (mParameters[i].name == name) return static_cast<int>(i);
  return -1;
}

/// Reads one file, reporting each fault with its place.
class AnimatorControllerReader {
 public:
  AnimatorControllerReader(AnimatorController& out, std::string file) : mOut(out), mFile(std::move(file)) {}

  // Only logs; each caller decides whether to skip the entry or go on. A message reads like
  // "Animators/Player.json: layers[0].machine.states[2]: a state needs a name".
  void Fault(const std::string& where, std::string_view message) { Log::Error(Str(mFile, ": ", where, ": ", message)); }

  void Read(const JsonView& root) {
    // Parameters have to come before layers, because conditions and blend trees look them up while
    // they are being read.
    JsonView parameters = root.Get("parameters");
    for (size_t i = 0; i < parameters.Size(); ++i) ReadParameter(parameters.At(i), Str("parameters[", i, "]"));
    JsonView layers = root.Get("layers");
    if (!layers.IsArray() || layers.Size() == 0) Fault("layers", "an animator needs at least one layer");
    for (size_t i = 0; i < layers.Size(); ++i) ReadLayer(layers.At(i), Str("layers[", i, "]"));
  }

 private:
  void ReadParameter(const JsonView& entry, const std::string& where) {
    AnimatorParameter parameter;
    parameter.name = entry.Get("name").AsString();
    std::string type = entry.Get("type").AsString("float");
    static const std::map<std::string, AnimatorParameter::Type> kTypes = {
        {"float", AnimatorParameter::Type::Float},
        {"int", AnimatorParameter::Type::Int},
        {"bool", AnimatorParameter::Type::Bool},
        {"trigger", AnimatorParameter::Type::Trigger}};
    auto it = kTypes.find(type);
    if (parameter.name.empty() || it == kTypes.end()) {
      Fault(where, "a parameter needs a name and a type of float, int, bool or trigger");
      return;
    }
    parameter.type = it->second;
    JsonView value = entry.Get("default");
    // Defaults are kept as floats for all types, so true becomes 1 and false 0. A missing default
    // gives 0.
    parameter.defaultValue = value.IsBool() ? (value.AsBool() ? 1.0f : 0.0f) : static_cast<float>(value.AsNumber(0));
    mOut.mParameters.push_back(parameter);
  }

  void ReadLayer(const JsonView& entry, const std::string& where) {
    AnimatorLayer layer;
    // An empty layer list marks the base layer, which gets its own default name and a weight of 1
    // where later layers get 0. A layer that fails is not added, so the next one then takes its
    // place and its defaults.
    layer.name = entry.Get("name").AsString(mOut.mLayers.empty() ? "Base Layer" : "Layer");
    layer.weight = static_cast<float>(entry.Get("weight").AsNumber(mOut.mLayers.empty() ? 1.0 : 0.0));
    layer.lookAt = entry.Get("lookAt").AsBool(false);
    JsonView mask = entry.Get("mask");
    for (size_t i = 0; i < mask.Size(); ++i) layer.mask.push_back(mask.At(i).AsString());
    mPending.clear();
    JsonView machine = entry.Get("machine");
    if (!machine.IsObject()) {
      Fault(where, "a layer needs a \"machine\"");
      return;
    }
    // All states of the layer are collected before any transition is resolved, so a transition may
    // name a state that is declared later or in another machine.
    ReadMachine(layer, machine, layer.name, where + ".machine");
    mFromAny.clear();
    mFromState.clear();
    for (auto& pending : mPending) ResolveTransitions(layer, pending);
    // Transitions from any state are tried before the state's own.
    layer.transitions = mFromAny;
    layer.transitions.insert(layer.transitions.end(), mFromState.begin(), mFromState.end());
    std::string defaultName = machine.Get("default").AsString();
    // Without a default name, the first state read is the default. An unknown name is reported and
    // falls back to the same state.
    layer.defaultState = defaultName.empty() ? 0 : Resolve(layer, defaultName, layer.name);
    if (layer.defaultState < 0) {
      Fault(where, Str("no default state '", defaultName, "'"));
      layer.defaultState = 0;
    }
    // Index 0 would point at nothing in a layer without states, so the layer is dropped, and the
    // indexes of later layers move down by one.
    if (layer.states.empty()) {
      Fault(where, "a layer needs at least one state");
      return;
    }
    mOut.mLayers.push_back(std::move(layer));
  }

  // A transition list waiting for the second pass. It keeps the name of its machine, because short
  // state names are looked up there first.
  struct PendingTransitions {
    JsonView list;
    std::string machine;
    std::string where;
    bool fromAny;
  };

  // Flattens nested machines into the layer's single state list. A state is qualified by its own
  // machine's name only: "Jump" in a machine "Air" inside "Base Layer" becomes "Air.Jump".
  // Machines of the same name in one layer therefore share their state names.
  void ReadMachine(AnimatorLayer& layer, const JsonView& machine, const std::string& name, const std::string& where) {
    JsonView states = machine.Get("states");
    for (size_t i = 0; i < states.Size(); ++i) ReadState(layer, states.At(i), name, Str(where, ".states[", i, "]"));
    JsonView machines = machine.Get("machines");
    for (size_t i = 0; i < machines.Size(); ++i) {
      JsonView inner = machines.At(i);
      std::string innerName = inner.Get("name").AsString();
      if (innerName.empty()) {
        Fault(Str(where, ".machines[", i, "]"), "a sub-machine needs a name");
        continue;
      }
      ReadMachine(layer, inner, innerName, Str(where, ".", innerName));
    }
    // Pushed after the recursion, so the lists of inner machines come before those of the machine
    // around them, and their transitions keep that order in the layer.
    mPending.push_back({machine.Get("any"), name, where + ".any", true});
    mPending.push_back({machine.Get("transitions"), name, where + ".transitions", false});
  }

  void ReadState(AnimatorLayer& layer, const JsonView& entry, const std::string& machine, const std::string& where) {
    AnimatorState state;
    state.name = entry.Get("name").AsString();
    if (state.name.empty()) {
      Fault(where, "a state needs a name");
      return;
    }
    state.fullName = machine + "." + state.name;
    state.shortHash = AnimatorHash(state.name);
    state.fullHash = AnimatorHash(state.fullName);
    state.tag = entry.Get("tag").AsString();
    state.tagHash = AnimatorHash(state.tag);
    state.clip = entry.Get("clip").AsString();
    state.loop = entry.Get("loop").AsBool(true);
    state.rootMotionY = entry.Get("rootMotionY").AsBool(false);
    state.speed = static_cast<float>(entry.Get("speed").AsNumber(1.0));
    JsonView blend = entry.Get("blend");
    if (blend.IsObject()) {
      // Parameters are stored by index. blendY stays -1 for a tree along one axis, where a
      // motion's "at" may be a single number: 2 is read as (2, 0). An unknown "x" is reported, but
      // the state is still added.
      state.blendX = mOut.FindParameter(blend.Get("x").AsString());
      state.blendY = blend.Has("y") ? mOut.FindParameter(blend.Get("y").AsString()) : -1;
      if (state.blendX < 0) Fault(where + ".blend", "a blend tree needs a known parameter \"x\"");
      JsonView motions = blend.Get("motions");
      for (size_t i = 0; i < motions.Size(); ++i) {
        JsonView m = motions.At(i);
        BlendMotion motion;
        motion.clip = m.Get("clip").AsString();
        JsonView at = m.Get("at");
        if (at.IsNumber()) {
          motion.at = {static_cast<float>(at.AsNumber()), 0.0f};
        } else {
          motion.at = {static_cast<float>(at.At(0).AsNumber()), static_cast<float>(at.At(1).AsNumber())};
        }
        motion.speed = static_cast<float>(m.Get("speed").AsNumber(1.0));
        state.motions.push_back(motion);
      }
      if (state.motions.empty()) Fault(where + ".blend", "a blend tree needs motions");
    }
    JsonView events = entry.Get("events");
    for (size_t i = 0; i < events.Size(); ++i)
      state.events.push_back(
          {static_cast<float>(events.At(i).Get("time").AsNumber(1.0)), events.At(i).Get("handler").AsString()});
    // Compares full hashes, since Resolve finds states by them and could never reach a second one.
    // The first state stays and the later one is dropped.
    for (auto& existing : layer.states)
      if (existing.fullHash == state.fullHash) {
        Fault(where, Str("a second state '", state.fullName, "'"));
        return;
      }
    layer.states.push_back(std::move(state));
  }

  /// A state by "<machine>.<state>", or by short name within the machine given.
  int Resolve(const AnimatorLayer& layer, const std::string& name, const std::string& machine) {
    // In machine "Air", "Jump" is first sought as "Air.Jump", so a machine's own state wins over
    // one of the same name elsewhere. Only then does the first state called "Jump" anywhere in the
    // layer match.
    uint32_t full = AnimatorHash(name.find('.') == std::string::npos ? machine + "." + name : name);
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].fullHash == full) return static_cast<int>(i);
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
  }

  void ResolveTransitions(const AnimatorLayer& layer, const PendingTransitions& pending) {
    for (size_t i = 0; i < pending.list.Size(); ++i) {
      JsonView entry = pending.list.At(i);
      std::string where = Str(pending.where, "[", i, "]");
      AnimatorTransition transition;
      // Transitions from any state have no source to resolve, so "from" is not read for them.
      if (!pending.fromAny) {
        transition.from = Resolve(layer, entry.Get("from").AsString(), pending.machine);
        if (transition.from < 0) {
          Fault(where, Str("no state '", entry.Get("from").AsString(), "'"));
          continue;
        }
      }
      transition.to = Resolve(layer, entry.Get("to").AsString(), pending.machine);
      if (transition.to < 0) {
        Fault(where, Str("no state '", entry.Get("to").AsString(), "'"));
        continue;
      }
      transition.duration = static_cast<float>(entry.Get("duration").AsNumber(0.1));
      // A negative exit time stands for none, which the check further down relies on.
      transition.exitTime = static_cast<float>(entry.Get("exitTime").AsNumber(-1.0));
      JsonView conditions = entry.Get("conditions");
      bool ok = true;
      // ReadCondition stands on the left of the && so that it runs for each condition and reports
      // every bad one; the other way round, the first fault would silence the rest.
      for (size_t c = 0; c < conditions.Size(); ++c) ok = ReadCondition(conditions.At(c), transition, where) && ok;
      // The whole transition goes if one condition is bad, because with a condition missing it
      // would fire more readily than written.
      if (!ok) continue;
      if (transition.conditions.empty() && transition.exitTime < 0) {
        Fault(where, "a transition needs conditions or an exit time");
        continue;
      }
      (pending.fromAny ? mFromAny : mFromState).push_back(transition);
    }
  }

  bool ReadCondition(const JsonView& entry, AnimatorTransition& transition, const std::string& where) {
    static const std::map<std::string, AnimatorCondition::Op> kOps = {
        {"true", AnimatorCondition::Op::True},       {"false", AnimatorCondition::Op::False},
        {"equals", AnimatorCondition::Op::Equals},   {"notEqual", AnimatorCondition::Op::NotEqual},
        {"greater", AnimatorCondition::Op::Greater}, {"less", AnimatorCondition::Op::Less}};
    AnimatorCondition condition;
    condition.parameter = mOut.FindParameter(entry.Get("param").AsString());
    // The operator defaults to "true", so an entry with just a "param" tests that the parameter is
    // set.
    auto op = kOps.find(entry.Get("op").AsString("true"));
    if (condition.parameter < 0 || op == kOps.end()) {
      Fault(where, Str("bad condition ", entry.Dump()));
      return false;
    }
    condition.op = op->second;
    condition.value = static_cast<float>(entry.Get("value").AsNumber(0));
    transition.conditions.push_back(condition);
    return true;
  }

  AnimatorController& mOut;
  std::string mFile;
  std::vector<PendingTransitions> mPending;
  std::vector<AnimatorTransition> mFromAny;
  std::vector<AnimatorTransition> mFromState;
};

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const JsonDocument& document,
                                                                 const std::string& path) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorControllerReader reader(*controller, path + ".json");
  reader.Read(document.Root().Get("animator"));
  // Null is returned only if no layer could be read. Any lesser fault has been logged, and the
  // controller is still usable without that entry.
  if (controller->mLayers.empty()) return nullptr;
  return controller;
}

// Ties the JSON kind "animator" to FromJson. Animator::Bind loads controllers through Resources,
// so this has to be registered before the first animator is created. A null controller remains
// null through the cast.
void RegisterAnimatorLoader() {
  Resources::RegisterJsonKind("animator", [](const std::shared_ptr<JsonDocument>& document, const std::string& path) {
    return std::static_pointer_cast<Asset>(AnimatorController::FromJson(*document, path));
  });
}

}  // namespace engine
