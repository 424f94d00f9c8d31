#pragma once
// The game's tuning constants and the small rules built on them. Three health drains are rewritten by the player
// model once the bought upgrades and effects are known.
// PENDING: the full set of constants and rules; only those the player state reads are here.

#include <array>
#include <cmath>
#include <string>
#include <vector>

class GameDefine {
 public:
  static inline const std::array<std::string, 4> DefaultModel = {"", "Player_0_S", "Player_0_X", ""};

  static constexpr int EnergyTimeInterval = 150;         // seconds per energy point
  static constexpr float ChooseMapWalkMaxTime = 432.0f;  // seconds to walk MapLength
  static constexpr float ChooseMapRunMaxTime = 72.0f;    // seconds to run MapLength
  static constexpr float MapLength = 140.0f;             // metres on the world map
  static inline const std::vector<int> BonusChooseMapId = {96, 97, 98, 99};
  static constexpr int BonusMapRate = 34;     // percent
  static constexpr int BonusMapInterval = 1;  // map entries
  static constexpr int MaxRunTime = 100;      // most energy a run costs
  static constexpr int HomeSceneId = 1;
  static constexpr int NewUserChooseMapId = 1;
  static constexpr int NewUserFirstScene = 600000;

  static inline int HungryStateReduceHPVal = 6;  // health per drain tick; rewritten by the player model
  static inline int ThistyStateReduceHPVal = 6;
  static inline int PoisonStateReduceHPVal = 6;

  static constexpr int FireItemId = 999001;
  static constexpr int DiamondItemId = 999002;
  static constexpr int GoldItemId = 999003;

  static constexpr int DefaultAtkVal = 10;
  static constexpr int DefaultDefVal = 0;
  static constexpr int DefaultHpMaxVal = 100;
  static constexpr int DefaultHungryMaxVal = 100;
  static constexpr int DefaultThistyMaxVal = 100;
  static constexpr int DefaultColdDefVal = 1500;
  static constexpr int DefaultRunSpeed = 5;  // metres per second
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

  static constexpr int EventShowTime = 45;  // seconds of walking per travel event
  static constexpr int EventMaxNum = 3;
  static constexpr int TaskStartId = 70001;
  static constexpr int BagPorduceBuildingId = 2001;
  static constexpr int HpTipVal = 30;
  static constexpr int EventReduceMinHp = 20;
  static constexpr int BeginGameCoin = 1000;  // gold, despite the name
  static constexpr int BeginGameGold = 25;    // diamonds, despite the name

  /// Diamonds for refilling energyVal missing energy points.
  static int GetEnergyCost(int energyVal) { return static_cast<int>(std::floor(energyVal * 0.25f + 1.0f)); }
};
