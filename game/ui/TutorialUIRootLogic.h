#pragma once
// The tutorial's overlay, above every window: it dims the screen round a hole on the thing the player must use,
// points at it with a pulsing hand and a ring, and shows a tip beside it. It comes in three forms: the lift form
// raises widgets of other windows above one full-screen mask so that only they take touches; the object and
// position forms frame a hole on an object or a fixed point with four mask blades. Laid out a frame after it
// opens, so the windows under it have settled. Also opened as a bare input block while the world map waits for
// its first tutorial step.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/SingletonVireo.h"
#include "game/ui/TutorialManager.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Anchor;
class Label;
class Panel;
class Sprite;
class Widget;
class WidgetTweenScale;
}  // namespace engine

/// The side of the hole where the tip stands.
enum class SCREEN_DIRECTION {
  TOP = 0,
  BOTTOM = 1,
  LEFT = 2,
  RIGHT = 3,
  TOP_LEFT = 4,
  BOTTOM_LEFT = 5,
  TOP_RIGHT = 6,
  BOTTOM_RIGHT = 7,
};

class TutorialUIRootLogic : public SingletonVireo<TutorialUIRootLogic> {
 public:
  /// How the object form lays the hole on its object: centred on it, or hanging from it by its top edge.
  enum class UIPivot { Top = 0, Center = 1 };
  static constexpr int kTipGap = 20;           // units between the hole's edge and the tip
  static constexpr int kTipPadWidth = 40;      // the tip's background is this much wider than its text
  static constexpr int kTipPadHeight = 20;     // and this much higher
  static constexpr float kShownMask = 0.4f;    // alpha of a visible full-screen mask
  static constexpr float kHiddenMask = 0.01f;  // alpha of a mask that only blocks touches
  static constexpr float kShownBlades = 0.3f;  // alpha of visible mask blades round a hole
  static constexpr int kScreenMargin = 8;      // units a tip keeps from the screen's edges
  static constexpr int kTipTextWidth = 330;    // units a tip's text runs before it wraps

  /// What the lift form is opened with.
  struct TutorialUIChangePannelInfo {
    engine::Ref<engine::Object> CenterObj;
    std::vector<engine::Ref<engine::Object>> HighLightObjList;
    int Width = 0, Height = 0;
    std::string TipText;
    SCREEN_DIRECTION TipTextPos = SCREEN_DIRECTION::TOP;
    bool IsTipCircleEnable = false, IsMaskEnable = false, IsMaskShow = false, IsShowHand = false, IsShowCircle = false;
  };
  /// What the object and position forms are opened with.
  struct TutorialUIInfo {
    engine::Ref<engine::Object> CenterObj;
    engine::Vec3 CenterPos{0.0f};
    int Width = 0, Height = 0;
    std::string TipText;
    SCREEN_DIRECTION TipTextPos = SCREEN_DIRECTION::TOP;
    bool IsTipCircleEnable = false, IsMaskEnable = false, IsMaskShow = false;
    UIPivot Pivot = UIPivot::Center;
    float Duration = 0.0f;  // seconds; kept, unread
  };

  static void Describe(engine::Fields<TutorialUIRootLogic>& fields);

  /// Opens the lift form: the hole on centerObj, showObjList raised above the mask.
  static void ShowChangePannelTutorial(engine::Object* centerObj, std::vector<engine::Ref<engine::Object>> showObjList,
                                       int width, int height, std::string tipText, SCREEN_DIRECTION tipTextPos,
                                       bool isTipCircleEnable, bool isMaskEnable, bool isMaskShow, bool isShowHand,
                                       bool isShowCircle);
  /// Opens the object form round a widget or a point on screen.
  static void ShowTutorial(engine::Object* centerObj, int width, int height, std::string tipText,
                           SCREEN_DIRECTION tipTextPos, float duration, bool isTipCircleEnable, bool isMaskEnable,
                           bool isMaskShow, UIPivot pivot);
  /// Opens the position form, the hole at a local position of the overlay.
  static void ShowTutorialPos(engine::Vec3 centerPos, int width, int height, std::string tipText,
                              SCREEN_DIRECTION tipTextPos, bool isTipCircleEnable, bool isMaskEnable, bool isMaskShow);
  /// Puts lifted widgets back and closes the overlay; nothing when it is not open.
  static void CloseWindow();
  static void OnTutorialUIRootOpenChangePannel(bool isSuccess, const std::any& param);
  static void OnTutorialUIRootOpen(bool isSuccess, const std::any& param);

  void OnEnable() override;
  void OnDisable() override;
  /// Keeps the hand pulsing while it shows.
  void OnFrame() override;

  /// Lays out the lift form.
  void Reset(const TutorialUIChangePannelInfo& infos);
  /// Lays out the object and position forms.
  void Reset(const TutorialUIInfo& info);
  /// Puts every lifted widget back under its old parent at its old place.
  void CloseCheck();
  /// Arms a tap on the overlay: the first tap more than waitTime seconds of real time from now fires it.
  void RegisterTutorialEvent(TutorialManager::OnClickTutorialBtn tutorialEvent, float waitTime);
  /// A tap on the overlay.
  void CheckTutorialEvent();
  void ClearTutorialEvent() { mOnClickTutorialBtn = nullptr; }
  /// Lays the mask blades round the hole again after a change of screen size.
  void ScreenSizeChanged();
  /// After a change of screen shape: each lifted widget goes where its own parent now holds its place, the ring to
  /// the centre widget, and the tip is pushed back onto the screen.
  void FollowScreen();
  void SetPicRight() {}
  void SetPicLeft() {}

  /// Where the hole is and how large, in UI units (x, y of its centre, width, height); for the tests' eyes and
  /// fingers. Empty while the overlay has no target.
  std::optional<engine::Vec4> HoleRect() const;
  /// The widgets lifted above the mask.
  const std::vector<engine::Ref<engine::Object>>& HighLightObjList() const { return mHighLightObjList; }
  /// Whether the overlay takes touches outside its hole.
  bool Masking() const;

  engine::Ref<engine::Object> RootOffsetTrans;
  engine::Ref<engine::Object> LeftMaskTrans;
  engine::Ref<engine::Object> RightMaskTrans;
  engine::Ref<engine::Object> TopMaskTrans;
  engine::Ref<engine::Object> BottomMaskTrans;
  std::vector<engine::Ref<engine::Sprite>> MaskPic;
  engine::Ref<engine::Sprite> MaskSprite;
  engine::Ref<engine::Sprite> CenterMaskObj;
  engine::Ref<engine::WidgetTweenScale> HandTipTweenS;
  engine::Ref<engine::Sprite> TipCircleSprite;
  engine::Ref<engine::Label> TipTextLabel;
  engine::Ref<engine::Sprite> TipTextBottomSprite;
  engine::Ref<engine::Object> HightLightObjRoot;
  engine::Ref<engine::Anchor> AnchorRoot;
  engine::Ref<engine::Panel> TutorialPannel;
  engine::Ref<engine::Object> CenterRoot;

  /// True after a lift layout, false after an object or position layout.
  bool ChangePannelFlag = false;

 private:
  engine::Routine ChangePannelLayout();
  engine::Routine PointLayout();
  void MatchAnchor(engine::Object* centerObj);
  void PlaceRoot(const TutorialUIInfo& info);
  void PlaceTip(const std::string& tipText, SCREEN_DIRECTION side, int width, int height);
  void PlaceMasks(int width, int height);
  /// What the player reads on the windows under the overlay, in UI units (x, y of the bottom left, width, height):
  /// each line of text, and with `buttons` each button.
  std::vector<engine::Vec4> ReadableUnder(bool buttons) const;
  void SizeCircle(int width, int height);
  /// Sends the hand to the end of a long button, where it hides no part of the label in the middle.
  void PointHandAt(int width, int height);
  /// Whether the target stands so far right that the hand comes at it from the left.
  bool HandFromLeft() const;
  void ShowMaskSprite(engine::Sprite* sprite, bool shown, float alpha);
  void ShowObject(const engine::Ref<engine::Object>& object, bool shown);
  engine::Object* Hand() const;

  std::optional<TutorialUIChangePannelInfo> info;
  std::optional<TutorialUIInfo> infoo;
  std::vector<engine::Ref<engine::Object>> mHighLightObjList;
  std::vector<engine::Ref<engine::Object>> mPreTransParentList;
  std::vector<engine::Vec3> mPreLocalPosition;
  TutorialManager::OnClickTutorialBtn mOnClickTutorialBtn;
  double mTutorialStartTime = 0.0;  // real seconds since start at registration
  float mTutorialWaitTime = -1.0f;  // seconds
  int mResizeListener = 0;
  int mFollowScreen = 0;  // frames left in which the layout follows its widgets onto a screen of a new shape
  struct TipPlace {
    std::string text;
    SCREEN_DIRECTION side = SCREEN_DIRECTION::TOP;
    int width = 0, height = 0;
  } mTipPlace;
  engine::Vec3 mLaidOutAt{0.0f};  // where the hole's root stood when its ring was last sized // the last tip laid out,
                                  // to lay out again on a new screen
  engine::Ref<engine::Object> mHoleObj;  // what the hole lies on, once laid out
  engine::Vec2 mHoleSize{0.0f};          // units
};
