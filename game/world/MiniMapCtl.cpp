/*
 * Draws a top-down minimap into its own texture from sprites that mirror the scene's items and
 * NPCs. Reset has to run first: it makes the texture and the marks and files them by id. OnFrame
 * then moves the player's mark, the map camera and the NPC marks, and Paint turns the sprites into
 * quads, redrawing only when something differs from the last picture. ItemsPrefab plays two parts,
 * as the template for the marks and as the player's own mark. OnNpcDie and RecycleMinimap change
 * or remove single marks by id.
 */
#include "game/world/MiniMapCtl.h"

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/GlUtil.h"
#include "engine/render/RenderTexture.h"
#include "engine/widget/Sprite.h"
#include "game/characters/CharacterRootCtl.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/npc/NPCCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/NpcData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/state/SceneItemGameData.h"
#include "game/world/MiniMapPainter.h"
#include "game/world/SceneItemObj.h"
#include "game/world/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace {

constexpr int kObjectSize = 7;  // units (metres on the plane) a side
constexpr int kNpcWidth = 5;    // units; NPC and player marks are 5 wide and 7 high
constexpr int kMarkHeight = 7;
constexpr float kBuildingLift = 1.0f;  // metres: buildings lie above resources
const engine::Color kHostileNpc{194 / 255.0f, 46 / 255.0f, 45 / 255.0f, 1.0f};
const engine::Color kOtherNpc{140 / 255.0f, 237 / 255.0f, 27 / 255.0f, 1.0f};
constexpr int kHostileNpcType = 1;

constexpr const char* kNpcPic = "minimap_npc";
constexpr const char* kCorpsePic = "minimap_shiti";

/// The yaw of an object in degrees.
float Yaw(const engine::Object& object) { return object.EulerAngles().y; }

}  // namespace

void MiniMapCtl::Describe(engine::Fields<MiniMapCtl>& fields) {
  fields.Required("MapCam", &MiniMapCtl::MapCam);
  fields.Optional("ItemsRoot", &MiniMapCtl::ItemsRoot);
  fields.Required("ItemsPrefab", &MiniMapCtl::ItemsPrefab);
  fields.Optional("Background", &MiniMapCtl::Background);
}

// Buildings go by the function type in their own table, other items by resource type, and grass
// and stone by id as well: a STONE item with id 1016 gives minimap_iron. An item that matches
// nothing gets an empty name, though Reset still makes a sprite for it.
std::string MiniMapCtl::GetItemMapPic(const SceneItemData& data) {
  if (data.SceneItemType() == OBJ_TYPE::BUILDING) {
    auto building = DataManager::GetBuildingDataById(data.ID);
    if (!building) return "";
    switch (building->BuildingFunctionTypeE()) {
      case BUILDING_FUNCTION_TYPE::BOX:
        return "minimap_box";
      case BUILDING_FUNCTION_TYPE::DISAPPEAR:
        return "minimap_block";
      default:
        return "";
    }
  }
  switch (data.ResourceType()) {
    case RESOURCE_TYPE::GRASS:
      if (data.ID == 1002) return "minimap_grass";
      if (data.ID == 1005) return "minimap_shuzhi";
      if (data.ID == 1006) return "minimap_stone_s";
      return "";
    case RESOURCE_TYPE::BERRY:
      return "minimap_berry";
    case RESOURCE_TYPE::STONE:
      if (data.ID == 1003) return "minimap_stone";
      if (data.ID == 1007 || data.ID == 1016) return "minimap_iron";
      return "";
    case RESOURCE_TYPE::TREE:
      return "minimap_tree";
    default:
      return "";
  }
}

// The copy goes under the prefab's own parent, so the marks share its plane. Position is reset
// because OnFrame moves the prefab with the player; the turn is left to the caller.
engine::Sprite* MiniMapCtl::MakeSprite() {
  engine::Object& prefab = ItemsPrefab->GetObject();
  engine::Object* copy = engine::World::Current().Clone(prefab, prefab.Parent());
  copy->SetLocalScale(engine::Vec3(1.0f));
  copy->SetLocalPosition(engine::Vec3(0.0f));
  return copy->GetComponent<engine::Sprite>();
}

// Without the camera or the prefab everything stays as it was. A repeated call makes a new texture
// and new marks.
void MiniMapCtl::Reset() {
  if (!MapCam || !ItemsPrefab) return;
  MapRenderTex = engine::RenderTexture::Create({kPictureSize, kPictureSize}, true);
  MapCam->SetTarget(MapRenderTex);
  MapCam->Orthographic = true;
  MapCam->OrthographicSize = kViewHalfHeight;
  // The camera itself clears and draws nothing: its painter has put the sprites in already.
  MapCam->Clear = "Nothing";
  MapCam->CullingMask = 0;
  MapCam->SetEnabled(true);
  if (engine::Camera* main = engine::Camera::Main()) MainCamTrans = &main->GetObject();
  auto* painter = MapCam->GetObject().GetComponent<MiniMapPainter>();
  // The painter is looked up first, so a later Reset does not add a second one.
  if (!painter) painter = MapCam->GetObject().AddComponent<MiniMapPainter>();
  painter->Owner = this;

  std::shared_ptr<SceneManager> manager = GameManager::Exists() ? GameManager::Instance()->CurSceneManager() : nullptr;
  mCurSceneManager = manager;
  mMainPlayer = ObjManager::MainPlayer();
  mCurMapData = manager ? manager->CurMapData : nullptr;

  // A second build of the same map starts from a clean plane.
  for (auto* dictionary : {&StaticItemsDic, &MoveItemsDic})
    for (auto& entry : *dictionary)
      if (entry.second) engine::World::Current().Destroy(&entry.second->GetObject());
  StaticItemsDic.clear();
  MoveItemsDic.clear();
  mStaticList.clear();

  // Sized before the cloning, so marks start 5 wide and 7 high; items are then made 7 by 7.
  ItemsPrefab->SetSize(kNpcWidth, kMarkHeight);
  if (manager) {
    for (auto& ref : manager->CurSceneItemObjList) {
      SceneItemObj* item = ref.Get();
      if (!item) continue;
      engine::Sprite* sprite = MakeSprite();
      StaticItemsDic[item->ID] = sprite;
      const auto& data = item->CurData();
      bool building = data && data->ItemData() && data->ItemData()->SceneItemType() == OBJ_TYPE::BUILDING;
      sprite->SetSpriteName(data && data->ItemData() ? GetItemMapPic(*data->ItemData()) : "");
      sprite->GetObject().SetLocalPosition(WorldPos2MapPos(item->Position()));
      // The lift is added to the world position that follows from the local placement above, so it
      // has to come after it.
      if (building)
        sprite->GetObject().SetPosition(sprite->GetObject().Position() + engine::Vec3(0.0f, kBuildingLift, 0.0f));
      sprite->GetObject().SetLocalEulerAngles(engine::Vec3(0.0f));
      sprite->SetSize(kObjectSize, kObjectSize);
      mStaticList.emplace_back(sprite);
    }
    for (auto& ref : manager->CurSceneNpcList) {
      CharacterRootCtl* npc = ref.Get();
      if (!npc) continue;
      // The mark stays at the plane's origin until UpdateNpcPos first moves it.
      engine::Sprite* sprite = MakeSprite();
      MoveItemsDic[npc->ID] = sprite;
      sprite->SetSpriteName(kNpcPic);
      auto* ctl = dynamic_cast<NPCCtl*>(npc);
      // An NPC that is no NPCCtl, or has no data row, counts as not hostile.
      bool hostile = ctl && ctl->CurNpcData && ctl->CurNpcData->Type == kHostileNpcType;
      sprite->SetColor(hostile ? kHostileNpc : kOtherNpc);
      sprite->GetObject().SetLocalEulerAngles(engine::Vec3(0.0f));
      sprite->SetWidth(kNpcWidth);
    }
  }
  // Set after the cloning, so in a first build it applies to the player's mark alone. On a later
  // Reset the prefab already has this depth and the clones take it over; the drawing order in
  // Paint settles the tie.
  ItemsPrefab->SetDepth(1);
}

void MiniMapCtl::OnFrame() {
  MainPlayerCtl* player = mMainPlayer.Get();
  // Without a main player nothing moves, NPC marks included.
  if (!player) return;
  engine::Vec3 at = player->Position();
  float cameraYaw = MainCamTrans ? Yaw(*MainCamTrans) : 0.0f;
  if (ItemsPrefab) {
    // World x and z become the plane's local x and y: a player at (12, 3, 40) puts the mark at
    // (12, 40, 0).
    ItemsPrefab->GetObject().SetLocalPosition({at.x, at.z, 0.0f});
    ItemsPrefab->GetObject().SetLocalEulerAngles({0.0f, 0.0f, -Yaw(player->GetObject())});
  }
  if (MapCam) {
    // Looks straight down from above the player and turns with the main camera.
    MapCam->GetObject().SetLocalPosition({at.x, kCameraHeight, at.z});
    MapCam->GetObject().SetLocalEulerAngles({90.0f, 0.0f, -cameraYaw});
  }
  // Turned by the same angle as the map camera, so item pictures stay upright in the minimap; NPC
  // and player marks show their own heading instead.
  for (auto& sprite : mStaticList)
    if (sprite) sprite->GetObject().SetLocalEulerAngles({0.0f, 0.0f, -cameraYaw});
  UpdateNpcPos();
}

void MiniMapCtl::UpdateNpcPos() {
  // Held weakly: once the scene manager has gone, the marks stay where they were.
  auto manager = mCurSceneManager.lock();
  if (!manager) return;
  for (auto& ref : manager->CurSceneNpcList) {
    CharacterRootCtl* npc = ref.Get();
    if (!npc) continue;
    auto found = MoveItemsDic.find(npc->ID);
    // An NPC that joined the list after Reset has no mark and is passed over.
    if (found == MoveItemsDic.end() || !found->second) continue;
    tempPic = found->second;
    tempPic->GetObject().SetLocalPosition(WorldPos2MapPos(npc->Position()));
    tempPic->GetObject().SetLocalEulerAngles({0.0f, 0.0f, -Yaw(npc->GetObject())});
  }
}

// Only the look changes. The mark stays in MoveItemsDic, so it keeps following the NPC for as long
// as that is in the scene's list, or until RecycleMinimap removes the mark.
void MiniMapCtl::OnNpcDie(int id) {
  auto found = MoveItemsDic.find(id);
  if (found == MoveItemsDic.end() || !found->second) return;
  engine::Sprite& sprite = *found->second;
  sprite.SetSpriteName(kCorpsePic);
  sprite.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  sprite.SetSize(kObjectSize, kObjectSize);
}

// Searches the items first and the NPCs only when that fails; an id found in neither is ignored.
void MiniMapCtl::RecycleMinimap(int id) {
  engine::Ref<engine::Sprite> removed;
  if (auto found = StaticItemsDic.find(id); found != StaticItemsDic.end()) {
    // Copied before the erasures, because the entry it comes from is gone by the time the sprite
    // is destroyed.
    removed = found->second;
    mStaticList.erase(std::remove(mStaticList.begin(), mStaticList.end(), removed), mStaticList.end());
    StaticItemsDic.erase(found);
  } else if (auto moving = MoveItemsDic.find(id); moving != MoveItemsDic.end()) {
    removed = moving->second;
    MoveItemsDic.erase(moving);
  } else {
    return;
  }
  if (removed) engine::World::Current().Destroy(&removed->GetObject());
}

void MiniMapCtl::Paint(engine::Camera& camera) {
  if (!MapRenderTex) return;
  engine::IVec2 size = MapRenderTex->Size();
  engine::Canvas2D& canvas = engine::Canvas2D::Instance();
  // The sprites as the camera sees them, lowest depth first; pictures in textures run from the top.
  std::vector<const engine::Sprite*> sprites;
  for (auto& entry : StaticItemsDic)
    if (entry.second) sprites.push_back(entry.second.Get());
  for (auto& entry : MoveItemsDic)
    if (entry.second) sprites.push_back(entry.second.Get());
  // Added last: the stable sort keeps the order of equal depths, so the player's mark is drawn
  // over marks of its own depth.
  if (ItemsPrefab) sprites.push_back(ItemsPrefab.Get());
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const engine::Sprite* a, const engine::Sprite* b) { return a->Depth() < b->Depth(); });
  std::vector<engine::WidgetQuad> quads;
  const engine::Mat4 identity(1.0f);
  for (const engine::Sprite* sprite : sprites)
    if (sprite->GetObject().ActiveInHierarchy() && sprite->Enabled()) sprite->BuildQuads(quads, 1.0f, identity);
  // Stands to the left of the camera's matrix, so it mirrors the projected result: a y of 0.5
  // becomes -0.5.
  engine::Mat4 flip = glm::scale(engine::Mat4(1.0f), engine::Vec3(1.0f, -1.0f, 1.0f));
  engine::Mat4 view = flip * camera.ViewProjection();
  // A minimap whose player, view and marks stay put keeps the picture it has.
  auto same = [](const engine::WidgetQuad& a, const engine::WidgetQuad& b) {
    for (int k = 0; k < 4; ++k)
      if (a.corners[k] != b.corners[k] || a.uv[k] != b.uv[k]) return false;
    return a.texture == b.texture && a.color == b.color;
  };
  unsigned context = engine::gl::ContextGeneration();
  // The texture and the graphics context belong to the comparison because a new one does not hold
  // the old pixels. With both ends given, std::equal also fails on differing counts, such as 12
  // quads now against 11 before.
  if (mPainted.target == MapRenderTex && mPainted.context == context && mPainted.view == view &&
      mPainted.background == Background &&
      std::equal(quads.begin(), quads.end(), mPainted.quads.begin(), mPainted.quads.end(), same))
    return;
  // The ground first, over the whole picture: cleared to it, so nothing of the last picture shows through.
  if (!MapRenderTex->Clear(Background) || !MapRenderTex->BindTarget()) return;
  canvas.Begin(view, size);
  for (const auto& quad : quads) {
    engine::CanvasVertex corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = {quad.corners[k], quad.uv[k], quad.color};
    canvas.DrawQuad(quad.texture, corners);
  }
  canvas.End();
  // Recorded only after a full drawing: if clearing or binding failed above, the old record stays
  // and the next Paint compares against that. The quads are moved away here, so they cannot be
  // used after this.
  mPainted = {MapRenderTex, context, view, Background, std::move(quads)};
}
