#include "game/ui/TutorialUIRootLogic.h"

#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/widget/Anchor.h"
#include "engine/widget/Button.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/UISpace.h"
#include "engine/widget/WidgetTree.h"
#include "engine/widget/WidgetTweenPosition.h"
#include "engine/widget/WidgetTweenScale.h"
#include "game/ui/HudTouchListener.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace {
constexpr int kMinRing = 64;          // units across the smallest ring round a target
constexpr int kMaxRing = 240;         // and the largest; a larger area keeps this ring at its middle
constexpr int kRingPad = 18;          // units the ring stands off the target's edge
constexpr float kMirrorShare = 0.2f;  // a target this far right of the middle (a share of the width) is pointed at
constexpr float kFollowSlack = 0.5f;  // units a hole's thing may move before the ring and the tip follow it
constexpr int kFollowFrames = 3;      // frames the layout follows its widgets after the screen changes shape
                                      // from the left
// Where a tip would hide a button or a line of text of the windows under the overlay, it is wrapped narrower, in
// its own place, until it hides none; the widest that does is taken.
constexpr int kTipWraps[] = {TutorialUIRootLogic::kTipTextWidth, 250, 190, 150, 120};  // units
constexpr float kTipClearance = 4.0f;  // units a tip keeps from what it keeps clear of
constexpr float kSeenAlpha = 0.02f;    // less than this is a touch mask, not something the player reads
constexpr int kNameRoom = 8;           // units a ring keeps outside a name it takes in
constexpr int kRingBand = 10;          // units the ring's band and halo reach inwards from its edge

bool Overlap(const engine::Vec4& a, const engine::Vec4& b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}
}  // namespace

std::vector<engine::Vec4> TutorialUIRootLogic::ReadableUnder(bool buttons) const {
  std::vector<engine::Vec4> found;
  const std::vector<engine::WidgetTree::Item> items = engine::WidgetTree::Collect();
  // The window a widget belongs to: the object that hangs on its layer, under the user interface's root.
  auto windowOf = [](const engine::Object* object) {
    while (object->Parent() && object->Parent()->Parent() && object->Parent()->Parent()->Parent())
      object = object->Parent();
    return object;
  };
  // Where each touch area comes in the drawing order.
  std::unordered_map<const engine::Object*, size_t> areaAt;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].area) areaAt[&items[i].area->GetObject()] = i;
  for (size_t index = 0; index < items.size(); ++index) {
    const auto& item = items[index];
    if (!item.widget) continue;
    const engine::Object& object = item.widget->GetObject();
    if (&object == &GetObject() || object.IsChildOf(GetObject())) continue;
    if (item.widget->Alpha() * item.alpha < kSeenAlpha) continue;
    auto* label = dynamic_cast<const engine::Label*>(item.widget);
    // A number or a line that floats up and fades (a blow's damage) is gone before the player reads the tip.
    bool text = label && !label->Text().empty() && !object.GetComponent<engine::WidgetTweenPosition>();
    bool button = buttons && !label && object.GetComponent<engine::Button>();
    if (!text && !button) continue;
    engine::Vec4 rect = item.widget->WorldRect();
    // What its list or scroll view leaves in sight.
    float x0 = std::max(rect.x, item.clip.x), y0 = std::max(rect.y, item.clip.y);
    float x1 = std::min(rect.x + rect.z, item.clip.x + item.clip.z),
          y1 = std::min(rect.y + rect.w, item.clip.y + item.clip.w);
    if (x1 <= x0 || y1 <= y0) continue;
    // Under another window (its dimmer, drawn above it, takes the touch there) the player does not see it anyway.
    engine::Vec2 middle = engine::UISpace::UnitsToPixels({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
    const engine::Object* over = engine::WidgetTree::HitTest(items, middle, &GetObject());
    auto drawn = over ? areaAt.find(over) : areaAt.end();
    if (drawn != areaAt.end() && drawn->second > index && windowOf(over) != windowOf(&object)) continue;
    found.emplace_back(x0, y0, x1 - x0, y1 - y0);
  }
  return found;
}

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
  } else if (!ChangePannelFlag && infoo && infoo->CenterObj && mHoleObj && RootOffsetTrans) {
    // A hole on a thing that moves on screen (a place while the map's camera settles) goes with it, and its ring
    // and tip are laid out again round it.
    PlaceRoot(*infoo);
    // Measured from where the ring and tip were last laid out, so that a slow drift adds up.
    if (glm::distance(mLaidOutAt, RootOffsetTrans->Position()) > kFollowSlack) {
      SizeCircle(infoo->Width, infoo->Height);
      if (!mTipPlace.text.empty()) PlaceTip(mTipPlace.text, mTipPlace.side, mTipPlace.width, mTipPlace.height);
    }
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
  SizeCircle(record.Width, record.Height);  // first: the tip keeps clear of the ring
  PlaceTip(record.TipText, record.TipTextPos, record.Width, record.Height);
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
  TipTextLabel->SetText(tipText);
  engine::Vec3 root = background.Parent() ? background.Parent()->Position() : engine::Vec3(0.0f);
  std::vector<engine::Vec4> keepClear = ReadableUnder(true);
  // A ring round a thing in the world may have grown past the hole to take in its name.
  if (!ChangePannelFlag && TipCircleSprite && TipCircleSprite->GetObject().ActiveInHierarchy()) {
    engine::Vec3 at = TipCircleSprite->GetObject().Position();
    float across = static_cast<float>(TipCircleSprite->Width()), high = static_cast<float>(TipCircleSprite->Height());
    keepClear.emplace_back(at.x - across / 2, at.y - high / 2, across, high);
  }
  // One line as long as it reads well, then wrapped to a card no wider than it needs.
  auto wrapTo = [&](int wrap) {
    TipTextLabel->MakePixelPerfect();
    if (TipTextLabel->Width() > wrap) {
      TipTextLabel->SetWidth(wrap);
      TipTextLabel->SetWidth(static_cast<int>(std::ceil(TipTextLabel->TextSize().x)));
    }
    return engine::IVec2(TipTextLabel->Width() + kTipPadWidth, TipTextLabel->Height() + kTipPadHeight);
  };
  struct Layout {
    size_t wrap;
    engine::IVec2 card;   // units
    engine::Vec2 centre;  // UI units
  };
  auto layOut = [&](size_t wrap, engine::IVec2 card) {
    int hw = card.x / 2, hh = card.y / 2, w = width / 2, h = height / 2, gap = kTipGap;
    int x = 0, y = 0;
    switch (side) {
      case SCREEN_DIRECTION::TOP:
        y = hh + h + gap;
        break;
      case SCREEN_DIRECTION::BOTTOM:
        y = -(hh + h) - gap;
        break;
      case SCREEN_DIRECTION::LEFT:
        x = -(hw + w) - gap;
        break;
      case SCREEN_DIRECTION::RIGHT:
        x = hw + w + gap;
        break;
      case SCREEN_DIRECTION::TOP_LEFT:
        x = -(hw + w) - gap;
        y = hh + h + gap;
        break;
      case SCREEN_DIRECTION::BOTTOM_LEFT:
        x = -(hw + w) - gap;
        y = -(hh + h) - gap;
        break;
      case SCREEN_DIRECTION::TOP_RIGHT:
        x = hw + w + gap;
        y = hh + h + gap;
        break;
      case SCREEN_DIRECTION::BOTTOM_RIGHT:
        x = hw + w + gap;
        y = -(hh + h) - gap;
        break;
    }
    // A tip that would hang off the screen's edge is pushed back in: a tip the player cannot read is no tip.
    float halfW = engine::UISpace::WidthUnits() * 0.5f - kScreenMargin,
          halfH = engine::UISpace::HeightUnits() * 0.5f - kScreenMargin;
    float cx = std::clamp(root.x + x, -halfW + hw, std::max(-halfW + hw, halfW - hw));
    float cy = std::clamp(root.y + y, -halfH + hh, std::max(-halfH + hh, halfH - hh));
    return Layout{wrap, card, {cx, cy}};
  };
  auto hides = [&](const Layout& tip) {
    engine::Vec4 card(tip.centre.x - tip.card.x * 0.5f - kTipClearance,
                      tip.centre.y - tip.card.y * 0.5f - kTipClearance, tip.card.x + 2 * kTipClearance,
                      tip.card.y + 2 * kTipClearance);
    return std::any_of(keepClear.begin(), keepClear.end(), [&](const engine::Vec4& r) { return Overlap(card, r); });
  };
  std::vector<engine::IVec2> cards;
  for (int wrap : kTipWraps) cards.push_back(wrapTo(wrap));
  std::optional<Layout> chosen;
  for (size_t i = 0; i < cards.size() && !chosen; ++i)
    if (Layout tip = layOut(i, cards[i]); !hides(tip)) chosen = tip;
  // No wrap is clear: the usual one.
  Layout tip = chosen.value_or(layOut(0, cards[0]));
  wrapTo(kTipWraps[tip.wrap]);
  TipTextBottomSprite->SetSize(tip.card.x, tip.card.y);
  label.SetLocalPosition(engine::Vec3(0.0f));
  background.SetLocalPosition({tip.centre.x - root.x, tip.centre.y - root.y, 0.0f});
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
  if (RootOffsetTrans) mLaidOutAt = RootOffsetTrans->Position();
  if (!TipCircleSprite) return;
  // The ring hugs its target, round for a round button and long for a long one, and stays a ring for a large area.
  int across = std::clamp(width + kRingPad, kMinRing, kMaxRing);
  int high = std::clamp(height + kRingPad, kMinRing, kMaxRing);
  TipCircleSprite->GetObject().SetLocalPosition(engine::Vec3(0.0f));
  TipCircleSprite->SetSize(across, high);
  // A ring round a thing in the world (a place on the map) reaches out to take in the name it would cut through,
  // rather than run its band across the letters. A name it meets only once grown is taken in on a later round.
  if (!ChangePannelFlag && TipCircleSprite->GetObject().ActiveInHierarchy()) {
    engine::Vec3 at = TipCircleSprite->GetObject().Position();
    engine::Vec4 ring(at.x - across / 2.0f, at.y - high / 2.0f, across, high);
    const float inner = kRingBand + kNameRoom;  // inside the band, with room for the plate the name stands on
    const std::vector<engine::Vec4> texts = ReadableUnder(false);
    for (bool grew = true; grew;) {
      grew = false;
      for (const engine::Vec4& text : texts) {
        float x0 = text.x - inner, y0 = text.y - inner, x1 = text.x + text.z + inner, y1 = text.y + text.w + inner;
        bool inside = x0 >= ring.x && y0 >= ring.y && x1 <= ring.x + ring.z && y1 <= ring.y + ring.w;
        if (inside || !Overlap(ring, text)) continue;
        float left = std::min(ring.x, x0), bottom = std::min(ring.y, y0);
        float right = std::max(ring.x + ring.z, x1), top = std::max(ring.y + ring.w, y1);
        if (right - left > kMaxRing || top - bottom > kMaxRing) continue;  // too far off to be the target's own name
        ring = {left, bottom, right - left, top - bottom};
        grew = true;
      }
    }
    TipCircleSprite->SetSize(static_cast<int>(std::ceil(ring.z)), static_cast<int>(std::ceil(ring.w)));
    TipCircleSprite->GetObject().SetPosition({ring.x + ring.z / 2.0f, ring.y + ring.w / 2.0f, at.z});
  }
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
    SizeCircle(infoo->Width, infoo->Height);  // the names it takes in have moved too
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
