// Workshop orders, the mailbox and the daily reward of the player model.

#include "engine/time/Time.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/ShopData.h"
#include "game/core/util/TimeTools.h"
#include "game/services/Platform.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/LocalDataSaveManager.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/ui/GetItemTipLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/world/SceneManager.h"

#include <algorithm>

namespace {
constexpr int kTextBagFull = 2001;
constexpr const char* kMailPicNew = "Buildicon_mailbox2";
constexpr const char* kMailPicRead = "Buildicon_mailbox1";
}  // namespace

// Returns the live list, so changes by the caller change the orders themselves. Asking for a
// building without orders creates an empty list for it.
std::vector<PlayerDataManager::OrderPtr>& PlayerDataManager::GetProduceDataGameDataList(BUILDING_TYPE building) {
  return mProduceDataDic[building];
}

// Uses find because the indexing above would insert an entry, which a const method cannot do. A
// building without a list is not full.
bool PlayerDataManager::IsProduceListIsFull(BUILDING_TYPE building) const {
  auto it = mProduceDataDic.find(building);
  if (it == mProduceDataDic.end()) return false;
  return static_cast<int>(it->second.size()) >= ProduceListNum;
}

// Costs are pairs of id and count at the same index, and surplus entries of the longer list are
// ignored. Making 3 of an item that costs 2 wood needs 6 wood. The fire item is no real cost: it
// only demands that the player is near a fire.
bool PlayerDataManager::IsCanProduce(const std::shared_ptr<ItemData>& item, int num, BUILDING_TYPE building) {
  if (!item || IsProduceListIsFull(building)) return false;
  auto& ids = item->ResourceIdList();
  auto& counts = item->ResourceNumList();
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (ids[i] == GameDefine::FireItemId) {
      if (!mIsNearFire) return false;
    } else if (mBackPackContainer->GetItemStackNumById(ids[i]) < num * counts[i]) {
      return false;
    }
  }
  return true;
}

// The whole cost is checked before the first item is removed, so a refused order takes nothing
// from the backpack.
bool PlayerDataManager::ProduceItem(const std::shared_ptr<ItemData>& item, int num, BUILDING_TYPE building) {
  if (!IsCanProduce(item, num, building)) return false;
  auto& ids = item->ResourceIdList();
  auto& counts = item->ResourceNumList();
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (ids[i] == GameDefine::FireItemId) continue;  // the fire is stood by, not used up
    int take = num * counts[i];
    mBackPackContainer->RemoveItem(ids[i], take);
  }
  auto& orders = GetProduceDataGameDataList(building);
  // A second order for the same item enlarges the running one instead of taking another place in
  // the list, and the order's time stamp is left alone.
  for (auto& order : orders) {
    if (order->ItemId() == item->ID) {
      order->TargetProduceNum += num;
      return true;
    }
  }
  orders.push_back(std::make_shared<ProduceDataGameData>(item->ID, num, TimeTools::GetCurSystemTimeTicks()));
  return true;
}

// A running order hands over the units finished so far and stays in the list; a finished or forced
// one is paid out in full and removed. Returns false when there is nothing to take or the backpack
// has no room, and the order is then unchanged.
bool PlayerDataManager::CollectItem(OrderPtr& order, BUILDING_TYPE building, bool isForce) {
  if (!order) return false;
  auto& orders = GetProduceDataGameDataList(building);
  // The caller's reference may be the list's own entry: let it go first, then take the order out of the list.
  auto drop = [&] {
    // If the reference is the list's own entry, the move leaves a null there, which the !entry
    // test removes; if it is a copy, the comparison with gone finds the entry. Erasing shifts the
    // list, so order must not be read after drop(), which is why the item id and count are read
    // before.
    OrderPtr gone = std::move(order);
    order = nullptr;
    std::erase_if(orders, [&](const OrderPtr& entry) { return !entry || entry == gone; });
  };
  int itemId = order->ItemId();
  if (!isForce && order->GetRemainTime() > 0) {
    int n = order->GetCurProduceNum();
    if (n <= 0) return false;
    auto stack = MakeStack(itemId, n);  // equipment collected part way is new too
    if (!mBackPackContainer->IsContainerHaveEnoughSize(*stack)) return false;
    // Called only once room is certain, so units are not marked as collected without reaching the
    // backpack.
    order->Collect();
    mBackPackContainer->AddItem(*stack);
    GetItemTipLogic::GetItem(itemId, n, true);
    return true;
  }
  // Fire is not a backpack item: it is lit where the player stands, so no room is needed.
  if (itemId == GameDefine::FireItemId) {
    drop();
    GameManager* game = GameManager::Instance();
    MainPlayerCtl* player = ObjManager::MainPlayer().Get();
    if (game && game->CurSceneManager() && player) game->CurSceneManager()->CreateFire(player->Position());
    GetItemTipLogic::GetItem(GameDefine::FireItemId, 1, true);
    return true;
  }
  int count = order->TargetProduceNum;
  auto stack = MakeStack(itemId, count);
  if (!mBackPackContainer->IsContainerHaveEnoughSize(*stack)) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
    return false;
  }
  drop();
  mBackPackContainer->AddItem(*stack);
  GetItemTipLogic::GetItem(itemId, count, true);
  return true;
}

// Filled from the building table on first use and kept. While the row is missing or its list is
// empty, each call looks again.
const std::vector<int>& PlayerDataManager::BagProduceItemIdList() {
  if (mBagProduceItemIdList.empty())
    if (auto building = DataManager::GetBuildingDataById(GameDefine::BagPorduceBuildingId))
      mBagProduceItemIdList = building->ProduceIdList();
  return mBagProduceItemIdList;
}

// Only adds to the list in memory. Saving is left to the caller, as GetDailyReward does.
void PlayerDataManager::ReceiveMail(int textId, const std::optional<std::vector<int>>& itemIdList,
                                    const std::optional<std::vector<int>>& itemNumList, bool isCanDelete) {
  int64_t stamp = TimeTools::GetCurSystemTimeTicks();
  int64_t frame = engine::Time::FrameCount();
  if (frame == receiveFrameCount) stamp += 1;  // mails of one frame still sort after the first
  receiveFrameCount = frame;
  MailBoxDataList.push_back(std::make_shared<MailGameData>(textId, itemIdList, itemNumList, true, stamp, isCanDelete));
}

// An empty mailbox shows the picture for read mail.
std::string PlayerDataManager::GetMailPic() const {
  bool anyNew = std::any_of(MailBoxDataList.begin(), MailBoxDataList.end(), [](auto& mail) { return mail->IsNew; });
  return anyNew ? kMailPicNew : kMailPicRead;
}

// Takes the attachments out one pair at a time and stops at the first that does not fit; the rest
// stay in the mail. With three pairs where the middle one does not fit, the last is taken and the
// first two remain. Returns true for any mail with items, even if none could be taken.
bool PlayerDataManager::CollectMail(const MailPtr& mail) {
  if (!mail || !mail->HasItems() || !mail->ItemNumList) return false;
  auto& ids = *mail->ItemIdList;
  auto& nums = *mail->ItemNumList;
  // Runs from the back so that erasing a pair does not shift the indices still to be visited.
  for (int i = static_cast<int>(std::min(ids.size(), nums.size())) - 1; i >= 0; --i) {
    if (!mBackPackContainer->IsContainerHaveEnoughSize(ids[i], nums[i])) {
      SystemTipRootLogic::ShowTips(DataManager::GetTextById(kTextBagFull));
      break;
    }
    auto stack = MakeStack(ids[i], nums[i]);
    mBackPackContainer->AddItem(*stack);
    GetItemTipLogic::GetItem(ids[i], nums[i], false);
    ids.erase(ids.begin() + i);
    nums.erase(nums.begin() + i);
  }
  // What was taken out is saved with the mailbox, so quitting now neither loses it nor lets it be taken twice.
  LocalDataSaveManager::SetContainerData();
  LocalDataSaveManager::SetGoldData();
  LocalDataSaveManager::SetDiamondData();
  // DeleteMail saves the mailbox itself when it removes the mail, so only the other branch saves
  // here.
  if (mail->IsCanDelete && ids.empty())
    DeleteMail(mail);
  else
    LocalDataSaveManager::SetMailData();
  return true;
}

// Mail that is null, not deletable or not in the list is ignored. The search compares pointers, so
// an equal copy does not match.
void PlayerDataManager::DeleteMail(const MailPtr& mail) {
  if (!mail || !mail->IsCanDelete) return;
  auto it = std::find(MailBoxDataList.begin(), MailBoxDataList.end(), mail);
  if (it == MailBoxDataList.end()) return;
  // The argument may refer to the erased entry itself, so it must not be used after this.
  MailBoxDataList.erase(it);
  LocalDataSaveManager::SetMailData();
}

// A negative day or one past the end of the table pays nothing and leaves the claim unrecorded.
void PlayerDataManager::GetDailyReward() {
  int day = Platform::getDailyBonusDay();
  if (day < 0) return;
  auto* rows = DataManager::GetShopDataListByType(SHOP_TYPE::DAILY);
  if (!rows || day >= static_cast<int>(rows->size())) return;
  auto& row = (*rows)[day];
  auto& ids = row->ItemIdList();
  auto& nums = row->ItemNumList();
  // The first item id decides. Gold and diamonds are credited directly, using only the first
  // count; anything else is mailed. The mail gets its own copies of the lists, so CollectMail can
  // erase from them without touching the table.
  if (!ids.empty() && !nums.empty() && ids[0] == GameDefine::GoldItemId)
    AddGold(nums[0]);
  else if (!ids.empty() && !nums.empty() && ids[0] == GameDefine::DiamondItemId)
    AddDiamond(nums[0]);
  else
    ReceiveMail(row->Mail_Id, ids, nums, true);
  // Marks the day as claimed after the reward has been given, and the saves follow so that both
  // are kept.
  Platform::setDailyBounsDay();
  LocalDataSaveManager::SetMailData();
  LocalDataSaveManager::SetGoldData();
  LocalDataSaveManager::SetDiamondData();
}
