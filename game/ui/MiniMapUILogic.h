#pragma once
// The minimap in the HUD: a square picture of the minimap camera's view hanging from the window's corner, and the
// map's name. Windows that pause the play map hide the picture while they are open.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/ui/UIBase.h"

#include <memory>

namespace engine {
class Label;
class Texture;
class TextureWidget;
}  // namespace engine

class MiniMapUILogic : public UIBase<MiniMapUILogic> {
 public:
  static constexpr const char* kName = "MiniMapRoot";

  static void Describe(engine::Fields<MiniMapUILogic>& fields);

  /// The map's name and the picture's square again.
  void Reset();
  /// Lays the picture out as a square of MapSize whose top right corner is the picture's own position.
  void GenerateMesh();
  /// Shows the minimap camera's picture; the play map calls it once the minimap camera has one.
  void UpdateTexture();
  /// Shows or hides the picture of the minimap that is there; nothing happens without one.
  static void ShowPicture(bool shown);

  engine::Ref<engine::Object> MapPicObj;
  float MapSize = 128.0f;  // side of the square in UI units
  engine::Ref<engine::Label> MapNameLabel;

 private:
  engine::Ref<engine::TextureWidget> mMapMat;
};
