#pragma once
// The one in-memory model of the player for the whole process: money, level and experience, travel energy, the
// vitals, the task chain, the bought upgrades and the values derived from them, the containers, the workshop
// orders, the mailbox and the world-map lists. The save store fills it at start-up and after every wipe; a few
// operations save their own piece at once, everything else waits for the save on leaving a map.

#include "engine/object/Ref.h"
#include "game/core/GameEnums.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ItemContainer;
class ItemData;
class ItemDataGameData;
class AttributeGameData;
class PlayerLocationData;
class PlayerFoodData;
class TaskInfoData;
class ExpData;
class ProduceDataGameData;
class MailGameData;
class ChooseMapGameData;
class ItemRootLogic;

class PlayerDataManager {
 public:
  using ContainerPtr = std::shared_ptr<ItemContainer>;
  using OrderPtr = std::shared_ptr<ProduceDataGameData>;
  using MailPtr = std::shared_ptr<MailGameData>;
  using PartNames = std::array<std::string, static_cast<size_t>(EQUIP_PART_TYPE::COUNT)>;

  static constexpr int kMaxEnergy = 100;
  static constexpr int kCostGold = 1;
  static constexpr int kCostDiamond = 2;
  static constexpr int kLargestValue = 2147483647;  // the loader's maxima, so clamping keeps the stored values

  PlayerDataManager();
  ~PlayerDataManager();
  PlayerDataManager(const PlayerDataManager&) = delete;
  PlayerDataManager& operator=(const PlayerDataManager&) = delete;

  // ---- containers ----
  const ContainerPtr& BackPackContainer() const { return mBackPackContainer; }
  const ContainerPtr& EquipPackContainer() const { return mEquipPackContainer; }
  const ContainerPtr& CurBoxContainer() const { return mCurBoxContainer; }
  void SetCurBoxContainer(ContainerPtr box) { mCurBoxContainer = std::move(box); }
  const std::vector<ContainerPtr>& StoreHouseContainer() const { return mStoreHouseContainer; }
  /// The back pack, the equip pack or the box a window shows; null for anything else.
  ContainerPtr GetItemContainerByType(ITEM_CONTAINER_TYPE type) const;
  /// Pages bought: the index of the first page without slots.
  int StoreHouseContainerNum() const;
  /// Gives a page its slots once it is paid for, and saves the page count.
  void AddStoreHouse(int index);
  /// Takes units from the back pack, then the storehouse pages; false when they ran out (what was taken stays taken).
  bool UseAllContainerItem(int itemId, int num);
  /// Forgets the avatar part names (every change of map).
  void ClearModelData();

  // ---- money ----
  int Gold() const { return mGold; }
  void SetGold(int gold) { mGold = gold; }
  int Diamond() const { return mDiamond; }
  void SetDiamond(int diamond) { mDiamond = diamond; }
  void AddGold(int val);
  void AddDiamond(int val);
  /// Spends gold and saves it; without enough the shop opens at its gold page.
  bool ConsumeGold(int val);
  bool ConsumeDiamond(int val);
  /// Cost type 1 gold, 2 diamonds.
  bool Consume(int costType, int val);

  // ---- level and experience ----
  int Level() const { return mLevel; }
  void SetLevel(int level) { mLevel = level; }
  int Exp() const { return mExp; }
  void SetExp(int exp) { mExp = exp; }
  /// The row of the current level, or null.
  const std::shared_ptr<ExpData>& CurLevelData() const;
  /// Gains experience; several levels may follow, never past the last row.
  void AddExp(int val);

  // ---- energy ----
  int Energy() const { return mEnergy; }
  void SetEnergy(int energy) { mEnergy = energy; }
  int64_t LastAddEnergyTimeTick() const { return mLastAddEnergyTimeTick; }
  void SetLastAddEnergyTimeTick(int64_t tick) { mLastAddEnergyTimeTick = tick; }
  /// Adds the points earned since the stamp, one per interval.
  void UpdateEnergy();
  /// Seconds until the next point.
  int64_t GetEnergyRemainTime();
  bool ConsumeEnergy(int val);
  /// Offers to fill the energy for diamonds.
  void BuyEnergy();
  /// The yes of that offer: pays, fills and saves the energy with the diamonds.
  void OnBuyEnergyYes(int cost);

  // ---- vitals ----
  int Thirsty() const { return mThirsty; }
  void SetThirsty(int value);
  int MaxThirsty() const { return mMaxThirsty; }
  void SetMaxThirsty(int value) { mMaxThirsty = value; }
  int Hungry() const { return mHungry; }
  void SetHungry(int value);
  int MaxHungry() const { return mMaxHungry; }
  void SetMaxHungry(int value) { mMaxHungry = value; }
  int PoisonVal() const { return mPoisonVal; }
  void SetPoisonVal(int value);
  bool IsPoison() const;
  void SetIsPoison(bool poisoned);
  int SickVal() const { return mSickVal; }
  void SetSickVal(int value);
  bool IsSick() const;
  int ColdVal() const { return mColdVal; }
  void SetColdVal(int value);
  int ColdDefVal() const { return mColdDefVal; }
  void SetColdDefVal(int value) { mColdDefVal = value; }
  int DefaultColdDef() const { return mDefaultColdDef; }
  bool IsCold() const { return mColdVal >= mColdDefVal; }
  bool IsNearFire() const { return mIsNearFire; }
  void SetIsNearFire(bool near) { mIsNearFire = near; }
  int RelifeTimes() const { return mRelifeTimes; }
  void SetRelifeTimes(int times) { mRelifeTimes = times; }
  const std::shared_ptr<AttributeGameData>& GetAttributeGameData() const { return mAttributeGameData; }

  // ---- tasks ----
  int CurTaskId() const { return mCurTaskId; }
  void SetCurTaskId(int id);
  const std::shared_ptr<TaskInfoData>& CurTaskInfoData() const { return mCurTaskInfoData; }
  int CurTaskVal() const { return mCurTaskVal; }
  void SetCurTaskVal(int val) { mCurTaskVal = val; }
  void AddTaskVal(int val);
  bool IsTaskComplete() const;
  /// Pays the reward of a complete task and moves on; false only when the reward does not fit.
  bool FinishTask();

  // ---- upgrades and derived values ----
  /// Buys an upgrade once, saves the list and refreshes the values.
  void UpgradePlayerData(int id);
  /// The per-level values: defaults plus every bought upgrade.
  void InitPlayerInfoData();
  void ChangeLevelVal(ATTRIBUTE_TYPE type, int val);
  /// The applied values: per-level values plus the worn equipment, then the buffs.
  void FreshPlayerInfo();
  /// The one way food, potions, travel events and buffs change the player.
  void ChangeEffectVal(ATTRIBUTE_TYPE type, int val, int val2);

  // ---- production ----
  std::map<BUILDING_TYPE, std::vector<OrderPtr>>& ProduceDataDic() { return mProduceDataDic; }
  /// The building's orders; made empty on first use.
  std::vector<OrderPtr>& GetProduceDataGameDataList(BUILDING_TYPE building);
  bool IsProduceListIsFull(BUILDING_TYPE building) const;
  bool IsCanProduce(const std::shared_ptr<ItemData>& item, int num, BUILDING_TYPE building);
  /// Takes the ingredients and orders num units (added to an order of the same item).
  bool ProduceItem(const std::shared_ptr<ItemData>& item, int num, BUILDING_TYPE building);
  /// Collects the finished units, or the whole order when forced or done; order becomes null once it is gone.
  bool CollectItem(OrderPtr& order, BUILDING_TYPE building, bool isForce);
  std::vector<int>& ProducedItemIdList() { return mProducedItemIdList; }
  void SetProducedItemIdList(std::vector<int> list) { mProducedItemIdList = std::move(list); }
  std::vector<int>& ClickedItemIdList() { return mClickedItemIdList; }
  void SetClickedItemIdList(std::vector<int> list) { mClickedItemIdList = std::move(list); }
  /// What can be crafted by hand.
  const std::vector<int>& BagProduceItemIdList();

  // ---- mail ----
  void ReceiveMail(int textId, const std::optional<std::vector<int>>& itemIdList,
                   const std::optional<std::vector<int>>& itemNumList, bool isCanDelete);
  /// The mailbox icon: one for new mail, one for none.
  std::string GetMailPic() const;
  /// Takes a mail's items, last first, as far as they fit; saves the mailbox, the containers and the money.
  bool CollectMail(const MailPtr& mail);
  void DeleteMail(const MailPtr& mail);
  void GetDailyReward();

  // ---- world map ----
  PlayerLocationData& LocationData() { return *mLocationData; }
  PlayerFoodData& FoodData() { return *mFoodData; }
  const std::vector<int>& ArrivedChooseMapIdList() const { return mArrivedChooseMapIdList; }
  /// Sets the visited nodes and works out which nodes may be shown.
  void SetArrivedChooseMapIdList(std::vector<int> list);
  std::vector<int>& ShowChooseMapIdList() { return mShowChooseMapIdList; }
  std::vector<std::shared_ptr<ChooseMapGameData>>& CurMapGameDataList() { return mCurMapGameDataList; }
  void SetCurMapGameDataList(std::vector<std::shared_ptr<ChooseMapGameData>> list) {
    mCurMapGameDataList = std::move(list);
  }
  /// Marks a node visited, shows its links and saves the list.
  void AddArrivedMap(int chooseMapId);

  PartNames& TargetPartModelId() { return mTargetPartModelId; }
  PartNames& PartModelId() { return mPartModelId; }
  std::vector<int>& ShopItemIdList() { return mShopItemIdList; }
  std::vector<int>& ShopItemNumList() { return mShopItemNumList; }

  std::vector<int> PlayerUpgradeDataList;  // bought upgrade ids, each once
  int ProduceListNum = 3;                  // most orders one building holds
  engine::Ref<ItemRootLogic> CurDragItem;

  // Per-level values: defaults plus bought upgrades.
  int CurLevelMaxHp = 0;
  int CurLevelMaxHungry = 0;
  int CurLevelMaxThirsty = 0;
  int CurLevelColdDef = 0;
  int CurLevelDef = 0;
  int CurLevelAtk = 0;
  float CurLevelRunSpeed = 0.0f;  // metres per second
  float CurLevelCollectSpeed = 0.0f;
  int CurLevelPoisonDamage = 0;
  int CurLevelHungryDamage = 0;
  int CurLevelThistyDamage = 0;
  float CurLevelWorldSpeed = 0.0f;  // percent
  int CurLevelPackNum = 0;
  float CurLevelLoseCondition = 0.0f;
  float CurLevelSilverReward = 0.0f;
  // Applied values: the per-level values plus equipment and effects.
  float CollectSpeed = 0.0f;
  float WorldSpeed = 0.0f;  // percent
  int PackSlotNum = 0;
  float LoseCondition = 0.0f;
  float SilverReward = 0.0f;

  int KillZombieNum = 0;
  int ActiveEventNum = 0;
  std::vector<std::pair<ATTRIBUTE_TYPE, int>> BuffList;
  std::vector<MailPtr> MailBoxDataList;

 private:
  void Init();
  void Speak(int textId) const;
  std::shared_ptr<ItemDataGameData> MakeStack(int itemId, int count) const;
  void ChangeHpValue(int val);
  void ChangeItemEffect(int val, int itemId);
  void CountStandingBuildings();

  ContainerPtr mBackPackContainer;
  ContainerPtr mEquipPackContainer;
  ContainerPtr mCurBoxContainer;
  std::vector<ContainerPtr> mStoreHouseContainer;
  int mGold = 0;
  int mDiamond = 0;
  int mLevel = 0;
  int mExp = 0;
  int mEnergy = 0;
  int64_t mLastAddEnergyTimeTick = 0;
  int mRelifeTimes = 0;
  int mThirsty = 0;
  int mMaxThirsty = 0;
  int mHungry = 0;
  int mMaxHungry = 0;
  int mPoisonVal = 0;
  bool mIsNearFire = false;
  int mSickVal = 0;
  int mColdVal = 0;
  int mColdDefVal = 0;
  int mDefaultColdDef = 0;
  std::shared_ptr<AttributeGameData> mAttributeGameData;
  std::unique_ptr<PlayerLocationData> mLocationData;
  std::unique_ptr<PlayerFoodData> mFoodData;
  int mCurTaskId = 0;
  std::shared_ptr<TaskInfoData> mCurTaskInfoData;
  int mCurTaskVal = 0;
  std::vector<std::shared_ptr<ExpData>> mExpValList;
  PartNames mTargetPartModelId;
  PartNames mPartModelId;
  std::map<BUILDING_TYPE, std::vector<OrderPtr>> mProduceDataDic;
  std::vector<std::shared_ptr<ChooseMapGameData>> mCurMapGameDataList;
  std::vector<int> mArrivedChooseMapIdList;
  std::vector<int> mShowChooseMapIdList;
  std::vector<int> mShopItemIdList;
  std::vector<int> mShopItemNumList;
  mutable std::shared_ptr<ExpData> mCurLevelData;
  std::vector<int> mProducedItemIdList;
  std::vector<int> mClickedItemIdList;
  std::vector<int> mBagProduceItemIdList;
  int64_t receiveFrameCount = 0;  // frame of the last mail received
};
