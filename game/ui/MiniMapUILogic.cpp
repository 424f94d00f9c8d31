#include "game/ui/MiniMapUILogic.h"

#include "engine/render/RenderTexture.h"
#include "engine/widget/Label.h"
#include "engine/widget/TextureWidget.h"
#include "game/core/tables/MapData.h"
#include "game/world/MiniMapCtl.h"
#include "game/world/SceneManager.h"

void MiniMapUILogic::Describe(engine::Fields<MiniMapUILogic>& fields) {
  fields.Required("MapPicObj", &MiniMapUILogic::MapPicObj);
  fields.Optional("MapSize", &MiniMapUILogic::MapSize);
  fields.Optional("MapNameLabel", &MiniMapUILogic::MapNameLabel);
}

void MiniMapUILogic::Reset() {
  GameManager* game = GameManager::Instance();
  if (MapNameLabel && game && game->CurSceneManager() && game->CurSceneManager()->CurMapData)
    MapNameLabel->SetText(game->CurSceneManager()->CurMapData->Name);
  if (!MapPicObj) return;
  mMapMat = MapPicObj->GetComponent<engine::TextureWidget>();
  if (!mMapMat) mMapMat = MapPicObj->AddComponent<engine::TextureWidget>();
  GenerateMesh();
}

void MiniMapUILogic::GenerateMesh() {
  if (!mMapMat) return;
  // The square spans (x - size, y - size) to (x, y) in the window's parent: it hangs from the window's corner.
  int side = static_cast<int>(MapSize);
  mMapMat->SetSize(side, side);
  mMapMat->SetPivot({1.0f, 1.0f});
  MapPicObj->SetLocalPosition({0.0f, 0.0f, MapPicObj->LocalPosition().z});
}

void MiniMapUILogic::UpdateTexture() {
  MiniMapCtl* minimap = MiniMapCtl::Instance();
  if (mMapMat && minimap && minimap->MapRenderTex) mMapMat->SetTexture(minimap->MapRenderTex->ColorTexture());
}
