#pragma once
// Debug: a status line near the top right of the screen that turns yellow on each Test call and fades out.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Label;
class Object;
}  // namespace engine

class TestComponent : public engine::Component {
 public:
  static constexpr float kFadeRate = 2.75f;  // share of the way to transparent per second

  static void Describe(engine::Fields<TestComponent>&) {}
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  /// Shows a status text in yellow.
  void Test(const std::string& s);

  engine::Color m_StatusColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string m_StatusString;

 private:
  engine::Ref<engine::Object> mRoot;
  engine::Ref<engine::Label> mLabel;
};
