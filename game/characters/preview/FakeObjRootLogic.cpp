/*
 * Runs a preview stage: it switches the stage and its camera on and off, and owns the picture that
 * camera draws into. SetPicValue is the usual way in, since it reuses a fitting picture and
 * otherwise releases, creates and records the rate.
 */
#include "game/characters/preview/FakeObjRootLogic.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

void FakeObjRootLogic::Describe(engine::Fields<FakeObjRootLogic>& fields) {
  fields.Required("MeshRoot", &FakeObjRootLogic::MeshRoot);
  fields.Required("objCam", &FakeObjRootLogic::objCam);
}

void FakeObjRootLogic::OnCreate() { GetObject().SetPosition({0.0f, kStageHeight, 0.0f}); }

void FakeObjRootLogic::OnDestroy() { ReleaseModelPic(); }

void FakeObjRootLogic::EnableFakeObjRoot() {
  if (objCam) {
    objCam->CullingMask = 1 << kFakeObjLayer;
    objCam->Clear = "Color";
  }
  GetObject().SetLayer(kFakeObjLayer);
  if (MeshRoot) MeshRoot->SetLayer(kFakeObjLayer);
  GetObject().SetActive(true);
}

void FakeObjRootLogic::DisableFakeObjRoot() { GetObject().SetActive(false); }

void FakeObjRootLogic::SetPicValue(float rate) {
  // Only an exactly equal rate keeps the picture.
  if (mModelPic && rate == curRate) return;
  ReleaseModelPic();
  CreateModelPic(rate);
  curRate = rate;
}

void FakeObjRootLogic::CreateModelPic(float rate) {
  // The fraction is cut off: a rate of 0.75 gives 384 pixels and 0.7 gives 358.
  int width = static_cast<int>(rate * kPicHeight);
  mModelPic = engine::RenderTexture::Create({width, kPicHeight}, true);
  // The camera's aspect follows its target, so the new picture is framed at once.
  if (objCam) objCam->SetTarget(mModelPic);
}

void FakeObjRootLogic::resetTexture(int width, int height, int depth) {
  if (!mModelPic) return;
  // Only whether depth is above zero matters, so 16 and 24 give the same result.
  mModelPic = engine::RenderTexture::Create({width, height}, depth > 0);
  if (objCam) objCam->SetTarget(mModelPic);
}

void FakeObjRootLogic::ReleaseModelPic() {
  // The camera lets go first, so it does not keep drawing into a picture this stage has dropped.
  if (objCam) objCam->SetTarget(nullptr);
  mModelPic.reset();
}
