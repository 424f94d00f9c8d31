/*
 * Creates the player's containers and helper data, and keeps the storehouse pages and the
 * world-map lists consistent. The constructor builds the objects that the other methods use
 * without a null check. A page counts as bought once it has slots. The shown nodes follow from the
 * visited ones: setting the visited list rebuilds them, while adding a single node extends and
 * prunes them and then saves the visited list.
 */
#include "game/state/PlayerDataManager.h"

#include "game/core/GameDefine.h"
#include "game/core/tables/ChooseMapData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ExpData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/TaskInfoData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ChooseMapGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerFoodData.h"
#include "game/state/PlayerLocationData.h"
#include "game/state/ProduceDataGameData.h"

#include <algorithm>

PlayerDataManager::PlayerDataManager()
    : mRelifeTimes(1), mColdDefVal(GameDefine::DefaultColdDefVal), mDefaultColdDef(GameDefine::DefaultColdDefVal) {
  Init();
}

PlayerDataManager::~PlayerDataManager() = default;

void PlayerDataManager::Init() {
  mBackPackContainer = std::make_shared<ItemContainer>(GameDefine::DefaultPackSlot, ITEM_CONTAINER_TYPE::BACK_PACK);
  mEquipPackContainer = std::make_shared<ItemContainer>(ItemContainer::EQUIPPACK_SIZE, ITEM_CONTAINER_TYPE::EQUIP_PACK);
  mStoreHouseContainer.clear();
  // All pages exist from the start with 0 slots, so buying one only changes its size and the
  // indices stay fixed.
  for (int i = 0; i < ItemContainer::STOREHOUSE_MAX_NUM; ++i)
    mStoreHouseContainer.push_back(std::make_shared<ItemContainer>(0, ITEM_CONTAINER_TYPE::BOX));
  mAttributeGameData = std::make_shared<AttributeGameData>();
  mLocationData = std::make_unique<PlayerLocationData>();
  mFoodData = std::make_unique<PlayerFoodData>(*this);
}

std::shared_ptr<ItemDataGameData> PlayerDataManager::MakeStack(int itemId, int count) const {
  auto stack = std::make_shared<ItemDataGameData>(ITEM_CONTAINER_TYPE::INVALID);
  // The id comes first, because the item and equipment rows read below depend on it.
  stack->SetItemId(itemId);
  stack->SetStackNum(count);
  // Equipment from a reward, an order or a mail arrives new.
  if (auto& item = stack->GetItemData(); item && item->ItemTypeE() == ITEM_TYPE::EQUIP && stack->GetEquipData())
    stack->SetEndurance(stack->GetEquipData()->Endurance);
  return stack;
}

PlayerDataManager::ContainerPtr PlayerDataManager::GetItemContainerByType(ITEM_CONTAINER_TYPE type) const {
  switch (type) {
    case ITEM_CONTAINER_TYPE::BACK_PACK:
      return mBackPackContainer;
    case ITEM_CONTAINER_TYPE::EQUIP_PACK:
      return mEquipPackContainer;
    case ITEM_CONTAINER_TYPE::BOX:
      // Null until a window has set a box.
      return mCurBoxContainer;
    default:
      return nullptr;
  }
}

// With two bought pages followed by empty ones the result is 2; with every page bought it is the
// number of pages.
int PlayerDataManager::StoreHouseContainerNum() const {
  for (int i = 0; i < static_cast<int>(mStoreHouseContainer.size()); ++i)
    if (mStoreHouseContainer[i]->ContainerSize() == 0) return i;
  return static_cast<int>(mStoreHouseContainer.size());
}

void PlayerDataManager::AddStoreHouse(int index) {
  // Only a page without slots is enlarged, so a repeated call for the same page does not add slots
  // twice.
  if (index >= 0 && index < static_cast<int>(mStoreHouseContainer.size()) &&
      mStoreHouseContainer[index]->ContainerSize() == 0)
    mStoreHouseContainer[index]->AddContainerSize(ItemContainer::STOREHOUSE_SIZE);
  LocalDataSaveManager::SetSotreHouseNum(StoreHouseContainerNum());
}

bool PlayerDataManager::UseAllContainerItem(int itemId, int num) {
  // The same variable goes to each container in turn, and the next one is asked only if those
  // before it did not return true.
  int left = num;
  if (mBackPackContainer->RemoveItem(itemId, left)) return true;
  for (auto& page : mStoreHouseContainer)
    if (page->RemoveItem(itemId, left)) return true;
  return false;
}

void PlayerDataManager::ClearModelData() {
  mTargetPartModelId.fill("");
  mPartModelId.fill("");
}

void PlayerDataManager::SetArrivedChooseMapIdList(std::vector<int> list) {
  mArrivedChooseMapIdList = std::move(list);
  mShowChooseMapIdList.clear();
  auto addShown = [&](int id) {
    if (std::find(mShowChooseMapIdList.begin(), mShowChooseMapIdList.end(), id) == mShowChooseMapIdList.end())
      mShowChooseMapIdList.push_back(id);
  };
  for (int id : mArrivedChooseMapIdList) {
    auto row = DataManager::GetChooseMapDataById(id);
    if (!row) continue;
    // A visited ONCE node stays shown only while the player is on it; its links are added either
    // way.
    if (row->MapTypeE() != CHOOSE_MAP_TYPE::ONCE || id == mLocationData->CurChooseMapId()) addShown(id);
    if (auto& links = row->LinkMapList())
      for (int link : *links) addShown(link);
  }
}

void PlayerDataManager::AddArrivedMap(int chooseMapId) {
  // A repeat visit changes nothing and saves nothing.
  if (std::find(mArrivedChooseMapIdList.begin(), mArrivedChooseMapIdList.end(), chooseMapId) !=
      mArrivedChooseMapIdList.end())
    return;
  mArrivedChooseMapIdList.push_back(chooseMapId);
  if (auto row = DataManager::GetChooseMapDataById(chooseMapId))
    if (auto& links = row->LinkMapList())
      for (int link : *links)
        if (std::find(mShowChooseMapIdList.begin(), mShowChooseMapIdList.end(), link) == mShowChooseMapIdList.end())
          mShowChooseMapIdList.push_back(link);
  // Runs backwards so that an erase does not shift entries still to be checked: removing index 1
  // of three leaves index 0 in place. Visited ONCE nodes go, including the one just added.
  for (int i = static_cast<int>(mShowChooseMapIdList.size()) - 1; i >= 0; --i) {
    int id = mShowChooseMapIdList[i];
    auto row = DataManager::GetChooseMapDataById(id);
    bool visited =
        std::find(mArrivedChooseMapIdList.begin(), mArrivedChooseMapIdList.end(), id) != mArrivedChooseMapIdList.end();
    if (row && row->MapTypeE() == CHOOSE_MAP_TYPE::ONCE && visited)
      mShowChooseMapIdList.erase(mShowChooseMapIdList.begin() + i);
  }
  LocalDataSaveManager::SetArrivedMap();
}
