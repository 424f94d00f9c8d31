#pragma once
// The play map's minimap. Its own camera looks straight down on a plane of small sprites, one for each scene object
// and NPC and a marker for the player, follows the player and turns with the view, and paints into a picture that
// the minimap view shows. The sprites are made once, when loading has finished: what appears later gets none.
// The plane's local (x, y) is the world's (x, z), one unit a metre; the screen never draws it (its panel is clear),
// only the minimap camera does.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/widget/Widget.h"
#include "game/core/SingletonVireo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
}  // namespace engine
class SceneManager;
class SceneItemData;
class MainPlayerCtl;
class MapData;

class MiniMapCtl : public SingletonVireo<MiniMapCtl> {
 public:
  static constexpr int kPictureSize = 515;         // pixels a side
  static constexpr float kViewHalfHeight = 23.0f;  // metres from the centre to the top of the picture
  static constexpr float kCameraHeight = 20.0f;    // metres above the plane

  static void Describe(engine::Fields<MiniMapCtl>& fields);

  /// Builds the picture and every sprite; the scene manager calls it when loading has finished.
  void Reset();
  /// Follows the player and turns with the view.
  void OnFrame() override;
  /// Moves the NPC sprites to their NPCs.
  void UpdateNpcPos();
  /// The sprite picture of a scene object; "" for one without.
  static std::string GetItemMapPic(const SceneItemData& data);
  /// Where a world position lies on the plane.
  static engine::Vec3 WorldPos2MapPos(const engine::Vec3& worldPos) { return {worldPos.x, worldPos.z, 0.0f}; }
  /// Turns a dead NPC's sprite into a corpse mark.
  void OnNpcDie(int id);
  /// Drops the sprite of a removed object or NPC.
  void RecycleMinimap(int id);
  /// Paints the sprites into the picture as the minimap camera is about to draw (called by its painter).
  void Paint(engine::Camera& camera);

  engine::Ref<engine::Camera> MapCam;
  engine::Ref<engine::Object> MainCamTrans;
  std::shared_ptr<engine::RenderTexture> MapRenderTex;
  engine::Ref<engine::Object> ItemsRoot;
  engine::Ref<engine::Sprite> ItemsPrefab;  // the template sprite, and the player's own marker
  std::map<int, engine::Ref<engine::Sprite>> StaticItemsDic;
  std::map<int, engine::Ref<engine::Sprite>> MoveItemsDic;
  engine::Color Background = engine::Color::Hex(0x1C2226, 0.85f);  // the picture behind the sprites

 private:
  /// A copy of the template sprite on the plane, at the plane's origin.
  engine::Sprite* MakeSprite();

  std::weak_ptr<SceneManager> mCurSceneManager;
  engine::Ref<MainPlayerCtl> mMainPlayer;
  std::shared_ptr<MapData> mCurMapData;
  std::vector<engine::Ref<engine::Sprite>> mStaticList;
  /// What the picture holds now, so an unchanged minimap is not painted again: the target, the context it was
  /// painted in, the view, the ground colour and the sprites' quads (their textures compared by identity only).
  struct Painted {
    std::shared_ptr<engine::RenderTexture> target;
    unsigned context = 0;
    engine::Mat4 view{1.0f};
    engine::Color background;
    std::vector<engine::WidgetQuad> quads;
  };
  Painted mPainted;
  float interval = 0.1f;  // seconds; unused
  float intervalCount = 0.0f;
  engine::Ref<engine::Sprite> tempPic;
};
