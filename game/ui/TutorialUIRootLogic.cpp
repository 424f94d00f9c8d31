#include "game/ui/TutorialUIRootLogic.h"

#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTweenScale.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kMinRing = 64;          // units across the smallest ring round a target
constexpr int kMaxRing = 240;         // and the largest; a larger area keeps this ring at its middle
constexpr int kRingPad = 18;          // units the ring stands off the target's edge
constexpr float kMirrorShare = 0.2f;  // a target this far right of the middle (a share of the width) is pointed at
constexpr int kFollowFrames = 3;      // frames the layout follows its widgets after the screen changes shape
                                      // from the left
}  // namespace

void TutorialUIRootLogic::Describe(engine::Fields<TutorialUIRootLogic>& fields) {
  fields.Required("RootOffsetTrans", &TutorialUIRootLogic::RootOffsetTrans);
  fields.Required("LeftMaskTrans", &TutorialUIRootLogic::LeftMaskTrans);
  fields.Required("RightMaskTrans", &TutorialUIRootLogic::RightMaskTrans);
  fields.Required("TopMaskTrans", &TutorialUIRootLogic::TopMaskTrans);
  fields.Required("BottomMaskTrans", &TutorialUIRootLogic::BottomMaskTrans);
  fields.Optional("MaskPic", &TutorialUIRootLogic::MaskPic);
  fields.Required("MaskSprite", &TutorialUIRootLogic::MaskSprite);
  fields.Required("CenterMaskObj", &TutorialUIRootLogic::CenterMaskObj);
  fields.Required("HandTipTweenS", &TutorialUIRootLogic::HandTipTweenS);
  fields.Required("TipCircleSprite", &TutorialUIRootLogic::TipCircleSprite);
  fields.Required("TipTextLabel", &TutorialUIRootLogic::TipTextLabel);
  fields.Required("TipTextBottomSprite", &TutorialUIRootLogic::TipTextBottomSprite);
  fields.Required("HightLightObjRoot", &TutorialUIRootLogic::HightLightObjRoot);
  fields.Optional("AnchorRoot", &TutorialUIRootLogic::AnchorRoot);
  fields.Optional("TutorialPannel", &TutorialUIRootLogic::TutorialPannel);
  fields.Optional("CenterRoot", &TutorialUIRootLogic::CenterRoot);
}

// ---- opening and closing ----

void TutorialUIRootLogic::ShowChangePannelTutorial(engine::Object* centerObj,
                                                   std::vector<engine::Ref<engine::Object>> showObjList, int width,
                                                   int height, std::string tipText, SCREEN_DIRECTION tipTextPos,
                                                   bool isTipCircleEnable, bool isMaskEnable, bool isMaskShow,
                                                   bool isShowHand, bool isShowCircle) {
  if (!UIManager::Exists()) return;
  TutorialUIChangePannelInfo record;
  record.CenterObj = centerObj;
  record.HighLightObjList = std::move(showObjList);
  record.Width = width;
  record.Height = height;
  record.TipText = std::move(tipText);
  record.TipTextPos = tipTextPos;
  record.IsTipCircleEnable = isTipCircleEnable;
  record.IsMaskEnable = isMaskEnable;
  record.IsMaskShow = isMaskShow;
  record.IsShowHand = isShowHand;
  record.IsShowCircle = isShowCircle;
  UIManager::Instance()->ShowUI(UIInfo::TutorialUIRoot, &OnTutorialUIRootOpenChangePannel, std::move(record));
}

void TutorialUIRootLogic::ShowTutorial(engine::Object* centerObj, int width, int height, std::string tipText,
                                       SCREEN_DIRECTION tipTextPos, float duration, bool isTipCircleEnable,
                                       bool isMaskEnable, bool isMaskShow, UIPivot pivot) {
  if (!UIManager::Exists()) return;
  TutorialUIInfo record;
  record.CenterObj = centerObj;
  record.CenterPos = centerObj ? centerObj->Position() : engine::Vec3(0.0f);
  record.Width = width;
  record.Height = height;
  record.TipText = std::move(tipText);
  record.TipTextPos = tipTextPos;
  record.Duration = duration;
  record.IsTipCircleEnable = isTipCircleEnable;
  record.IsMaskEnable = isMaskEnable;
  record.IsMaskShow = isMaskShow;
  record.Pivot = pivot;
  UIManager::Instance()->ShowUI(UIInfo::TutorialUIRoot, &OnTutorialUIRootOpen, std::move(record));
}

void TutorialUIRootLogic::ShowTutorialPos(engine::Vec3 centerPos, int width, int height, std::string tipText,
                                          SCREEN_DIRECTION tipTextPos, bool isTipCircleEnable, bool isMaskEnable,
                                          bool isMaskShow) {
  if (!UIManager::Exists()) return;
  TutorialUIInfo record;
  record.CenterPos = centerPos;
  record.Width = width;
  record.Height = height;
  record.TipText = std::move(tipText);
  record.TipTextPos = tipTextPos;
  record.IsTipCircleEnable = isTipCircleEnable;
  record.IsMaskEnable = isMaskEnable;
  record.IsMaskShow = isMaskShow;
  record.Pivot = UIPivot::Top;
  UIManager::Instance()->ShowUI(UIInfo::TutorialUIRoot, &OnTutorialUIRootOpen, std::move(record));
}

void TutorialUIRootLogic::CloseWindow() {
  TutorialUIRootLogic* overlay = Instance();
  if (!Exists() || !overlay || !overlay->GetObject().ActiveSelf()) return;
  overlay->CloseCheck();
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::TutorialUIRoot);
}

void TutorialUIRootLogic::OnTutorialUIRootOpenChangePannel(bool isSuccess, const std::any& param) {
  const auto* record = std::any_cast<TutorialUIChangePannelInfo>(&param);
  if (!isSuccess || !record || !Exists() || !Instance()) return;
  Instance()->Reset(*record);
}

void TutorialUIRootLogic::OnTutorialUIRootOpen(bool isSuccess, const std::any& param) {
  const auto* record = std::any_cast<TutorialUIInfo>(&param);
  if (!isSuccess || !record || !Exists() || !Instance()) return;
  Instance()->Reset(*record);
}

void TutorialUIRootLogic::OnEnable() {
  engine::Ref<TutorialUIRootLogic> self(this);
  mResizeListener = engine::UISpace::AddResizeListener([self] {
    if (self) self->ScreenSizeChanged();
  });
  if (CenterMaskObj)
    if (auto* listener = CenterMaskObj->GetObject().GetComponent<HudTouchListener>())
      listener->onClick = [self](const engine::TouchEvent&) {
        if (self) self->CheckTutorialEvent();
      };
}

void TutorialUIRootLogic::OnDisable() {
  engine::UISpace::RemoveResizeListener(mResizeListener);
  mResizeListener = 0;
  // However the overlay goes (its own close, a window manager closing every pop-up, a change of scene), what it
  // lifted goes home, or it would be left floating over nothing.
  CloseCheck();
  info.reset();
  infoo.reset();
  mHoleObj = nullptr;
}

void TutorialUIRootLogic::OnFrame() {
  if (mFollowScreen > 0) {
    --mFollowScreen;
    FollowScreen();
  }
  engine::Object* hand = Hand();
  if (!hand || !hand->ActiveInHierarchy() || HandTipTweenS->Enabled()) return;
  // The tween stops at either end; it is sent back the other way, so the hand beats without end.
  if (HandTipTweenS->Factor() >= 1.0f)
    HandTipTweenS->PlayReverse();
  else
    HandTipTweenS->PlayForward();
}

// ---- the lift form ----

void TutorialUIRootLogic::Reset(const TutorialUIChangePannelInfo& infos) {
  info = infos;
  ShowObject(TipCircleSprite ? engine::Ref<engine::Object>(&TipCircleSprite->GetObject()) : nullptr, false);
  if (engine::Object* hand = Hand()) hand->SetActive(false);
  if (TipTextLabel) TipTextLabel->GetObject().SetActive(false);
  if (TipTextBottomSprite) TipTextBottomSprite->GetObject().SetActive(false);
  for (const auto* blade : {&LeftMaskTrans, &RightMaskTrans, &TopMaskTrans, &BottomMaskTrans})
    ShowObject(*blade, false);
  ShowMaskSprite(CenterMaskObj.Get(), infos.IsMaskEnable, infos.IsMaskShow ? kShownMask : kHiddenMask);
  mOnClickTutorialBtn = nullptr;
  mHoleObj = nullptr;
  if (GetObject().ActiveInHierarchy()) {
    StopAllRoutines();
    StartRoutine(ChangePannelLayout());
  }
}

engine::Routine TutorialUIRootLogic::ChangePannelLayout() {
  co_await engine::NextFrame();
  if (!info) co_return;
  TutorialUIChangePannelInfo record = *info;
  MatchAnchor(record.CenterObj.Get());
  ChangePannelFlag = true;
  if (HandTipTweenS) HandTipTweenS->PlayForward();
  if (engine::Object* hand = Hand()) hand->SetLocalPosition(engine::Vec3(0.0f));
  if (RootOffsetTrans) {
    RootOffsetTrans->SetActive(true);
    if (record.CenterObj)
      RootOffsetTrans->SetPosition(record.CenterObj->Position());
    else
      RootOffsetTrans->SetLocalPosition(engine::Vec3(0.0f));
  }
  // Whatever an earlier opening lifted goes back first, so no widget is lost between two lifts.
  CloseCheck();
  mHighLightObjList.clear();
  for (const auto& widget : record.HighLightObjList) {
    if (!widget || !HightLightObjRoot) continue;
    mHighLightObjList.push_back(widget);
    mPreTransParentList.emplace_back(widget->Parent());
    mPreLocalPosition.push_back(widget->LocalPosition());
    widget->SetParent(HightLightObjRoot.Get(), true);
  }
  ShowObject(TipCircleSprite ? engine::Ref<engine::Object>(&TipCircleSprite->GetObject()) : nullptr,
             record.IsTipCircleEnable);
  if (engine::Object* hand = Hand()) hand->SetActive(record.IsTipCircleEnable);
  for (const auto* blade : {&LeftMaskTrans, &RightMaskTrans, &TopMaskTrans, &BottomMaskTrans})
    ShowObject(*blade, false);
  ShowMaskSprite(CenterMaskObj.Get(), record.IsMaskEnable, record.IsMaskShow ? kShownMask : kHiddenMask);
  PlaceTip(record.TipText, record.TipTextPos, record.Width, record.Height);
  if (engine::Object* hand = Hand()) hand->SetActive(record.IsShowHand);
  ShowObject(TipCircleSprite ? engine::Ref<engine::Object>(&TipCircleSprite->GetObject()) : nullptr,
             record.IsShowCircle);
  SizeCircle(record.Width, record.Height);
  PointHandAt(record.Width, record.Height);
  mHoleObj = record.CenterObj;
  mHoleSize = {static_cast<float>(record.Width), static_cast<float>(record.Height)};
  info.reset();
}

// ---- the object and position forms ----

void TutorialUIRootLogic::Reset(const TutorialUIInfo& record) {
  infoo = record;
  MatchAnchor(record.CenterObj.Get());
  PlaceRoot(record);
  if (HandTipTweenS) HandTipTweenS->PlayForward();
  if (engine::Object* hand = Hand()) hand->SetLocalPosition(engine::Vec3(0.0f));
  for (const auto* blade : {&LeftMaskTrans, &RightMaskTrans, &TopMaskTrans, &BottomMaskTrans})
    ShowObject(*blade, false);
  ShowMaskSprite(CenterMaskObj.Get(), false, kHiddenMask);
  mHoleObj = nullptr;
  if (GetObject().ActiveInHierarchy()) {
    StopAllRoutines();
    StartRoutine(PointLayout());
  }
}

engine::Routine TutorialUIRootLogic::PointLayout() {
  co_await engine::NextFrame();
  if (!infoo) co_return;
  const TutorialUIInfo record = *infoo;
  MatchAnchor(record.CenterObj.Get());
  PlaceRoot(record);
  ChangePannelFlag = false;
  ShowObject(RootOffsetTrans, true);
  ShowObject(TipCircleSprite ? engine::Ref<engine::Object>(&TipCircleSprite->GetObject()) : nullptr,
             record.IsTipCircleEnable);
  if (record.IsMaskEnable) {
    for (const auto* blade : {&LeftMaskTrans, &RightMaskTrans, &TopMaskTrans, &BottomMaskTrans})
      ShowObject(*blade, true);
    ShowMaskSprite(CenterMaskObj.Get(), false, kHiddenMask);
    for (const auto& sprite : MaskPic)
      if (sprite) sprite->SetColor({1.0f, 1.0f, 1.0f, record.IsMaskShow ? kShownBlades : kHiddenMask});
    PlaceMasks(record.Width, record.Height);
  } else {
    for (const auto* blade : {&LeftMaskTrans, &RightMaskTrans, &TopMaskTrans, &BottomMaskTrans})
      ShowObject(*blade, false);
    ShowMaskSprite(CenterMaskObj.Get(), false, kHiddenMask);
  }
  PlaceTip(record.TipText, record.TipTextPos, record.Width, record.Height);
  SizeCircle(record.Width, record.Height);
  mOnClickTutorialBtn = nullptr;
  if (record.Width > 0 && record.Height > 0) mHoleObj = RootOffsetTrans;
  mHoleSize = {static_cast<float>(record.Width), static_cast<float>(record.Height)};
}

void TutorialUIRootLogic::PlaceRoot(const TutorialUIInfo& record) {
  if (!RootOffsetTrans) return;
  if (!record.CenterObj) {
    RootOffsetTrans->SetLocalPosition(record.CenterPos);
  } else if (record.Pivot == UIPivot::Center) {
    RootOffsetTrans->SetPosition(record.CenterObj->Position());
  } else if (record.Pivot == UIPivot::Top) {
    int halfHeight = record.Height / 2;  // whole units, as the layout places it
    float lower = static_cast<float>(halfHeight) * RootOffsetTrans->LossyScale().y;
    RootOffsetTrans->SetPosition(record.CenterObj->Position() - engine::Vec3(0.0f, lower, 0.0f));
  }
}

// ---- pieces of the layout ----

void TutorialUIRootLogic::MatchAnchor(engine::Object* centerObj) {
  if (!AnchorRoot) return;
  engine::Anchor* nearest = centerObj ? centerObj->GetComponentInParent<engine::Anchor>() : nullptr;
  engine::Anchor::Side side = nearest ? nearest->GetSide() : engine::Anchor::Side::Centre;
  // A stretched widget has no side of its own to follow; the screen's middle serves it.
  if (side == engine::Anchor::Side::None || side == engine::Anchor::Side::Stretch) side = engine::Anchor::Side::Centre;
  if (side == engine::Anchor::Side::TopStretch) side = engine::Anchor::Side::Top;
  AnchorRoot->SetSide(side);
  AnchorRoot->SetOffset(engine::Vec2(0.0f));
  AnchorRoot->Apply();
}

void TutorialUIRootLogic::PlaceTip(const std::string& tipText, SCREEN_DIRECTION side, int width, int height) {
  if (!TipTextLabel || !TipTextBottomSprite) return;
  engine::Object& label = TipTextLabel->GetObject();
  engine::Object& background = TipTextBottomSprite->GetObject();
  mTipPlace = {tipText, side, width, height};
  if (tipText.empty()) {
    label.SetActive(false);
    background.SetActive(false);
    return;
  }
  label.SetActive(true);
  background.SetActive(true);
  // One line as long as it reads well, then wrapped to a card no wider than it needs.
  TipTextLabel->SetText(tipText);
  TipTextLabel->MakePixelPerfect();
  if (TipTextLabel->Width() > kTipTextWidth) {
    TipTextLabel->SetWidth(kTipTextWidth);
    TipTextLabel->SetWidth(static_cast<int>(std::ceil(TipTextLabel->TextSize().x)));
  }
  int bw = TipTextLabel->Width() + kTipPadWidth;
  int bh = TipTextLabel->Height() + kTipPadHeight;
  TipTextBottomSprite->SetSize(bw, bh);
  int hw = bw / 2, hh = bh / 2, w = width / 2, h = height / 2;
  int x = 0, y = 0;
  switch (side) {
    case SCREEN_DIRECTION::TOP:
      y = hh + h + kTipGap;
      break;
    case SCREEN_DIRECTION::BOTTOM:
      y = -(hh + h) - kTipGap;
      break;
    case SCREEN_DIRECTION::LEFT:
      x = -(hw + w) - kTipGap;
      break;
    case SCREEN_DIRECTION::RIGHT:
      x = hw + w + kTipGap;
      break;
    case SCREEN_DIRECTION::TOP_LEFT:
      x = -(hw + w) - kTipGap;
      y = hh + h + kTipGap;
      break;
    case SCREEN_DIRECTION::BOTTOM_LEFT:
      x = -(hw + w) - kTipGap;
      y = -(hh + h) - kTipGap;
      break;
    case SCREEN_DIRECTION::TOP_RIGHT:
      x = hw + w + kTipGap;
      y = hh + h + kTipGap;
      break;
    case SCREEN_DIRECTION::BOTTOM_RIGHT:
      x = hw + w + kTipGap;
      y = -(hh + h) - kTipGap;
      break;
  }
  // A tip that would hang off the screen's edge is pushed back in: a tip the player cannot read is no tip.
  engine::Vec3 root = background.Parent() ? background.Parent()->Position() : engine::Vec3(0.0f);
  float halfW = engine::UISpace::WidthUnits() * 0.5f - kScreenMargin,
        halfH = engine::UISpace::HeightUnits() * 0.5f - kScreenMargin;
  float cx = std::clamp(root.x + x, -halfW + hw, std::max(-halfW + hw, halfW - hw));
  float cy = std::clamp(root.y + y, -halfH + hh, std::max(-halfH + hh, halfH - hh));
  label.SetLocalPosition(engine::Vec3(0.0f));
  background.SetLocalPosition({cx - root.x, cy - root.y, 0.0f});
}

void TutorialUIRootLogic::PlaceMasks(int width, int height) {
  if (!MaskSprite) return;
  int mw = MaskSprite->Width(), mh = MaskSprite->Height();
  int rw = mw % 2, rh = mh % 2;
  int w = width / 2, h = height / 2;
  if (LeftMaskTrans) LeftMaskTrans->SetLocalPosition(engine::Vec3(-(mw / 2) - w, h - mh / 2 - rh, 0));
  if (RightMaskTrans) RightMaskTrans->SetLocalPosition(engine::Vec3(mw / 2 + w, mh / 2 + rh - h, 0));
  if (TopMaskTrans) TopMaskTrans->SetLocalPosition(engine::Vec3(w - mw / 2 - rw, mh / 2 + h, 0));
  if (BottomMaskTrans) BottomMaskTrans->SetLocalPosition(engine::Vec3(mw / 2 + rw - w, -(mh / 2) - h, 0));
}

void TutorialUIRootLogic::SizeCircle(int width, int height) {
  if (!TipCircleSprite) return;
  // The ring hugs its target, round for a round button and long for a long one, and stays a ring for a large area.
  int across = std::clamp(width + kRingPad, kMinRing, kMaxRing);
  int high = std::clamp(height + kRingPad, kMinRing, kMaxRing);
  TipCircleSprite->SetSize(across, high);
  TipCircleSprite->GetObject().SetLocalPosition(engine::Vec3(0.0f));
  // Near the right edge the hand comes from the left, so that it stays on screen.
  if (engine::Object* hand = Hand()) {
    bool mirror = HandFromLeft();
    engine::Vec3 tilt = hand->LocalEulerAngles();
    hand->SetLocalEulerAngles({0.0f, mirror ? 180.0f : 0.0f, tilt.z});
  }
}

void TutorialUIRootLogic::PointHandAt(int width, int height) {
  engine::Object* hand = Hand();
  if (!hand) return;
  // The finger goes to the middle of the button's last square, on the side the hand comes from; a round or square
  // target keeps it in the middle.
  float reach = width > height ? static_cast<float>(width - height) / 2.0f : 0.0f;
  hand->SetLocalPosition(engine::Vec3(HandFromLeft() ? -reach : reach, 0.0f, 0.0f));
}

bool TutorialUIRootLogic::HandFromLeft() const {
  return RootOffsetTrans && RootOffsetTrans->Position().x > engine::UISpace::WidthUnits() * kMirrorShare;
}

void TutorialUIRootLogic::ScreenSizeChanged() {
  if (infoo && infoo->IsMaskEnable) PlaceMasks(infoo->Width, infoo->Height);
  // A lifted widget no longer hangs under its anchored parent, so it would stay where the old screen had it, maybe
  // off the new one with the hole round it; the ring and the tip were placed for the old screen too. The anchors
  // place themselves again in this same change, maybe after this listener, and a widget that follows a thing in the
  // world (the world map's marker) moves in its own next frame, so the layout follows over the next few frames.
  mFollowScreen = GetObject().ActiveInHierarchy() ? kFollowFrames : 0;
}

void TutorialUIRootLogic::FollowScreen() {
  if (!GetObject().ActiveInHierarchy()) return;
  if (ChangePannelFlag) {
    for (size_t i = 0; i < mHighLightObjList.size() && i < mPreTransParentList.size(); ++i) {
      engine::Object* widget = mHighLightObjList[i].Get();
      engine::Object* parent = mPreTransParentList[i].Get();
      if (!widget || !parent) continue;
      // A widget with an anchor of its own has placed itself on the new screen already.
      if (auto* anchor = widget->GetComponent<engine::Anchor>(); anchor && anchor->Enabled()) continue;
      widget->SetPosition(parent->TransformPoint(mPreLocalPosition[i]));
    }
    if (mHoleObj && RootOffsetTrans) RootOffsetTrans->SetPosition(mHoleObj->Position());
  } else if (infoo) {
    PlaceRoot(*infoo);
  }
  if (!mTipPlace.text.empty()) PlaceTip(mTipPlace.text, mTipPlace.side, mTipPlace.width, mTipPlace.height);
}

void TutorialUIRootLogic::ShowMaskSprite(engine::Sprite* sprite, bool shown, float alpha) {
  if (!sprite) return;
  sprite->GetObject().SetActive(shown);
  if (shown) sprite->SetAlpha(alpha);
}

void TutorialUIRootLogic::ShowObject(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Object* TutorialUIRootLogic::Hand() const { return HandTipTweenS ? &HandTipTweenS->GetObject() : nullptr; }

// ---- lifted widgets and the overlay's own tap ----

void TutorialUIRootLogic::CloseCheck() {
  if (!ChangePannelFlag || mHighLightObjList.empty()) return;
  for (size_t i = 0; i < mHighLightObjList.size(); ++i) {
    engine::Object* widget = mHighLightObjList[i].Get();
    engine::Object* parent = i < mPreTransParentList.size() ? mPreTransParentList[i].Get() : nullptr;
    if (!widget || widget->IsMarkedForDestruction()) continue;
    if (!parent || parent->IsMarkedForDestruction()) {
      // Its window is gone; the widget would float alone over the game.
      widget->SetActive(false);
      continue;
    }
    widget->SetParent(parent, false);
    widget->SetLocalPosition(mPreLocalPosition[i]);
    // One anchored of its own may have moved while it was lifted, for a screen of another shape.
    if (auto* anchor = widget->GetComponent<engine::Anchor>(); anchor && anchor->Enabled()) anchor->Apply();
    if (!parent->ActiveInHierarchy()) widget->SetActive(false);
  }
  mHighLightObjList.clear();
  mPreTransParentList.clear();
  mPreLocalPosition.clear();
}

void TutorialUIRootLogic::RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent, float waitTime) {
  mOnClickTutorialBtn = std::move(tutorialEvent);
  mTutorialStartTime = engine::Time::RealTimeSinceStartup();
  mTutorialWaitTime = waitTime;
}

void TutorialUIRootLogic::CheckTutorialEvent() {
  if (!mOnClickTutorialBtn) return;
  if (engine::Time::RealTimeSinceStartup() - mTutorialStartTime <= mTutorialWaitTime) return;
  auto callback = std::move(mOnClickTutorialBtn);
  mOnClickTutorialBtn = nullptr;
  callback(false);
}

std::optional<engine::Vec4> TutorialUIRootLogic::HoleRect() const {
  if (!mHoleObj || !GetObject().ActiveInHierarchy()) return std::nullopt;
  engine::Vec3 at = mHoleObj->Position();
  return engine::Vec4(at.x, at.y, mHoleSize.x, mHoleSize.y);
}

bool TutorialUIRootLogic::Masking() const {
  if (!GetObject().ActiveInHierarchy()) return false;
  if (CenterMaskObj && CenterMaskObj->GetObject().ActiveInHierarchy()) return true;
  return LeftMaskTrans && LeftMaskTrans->ActiveInHierarchy();
}
