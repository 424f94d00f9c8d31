/*
 * Fills the HUD minimap with the current map's name and the minimap camera's picture. Reset finds
 * or adds the texture widget on the picture object and sizes it; UpdateTexture later hands that
 * widget the camera's texture. Reset therefore has to run first, as until then there is no widget
 * and UpdateTexture does nothing.
 */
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
  // A picture object without a texture widget gets one here, so the template need not supply it.
  if (!mMapMat) mMapMat = MapPicObj->AddComponent<engine::TextureWidget>();
  GenerateMesh();
}

void MiniMapUILogic::ShowPicture(bool shown) {
  if (MiniMapUILogic* minimap = Instance(); minimap && minimap->MapPicObj) minimap->MapPicObj->SetActive(shown);
}

// The size is cut to whole units, so a MapSize of 128.5 gives a side of 128.
void MiniMapUILogic::GenerateMesh() {
  if (!mMapMat) return;
  // A square of MapSize hanging from the picture's own point, its top right corner, as the template places it.
  int side = static_cast<int>(MapSize);
  mMapMat->SetSize(side, side);
  mMapMat->SetPivot({1.0f, 1.0f});
}

void MiniMapUILogic::UpdateTexture() {
  MiniMapCtl* minimap = MiniMapCtl::Instance();
  if (mMapMat && minimap && minimap->MapRenderTex) mMapMat->SetTexture(minimap->MapRenderTex->ColorTexture());
}
