#include "game/ui/TweenStretch.h"

void TweenStretch::Describe(engine::Fields<TweenStretch>&) {}
void TweenStretch::OnCreate() {}
engine::Vec2 TweenStretch::offset() const { return engine::Vec2(0.0f); }
void TweenStretch::SetOffset(engine::Vec2) {}
void TweenStretch::Apply(float) {}
