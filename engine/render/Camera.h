#pragma once
// A camera draws the layers in its mask into the screen or a render texture. It looks along its object's +z, with
// +x to the right and +y up. Cameras draw in order of Depth, lower first; the main camera is the one marked IsMain
// (else the first one drawing to the screen). Each layer can have its own cull distance, measured as a sphere round
// the camera (0 keeps the far plane). Full-screen effects ("Greyscale", "FXAA") run in list order and can be
// switched; an effect can also be a material, whose shader draws one triangle over the target (see
// SetEffectMaterial); an unknown one is a plain copy. A camera with a replacement shader draws every thing it sees
// with that one shader and nothing else (no sky, decals, projectors, particles or lines): the shadow's picture.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;
class RenderTexture;

/// A half line: an origin and a unit direction.
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);
  /// The main camera, or null when no camera is active.
  static Camera* Main();
  /// Every active and enabled camera, in drawing order.
  static std::vector<Camera*> AllInDrawOrder();

  void OnEnable() override;
  void OnDisable() override;

  bool Orthographic = false;
  float FieldOfView = 60.0f;              // vertical, degrees
  float OrthographicSize = 5.0f;          // half the view's height, metres
  float Near = 0.3f;                      // metres
  float Far = 1000.0f;                    // metres
  int CullingMask = -1;                   // bit n draws layer n
  std::vector<float> LayerCullDistances;  // metres per layer; 0 or missing: the far plane
  std::string Clear = "Sky";              // "Sky", "Color", "Depth" or "Nothing"
  Color Background = Color::Hex(0x7DB4DB);
  float Depth = 0.0f;
  Vec4 Viewport{0, 0, 1, 1};  // x, y from the bottom left, width, height; fractions of the target
  bool IsMain = false;
  std::vector<std::string> Effects;
  static constexpr const char* kEdgeSmoothing = "FXAA";  // the built-in effect that smooths the edges
  IVec2 TargetSize{0, 0};  // pixels; when set, the camera makes its own render texture (with depth) of that size
  // A world plane (normal x, y, z; w the distance term): things wholly on its negative side are not drawn. A water
  // reflection leaves out what lies under the water, a refraction what stands above it. Zero: no plane.
  Vec4 CullPlane{0.0f};
  bool DepthTexture = false;      // material effects may read the scene's depth as "_CameraDepthTexture"
  std::string ReplacementShader;  // when set, every thing is drawn with this shader

  /// Draws into a render texture instead of the screen (null: the screen, unless TargetSize asks for one).
  void SetTarget(std::shared_ptr<RenderTexture> target) {
    mTarget = std::move(target);
    mOwnTarget = false;
  }
  const std::shared_ptr<RenderTexture>& Target();
  /// Whether layer 0..31 is drawn.
  bool DrawsLayer(int layer) const { return (CullingMask >> layer) & 1; }
  /// The cull distance of a layer, the far plane when none is set.
  float CullDistance(int layer) const;

  /// Turns a full-screen effect on or off, adding it at the end when it is new.
  void SetEffectEnabled(const std::string& name, bool enabled);
  bool EffectEnabled(const std::string& name) const;
  /// Makes a named effect a pass through a material (null: back to the built-in effect of that name). The pass
  /// gets "_MainTex" (the picture so far), "_CameraDepthTexture" when DepthTexture is on, "uFlip" for its vertex
  /// (y of the corner triangle times uFlip) and the frame uniforms; a shader that cannot draw makes it a copy.
  void SetEffectMaterial(const std::string& name, std::shared_ptr<Material> material);
  std::shared_ptr<Material> EffectMaterial(const std::string& name) const;
  /// The enabled effects, in order.
  std::vector<std::string> ActiveEffects() const;

  /// The target's size in pixels (the host's drawable size for the screen) and the viewport's part of it.
  IVec2 TargetPixels() const;
  Vec4 PixelRect() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// A view or projection given by hand (a mirrored view, an oblique near plane) in place of the one made from the
  /// object's pose and the lens; Reset goes back to those.
  void SetWorldToCameraMatrix(const Mat4& view) {
    mView = view;
    mHasView = true;
  }
  void ResetWorldToCameraMatrix() { mHasView = false; }
  void SetProjectionMatrix(const Mat4& projection) {
    mProjection = projection;
    mHasProjection = true;
  }
  void ResetProjectionMatrix() { mHasProjection = false; }
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  /// x, y in 0..1 from the viewport's bottom left; z is the distance in front of the camera (negative behind, where
  /// x and y come out mirrored).
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  /// A point at viewport x, y (0..1 from the bottom left) and z metres in front.
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// The ray through a viewport point, from the near plane.
  Ray ViewportPointToRay(const Vec2& viewport) const;
  /// The ray through a pixel, counted from the top left of the drawable area as fingers are.
  Ray ScreenPointToRay(const Vec2& pixelsFromTopLeft) const;

 private:
  std::shared_ptr<RenderTexture> mTarget;
  bool mOwnTarget = false;  // made for TargetSize
  std::vector<std::string> mDisabledEffects;
  std::vector<std::pair<std::string, std::shared_ptr<Material>>> mEffectMaterials;
  uint64_t mOrder = 0;  // when it was enabled: ties in Depth keep that order
  Mat4 mView{1.0f}, mProjection{1.0f};
  bool mHasView = false, mHasProjection = false;
};

}  // namespace engine
