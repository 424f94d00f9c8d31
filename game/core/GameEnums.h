#pragma once
// The enumerations that several parts of the game share. Tables store them as plain integers; the rows' typed getters
// cast them here. Members keep the names the tables and the save use.

enum class ITEM_TYPE { EQUIP = 0, RESOURCE = 1 };

/// Equipment slots, and the index of every per-part array.
enum class EQUIP_PART_TYPE { HEAD = 0, BODY = 1, LEG = 2, BAG = 3, WEAPON = 4, ITEM = 5, COUNT = 6 };

enum class WEAPON_TYPE { COLD_WEAPON = 0, PISTOL = 1, RIFLE = 2, SHOTGUN = 3, BOMB = 4, TRAP = 5, POTION = 6 };

/// What a tool works on, and what kind of resource a scene object is.
enum class RESOURCE_TYPE { TREE = 0, GRASS = 1, STONE = 2, BERRY = 3, COUNT = 4 };

enum class OBJ_TYPE { BUILDING = 0, RESOURCE = 1, MAIN_PLAYER = 2, NPC = 3 };

/// What a building does.
enum class BUILDING_TYPE {
  BOX = 0,
  BAG = 2001,
  WATER_HOUSE = 2002,
  ITEM_HOUSE = 2003,
  IRON_HOUSE = 2004,
  MAIL_BOX = 2005,
  STORE_HOUSE = 2007,
  COUNT = 8,
};

/// How a building is built.
enum class BUILDING_FUNCTION_TYPE { NORMAL = 1, DISAPPEAR = 2, BOX = 3, ORNAMENT = 4 };

/// Everything an item, an upgrade, a buff or an event can change on the player.
enum class ATTRIBUTE_TYPE {
  ITEM_CHANGE = 1,
  HP_LIMIT = 2,
  HP_VALUE = 3,
  HUNGRY_LIMIT = 4,
  HUNGRY_VALUE = 5,
  WATER_LIMIT = 6,
  WATER_VALUE = 7,
  COLD_LIMIT = 8,
  COLD_VALUE = 9,
  DEF = 10,
  ATK = 11,
  WALK_SPEED = 12,
  COLLECT_SPEED = 13,
  POISON_DAMAGE = 14,
  HUNGRY_DAMAGE = 15,
  THISTY_DAMAGE = 16,
  RADIATION_DAMAGE = 17,
  WORLD_SPEED = 18,
  PACK_SLOT = 19,
  LOSE_CONDITION = 20,
  SILVER_REWARD = 21,
  ADD_CONDITION = 23,
  REMOVE_CONDITION = 24,
  SICK_VAL = 25,
  ATK_DIS = 900,
  ATK_SPEED = 901,
  ATK_RECOIL = 902,
};

/// Kinds of world-map node.
enum class CHOOSE_MAP_TYPE { NORMAL = 0, BONUS = 1, ITEM_LOCK = 2, ONCE = 3, TIME_LOCK = 4 };

/// A night member is its day member plus 5.
enum class WEATHER_TYPE {
  INVALIDE = -1,
  SUN = 0,
  SNOW = 1,
  HOT = 2,
  FOG = 3,
  RAIN = 4,
  NIGHT_SUN = 5,
  NIGHT_SNOW = 6,
  NIGHT_HOT = 7,
  NIGHT_FOG = 8,
  NIGHT_RAIN = 9,
  COUNT = 10,
};

enum class PATROL_TYPE { STATIC = 0, CIRCLE = 1, PATH = 2 };

enum class SKILL_UNLOCK_TYPE { LEVEL = 1, SKILL = 2 };

enum class EVENT_TRIG_TYPE {
  NONE = 0,
  DAY = 1,
  MAP = 2,
  CONDITION = 3,
  EVENT = 4,
  HP_MORE = 5,
  HP_LESS = 6,
  HUNGRY_MORE = 7,
  HUNGRY_LESS = 8,
  WATER_MORE = 9,
  WATER_LESS = 10,
  COLD_MORE = 11,
  COLD_LESS = 12,
};

enum class TASK_TYPE { COLLECT = 1, KILL = 2, BUILD = 3 };

enum class SHOP_TYPE { DAILY = 1, DIAMOND = 2, GOLD = 3, SALES = 4, MAIL_BOX = 5, BOOSTER = 6, MAIL_SEND = 7 };

enum class MAP_TYPE { HOME_MAP = 0, SIMPLE_RESOURCE_MAP = 1, CHOOSE_MAP = 2, MAIN_SCENE = 3 };

/// BOX serves the loot boxes and the storehouse pages alike.
enum class ITEM_CONTAINER_TYPE { INVALID = -1, BACK_PACK = 0, EQUIP_PACK = 1, BOX = 2, COUNT = 3 };

/// Tutorial-progress bits: value n is bit n of the game manager's TutorialFinishState.
enum class TUTORIAL_TYPE { START_TUTORIAL = 0, MAP_TUTORIAL = 1, UPGRADE = 2, CLICK_ENTER = 3, MORE_GAMES_TIP = 4 };

/// The object layers the game's rays, cameras and touches filter by (the ones the game names).
enum class LAYER_DEFINE {
  FLOOR = 9,
  BRIGE = 11,  // a corpse's model: walked over, never hit
  WALL = 12,
  RESOURCE = 13,
  BUILDING = 14,
  SHADOW_CASTER = 18,  // the player's parts and weapons: they throw the projected shadow
  IN_SCENE_BTN = 19,
  CULL20 = 21,   // scene objects drawn only near the camera
  CULL50 = 22,   // drawn to middle distance
  CULL100 = 23,  // drawn far
  NOCULL = 24,   // always drawn
  FAKEOBJ = 28,  // the preview copy of the player: only the preview camera draws it
  NPC = 30,
  MAINPLAYER = 31,
};

/// Why a character's health changed; for NPC the parameter carries the attacker's NpcData id.
enum class DAMAGE_TYPE { NPC = 0, HUNGRY = 1, THIRSTY = 2, COLD = 3, POISON = 4, SICK = 5, OTHER = 6, GIVE_UP = 7 };
