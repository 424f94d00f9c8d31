/*
 * Drives the hit-point bars and hands them out. UpdateHPLine switches a bar on and starts its
 * countdown; OnLateFrame then places it over its target each frame until the time runs out and it
 * switches itself off. The root component keeps itself in one static slot, through which Instance
 * finds it, and GetHpLine takes bars from its free list.
 */
#include "game/ui/UIHpLineLogic.h"

#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/widget/UISpace.h"
#include "game/ui/HpLineLogic.h"

namespace {
engine::Ref<UIHpLineRootLogic>& Registered() {
  static engine::Ref<UIHpLineRootLogic> root;
  return root;
}
}  // namespace

void UIHpLineLogic::Describe(engine::Fields<UIHpLineLogic>& fields) {
  fields.Optional("FollowTarget", &UIHpLineLogic::FollowTarget);
  fields.Required("RootObj", &UIHpLineLogic::RootObj);
  fields.Optional("DeltaPos", &UIHpLineLogic::DeltaPos);
  fields.Required("HpLine", &UIHpLineLogic::HpLine);
  fields.Optional("HP_SHOW_TIME", &UIHpLineLogic::HP_SHOW_TIME);
}

void UIHpLineLogic::UpdateHPLine(float newVal, float curVal) {
  GetObject().SetActive(true);
  // Restarts the countdown instead of adding to it: a second change after 2 of 3 seconds leaves 3
  // seconds, not 4.
  mShowTimeCount = HP_SHOW_TIME;
  if (HpLine) HpLine->UpdateHp(newVal, curVal);
}

void UIHpLineLogic::OnLateFrame() {
  if (mShowTimeCount <= 0.0f) return;
  engine::Camera* camera = engine::Camera::Main();
  if (FollowTarget && RootObj && camera) {
    engine::Vec3 over = FollowTarget->Position() + engine::Vec3(0.0f, DeltaPos, 0.0f);
    // The viewport position is a fraction of the screen, so x = 0.5 on a screen 800 units wide
    // puts the bar at 400.
    engine::Vec3 v = engine::UISpace::WorldToViewport(camera->ViewProjection(), over);
    // The bars hang from the bottom left of the screen.
    RootObj->SetLocalPosition({v.x * engine::UISpace::WidthUnits(), v.y * engine::UISpace::HeightUnits(), 0.0f});
  }
  mShowTimeCount -= engine::Time::DeltaTime();
  if (mShowTimeCount <= 0.0f) GetObject().SetActive(false);
}

void UIHpLineRootLogic::Describe(engine::Fields<UIHpLineRootLogic>& fields) {
  fields.Required("EnableHpLineList", &UIHpLineRootLogic::EnableHpLineList);
  fields.Optional("DisableHpLineList", &UIHpLineRootLogic::DisableHpLineList);
}

UIHpLineRootLogic* UIHpLineRootLogic::Instance() { return Registered().Get(); }
void UIHpLineRootLogic::OnCreate() { Registered() = this; }
void UIHpLineRootLogic::OnDestroy() {
  // Only the registered root empties the slot; an older root destroyed after a newer one was
  // created leaves the newer one in place.
  if (Registered().Get() == this) Registered().Reset();
}

UIHpLineLogic* UIHpLineRootLogic::GetHpLine() {
  if (DisableHpLineList.empty()) {
    // With no bar to copy the caller gets null and must check for it.
    if (EnableHpLineList.empty() || !EnableHpLineList.front()) return nullptr;
    engine::Object& seed = EnableHpLineList.front()->GetObject();
    engine::Object* clone = engine::World::Current().Clone(seed, seed.Parent());
    clone->SetLocalPosition({0.0f, 0.0f, 0.0f});
    clone->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The clone joins the empty free list, so the steps below hand out new and waiting bars alike.
    DisableHpLineList.push_back(clone->GetComponent<UIHpLineLogic>());
  }
  engine::Ref<UIHpLineLogic> bar = DisableHpLineList.front();
  DisableHpLineList.erase(DisableHpLineList.begin());
  EnableHpLineList.push_back(bar);
  return bar.Get();
}
