#include "game/ui/ChooseMapScreenBtn.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"

#include <cmath>
#include <utility>

namespace {
constexpr int kNamePadding = 24;    // units of plate around a place's name
constexpr float kTopLine = 104.0f;  // units of the overlay's panels along the top of the screen
}  // namespace

void ChooseMapScreenBtn::Describe(engine::Fields<ChooseMapScreenBtn>& fields) {
  fields.Optional("RootObj", &ChooseMapScreenBtn::RootObj);
  DescribeParts(fields);
  fields.Optional("NamePlate", &ChooseMapScreenBtn::NamePlate);
  fields.Optional("NameLabel", &ChooseMapScreenBtn::NameLabel);
  fields.Optional("DeltaPos", &ChooseMapScreenBtn::DeltaPos);
  fields.Handler("OnClickRunBtn", &ChooseMapScreenBtn::OnClickRunBtn);
  fields.Handler("OnClickEnterBtn", &ChooseMapScreenBtn::OnClickEnterBtn);
}

void ChooseMapScreenBtn::OnCreate() {
  if (!mMainCamera) mMainCamera = engine::Camera::Main();
  engine::IVec2 screen = engine::UISpace::ScreenPixels();
  // The width of the 480-high space, to the nearest whole unit (a half to the even one).
  if (screen.y > 0) screenWidth = std::nearbyint(static_cast<float>(screen.x) / static_cast<float>(screen.y) * 480.0f);
}

void ChooseMapScreenBtn::Reset(engine::Object* target, DelegateDefine::NoParamDelegate clickRunBtn,
                               DelegateDefine::NoParamDelegate clickEnterBtn) {
  FollowTarget = target;
  ResetParts(std::move(clickRunBtn), std::move(clickEnterBtn));
  Place();
}

void ChooseMapScreenBtn::OnLateFrame() { Place(); }

void ChooseMapScreenBtn::Place() {
  if (!FollowTarget || !RootObj) return;
  if (!mMainCamera) mMainCamera = engine::Camera::Main();
  if (!mMainCamera) return;
  engine::Vec3 v = mMainCamera->WorldToViewportPoint(FollowTarget->Position() + engine::axis::Up * DeltaPos);
  RootObj->SetLocalPosition({v.x * screenWidth, v.y * 480.0f, 0.0f});
  // Under the overlay's top line a place's button would sit behind its panels: it is tucked away until the map
  // moves the place down again.
  bool underTopLine = v.y * 480.0f > 480.0f - kTopLine;
  RootObj->SetLocalScale(engine::Vec3(underTopLine ? 0.0f : 1.0f));
}

void ChooseMapScreenBtn::SetName(const std::string& name) {
  if (NameLabel) NameLabel->SetText(name);
  if (NamePlate) {
    int width = NameLabel ? static_cast<int>(std::ceil(NameLabel->TextSize().x)) + kNamePadding : NamePlate->Width();
    NamePlate->SetWidth(width);
    NamePlate->GetObject().SetActive(!name.empty());
  }
}

void ChooseMapScreenBtn::OnClickRunBtn() {
  if (onClickRunBtn) onClickRunBtn();
}

void ChooseMapScreenBtn::OnClickEnterBtn() {
  if (onClickEnterBtn) onClickEnterBtn();
}

void ChooseMapScreenBtn::RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent) {
  mOnClickTutorialBtn = std::move(tutorialEvent);
}

void ChooseMapScreenBtn::CheckTutorialEvent(TUTORIAL_STEP targetStep) {
  if (!mOnClickTutorialBtn || targetStep != TutorialManager::CurStep()) return;
  auto callback = std::move(mOnClickTutorialBtn);
  mOnClickTutorialBtn = nullptr;
  callback(false);
}

void ChooseMapScreenBtn::ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }

// ---------------------------------------------------------------- the window of buttons

void ChooseMapScreenBtnRoot::Describe(engine::Fields<ChooseMapScreenBtnRoot>& fields) {
  fields.Optional("EnableBtnList", &ChooseMapScreenBtnRoot::EnableBtnList);
}

void ChooseMapScreenBtnRoot::DropDestroyed() {
  std::erase_if(EnableBtnList, [](const engine::Ref<ChooseMapScreenBtn>& b) { return !b; });
  std::erase_if(DisableBtnList, [](const engine::Ref<ChooseMapScreenBtn>& b) { return !b; });
}

ChooseMapScreenBtn* ChooseMapScreenBtnRoot::GetChooseMapScreenBtn() {
  DropDestroyed();
  if (DisableBtnList.empty()) {
    // The template's button is the pattern; when every one has gone with its place, nothing is left to copy.
    ChooseMapScreenBtn* pattern = nullptr;
    for (auto& button : EnableBtnList)
      if (button && !button->GetObject().IsMarkedForDestruction()) {
        pattern = button.Get();
        break;
      }
    if (!pattern) return nullptr;
    engine::Object& original = pattern->GetObject();
    engine::Object* copy = engine::World::Current().Clone(original, original.Parent());
    copy->SetLocalPosition(engine::Vec3(0.0f));
    copy->SetLocalScale(engine::Vec3(1.0f));
    DisableBtnList.push_back(copy->GetComponent<ChooseMapScreenBtn>());
  }
  engine::Ref<ChooseMapScreenBtn> button = DisableBtnList.front();
  DisableBtnList.erase(DisableBtnList.begin());
  EnableBtnList.push_back(button);
  return button.Get();
}
