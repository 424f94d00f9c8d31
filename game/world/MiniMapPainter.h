#pragma once
// Sits on the minimap camera's object and hands the camera's draw to the minimap, which paints its sprites into
// the camera's picture just before the camera itself (which clears nothing and sees no layer) goes on.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class MiniMapCtl;

class MiniMapPainter : public engine::Component {
 public:
  /// The minimap camera is about to draw: the minimap paints first.
  void OnWillRender(engine::Camera& camera) override;

  engine::Ref<MiniMapCtl> Owner;
};
