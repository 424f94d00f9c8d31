#pragma once
// Widens a full-width widget (and its touch area) with the screen's aspect, from its width on the reference screen
// of 800 by 480 units. Sizes of exactly 800 by 480 get 4 more units each, so no seam shows at the edges.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {
class Widget;
}

class UIWidgetControl : public engine::Component {
 public:
  static constexpr int kReferenceWidth = 800;   // units
  static constexpr int kReferenceHeight = 480;  // units
  static constexpr int kEdgeOverlap = 4;        // units added to a full-screen size

  static void Describe(engine::Fields<UIWidgetControl>& fields);

  /// A width on the reference screen fitted to the current one.
  static int GetFitWidth(int sourceWidth);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// Fits the widget and its touch area to the screen again.
  void Fit();

  engine::Ref<engine::Widget> uiWidget;
  int width = kReferenceWidth;
  int height = kReferenceHeight;
  static inline float originWidth = static_cast<float>(kReferenceWidth);

 private:
  int mResizeListener = -1;
};
