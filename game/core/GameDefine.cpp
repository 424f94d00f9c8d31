/*
 * Works out damage and refill cost with one line of arithmetic each, and translates attribute and
 * condition codes into icon sprite names and pixel sizes. The icon functions form a two-step path:
 * a code gives a sprite name, and that name is the key for the size lookup. A renamed sprite
 * therefore has to change in both places.
 */
#include "game/core/GameDefine.h"

#include "game/core/GameEnums.h"

#include <cmath>
#include <map>

int GameDefine::GetAtkVal(int atk, int def) {
  // With atk 10 and def 25 the product is 7.5 and the result 8; rounding up leaves a positive
  // attack at least 1 while def is below 100.
  return static_cast<int>(std::ceil(static_cast<float>(atk) * (static_cast<float>(def) / -100.0f + 1.0f)));
}

int GameDefine::GetEnergyCost(int energyVal) {
  // 3 points cost 1, 4 cost 2 and 10 cost 3.
  return static_cast<int>(std::floor(static_cast<float>(energyVal) * 0.25f + 1.0f));
}

std::string GameDefine::GetAttributeIcon(int type) {
  switch (static_cast<ATTRIBUTE_TYPE>(type)) {
    case ATTRIBUTE_TYPE::HP_VALUE:
      return "hp";
    case ATTRIBUTE_TYPE::HUNGRY_VALUE:
      return "mian_jiezhi";
    case ATTRIBUTE_TYPE::WATER_VALUE:
      return "mian_jikezhi";
    case ATTRIBUTE_TYPE::COLD_LIMIT:
    case ATTRIBUTE_TYPE::COLD_VALUE:
      return "hanleng";
    case ATTRIBUTE_TYPE::DEF:
      return "icon_fangyu";
    case ATTRIBUTE_TYPE::ATK:
      return "icon_gongji";
    case ATTRIBUTE_TYPE::WALK_SPEED:
      return "icon_sudu";
    case ATTRIBUTE_TYPE::SICK_VAL:
      return "shengbing";
    default:
      return "";
  }
}

std::string GameDefine::GetConditionIcon(int condition) {
  switch (condition) {
    case ConditionCold:
      return "hanleng";
    case ConditionPoison:
      return "zhongdu";
    case ConditionSick:
      return "shengbing";
    default:
      return "";
  }
}

engine::Vec2 GameDefine::GetAttrIconSizeDic(const std::string& iconName) {
  // Built on the first call and kept; "zhongdu" (poison) has a size though no attribute names it yet.
  static const std::map<std::string, engine::Vec2> sizes = {
      {"hp", {20, 20}},        {"mian_jiezhi", {22, 13}}, {"mian_jikezhi", {13, 18}},
      {"hanleng", {30, 30}},   {"icon_fangyu", {21, 26}}, {"icon_gongji", {20, 20}},
      {"icon_sudu", {29, 21}}, {"shengbing", {30, 30}},   {"zhongdu", {30, 30}},
  };
  auto found = sizes.find(iconName);
  return found == sizes.end() ? engine::Vec2(0.0f) : found->second;
}
