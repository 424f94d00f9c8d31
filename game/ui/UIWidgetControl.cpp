#include "game/ui/UIWidgetControl.h"

void UIWidgetControl::Describe(engine::Fields<UIWidgetControl>&) {}
int UIWidgetControl::GetFitWidth(int sourceWidth) { return sourceWidth; }
void UIWidgetControl::OnCreate() {}
void UIWidgetControl::OnFirstFrame() {}
void UIWidgetControl::OnDestroy() {}
void UIWidgetControl::Fit() {}
