#pragma once
// The player's token on the world map. It stands on the place the player is at, or moves along the curved route of
// the trip under way by the trip's done fraction (which runs on the wall clock, so a trip goes on while the game is
// closed), dims the route's prints already walked, shows the time left on the overlay's player marker and opens the
// event window as the token passes each event's share of the way.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Ref.h"
#include "game/core/SingletonVireo.h"

#include <vector>

namespace engine {
class Object;
}
class FollowTargetUIPic;
class GameManager;
class FootStepLineCtl;
class PlayerLocationData;

class PlayerChooseMapObj : public SingletonVireo<PlayerChooseMapObj> {
 public:
  static constexpr int kRouteSegments = 10;
  static constexpr float kRouteBow = 5.0f;     // metres the route bows to the side
  static constexpr float kTokenHeight = 2.0f;  // metres above the curve while travelling
  static constexpr float kPrintHeight = 1.0f;  // metres above the ground each print's point is
  static constexpr float kTokenFollow = 0.5f;  // share of the way to its place the token moves each frame

  static void Describe(engine::Fields<PlayerChooseMapObj>& fields);

  void OnFrame() override;
  void OnLateFrame() override;

  void Reset();
  /// Draws the route when a trip is under way and puts the token in its place (the open world map's token).
  static void ResetLine();
  /// Hides the route (the open world map's token).
  static void ClearLine();
  void UpdatePlayerPos();
  void DrawLine();
  /// The point of the route at a done fraction, 2 m up, and the route's direction there.
  engine::Vec3 GetPlayerPos(float percent, engine::Vec3& forward) const;
  /// Opens or fills the event window with the events now due.
  void CheckEvent();

  const std::vector<engine::Vec3>& MovePosList() const { return mPlayerMovePosList; }

  engine::Ref<engine::Object> PlayerObj;
  engine::Ref<engine::Object> Figure;  // the token's model under PlayerObj, set down on the ground it crosses
  engine::Ref<FollowTargetUIPic> PlayerFollowPic;
  engine::Ref<FootStepLineCtl> StepLine;

 private:
  /// The player's travel state, or null once the game manager has gone.
  PlayerLocationData* Location() const;
  engine::Ref<GameManager> mGameManager;
  engine::Ref<engine::Object> mCameraTransform;
  std::vector<engine::Vec3> mPlayerMovePosList;
  float timeCount = 0.0f;
  bool mPlaced = false;  // the token has been put in its place once
};
