#pragma once
// The preview stage: a camera that sees only the preview layer, the point the dressed copy of the player stands on,
// and the picture the camera draws into. It stands far above the play area, so nothing of the map is in shot, and
// the main cameras leave its layer out.

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

class FakeObjRootLogic : public engine::Component {
 public:
  static constexpr int kFakeObjLayer = 28;     // LAYER_DEFINE::FAKEOBJ
  static constexpr int kPicHeight = 512;       // pixels; the width follows the rate
  static constexpr float kStageHeight = 8.0f;  // metres above the world's origin

  static void Describe(engine::Fields<FakeObjRootLogic>& fields);

  void OnCreate() override;
  void OnDestroy() override;

  /// Points the camera at the preview layer alone and shows the stage.
  void EnableFakeObjRoot();
  void DisableFakeObjRoot();
  /// Makes sure there is a picture of this width-to-height rate, replacing one of another rate.
  void SetPicValue(float rate);
  /// A new picture rate x 512 by 512 pixels that the camera draws into.
  void CreateModelPic(float rate);
  /// Remakes the picture at another size, when there is one.
  void resetTexture(int width, int height, int depth);

  const std::shared_ptr<engine::RenderTexture>& ModelPic() const { return mModelPic; }
  float CurRate() const { return curRate; }

  engine::Ref<engine::Object> MeshRoot;
  engine::Ref<engine::Camera> objCam;

 private:
  void ReleaseModelPic();

  std::shared_ptr<engine::RenderTexture> mModelPic;
  float curRate = -1.0f;
};
