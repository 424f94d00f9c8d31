/*
 * Shows what a building site needs and starts the work on it. Reset fills the window and decides
 * in mCanBuild whether the back pack covers the listed materials. OnClickBuildBtn passes the
 * player a callback and closes the window; the callback, FinishBuilding, takes the materials when
 * the work ends. Nothing is reserved in between, so the counts shown here and the stock at the end
 * can differ.
 */
#include "game/ui_inventory/BuildingRootLogic.h"

#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"
#include "engine/widget/Button.h"
#include "engine/widget/Grid.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/SceneItemData.h"
#include "game/core/text/TextFormat.h"
#include "game/state/ItemContainer.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/SceneItemGameData.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIManager.h"
#include "game/world/BuildingItemObj.h"

#include <algorithm>

namespace {

// Put before the item row's PrefabName to form the sprite name, so a PrefabName of "Wall" would
// give "Build_Wall".
constexpr const char* kPicturePrefix = "Build_";
constexpr const char* kEnoughFormat = "{0}/{1}";
// The have number is wrapped in red colour markup: 2 of 5 becomes "[ff0000]2[-]/5", while 5 of 5
// uses the plain format.
constexpr const char* kShortFormat = "[ff0000]{0}[-]/{1}";
constexpr int kBoxWorkText = 1002;
constexpr int kBuildWorkText = 1003;
constexpr int kClearWorkText = 1004;

/// The work caption of a kind of site; 0 for a kind that is not worked at.
int WorkTextOf(BUILDING_FUNCTION_TYPE kind) {
  // The result is a text id. OnClickBuildBtn reads 0 as "no work here" and then starts no
  // animation.
  switch (kind) {
    case BUILDING_FUNCTION_TYPE::NORMAL:
      return kBuildWorkText;
    case BUILDING_FUNCTION_TYPE::BOX:
      return kBoxWorkText;
    case BUILDING_FUNCTION_TYPE::DISAPPEAR:
      return kClearWorkText;
    default:
      return 0;
  }
}

/// The end of the work at a site: each material is taken, from the back pack first and then the storehouse pages,
/// and the building is finished. A material gone meanwhile is taken as far as it is still there.
void FinishBuilding(const std::shared_ptr<SceneItemGameData>& data, const engine::Ref<BuildingItemObj>& site) {
  // Everything is checked before the first material is taken, so a site, player or game that has
  // gone by now costs the player nothing.
  if (!data || !site || !GameManager::Exists()) return;
  std::shared_ptr<BuildingData> building = data->GetBuildingData();
  auto player = ObjManager::MainPlayer();
  if (!building || !player) return;
  // The resource lists are read only after InitResource, here as in Reset.
  building->InitResource();
  PlayerDataManager& model = GameManager::Instance()->PlayerData();
  const auto& ids = building->ResourceIdList();
  const auto& nums = building->ResourceNumList();
  // Ids and amounts are paired by index, and an entry without a partner in the other list is
  // ignored.
  for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) model.UseAllContainerItem(ids[i], nums[i]);
  UIManager::UpdateBackPackUI();
  player->BuildingFinishAction(site.Get());
}

/// Centres a laid-out row of slots on its parent, however many of them show.
void CentreRow(engine::Object& row) {
  // Takes the middle between the outermost active slots and shifts the row by its negative. Active
  // slots at 0, 100 and 200 give a row x of -100; with only the first one active it is 0.
  float left = 0.0f, right = 0.0f;
  bool any = false;
  for (size_t i = 0; i < row.ChildCount(); ++i) {
    engine::Object* slot = row.Child(i);
    // Hidden slots keep a position too and would pull the centre to the side.
    if (!slot->ActiveSelf()) continue;
    float x = slot->LocalPosition().x;
    // The first active slot sets both ends. Starting from the initial 0 instead would stretch a
    // row that lies wholly on one side of it.
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x) : x;
    any = true;
  }
  engine::Vec3 at = row.LocalPosition();
  row.SetLocalPosition({-(left + right) / 2.0f, at.y, at.z});
}

}  // namespace

// Every widget is optional, so Reset tests each one before touching it and a layout can leave some
// out.
void BuildingRootLogic::Describe(engine::Fields<BuildingRootLogic>& fields) {
  fields.Optional("BuildingPic", &BuildingRootLogic::BuildingPic);
  fields.Optional("NameLabel", &BuildingRootLogic::NameLabel);
  fields.Optional("InfoLabel", &BuildingRootLogic::InfoLabel);
  fields.Optional("ResourRootList", &BuildingRootLogic::ResourRootList);
  fields.Optional("ResourceIconList", &BuildingRootLogic::ResourceIconList);
  fields.Optional("ResourceNumLabelList", &BuildingRootLogic::ResourceNumLabelList);
  fields.Optional("ResourceGride", &BuildingRootLogic::ResourceGride);
  fields.Optional("BuildBtnWidget", &BuildingRootLogic::BuildBtnWidget);
  fields.Handler("OnClickBuildBtn", &BuildingRootLogic::OnClickBuildBtn);
  fields.Handler("OnClickCloseBtn", &BuildingRootLogic::OnClickCloseBtn);
}

void BuildingRootLogic::OnEnable() { engine::Time::SetTimeScale(0.0f); }

void BuildingRootLogic::OnDisable() { engine::Time::SetTimeScale(1.0f); }

void BuildingRootLogic::Reset(const std::shared_ptr<SceneItemGameData>& data, BuildingItemObj* sceneObj) {
  mCurData = data;
  mCurSceneObj = sceneObj;
  // Starts true and can only be lowered by a short material, so a building that lists no materials
  // can be built at once.
  mCanBuild = true;
  std::shared_ptr<BuildingData> building = data ? data->GetBuildingData() : nullptr;
  if (BuildingPic) {
    const auto& row = data ? data->ItemData() : nullptr;
    BuildingPic->SetSpriteName(row ? kPicturePrefix + row->PrefabName : "");
    // Comes after the sprite name is set, so that it applies to the new picture.
    BuildingPic->MakePixelPerfect();
  }
  std::vector<int> ids, nums;
  if (building) {
    building->InitResource();
    ids = building->ResourceIdList();
    nums = building->ResourceNumList();
  }
  // Without a game or a back pack every material counts as 0 held.
  const auto& bag = GameManager::Exists() ? PlayerData().BackPackContainer() : nullptr;
  // The shorter list sets the count: 3 ids with 2 amounts make 2 materials.
  size_t materials = std::min(ids.size(), nums.size());
  for (size_t i = 0; i < ResourRootList.size(); ++i) {
    bool shown = i < materials;
    // Slots are switched both on and off, since the window is filled again for other sites: with 4
    // slots and 2 materials the last two are hidden.
    if (ResourRootList[i]) ResourRootList[i]->SetActive(shown);
    if (!shown) continue;
    std::shared_ptr<ItemData> item = DataManager::GetItemDataById(ids[i]);
    if (i < ResourceIconList.size() && ResourceIconList[i])
      ResourceIconList[i]->SetSpriteName(item ? item->BackPackIcon : "");
    int have = bag ? bag->GetItemStackNumById(ids[i]) : 0;
    int need = nums[i];
    // One short material is enough: holding 3 of 5 blocks the build however much there is of the
    // others.
    if (have < need) mCanBuild = false;
    if (i < ResourceNumLabelList.size() && ResourceNumLabelList[i])
      ResourceNumLabelList[i]->SetText(TextFormat::Format(have < need ? kShortFormat : kEnoughFormat, {have, need}));
  }
  if (ResourceGride) {
    // The grid is laid out after the slots were switched, and CentreRow reads the positions this
    // gives, so the order of these steps matters.
    ResourceGride->Reposition();
    CentreRow(ResourceGride->GetObject());
  }
  // A build that would do nothing looks it: the button greys out while a material is short.
  if (BuildBtnWidget)
    if (auto* button = BuildBtnWidget->GetComponent<engine::Button>()) button->SetIsEnabled(mCanBuild);
  if (NameLabel) NameLabel->SetText(building ? building->Name : "");
  if (InfoLabel) InfoLabel->SetText(building ? building->Desc : "");
}

void BuildingRootLogic::OnClickBuildBtn() {
  // Guards the handler itself, so a call that does not come from the greyed button does nothing
  // either.
  if (!mCanBuild) return;
  std::shared_ptr<BuildingData> building = mCurData ? mCurData->GetBuildingData() : nullptr;
  // A site without a building row, or of a kind that is not worked at, gives 0. The tutorial event
  // and the closing below still happen then.
  int workText = building ? WorkTextOf(building->BuildingFunctionTypeE()) : 0;
  if (workText != 0) {
    if (auto player = ObjManager::MainPlayer()) {
      // The site of this press is finished, whatever the window shows by the time the work ends.
      std::shared_ptr<SceneItemGameData> data = mCurData;
      engine::Ref<BuildingItemObj> site = mCurSceneObj;
      // The callback holds the data by shared pointer and the site by Ref; FinishBuilding tests
      // both, as the site may disappear during the work.
      player->PlayBuildingLoopAnim(
          building, [data, site] { FinishBuilding(data, site); }, DataManager::GetTextById(workText));
    }
  }
  CheckTutorialEvent(TUTORIAL_STEP::CLICK_BUILD_BTN);
  OnClickCloseBtn();
}

void BuildingRootLogic::OnClickCloseBtn() {
  if (UIManager::Exists()) UIManager::Instance()->CloseUI(UIInfo::BuildingRoot);
}
