#include "game/ui/UIPlaySoundTool.h"

void UIPlaySoundTool::Describe(engine::Fields<UIPlaySoundTool>&) {}
void UIPlaySoundTool::OnCreate() {}
void UIPlaySoundTool::OnDisable() {}
void UIPlaySoundTool::OnClick(const engine::TouchEvent&) {}
void UIPlaySoundTool::OnPress(const engine::TouchEvent&, bool) {}
void UIPlaySoundTool::Play() {}
