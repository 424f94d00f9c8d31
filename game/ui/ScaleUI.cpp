#include "game/ui/ScaleUI.h"

float ScaleUI::Factor() { return 1.0f; }
void ScaleUI::OnCreate() {}
void ScaleUI::OnEnable() {}
void ScaleUI::OnDisable() {}
void ScaleUI::Apply() {}
