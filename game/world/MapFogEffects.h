#pragma once
// The world map's fog of war, on the world map's main camera. Init draws the mask from the visible places once per
// entry; the fog is then laid over the land as a picture projected from above, fog-coloured wherever the mask is
// clear of nothing, so only the polygon of the places the player may see stays bright. Switching the component
// off (the effects switch) hides the fog; the mask is still built.

#include "engine/math/Math.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/world/GenerateFOVPic.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
class Texture;
}  // namespace engine

class MapFogEffects : public engine::Component {
 public:
  static constexpr int kGroundLayers = (1 << 9) | (1 << 12) | (1 << 18) | (1 << 22);  // floor, walls, places, trees
  static constexpr float kFogHeight = 30.0f;    // metres above the ground the projection starts
  static constexpr float kFogReach = 80.0f;     // metres up and down the projection reaches
  static constexpr int kPicturePixels = 256;    // the projected picture's side
  static constexpr float kPictureCover = 2.0f;  // the picture spans this many map widths, fog beyond the map

  static void Describe(engine::Fields<MapFogEffects>& fields) {
    fields.Optional("effectShader", &MapFogEffects::effectShader);
    fields.Optional("mFogPicSize", &MapFogEffects::mFogPicSize);
    fields.Optional("mFogLineSize", &MapFogEffects::mFogLineSize);
    fields.Optional("mFogColor", &MapFogEffects::mFogColor);
    fields.Optional("mNightFogColor", &MapFogEffects::mNightFogColor);
    fields.Optional("MapSizeX", &MapFogEffects::MapSizeX);
    fields.Optional("MapSizeY", &MapFogEffects::MapSizeY);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Builds the mask from the places in mask coordinates (0..1 each way) and lays the fog; only once.
  void Init(const std::vector<engine::Vec2>& posLIst);
  /// The mask for these points at the component's sizes.
  FogMask GetFogPic(const std::vector<engine::Vec2>& posList) const;
  /// Whether a world point lies where the mask is clear; true without a mask.
  bool IsVisibleInMap(const engine::Vec3& position) const;
  bool IsInit() const { return mIsInit; }
  const FogMask& Mask() const { return mMask; }
  /// The projected fog's object, or null before Init.
  engine::Object* FogObject() const { return mFogObject.Get(); }

  std::string effectShader = "Hidden/Decal";
  int mFogPicSize = 128;
  int mFogLineSize = 6;
  engine::Color mFogColor = engine::Color::Hex(0xD9E4DF);
  engine::Color mNightFogColor = engine::Color::Hex(0x3A4A68);  // the fog in the night half of a day
  int MapSizeX = 160;
  int MapSizeY = 80;

 private:
  /// The picture laid over the land: the fog colour, as opaque as the mask is not clear.
  std::shared_ptr<engine::Texture> BuildPicture() const;

  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::Object> mFogObject;
  std::shared_ptr<engine::Texture> mFogPic;
  FogMask mMask;
  bool mIsInit = false;
};
