/*
 * Moves the player's state between memory and a store of text keys. Loaders overwrite the model
 * from the keys, and writers turn the model back into text. LoadPlayerData runs the loaders in
 * order, ExitGameMapSaveData runs a group of writers, and ClearNewGameData deletes keys and then
 * loads again. The writers join fields by hand while the loaders pick them by position, so both
 * sides must agree on the field order. State is reached through GameManager's current player, and
 * without one the bulk load and bulk save do nothing.
 */
#include "game/state/LocalDataSaveManager.h"

#include "game/core/GameDefine.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ExpData.h"
#include "game/core/tables/ItemData.h"
#include "game/core/tables/ListParse.h"
#include "game/core/tables/UpgradeData.h"
#include "game/core/util/NumberText.h"
#include "game/core/util/TimeTools.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/PlayerFoodData.h"
#include "game/state/ProduceDataGameData.h"
#include "game/state/SaveRecords.h"

#include <algorithm>
#include <cstdint>

namespace {
using R = SaveRecords;

// Load, save and wipe all walk this list, so a workshop left out of it would have its orders
// neither stored nor restored.
constexpr BUILDING_TYPE kWorkshops[] = {BUILDING_TYPE::IRON_HOUSE, BUILDING_TYPE::ITEM_HOUSE};
// Maps whose item records and enter counts can survive the wipe in ClearNewGameData.
constexpr int kHomeMaps[] = {600000, 600001};
constexpr int kDefaultVital = 100;
constexpr int kDefaultRelifeTimes = 1;
constexpr int kDefaultStoreHouseNum = 1;
constexpr int kMailWithItems = 1;
// A level row with this WaterId makes SetFoodInfo leave the water keys alone.
constexpr int kNoWater = -1;

// Page 0 is kept under "StoreHouse0". The number of pages has its own key, "StoreHouseNum".
std::string StoreHouseKey(int page) { return "StoreHouse" + std::to_string(page); }
// The key holds the enum's number, so renumbering BUILDING_TYPE would cut saved orders off from
// their workshop.
std::string ProduceKey(BUILDING_TYPE type) { return "ProduceData" + std::to_string(static_cast<int>(type)); }

int Flag(bool value) { return value ? 1 : 0; }
}  // namespace

// ---------------------------------------------------------------- load

void LocalDataSaveManager::LoadPlayerData() {
  if (!GameManager::CurPlayerData()) return;
  // The order matters. The container and order loads read CurLevelPackNum and ProduceListNum from
  // the player, and GetFoodInfo takes its default water id from the level data, so it runs after
  // GetPlayerStateData has set the level.
  GetPlayerUpgreadeInfo();
  GetContainerData();
  LoadProduceData();
  GetPlayerStateData();
  GetGameProcessData();
  GetPlayerLocationData();
  GetArrivedMapList();
  GetProducedItemInfo();
  GetMailData();
  GetShopData();
  GetFoodInfo();
}

void LocalDataSaveManager::GetPlayerUpgreadeInfo() {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  player.PlayerUpgradeDataList.clear();
  for (int id : R::Ids("PlayerUpgradeData", R::GetString("PlayerUpgradeData"))) {
    bool known = DataManager::GetUpgradeDataById(id) != nullptr;
    auto& list = player.PlayerUpgradeDataList;
    // An id is kept once and only if the upgrade table has it; a repeat is logged like an unknown
    // id.
    if (!known || std::find(list.begin(), list.end(), id) != list.end()) {
      R::LogBad("PlayerUpgradeData", std::to_string(id));
      continue;
    }
    list.push_back(id);
  }
  // Runs after the list is complete, and also when no upgrade was stored, so the player's info is
  // set up from the list just read.
  player.InitPlayerInfoData();
}

void LocalDataSaveManager::GetContainerData() {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  // The equipment has to be read before the back pack, because the worn bag adds to the back
  // pack's size.
  player.EquipPackContainer()->ClearContainer();
  SetContainerData(R::GetString("EquipPack"), *player.EquipPackContainer());

  ItemContainer& pack = *player.BackPackContainer();
  pack.ClearContainer();
  // Takes off the whole current size before the new one is added, so loading a second time does
  // not add one size on top of the other.
  pack.ReduceContainerSize(pack.ContainerSize());
  int size = player.CurLevelPackNum;
  auto bag = player.EquipPackContainer()->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::BAG));
  // For a bag, the row's BulletNum is the number of extra slots: a CurLevelPackNum of 20 and a
  // BulletNum of 10 give 30.
  if (bag && !bag->IsEmpty() && bag->GetEquipData()) size += bag->GetEquipData()->BulletNum;
  // The size must be in place before the records are read, since SetContainerData drops a record
  // whose index is not below ContainerSize().
  pack.AddContainerSize(size);
  SetContainerData(R::GetString("BackPack"), pack);

  // The first page comes with every player; it can never have been sold back.
  int pages = std::clamp(R::GetInt("StoreHouseNum", kDefaultStoreHouseNum), kDefaultStoreHouseNum,
                         ItemContainer::STOREHOUSE_MAX_NUM);
  // A stored count of 0 still loads page 0, and a count above STOREHOUSE_MAX_NUM is cut to it.
  // Pages past the count are not touched here.
  for (int i = 0; i < pages; ++i) {
    ItemContainer& page = *player.StoreHouseContainer()[i];
    page.ClearContainer();
    page.ReduceContainerSize(page.ContainerSize());
    page.AddContainerSize(ItemContainer::STOREHOUSE_SIZE);
    SetContainerData(R::GetString(StoreHouseKey(i)), page);
  }
}

void LocalDataSaveManager::SetContainerData(const std::string& str, ItemContainer& curContainer) {
  // Slots that no record names are left alone; the load empties every container before it reads it.
  if (str.empty()) {
    curContainer.ClearContainer();
    return;
  }
  const std::string key = "container";
  // The four fields are slot index, item id, count and endurance, as GetItemConternerItemStr
  // writes them.
  for (auto& field : R::Records(key, str, 4)) {
    auto item = DataManager::GetItemDataById(R::Int(field[1]));
    // Clamps in 64 bits before narrowing. In a container of 20, an index of 4294967296 becomes 20
    // and is refused below, where a plain cast would turn it into slot 0. Negative indices become
    // -1 and are refused too.
    int index = static_cast<int>(std::clamp<int64_t>(field[0], -1, curContainer.ContainerSize()));
    if (!item || index < 0 || index >= curContainer.ContainerSize() || field[2] <= 0) {
      R::LogBad(key, std::to_string(field[0]) + "_" + std::to_string(field[1]) + "_" + std::to_string(field[2]));
      continue;
    }
    ItemDataGameData stack(ITEM_CONTAINER_TYPE::INVALID);
    stack.SetIsInBag(false);
    stack.SetItemId(item->ID);
    // A stored 50 of an item that stacks to 20 loads as 20. The inner max keeps the upper bound at
    // 1 or more, because std::clamp is undefined when its bounds cross.
    stack.SetStackNum(static_cast<int>(std::clamp<int64_t>(field[2], 1, std::max(1, item->Stack))));
    stack.SetEndurance(static_cast<int>(std::clamp<int64_t>(field[3], INT32_MIN, INT32_MAX)));
    curContainer.SetItemByIndex(index, stack);
  }
}

void LocalDataSaveManager::LoadProduceData() {
  if (!GameManager::CurPlayerData()) return;
  // Clears the orders of every workshop first, so one without a saved key ends up with none.
  GameManager::CurPlayerData()->ProduceDataDic().clear();
  for (BUILDING_TYPE type : kWorkshops) LoadProduceData(type);
}

void LocalDataSaveManager::LoadProduceData(BUILDING_TYPE type) {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  std::string key = ProduceKey(type);
  if (!R::HasKey(key)) return;
  auto& orders = player.GetProduceDataGameDataList(type);
  orders.clear();
  for (auto& field : R::Records(key, R::GetString(key), 3)) {
    auto item = DataManager::GetItemDataById(R::Int(field[0]));
    // A workshop holds one order per item; the first record wins and later ones are logged.
    bool duplicate = std::any_of(orders.begin(), orders.end(), [&](auto& o) { return o->ItemId() == field[0]; });
    // The upper bound on the amount makes the narrowing to int below exact. Once ProduceListNum
    // orders are in, the remaining records are logged and dropped.
    if (!item || field[1] <= 0 || field[1] > INT32_MAX || duplicate ||
        static_cast<int>(orders.size()) >= player.ProduceListNum) {
      R::LogBad(key, std::to_string(field[0]));
      continue;
    }
    // The third field is the time production started, passed on unchanged so that an order keeps
    // its start across a restart.
    orders.push_back(std::make_shared<ProduceDataGameData>(item->ID, R::Int(field[1]), field[2]));
  }
}

void LocalDataSaveManager::GetPlayerStateData() {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  // Money and counters never go below 0 and the level stays within the cap, whatever a damaged key says.
  player.SetLevel(std::clamp(R::GetInt("Level", 1), 1, GameDefine::MaxLevel));
  player.SetExp(std::max(0, R::GetInt("Exp", 0)));
  AttributeGameData& attr = *player.GetAttributeGameData();
  // The maxima are set to kLargestValue ahead of the current values, so that a maximum left from
  // before cannot limit what is loaded.
  attr.SetMaxHp(PlayerDataManager::kLargestValue);
  player.SetMaxHungry(PlayerDataManager::kLargestValue);
  player.SetMaxThirsty(PlayerDataManager::kLargestValue);
  attr.SetCurHp(R::GetInt("HP", kDefaultVital));
  player.SetThirsty(R::GetInt("Thirsty", kDefaultVital));
  player.SetHungry(R::GetInt("Hungry", kDefaultVital));
  // A missing key means full energy; a stored value is held between 0 and kMaxEnergy.
  player.SetEnergy(std::clamp(R::GetInt("Energy", PlayerDataManager::kMaxEnergy), 0, PlayerDataManager::kMaxEnergy));
  player.SetRelifeTimes(std::max(0, R::GetInt("RelifeTimes", kDefaultRelifeTimes)));
  // The stamp is kept as decimal text, not as an int. The default for a missing key is 0.
  player.SetLastAddEnergyTimeTick(R::Stamp("LastEnergyTime", R::GetString("LastEnergyTime", "0"), 0));
  player.SetPoisonVal(R::GetInt("Poison", 0));
  player.SetSickVal(R::GetInt("Sick", 0));
  player.SetCurTaskId(R::GetInt("Task", GameDefine::TaskStartId));
  player.SetCurTaskVal(std::max(0, R::GetInt("TaskVal", 0)));
  player.KillZombieNum = std::max(0, R::GetInt("KillZombie", 0));
  player.ActiveEventNum = std::max(0, R::GetInt("ActiveEvent", 0));
  player.SetGold(std::max(0, R::GetInt("Gold", GameDefine::BeginGameCoin)));
  player.SetDiamond(std::max(0, R::GetInt("Diamond", GameDefine::BeginGameGold)));
  player.SetColdVal(R::GetInt("Cold", 0));
}

void LocalDataSaveManager::GetGameProcessData() {
  if (!GameManager::CurPlayerData()) return;
  GameManager* game = GameManager::Instance();
  // Both count up from 0; a negative day would never be night.
  game->CurGameProcess = std::max(0, R::GetInt("GameProcessID", 0));
  game->CurDayTime = std::max(0, R::GetInt("GameDayTime", 0));
}

void LocalDataSaveManager::GetProducedItemInfo() {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  // Both lists are emptied first, so a missing key leaves an empty list and not the one from
  // before the load.
  player.SetProducedItemIdList({});
  player.SetClickedItemIdList({});
  // Items the tables no longer know have no recipe to mark.
  auto items = [](const std::string& key, const std::string& text) {
    std::vector<int> ids;
    for (int id : R::Ids(key, text)) {
      if (DataManager::GetItemDataById(id))
        ids.push_back(id);
      else
        R::LogBad(key, std::to_string(id));
    }
    return ids;
  };
  std::string produced = R::GetString("ProducedItem");
  if (!produced.empty()) player.SetProducedItemIdList(items("ProducedItem", produced));
  std::string clicked = R::GetString("ClickedItem");
  if (!clicked.empty()) player.SetClickedItemIdList(items("ClickedItem", clicked));
}

void LocalDataSaveManager::GetMailData() {
  if (!GameManager::CurPlayerData()) return;
  PlayerDataManager& player = *GameManager::CurPlayerData();
  // The box is rebuilt from the record, so mail that was not saved is gone after a load.
  player.MailBoxDataList.clear();
  const std::string key = "MailData";
  std::string text = R::GetString(key);
  for (std::string_view record : ListParse::Split(text, SaveRecords::kRecordSeparator)) {
    auto parts = ListParse::Split(record, SaveRecords::kFieldSeparator);
    // The item field has separators of its own, so only the first five fields are numbers.
    std::string head;
    // Rebuilds the numeric part on its own: "7_5000_1_0_1_101:2,102:1" gives the head
    // "7_5000_1_0_1" and leaves "101:2,102:1" in parts[5].
    for (size_t i = 0; i < parts.size() && i < 5; ++i) head += std::string(i ? "_" : "") + std::string(parts[i]);
    auto fields = R::Records(key, head, 5);
    // A head that did not read yields no row, and the mail is skipped whole.
    if (fields.size() != 1) continue;
    auto& f = fields[0];
    // Unset lists mean mail without items. Mail marked as having items gets both lists, even if
    // they end up empty because its pairs were refused.
    std::optional<std::vector<int>> ids, nums;
    if (f[4] == kMailWithItems) {
      if (parts.size() < 6) {
        R::LogBad(key, record);
        continue;
      }
      ids.emplace();
      nums.emplace();
      for (auto& pair : R::Records(key, parts[5], 2, ',', ':')) {
        // A refused pair costs only itself. Both lists grow together below, so an id and its
        // amount keep the same index.
        if (!DataManager::GetItemDataById(R::Int(pair[0])) || pair[1] <= 0 || pair[1] > INT32_MAX) {
          R::LogBad(key, std::to_string(pair[0]));
          continue;
        }
        ids->push_back(R::Int(pair[0]));
        nums->push_back(R::Int(pair[1]));
      }
    }
    // The constructor's order is not the record's order: f[1] is the receive time, f[2] the new
    // mark and f[3] the mark for deletable mail.
    player.MailBoxDataList.push_back(
        std::make_shared<MailGameData>(R::Int(f[0]), ids, nums, f[2] == 1, f[1], f[3] == 1));
  }
}

void LocalDataSaveManager::GetShopData() {
  if (!GameManager::CurPlayerData()) return;
  GameManager* game = GameManager::Instance();
  // No key is read here; both shop lists are refreshed by the game object at each load.
  game->FlashMailBoxShopList();
  game->FlashBosterBoxShopList();
}

// ---------------------------------------------------------------- bulk save and wipe

void LocalDataSaveManager::ExitGameMapSaveData() {
  if (!GameManager::CurPlayerData()) return;
  // Only what is called here is saved in bulk. Upgrades and the process and day counters are not,
  // so SetPlayerUpgradeInfo and SetGameProcessData must be called when those change.
  SetContainerData();
  SaveProduceData();
  SetPlayerStateData();
  SetProducedItemInfo();
  SetMailData();
  SetSettingData();
  SetSceneInfoData();
  SetSceneEnterCount();
  SetFoodInfo();
}

void LocalDataSaveManager::ClearNewGameData() {
  // Level, experience, gold, diamonds, revive count, upgrades, store house pages and food keys are
  // not deleted in this method. The reload at the end takes them from the store, so a change to
  // them that was not written before the call is lost.
  for (const char* key : {"EquipPack", "BackPack"}) R::Delete(key);
  for (BUILDING_TYPE type : kWorkshops) R::Delete(ProduceKey(type));
  for (const char* key :
       {"HP", "Thirsty", "Hungry", "Energy", "LastEnergyTime", "Poison", "Sick", "Cold", "GameProcessID", "GameDayTime",
        "Location", "ArrivedMapId", "ChooseMapGameData", "KillZombie", "ActiveEvent", "Task", "TaskVal"})
    R::Delete(key);
  GameManager* game = GameManager::Instance();
  // Without a game object this is false, and the home maps are wiped like the others.
  bool keepHomes = game && game->IsTutorialFinish(TUTORIAL_TYPE::START_TUTORIAL);
  for (int mapId : DataManager::GetMapDataIdList()) {
    std::string id = std::to_string(mapId);
    // Deleted ahead of the home check, so the NPC records go for the home maps as well.
    R::Delete("SceneNpcData_" + id);
    bool home = std::find(std::begin(kHomeMaps), std::end(kHomeMaps), mapId) != std::end(kHomeMaps);
    // Once the start tutorial is done, maps 600000 and 600001 keep their item records and enter
    // counts.
    if (keepHomes && home) continue;
    R::Delete("SceneItemData_" + id);
    R::Delete("SceneEnterCount_" + id);
  }
  for (const char* key : {"ProducedItem", "ClickedItem", "MailData"}) R::Delete(key);
  // Must come after the deletes: the loaders then find no keys and fall back to defaults, such as
  // 100 for HP and 0 for the day time.
  LoadPlayerData();
}

// ---------------------------------------------------------------- writers

std::string LocalDataSaveManager::GetItemConternerItemStr(const ItemContainer& container) {
  // Slots 0 and 2 filled give "0_101_5_0;2_205_1_80". Empty slots are left out, which is why each
  // record carries its index. A container with nothing in it gives an empty text, which the loader
  // takes as an order to clear.
  std::string text;
  auto& slots = container.ItemList();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->IsEmpty()) continue;
    if (!text.empty()) text += ';';
    text += std::to_string(i) + "_" + std::to_string(slots[i]->ItemId()) + "_" + std::to_string(slots[i]->StackNum()) +
            "_" + std::to_string(slots[i]->Endurance());
  }
  return text;
}

void LocalDataSaveManager::SetContainerData() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  R::SetString("EquipPack", GetItemConternerItemStr(*player->EquipPackContainer()));
  R::SetString("BackPack", GetItemConternerItemStr(*player->BackPackContainer()));
  // Writes as many pages as the player has; the loader goes by "StoreHouseNum", which is stored
  // separately by SetSotreHouseNum.
  for (int i = 0; i < player->StoreHouseContainerNum(); ++i)
    R::SetString(StoreHouseKey(i), GetItemConternerItemStr(*player->StoreHouseContainer()[i]));
}

std::string LocalDataSaveManager::GetProduceDataStr(BUILDING_TYPE type) {
  std::string text;
  if (!GameManager::CurPlayerData()) return text;
  for (auto& order : GameManager::CurPlayerData()->GetProduceDataGameDataList(type)) {
    if (!text.empty()) text += ';';
    // Item id, amount and start time, in the order LoadProduceData reads them.
    text += std::to_string(order->ItemId()) + "_" + std::to_string(order->TargetProduceNum) + "_" +
            std::to_string(order->ProduceStartTime);
  }
  return text;
}

void LocalDataSaveManager::SaveProduceData() {
  if (!GameManager::CurPlayerData()) return;
  // A workshop without orders gets an empty record, so orders already collected do not come back
  // at the next load.
  for (BUILDING_TYPE type : kWorkshops) R::SetString(ProduceKey(type), GetProduceDataStr(type));
}

void LocalDataSaveManager::SetPlayerStateData() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  // Writes the same keys that GetPlayerStateData reads. A new value needs a line in both, and one
  // in ClearNewGameData if it should end with the run.
  AttributeGameData& attr = *player->GetAttributeGameData();
  // A save at the moment of death must not store a dead player.
  R::SetInt("HP", attr.CurHp() > 0 ? attr.CurHp() : attr.MaxHp());
  R::SetInt("Thirsty", player->Thirsty());
  R::SetInt("Hungry", player->Hungry());
  R::SetInt("Cold", player->ColdVal());
  SetRelifeTimes(player->RelifeTimes());
  R::SetInt("Level", player->Level());
  R::SetInt("Exp", player->Exp());
  R::SetInt("Energy", player->Energy());
  R::SetString("LastEnergyTime", std::to_string(player->LastAddEnergyTimeTick()));
  R::SetInt("Poison", player->PoisonVal());
  R::SetInt("Sick", player->SickVal());
  R::SetInt("Task", player->CurTaskId());
  R::SetInt("TaskVal", player->CurTaskVal());
  R::SetInt("KillZombie", player->KillZombieNum);
  R::SetInt("ActiveEvent", player->ActiveEventNum);
  R::SetInt("Gold", player->Gold());
  R::SetInt("Diamond", player->Diamond());
}

void LocalDataSaveManager::SetGameProcessData() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  R::SetInt("GameProcessID", game->CurGameProcess);
  R::SetInt("GameDayTime", game->CurDayTime);
}

void LocalDataSaveManager::SetPlayerUpgradeInfo() {
  if (PlayerDataManager* player = GameManager::CurPlayerData())
    R::SetString("PlayerUpgradeData", R::JoinIds(player->PlayerUpgradeDataList));
}

void LocalDataSaveManager::SetProducedItemInfo() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  // An empty list writes nothing and leaves the key as it is; ClearNewGameData removes these keys
  // by itself.
  if (!player->ProducedItemIdList().empty()) R::SetString("ProducedItem", R::JoinIds(player->ProducedItemIdList()));
  if (!player->ClickedItemIdList().empty()) R::SetString("ClickedItem", R::JoinIds(player->ClickedItemIdList()));
}

void LocalDataSaveManager::SetMailData() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  std::string text;
  // The whole box is written each time, even when empty, so deleted mail also leaves the store.
  for (auto& mail : player->MailBoxDataList) {
    if (!text.empty()) text += ';';
    text += std::to_string(mail->MailTextID) + "_" + std::to_string(mail->ReceiveTime) + "_" +
            std::to_string(Flag(mail->IsNew)) + "_" + std::to_string(Flag(mail->IsCanDelete)) + "_";
    // Mail without items ends in "0" after its fourth field, which makes five fields and no item
    // part.
    if (!mail->HasItems() || !mail->ItemNumList) {
      text += "0";
      continue;
    }
    // The mark 1 tells GetMailData to expect a sixth field, such as "101:2,102:1".
    text += "1_";
    auto& ids = *mail->ItemIdList;
    auto& nums = *mail->ItemNumList;
    // Stops at the shorter list, so an id without an amount is not written.
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
      if (i) text += ',';
      text += std::to_string(ids[i]) + ":" + std::to_string(nums[i]);
    }
  }
  R::SetString("MailData", text);
}

void LocalDataSaveManager::SetSettingData() { R::SetString("SettingData", GameSettingData::GetSettingRecord()); }

void LocalDataSaveManager::SetDeadData() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  // Writes just these four because the wipe leaves their keys in place and its reload reads them
  // back. Health and task progress are not written, as the wipe deletes those keys.
  R::SetInt("Gold", player->Gold());
  R::SetInt("Diamond", player->Diamond());
  R::SetInt("Level", player->Level());
  R::SetInt("Exp", player->Exp());
}

void LocalDataSaveManager::SetGoldData() {
  if (PlayerDataManager* player = GameManager::CurPlayerData()) R::SetInt("Gold", player->Gold());
}

void LocalDataSaveManager::SetDiamondData() {
  if (PlayerDataManager* player = GameManager::CurPlayerData()) R::SetInt("Diamond", player->Diamond());
}

void LocalDataSaveManager::SetEnergyData() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  // Energy and stamp are written together, so the next load does not pair the new energy with an
  // old stamp.
  R::SetInt("Energy", player->Energy());
  R::SetString("LastEnergyTime", std::to_string(player->LastAddEnergyTimeTick()));
}

// This setter and the four below store the value they are given and do not change the player or
// game object.
void LocalDataSaveManager::SetRelifeTimes(int val) { R::SetInt("RelifeTimes", val); }
void LocalDataSaveManager::SetSotreHouseNum(int num) { R::SetInt("StoreHouseNum", num); }
void LocalDataSaveManager::SetShopSaleState(int val) { R::SetInt("ShopSaleState", val); }
void LocalDataSaveManager::SetTutorialFinish(int val) { R::SetInt("IsTutorialFinish", val); }
void LocalDataSaveManager::SetGameId(int id) { R::SetInt("GameId", id); }

void LocalDataSaveManager::SetFoodInfo() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  PlayerFoodData& food = player->FoodData();
  R::SetInt("FoodId", food.CurFoodId());
  R::SetInt("FoodNum", food.CurFoodNum());
  R::SetString("FoodTimeTick", std::to_string(food.LastFoodTimeTick()));
  auto level = player->CurLevelData();
  // Food is already written at this point. A level without water, or a missing level row, leaves
  // the water keys as they were.
  if (!level || level->WaterId == kNoWater) return;
  R::SetInt("WaterId", food.CurWaterId());
  R::SetInt("WaterNum", food.CurWaterNum());
  R::SetString("WaterTimeTick", std::to_string(food.LastWaterTimeTick()));
}

void LocalDataSaveManager::GetFoodInfo() {
  PlayerDataManager* player = GameManager::CurPlayerData();
  if (!player) return;
  PlayerFoodData& food = player->FoodData();
  // Read once, so a missing food stamp and a missing water stamp both start at the same moment,
  // with no time elapsed.
  int64_t now = TimeTools::GetCurSystemTimeTicks();
  auto first = DataManager::GetExpDataByLevel(1);
  auto level = player->CurLevelData();
  // The default food id comes from the row of level 1, or is -1 without that row, while the water
  // default below comes from the player's current level.
  food.SetCurFoodId(R::GetInt("FoodId", first ? first->FoodId : -1));
  // Holds the stored amount between 0 and the generator's maximum, so a damaged count cannot
  // overfill it.
  food.SetCurFoodNum(std::clamp(R::GetInt("FoodNum", 0), 0, PlayerFoodData::CurFoodMaxNum));
  food.SetLastFoodTimeTick(R::Stamp("FoodTimeTick", R::GetString("FoodTimeTick", std::to_string(now)), now));
  food.SetCurWaterId(R::GetInt("WaterId", level ? level->WaterId : kNoWater));
  food.SetCurWaterNum(std::clamp(R::GetInt("WaterNum", 0), 0, PlayerFoodData::CurWaterMaxNum));
  food.SetLastWaterTimeTick(R::Stamp("WaterTimeTick", R::GetString("WaterTimeTick", std::to_string(now)), now));
  // Has to come last, when ids, amounts and stamps are all set, so the update does not work on a
  // mix of stored and earlier values.
  food.UpdateFoodInfo();
}

// ---------------------------------------------------------------- readers of one value

int LocalDataSaveManager::GetSotreHouseNum() { return R::GetInt("StoreHouseNum", kDefaultStoreHouseNum); }
// A key that was never written reads as 0, here and in the two readers below.
int LocalDataSaveManager::GetShopSaleState() { return R::GetInt("ShopSaleState", 0); }
int LocalDataSaveManager::IsTutorialFinish() { return R::GetInt("IsTutorialFinish", 0); }
int LocalDataSaveManager::GetGameId() { return R::GetInt("GameId", 0); }

// LoadPlayerData does not call this, so the settings have to be read by a separate call.
void LocalDataSaveManager::GetSettingData() { GameSettingData::ReadSettingRecord(R::GetString("SettingData")); }
