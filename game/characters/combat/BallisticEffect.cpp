/*
 * Turns a throw into a drawn arc. Reset samples the path in fixed time steps and casts a ray along
 * each straight piece, so the first obstacle ends the arc. The points then go to the line renderer
 * and the landing point to the marker. Positions come from PlayerBombObj::GetPos, so the line uses
 * the bomb's own formula.
 */
#include "game/characters/combat/BallisticEffect.h"

#include "engine/object/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/combat/PlayerBombObj.h"
#include "game/core/GameEnums.h"

void BallisticEffect::Describe(engine::Fields<BallisticEffect>& fields) {
  fields.Optional("EffectLineRender", &BallisticEffect::EffectLineRender);
  fields.Optional("TargetPos", &BallisticEffect::TargetPos);
}

engine::Vec3 BallisticEffect::GetPos(const engine::Vec3& startPos, const engine::Vec3& speed, float t) {
  return PlayerBombObj::GetPos(startPos, speed, t);
}

void BallisticEffect::Reset(const engine::Vec3& startPos, const engine::Vec3& dir, float speed) {
  StartPos = startPos;
  SpeedDir = dir * speed;
  mPoints.clear();
  mPoints.push_back(startPos);
  // Everything but the player himself stops the arc.
  uint32_t mask = ~(1u << static_cast<int>(LAYER_DEFINE::MAINPLAYER));
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  float t = 0.0f;
  // The list starts with one point and grows by one each pass, so an arc that meets nothing ends
  // with 21 points after 20 steps, which is 10 seconds of flight.
  while (mPoints.size() <= kMaxPoints) {
    t += kTimeStep;
    engine::Vec3 p = GetPos(startPos, SpeedDir, t);
    engine::Vec3 from = mPoints.back();
    engine::Vec3 step = p - from;
    float length = glm::length(step);
    engine::RaycastHit hit;
    // The ray needs a unit direction; the length test keeps a zero step from dividing by zero.
    if (physics && length > 0.0f && physics->Raycast(from, step / length, length, mask, hit)) {
      FinalPos = hit.point;
      mPoints.push_back(hit.point);
      break;
    }
    mPoints.push_back(p);
  }
  MoveTime = t;
  if (TargetPos) TargetPos->SetPosition(FinalPos);
  if (EffectLineRender) EffectLineRender->SetPositions(mPoints);
}
