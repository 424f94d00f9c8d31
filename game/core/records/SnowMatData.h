/*
 * Holds the settings and the codec that reads them from JSON and copies them when a template is
 * cloned. A key that is absent leaves the field at the value it already had.
 */
#pragma once
// Snow settings of one material of a play map.

#include "engine/math/Math.h"
#include "engine/object/ComponentType.h"

class SnowMatData {
 public:
  float SnowLevel = 0;
  engine::Color SnowColor;
  engine::Vec4 SnowDirection{0.0f};
};

/// Written in a template as {"SnowLevel": 0.5, "SnowColor": "#E8EFF4", "SnowDirection": [0, 1, 0, 0]}.
template <>
struct engine::FieldCodec<SnowMatData> {
  static bool Load(SnowMatData& value, const JsonView& json, LoadContext& context) {
    if (!json.IsObject()) {
      context.Error("expected snow settings");
      return false;
    }
    // Each load stands before "&& ok", so a bad field does not keep the later ones from being
    // read.
    bool ok = true;
    if (json.Has("SnowLevel")) ok = codec::Load(value.SnowLevel, json.Get("SnowLevel"), context) && ok;
    if (json.Has("SnowColor")) ok = codec::Load(value.SnowColor, json.Get("SnowColor"), context) && ok;
    if (json.Has("SnowDirection")) ok = codec::Load(value.SnowDirection, json.Get("SnowDirection"), context) && ok;
    return ok;
  }
  static void Copy(const SnowMatData& from, SnowMatData& to, const CloneContext&) { to = from; }
};
