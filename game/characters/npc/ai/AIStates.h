#pragma once
// The shared states of an NPC's brain: Patrol, Attack, Around and RunAway (Decision is in DecisionState.h). One
// object of each serves every NPC; whatever belongs to one NPC lives on its AILogic and NPCCtl, and the scratch
// values here are written before they are read within one call.

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "game/characters/npc/ai/AILogic.h"
#include "game/core/FSMState.h"

class MainPlayerCtl;

class PatrolState : public FSMState<AILogic> {
 public:
  static constexpr float kRepickTime = 5.0f;  // seconds before a patroller picks its next point
  static constexpr float kStopRange = 1.0f;   // metres
  static constexpr float kEyeHeight = 1.5f;   // metres above the feet the NPC looks from

  void Enter(AILogic* owner, int previous) override;
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* owner) override;
  void Notify(int messageID, const StateParams& messageParams) override;

  /// A circling patroller walks to a random point round its home; others stand.
  void PickPoint(AILogic* owner);
  /// The player inside the view sector with nothing between.
  bool SeesPlayer(AILogic* owner);

 private:
  engine::Vec3 mTarget{0.0f};
  engine::Ref<MainPlayerCtl> mMainPlayer;
};

class AttackState : public FSMState<AILogic> {
 public:
  static constexpr float kStopRange = 1.0f;  // metres of the walk home
  static constexpr float kHomeSlack = 0.5f;  // metres beyond the agent's stopping distance that count as home

  void Enter(AILogic* owner, int previous) override;
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* owner) override;
  void Notify(int messageID, const StateParams& messageParams) override;

  /// The chosen skill on the player, or home when there is no player to fight.
  void Strike(AILogic* owner);
};

class AroundState : public FSMState<AILogic> {
 public:
  static constexpr float kStopRange = 1.0f;  // metres
  static constexpr float kHomeSlack = 0.5f;  // metres

  void Enter(AILogic* owner, int previous) override;
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* owner) override;
  void Notify(int messageID, const StateParams& messageParams) override;

  /// Runs to a point at a random angle and distance round the target.
  void PickPoint(AILogic* owner);
};

class RunAwayState : public FSMState<AILogic> {
 public:
  static constexpr float kFleeDelay = 0.7f;   // seconds of unscaled time from the hit to the flight
  static constexpr float kSettleTime = 2.0f;  // seconds after the last hit or arrival before it patrols again
  static constexpr int kFleeReach = 10;       // metres each way
  static constexpr float kStopRange = 1.0f;   // metres

  void Enter(AILogic* owner, int previous) override;
  void Exit(AILogic* /*owner*/, int /*next*/) override {}
  void Update(AILogic* owner) override;
  void Notify(int messageID, const StateParams& messageParams) override;

  /// Runs to a random point round where the NPC stands.
  void PickPoint(AILogic* owner);

 private:
  engine::Vec3 mTarget{0.0f};
  engine::Ref<MainPlayerCtl> mMainPlayer;
};

/// Horizontal distance between two points.
float FlatDistance(const engine::Vec3& a, const engine::Vec3& b);
