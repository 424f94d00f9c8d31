#pragma once
// The game's tuning constants, read by every part of the game, and three small rules built on them. Times are in
// seconds and rates per tick of the named interval. Four values change while the game runs: the resource version
// (set by the updater) and the three health drains (set from the player's per-level values whenever the player
// model refreshes itself); everything else is fixed.

#include "engine/math/Math.h"

#include <array>
#include <string>
#include <vector>

class GameDefine {
 public:
  static constexpr int ServerDataVersion = 11;  // resource version the update server should offer
  static inline int LocalDataVersion = 0;       // written by the updater once an update is installed
  static constexpr bool IsNeedDownload = true;
  static constexpr int DownloadThreadCount = 5;

  // Camera drag factors by sensitivity 0 (slow), 1 (normal), 2 (fast).
  static constexpr std::array<float, 3> xSensitiveVal = {0.05f, 0.1f, 0.15f};
  static constexpr std::array<float, 3> ySensitiveVal = {0.125f, 0.25f, 0.375f};

  static constexpr float DefaultCrossInTime = 0.3f;  // NPC animation cross-fades
  static constexpr float DefaultCrossOutTime = 0.3f;
  static constexpr float HeavyAttackHoldTime = 1.0f;  // held this long, an attack turns heavy
  static constexpr float FireDamageInterval = 0.5f;   // game time between two fire hits on the player
  /// Model of an empty equipment slot by EQUIP_PART_TYPE HEAD, BODY, LEG, BAG; "" shows nothing.
  static inline const std::array<std::string, 4> DefaultModel = {"", "Player_0_S", "Player_0_X", ""};
  static constexpr int WEATHER_NIGHT_DIF = 5;  // night member of WEATHER_TYPE = day member + 5
  static constexpr int AutoReDownloadTimes = 5;
  static constexpr int EquipAlarmVal = 30;  // endurance below which worn equipment is checked after wear
  static constexpr int MaxLevel = 50;

  // Time-limited maps: the stay by day and by night, and the closing window in which a teleport lets out.
  static constexpr int GameSceneMaxDayTime = 210;
  static constexpr int GameSceneMaxNightTime = 150;
  static constexpr int SafeLeaveSceneTime = 45;
  static constexpr float LeaveSceneDamage = 0.2f;  // share of health lost on a forced leave

  static constexpr int PlayerStateRedValue = 30;     // hunger or thirst drawn in red below this
  static constexpr float EquipStateRedValue = 0.3f;  // endurance share drawn in red below this
  static constexpr int EnergyTimeInterval = 150;     // seconds per regained energy point

  // World-map travel: the walk and run across MapLength, and the bonus nodes.
  static constexpr float ChooseMapWalkMaxTime = 432.0f;
  static constexpr float ChooseMapRunMaxTime = 72.0f;
  static constexpr float MapLength = 140.0f;
  static inline const std::vector<int> BonusChooseMapId = {96, 97, 98, 99};
  static constexpr int BonusMapRate = 34;     // percent
  static constexpr int BonusMapInterval = 1;  // map entries between bonus draws
  static constexpr int MaxRunTime = 100;      // most energy a run costs
  static constexpr int HomeSceneId = 1;       // world-map node of the home base
  static constexpr int NewUserChooseMapId = 1;
  static constexpr int NewUserFirstScene = 600000;
  static constexpr int ChooseMapScene = 999;  // map id of the world map
  static constexpr int MainScene = 998;       // map id of the title menu

  // The survival drain.
  static constexpr float ReduceStateTimeInterval = 20.0f;
  static constexpr int NormalStateHungryReduceVal = 3;
  static constexpr int NormalStateThistyReduceVal = 3;
  static constexpr int ColdStateHungryReduceVal = 2;
  static constexpr int ColdStateThistyReduceVal = 2;
  static constexpr int SickStateHungryReduceVal = 3;
  static constexpr int SickStateThistyReduceVal = 3;
  static constexpr float ReduceHPTimeInterval = 20.0f;
  // Health lost per interval; 6 only until the player model first refreshes them from the per-level values.
  static inline int HungryStateReduceHPVal = 6;
  static inline int ThistyStateReduceHPVal = 6;
  static inline int PoisonStateReduceHPVal = 6;
  static constexpr float ColdValTimeInterval = 1.0f;

  static constexpr int FireItemId = 999001;
  static constexpr int FireSceneItemId = 2002;
  static constexpr int DiamondItemId = 999002;
  static constexpr int GoldItemId = 999003;

  // The player before upgrades.
  static constexpr int DefaultAtkVal = 10;
  static constexpr int DefaultDefVal = 0;
  static constexpr int DefaultHpMaxVal = 100;
  static constexpr int DefaultHungryMaxVal = 100;
  static constexpr int DefaultThistyMaxVal = 100;
  static constexpr int DefaultColdDefVal = 1500;
  static constexpr int DefaultRunSpeed = 5;
  static constexpr int DefaultCollectSpeed = 0;
  static constexpr int DefaultWorldSpeed = 0;  // percent
  static constexpr int DefaultPackSlot = 10;
  static constexpr float DefaultLoseCondition = 1.0f;
  static constexpr float DefaultSilverReward = 1.0f;
  static constexpr int DefaultPoisonReduceHpVal = 10;
  static constexpr int DefaultHungryReduceHpVal = 10;
  static constexpr int DefaultThistyReduceHpVal = 10;
  static constexpr int DefaultSickVal = 100;
  static constexpr int DefaultPoisonVal = 100;

  static constexpr float FireBombAttackInterval = 1.0f;
  static constexpr int EventShowTime = 45;  // seconds of walking per random travel event
  static constexpr int EventMaxNum = 3;
  static constexpr int TaskStartId = 70001;
  static constexpr int BagPorduceBuildingId = 2001;  // its production list is the hand-crafting list
  static constexpr int MailShopFreshTime = 60;
  static constexpr int BosterShopFreshTime = 20;
  static constexpr int HpTipVal = 30;  // the low-health overlay opens at or below this
  static constexpr int EventReduceMinHp = 20;
  static constexpr int BeginGameCoin = 1000;  // gold of a player with nothing saved
  static constexpr int BeginGameGold = 25;    // diamonds of a player with nothing saved
  static constexpr int UnlockStoreHouseDiamond = 25;
  static constexpr int SaleTime = 172800;  // two days

  // The codes of the conditions that the tables' effects add or remove.
  static constexpr int ConditionCold = 1;
  static constexpr int ConditionPoison = 2;
  static constexpr int ConditionSick = 3;

  /// Damage after defence: ceil(atk × (1 − def / 100)), def in percent, in single precision.
  static int GetAtkVal(int atk, int def);
  /// Diamonds for refilling energyVal missing energy points.
  static int GetEnergyCost(int energyVal);
  /// Sprite of an ATTRIBUTE_TYPE's icon; "" for a type that has none.
  static std::string GetAttributeIcon(int type);
  /// Sprite of a condition's icon by the tables' code (1 cold, 2 poison, 3 sick); "" for any other code.
  static std::string GetConditionIcon(int condition);
  /// Size in pixels of an attribute icon sprite by name; (0, 0) for a name it does not know.
  static engine::Vec2 GetAttrIconSizeDic(const std::string& iconName);
};
