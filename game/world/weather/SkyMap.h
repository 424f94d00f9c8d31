#pragma once
// A sky: the template a weather places when a map begins. It gives the sky its colour overhead (by day or by
// night); the horizon already takes the weather's fog colour, so the two meet there.

#include "engine/math/Math.h"
#include "engine/object/Object.h"

class SkyMap : public engine::Component {
 public:
  static void Describe(engine::Fields<SkyMap>& fields);
  void OnCreate() override;

  engine::Color Zenith = engine::Color::Hex(0x7DB4DB);
  bool Night = false;
};
