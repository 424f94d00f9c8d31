/*
 * Runs an animator graph on plain numbers: setters write parameter values, Update turns time and
 * those values into state changes, and Collect reports which clips play, where and how strongly.
 * Parameters of all four types share one float array, indexed like the controller's list, and
 * every layer reads it. In Update a layer first advances its states and fires their events, then
 * either carries on a running blend or looks for a transition to start. Requests by name and
 * transitions from the data both go through StartTransition, so they follow the same rules about
 * interrupting a blend. Collect changes nothing in the graph, so it is called after Update to see
 * the result of a step.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinLength = 1e-3f;  // seconds; an empty or missing clip still advances its state
}

// Values, velocities and layers are sized here and not resized later, so parameter indices stay
// good and a Layer reference held during Update survives an event handler that asks for another
// state.
AnimatorGraph::AnimatorGraph(std::shared_ptr<const AnimatorController> controller, ClipLength clipLength)
    : mController(std::move(controller)), mClipLength(std::move(clipLength)) {
  for (const auto& parameter : mController->Parameters()) mValues.push_back(parameter.defaultValue);
  mVelocities.assign(mValues.size(), 0.0f);
  for (const auto& layer : mController->Layers()) {
    Layer running;
    running.current.state = layer.defaultState;
    running.weight = layer.weight;
    mLayers.push_back(running);
  }
}

// ---- parameters ----

namespace {
/// Warns once for each animator file and text: callers ask every frame.
void WarnOnce(const std::string& path, const std::string& what) {
  static std::vector<std::string> reported;
  std::string key = path + ":" + what;
  if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
  reported.push_back(key);
  Log::Warn(Str(path, ": ", what));
}
}  // namespace

// A name of the wrong type counts as missing, so GetBool on a trigger gives false and SetInt on a
// float does nothing.
int AnimatorGraph::Parameter(std::string_view name, AnimatorParameter::Type type) const {
  int index = mController->FindParameter(name);
  if (index < 0 || mController->Parameters()[index].type != type) {
    WarnOnce(mController->Path(), Str("no animator parameter '", name, "' of that type"));
    return -1;
  }
  return index;
}

void AnimatorGraph::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameter::Type::Float); i >= 0) {
    mValues[i] = value;
    // Dropping the speed left by earlier damping makes the next damped call start from rest
    // instead of drifting off on the old motion.
    mVelocities[i] = 0;
  }
}

void AnimatorGraph::SetFloat(std::string_view name, float value, float dampTime, float dt) {
  int i = Parameter(name, AnimatorParameter::Type::Float);
  if (i < 0) return;
  if (dampTime <= 0 || dt <= 0) {
    // With no time passing, a damped value holds still; with no damping, it jumps to the target
    // even when dt is 0.
    if (dt > 0 || dampTime <= 0) mValues[i] = value;
    return;
  }
  // A critically damped spring: reaches the target in about dampTime without overshooting.
  float omega = 2.0f / dampTime;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = mValues[i] - value;
  float temp = (mVelocities[i] + omega * change) * dt;
  mVelocities[i] = (mVelocities[i] - omega * temp) * decay;
  mValues[i] = value + (change + temp) * decay;
}

float AnimatorGraph::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorParameter::Type::Float);
  return i < 0 ? 0.0f : mValues[i];
}

void AnimatorGraph::SetInt(std::string_view name, int value) {
  // Ints live in the float array, which holds whole numbers exactly up to 16,777,216; that is what
  // lets Equals and NotEqual compare them directly.
  if (int i = Parameter(name, AnimatorParameter::Type::Int); i >= 0) mValues[i] = static_cast<float>(value);
}

int AnimatorGraph::GetInt(std::string_view name) const {
  int i = Parameter(name, AnimatorParameter::Type::Int);
  return i < 0 ? 0 : static_cast<int>(mValues[i]);
}

void AnimatorGraph::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameter::Type::Bool); i >= 0) mValues[i] = value ? 1.0f : 0.0f;
}

bool AnimatorGraph::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorParameter::Type::Bool);
  return i >= 0 && mValues[i] != 0.0f;
}

void AnimatorGraph::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameter::Type::Trigger); i >= 0) mValues[i] = 1.0f;
}

void AnimatorGraph::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameter::Type::Trigger); i >= 0) mValues[i] = 0.0f;
}

// ---- control ----

bool AnimatorGraph::Find(std::string_view name, uint32_t hash, int& layer, int& state) const {
  const auto& layers = mController->Layers();
  // Layers are searched in order and the first match wins, so a short name used twice finds the
  // earlier state. The full name reaches the later one.
  for (size_t l = 0; l < layers.size(); ++l)
    for (size_t s = 0; s < layers[l].states.size(); ++s) {
      const AnimatorState& candidate = layers[l].states[s];
      // An empty name means the search goes by hash.
      bool match = name.empty() ? (candidate.fullHash == hash || candidate.shortHash == hash)
                                : (candidate.name == name || candidate.fullName == name);
      if (match) {
        layer = static_cast<int>(l);
        state = static_cast<int>(s);
        return true;
      }
    }
  return false;
}

void AnimatorGraph::StartTransition(int layer, int state, float seconds) {
  Layer& running = mLayers[layer];
  if (seconds <= 0) {
    // A switch without a blend also drops any blend under way, and the state starts at time 0 even
    // if it was already playing.
    running.current = {state, 0};
    running.next = {};
    return;
  }
  // A blend under way settles first, unless it began this very frame: then the newer request replaces it.
  if (running.next.state >= 0 && running.transitionTime > 0) running.current = running.next;
  running.next = {state, 0};
  running.transitionTime = 0;
  // Above 0 here, because shorter requests returned earlier; Collect divides by it.
  running.transitionLength = seconds;
}

bool AnimatorGraph::CrossFade(std::string_view name, float seconds) {
  int layer, state;
  if (!Find(name, 0, layer, state)) {
    WarnOnce(mController->Path(), Str("no animator state '", name, "'"));
    return false;
  }
  const Layer& running = mLayers[layer];
  // Without this check a caller that asks for the same state every frame would keep restarting it.
  // During a blend only the target counts as playing, so asking for the state being left does
  // start a blend back to it.
  if (running.next.state == state || (running.next.state < 0 && running.current.state == state)) return true;
  StartTransition(layer, state, seconds);
  return true;
}

bool AnimatorGraph::CrossFade(uint32_t hash, float seconds) {
  int layer, state;
  if (!Find({}, hash, layer, state)) {
    WarnOnce(mController->Path(), Str("no animator state with hash ", hash));
    return false;
  }
  const Layer& running = mLayers[layer];
  if (running.next.state == state || (running.next.state < 0 && running.current.state == state)) return true;
  StartTransition(layer, state, seconds);
  return true;
}

bool AnimatorGraph::Play(std::string_view name) {
  int layer, state;
  if (!Find(name, 0, layer, state)) {
    WarnOnce(mController->Path(), Str("no animator state '", name, "'"));
    return false;
  }
  StartTransition(layer, state, 0);
  return true;
}

float AnimatorGraph::LayerWeight(int layer) const {
  return layer >= 0 && layer < static_cast<int>(mLayers.size()) ? mLayers[layer].weight : 0.0f;
}

void AnimatorGraph::SetLayerWeight(int layer, float weight) {
  // The weight is only kept here: Collect leaves it out of its samples, so whoever mixes the
  // layers has to apply it.
  if (layer >= 0 && layer < static_cast<int>(mLayers.size())) mLayers[layer].weight = Clamp01(weight);
}

int AnimatorGraph::LayerIndex(std::string_view name) const {
  const auto& layers = mController->Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

// ---- time ----

float AnimatorGraph::StateLength(const AnimatorState& state) const {
  float length = 0;
  if (!state.motions.empty()) {
    // A blend tree's length is the weighted mean of its motions' lengths, each divided by its own
    // speed. Weights 0.75 and 0.25 on clips of 1 s and 2 s at speed 1 give 1.25 s.
    std::vector<float> weights;
    BlendWeights(state, weights);
    for (size_t i = 0; i < state.motions.size(); ++i)
      length += weights[i] * mClipLength(state.motions[i].clip) / std::max(0.01f, state.motions[i].speed);
  } else if (!state.clip.empty()) {
    length = mClipLength(state.clip);
  }
  // Update divides by this length, so it must not be 0.
  return std::max(kMinLength, length);
}

void AnimatorGraph::BlendWeights(const AnimatorState& state, std::vector<float>& weights) const {
  size_t count = state.motions.size();
  weights.assign(count, 0.0f);
  if (count == 0) return;
  // An axis without a parameter reads 0, which makes a tree with one axis a line in the same
  // plane.
  Vec2 p{state.blendX >= 0 ? mValues[state.blendX] : 0.0f, state.blendY >= 0 ? mValues[state.blendY] : 0.0f};
  if (count == 1) {
    weights[0] = 1;
    return;
  }
  // Gradient bands: each motion's weight falls off towards every other motion's point; then normalise.
  float total = 0;
  for (size_t i = 0; i < count; ++i) {
    float w = 1.0f;
    Vec2 pi = state.motions[i].at;
    for (size_t j = 0; j < count && w > 0; ++j) {
      if (i == j) continue;
      Vec2 edge = state.motions[j].at - pi;
      float lengthSquared = glm::dot(edge, edge);
      // Motions at the same point have no direction between them and would divide by almost 0;
      // skipped, they end up with equal shares.
      if (lengthSquared < 1e-8f) continue;
      w = std::min(w, Clamp01(1.0f - glm::dot(p - pi, edge) / lengthSquared));
    }
    weights[i] = w;
    total += w;
  }
  if (total <= 0) {
    // Outside every band: the nearest motion plays alone.
    size_t nearest = 0;
    for (size_t i = 1; i < count; ++i)
      if (glm::length(state.motions[i].at - p) < glm::length(state.motions[nearest].at - p)) nearest = i;
    weights[nearest] = 1;
    return;
  }
  // The raw weights need not sum to 1. Motions at (0, 0), (1, 0) and (0, 1) with the parameters at
  // (0.25, 0.25) get 0.75, 0.25 and 0.25, which become 0.6, 0.2 and 0.2.
  for (float& w : weights) w /= total;
}

bool AnimatorGraph::ConditionsHold(const AnimatorTransition& transition) const {
  // All conditions must hold, and an empty list holds at once, leaving the exit time as the only
  // gate.
  for (const AnimatorCondition& condition : transition.conditions) {
    float v = mValues[condition.parameter];
    bool holds = false;
    switch (condition.op) {
      case AnimatorCondition::Op::True:
        holds = v != 0.0f;
        break;
      case AnimatorCondition::Op::False:
        holds = v == 0.0f;
        break;
      case AnimatorCondition::Op::Equals:
        holds = v == condition.value;
        break;
      case AnimatorCondition::Op::NotEqual:
        holds = v != condition.value;
        break;
      case AnimatorCondition::Op::Greater:
        holds = v > condition.value;
        break;
      case AnimatorCondition::Op::Less:
        holds = v < condition.value;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void AnimatorGraph::FireEvents(int layer, const Playing& playing, float before, float after,
                               const std::function<void(const std::string&)>& onEvent) const {
  const AnimatorState& state = mController->Layers()[layer].states[playing.state];
  // Time that stands still or runs backwards passes no events.
  if (state.events.empty() || after <= before) return;
  for (const AnimatorEvent& event : state.events) {
    if (!state.loop) {
      // The start is left out and the end included, so an event exactly on a frame boundary fires
      // in one step, not in both.
      if (before < event.time && event.time <= after) onEvent(event.handler);
      continue;
    }
    // A looping state passes each event once a cycle.
    for (float cycle = std::floor(before); cycle <= std::floor(after); cycle += 1.0f) {
      float at = cycle + event.time;
      if (before < at && at <= after) onEvent(event.handler);
    }
  }
}

void AnimatorGraph::Update(float dt, const std::function<void(const std::string& handler)>& onEvent) {
  const auto& layers = mController->Layers();
  for (size_t l = 0; l < mLayers.size(); ++l) {
    int layer = static_cast<int>(l);
    Layer& running = mLayers[l];
    // Advance what plays, passing its events.
    for (Playing* playing : {&running.current, &running.next}) {
      if (playing->state < 0) continue;
      const AnimatorState& state = layers[l].states[playing->state];
      float before = playing->normalized;
      // The state's speed is applied here and is not part of StateLength. With dt 0.05, speed 2
      // and length 1.25 s, the state moves on by 0.08 of a cycle.
      playing->normalized += dt * state.speed / StateLength(state);
      int stateBefore = playing->state;
      FireEvents(layer, *playing, before, playing->normalized, onEvent);
      // Stopping here keeps a state the handler has just put in from being advanced in the same
      // step.
      if (mLayers[l].current.state != stateBefore && mLayers[l].next.state != stateBefore) break;  // an event moved it
    }
    if (running.next.state >= 0) {
      running.transitionTime += dt;
      if (running.transitionTime >= running.transitionLength) {
        // The target keeps the time it gathered during the blend, so its motion carries on without
        // a jump.
        running.current = running.next;
        running.next = {};
      }
      continue;  // no new transition starts during one
    }
    float normalized = running.current.normalized;
    // The first transition that passes every test is taken, so their order in the list is their
    // priority.
    for (const AnimatorTransition& transition : layers[l].transitions) {
      if (transition.from >= 0 && transition.from != running.current.state) continue;
      // Otherwise a transition from any state would restart its own target for as long as its
      // conditions held.
      if (transition.from < 0 && transition.to == running.current.state) continue;
      // Time is not wrapped, so an exit time of 0.8 also lets the transition through at 1.3, early
      // in the second cycle.
      if (transition.exitTime >= 0 && normalized < transition.exitTime) continue;
      if (!ConditionsHold(transition)) continue;
      // Triggers are cleared only once the whole transition is accepted, so one that fires nothing
      // stays set for later frames. Layers share the values and run in order, so a trigger spent
      // by one layer is already gone for the next.
      for (const AnimatorCondition& condition : transition.conditions)
        if (mController->Parameters()[condition.parameter].type == AnimatorParameter::Type::Trigger)
          mValues[condition.parameter] = 0.0f;  // a trigger is spent by the transition it fires
      StartTransition(layer, transition.to, transition.duration);
      break;
    }
  }
}

// ---- queries ----

bool AnimatorGraph::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(mLayers.size()) && mLayers[layer].next.state >= 0;
}

AnimatorStateInfo AnimatorGraph::Info(int layer, const Playing& playing) const {
  AnimatorStateInfo info;
  // This is how a layer outside a transition reports an all-zero next state.
  if (playing.state < 0) return info;
  const AnimatorState& state = mController->Layers()[layer].states[playing.state];
  info.fullPathHash = state.fullHash;
  info.shortNameHash = state.shortHash;
  info.tagHash = state.tagHash;
  info.length = StateLength(state);
  info.normalizedTime = playing.normalized;
  return info;
}

AnimatorStateInfo AnimatorGraph::CurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(mLayers.size())) return {};
  return Info(layer, mLayers[layer].current);
}

AnimatorStateInfo AnimatorGraph::NextStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(mLayers.size())) return {};
  return Info(layer, mLayers[layer].next);
}

void AnimatorGraph::CollectState(const AnimatorState& state, float normalized, float weight,
                                 std::vector<MotionSample>& out) const {
  if (weight <= 0) return;
  auto place = [&](float clipLength) {
    // On a 2 s clip, 2.25 cycles give 0.5 s when looping; otherwise the clip holds its end at 2 s.
    float t = state.loop ? Repeat(normalized, 1.0f) * clipLength : std::min(normalized, 1.0f) * clipLength;
    return std::clamp(t, 0.0f, clipLength);
  };
  if (!state.motions.empty()) {
    std::vector<float> weights;
    BlendWeights(state, weights);
    // All motions are placed at the same fraction of their own clip: halfway is 0.5 s in a 1 s
    // clip and 1 s in a 2 s clip, which keeps strides matched.
    for (size_t i = 0; i < state.motions.size(); ++i)
      if (weights[i] > 0)
        out.push_back({&state.motions[i].clip, place(mClipLength(state.motions[i].clip)), weight * weights[i]});
  } else if (!state.clip.empty()) {
    // The sample points at the controller's own string, so it must not outlive the controller.
    out.push_back({&state.clip, place(mClipLength(state.clip)), weight});
  }
}

void AnimatorGraph::Collect(int layer, std::vector<MotionSample>& out) const {
  if (layer < 0 || layer >= static_cast<int>(mLayers.size())) return;
  const Layer& running = mLayers[layer];
  const auto& states = mController->Layers()[layer].states;
  // The blend is linear: 0.025 s into a 0.1 s transition, the old state has weight 0.75 and the
  // new one 0.25. Samples are appended, so the caller empties the list when it wants one layer
  // alone.
  float blend = running.next.state >= 0 ? Clamp01(running.transitionTime / running.transitionLength) : 0.0f;
  CollectState(states[running.current.state], running.current.normalized, 1.0f - blend, out);
  if (running.next.state >= 0) CollectState(states[running.next.state], running.next.normalized, blend, out);
}

}  // namespace engine
