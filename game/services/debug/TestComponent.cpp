#include "game/services/debug/TestComponent.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"

#include <algorithm>

namespace {
const engine::Color kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
const engine::Color kClear(1.0f, 1.0f, 1.0f, 0.0f);
constexpr int kDebugPanelDepth = 200;
// The 400 x 50 box starts 190 in from the right edge and 95 down, so it runs on past the edge; the anchor places
// the box's own top right corner.
constexpr float kBoxWidth = 400.0f, kBoxHeight = 50.0f;
const engine::Vec2 kFromTopRight(190.0f - kBoxWidth, 95.0f);
}  // namespace

void TestComponent::OnCreate() {
  // Its own UI root over everything, so the status line needs nothing placed in the scene.
  engine::World& world = engine::World::Current();
  engine::Object* root = world.CreateObject("TestComponentStatus");
  mRoot = root;
  root->AddComponent<engine::Panel>()->SetDepth(kDebugPanelDepth);
  engine::Object* line = world.CreateObject("Status", root);
  mLabel = line->AddComponent<engine::Label>();
  // A fixed box with the text from its left edge: a label that followed its text would move its corner.
  mLabel->SetOverflow(engine::Label::Overflow::Clamp);
  mLabel->SetAlign(engine::Label::Align::Left);
  mLabel->SetSize(static_cast<int>(kBoxWidth), static_cast<int>(kBoxHeight));
  engine::Anchor* anchor = line->AddComponent<engine::Anchor>();
  anchor->SetSide(engine::Anchor::Side::TopRight);
  anchor->SetOffset(kFromTopRight);
  anchor->Apply();
}

void TestComponent::OnDestroy() {
  if (engine::Object* root = mRoot.Get()) engine::World::Current().Destroy(root);
}

void TestComponent::OnFrame() {
  float t = std::clamp(engine::Time::DeltaTime() * kFadeRate, 0.0f, 1.0f);
  auto toward = [t](float from, float to) { return from + (to - from) * t; };
  m_StatusColor = engine::Color(toward(m_StatusColor.r, kClear.r), toward(m_StatusColor.g, kClear.g),
                                toward(m_StatusColor.b, kClear.b), toward(m_StatusColor.a, kClear.a));
  if (!mLabel) return;
  mLabel->SetText(m_StatusString);
  mLabel->SetColor(m_StatusColor);
}

void TestComponent::Test(const std::string& s) {
  m_StatusString = s;
  m_StatusColor = kYellow;
}
