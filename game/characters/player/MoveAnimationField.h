#pragma once
// How a locomotion animation is written in a template: {"StateName": "WalkForward", "Velocity": [0, 0, 2],
// "Weight": 1}. Velocity is local metres per second; Weight scales the entry's score (lower wins more often).

#include "engine/object/ComponentType.h"
#include "engine/object/Json.h"
#include "game/core/records/MoveAnimation.h"

namespace engine {

template <>
struct FieldCodec<MoveAnimation> {
  static bool Load(MoveAnimation& value, const JsonView& json, LoadContext& context) {
    if (!json.IsObject()) {
      context.Error("expected an object with StateName, Velocity and Weight");
      return false;
    }
    bool ok = true;
    if (json.Has("StateName")) ok = codec::Load(value.StateName, json.Get("StateName"), context) && ok;
    if (json.Has("Velocity")) ok = codec::Load(value.Velocity, json.Get("Velocity"), context) && ok;
    if (json.Has("Weight")) ok = codec::Load(value.Weight, json.Get("Weight"), context) && ok;
    return ok;
  }
  static void Copy(const MoveAnimation& from, MoveAnimation& to, const CloneContext&) { to = from; }
};

}  // namespace engine
