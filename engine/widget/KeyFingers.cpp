/*
 * Reads a key mapping and, on each Update, turns held keys into finger events fed to the touch
 * system. Every stick and tap owns one finger id and remembers whether that finger is down and
 * where, so Down, Move and Up stay in order. Targets are looked up by name when needed, which lets
 * widgets move, hide or be recreated between updates.
 */
#include "engine/widget/KeyFingers.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/Json.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/Widget.h"

namespace engine {

bool KeyFingers::Parse(const std::string& text, const std::string& file) {
  mLoaded = true;
  mLoadedRoot = Resources::ContentRoot();
  // The old mapping goes before the text is parsed, so bad text leaves no keys mapped.
  mSticks.clear();
  mTaps.clear();
  JsonDocument document;
  std::string error;
  if (!document.Parse(text, error)) {
    Log::Error(Str(file, ": ", error));
    return false;
  }
  // Ids run on through sticks and then taps: with two sticks they are 1000 and 1001, and the first
  // tap gets 1002.
  int finger = kKeyFingerBase;
  JsonView root = document.Root().Get("keys");
  JsonView sticks = root.Get("sticks");
  for (size_t i = 0; i < sticks.Size(); ++i) {
    JsonView entry = sticks.At(i);
    Stick stick;
    stick.widget = entry.Get("widget").AsString();
    stick.reach = static_cast<float>(entry.Get("reach").AsNumber(stick.reach));
    JsonView keys = entry.Get("keys");
    for (const std::string& key : keys.Keys()) {
      JsonView push = keys.Get(key);
      stick.keys.emplace_back(key, Vec2(push.At(0).AsNumber(), push.At(1).AsNumber()));
    }
    stick.finger = finger++;
    if (stick.widget.empty()) Log::Error(Str(file, ": keys/sticks/", i, ": no widget"));
    mSticks.push_back(std::move(stick));
  }
  JsonView taps = root.Get("taps");
  for (size_t i = 0; i < taps.Size(); ++i) {
    JsonView entry = taps.At(i);
    Tap tap;
    tap.key = entry.Get("key").AsString();
    tap.widget = entry.Get("widget").AsString();
    tap.finger = finger++;
    if (tap.key.empty() || tap.widget.empty()) Log::Error(Str(file, ": keys/taps/", i, ": needs a key and a widget"));
    mTaps.push_back(std::move(tap));
  }
  return true;
}

void KeyFingers::LoadIfNeeded() {
  if (mLoaded && mLoadedRoot == Resources::ContentRoot()) return;
  std::string text;
  // Marked as loaded before reading, so a missing file is not tried again on each update, only
  // when the content root changes.
  mLoaded = true;
  mLoadedRoot = Resources::ContentRoot();
  if (Resources::ReadFile(Resources::FileName(kFile), text)) Parse(text, kFile);
}

// Gives the centre and half size in pixels, from the touch area if there is one, else the widget,
// else the bare position with no size. On false the outputs are left unset.
bool KeyFingers::CentreOf(const std::string& widget, Vec2& centrePixels, Vec2& halfSizePixels) {
  Object* object = World::Current().FindObject(widget);
  if (!object || !object->ActiveInHierarchy()) return false;  // hidden: the key does nothing
  Vec4 rect{object->Position().x, object->Position().y, 0.0f, 0.0f};
  if (auto* area = object->GetComponent<TouchArea>()) {
    Vec4 box = area->LocalBox();
    Vec3 low = object->TransformPoint({box.x, box.y, 0}),
         high = object->TransformPoint({box.x + box.z, box.y + box.w, 0});
    rect = {low.x, low.y, high.x - low.x, high.y - low.y};
  } else if (auto* w = object->GetComponent<Widget>()) {
    rect = w->WorldRect();
  }
  centrePixels = UISpace::UnitsToPixels({rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f});
  halfSizePixels = Vec2(rect.z, rect.w) * 0.5f * UISpace::PixelScale();
  return true;
}

void KeyFingers::Update(TouchSystem& touches) {
  LoadIfNeeded();
  const Input& input = Input::Instance();
  for (Stick& stick : mSticks) {
    Vec2 push(0.0f);
    // Opposite keys cancel: (0, 1) plus (0, -1) is no push, which lifts the finger.
    for (auto& [key, direction] : stick.keys)
      if (input.KeyHeld(key)) push += direction;
    bool want = push != Vec2(0.0f);
    if (!want) {
      if (stick.down) touches.Feed({FingerEvent::Kind::Up, stick.finger, stick.at});
      stick.down = false;
      continue;
    }
    Vec2 centre, half;
    if (!stick.down) {
      // While the stick is hidden no finger goes down, but held keys are tried again on the next
      // update.
      if (!CentreOf(stick.widget, centre, half)) continue;
      stick.down = true;
      stick.at = centre;
      touches.Feed({FingerEvent::Kind::Down, stick.finger, centre});
    } else if (!CentreOf(stick.widget, centre, half)) {
      // If the stick vanishes during a push, the finger stays at its last point until the keys are
      // let go.
      continue;
    }
    // Screen y runs down while the push's y runs up.
    Vec2 unit = Normalize(push);
    // Half size times two is the full size. A stick 200 pixels wide with reach 0.45 pushes the
    // finger 90 pixels sideways; normalising keeps diagonals from reaching further.
    Vec2 at = centre + Vec2(unit.x, -unit.y) * half * stick.reach * 2.0f;
    if (at != stick.at) {
      stick.at = at;
      touches.Feed({FingerEvent::Kind::Move, stick.finger, at});
    }
  }
  for (Tap& tap : mTaps) {
    // Only a fresh press starts a tap, so a key already held when its button appears does nothing.
    if (input.KeyPressed(tap.key) && !tap.down) {
      Vec2 centre, half;
      if (!CentreOf(tap.widget, centre, half)) continue;
      tap.down = true;
      tap.at = centre;
      touches.Feed({FingerEvent::Kind::Down, tap.finger, centre});
    } else if (tap.down && !input.KeyHeld(tap.key)) {
      // The release does not look the widget up, so the finger is lifted even if the button has
      // gone.
      tap.down = false;
      touches.Feed({FingerEvent::Kind::Up, tap.finger, tap.at});
    }
  }
}

}  // namespace engine
