/*
 * Measures the screen on the first call only, then adds a window manager when none exists.
 */
#include "game/ui/UIController.h"

#include "engine/widget/UISpace.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>

void UIController::InitScreenSize() {
  if (InitScreenSizeFlag) return;
  InitScreenSizeFlag = true;
  engine::IVec2 pixels = engine::UISpace::ScreenPixels();
  // At least one pixel, so a zero size never becomes a divisor.
  float width = static_cast<float>(std::max(pixels.x, 1));
  float height = static_cast<float>(std::max(pixels.y, 1));
  ScreenHeight = engine::UISpace::kHeightUnits;
  // With 480 units of height, 1920 by 1080 pixels give 853 units.
  ScreenWidth = std::round(ScreenHeight * width / height);
  ScreenWidthScale = ScreenWidth / width;
  ScreenHeightScale = ScreenHeight / height;
}

void UIController::OnCreate() {
  InitScreenSize();
  if (!UIManager::Exists()) GetObject().AddComponent<UIManager>();
}
