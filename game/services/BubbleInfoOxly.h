#pragma once
// A short text bubble over every window, the shop's included: it slides in, fades in and goes away again after a
// second of real time. The first bubble made registers and is kept across scenes; later copies stay hidden.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Label;
class Object;
}  // namespace engine

class BubbleInfoOxly : public engine::Component {
 public:
  static constexpr double kShowSeconds = 1.05;  // real seconds on screen

  static void Describe(engine::Fields<BubbleInfoOxly>& fields);

  /// Shows a text on the registered bubble, restarting its timing; nothing without one.
  static void s_ShowText(const std::string& str);
  static BubbleInfoOxly* Instance() { return sInstance.Get(); }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  bool Showing() const;

  engine::Ref<engine::Object> Bubble;  // what shows and hides
  engine::Ref<engine::Label> Text;

 private:
  void ShowText(const std::string& str);
  static engine::Ref<BubbleInfoOxly> sInstance;
  engine::Vec3 mStartPosition{0.0f};
  double mHideAt = -1.0;  // real seconds since start-up; -1 while hidden
};
