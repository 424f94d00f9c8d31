/*
 * Binds the caption and lock lists of one tab strip to their field names.
 */
#include "game/ui_inventory/StoreHouseTopBtnLine.h"

#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"

void StoreHouseTopBtnLine::Describe(engine::Fields<StoreHouseTopBtnLine>& fields) {
  fields.Optional("BtnLabel", &StoreHouseTopBtnLine::BtnLabel);
  fields.Optional("BtnPic", &StoreHouseTopBtnLine::BtnPic);
}
