/*
 * Tests the player's settings, which live in static fields of GameSettingData, and some number
 * rules of GameDefine. Current and Set copy the five fields to and from one plain struct, so a
 * test can fix a starting state, make one call and compare everything at once. Statics outlast a
 * test, so the record tests set every field before they read. The later tests call the setters and
 * look at the effect on the phone class, the sound manager and the camera's fog.
 */
#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "game/core/GameDefine.h"
#include "game/core/GameEnums.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingData.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/MapData.h"
#include "game/world/MapFogEffects.h"
#include "game/world/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The members stand in the order of the record's fields, so {true, false, true, 2, false} is
// written as 1_0_1_2_0.
struct Settings {
  bool music, effects, notification;
  int sensitivity;
  bool highEffects;
};

Settings Current() {
  return {GameSettingData::IsBGMEnable, GameSettingData::IsSFXEnable, GameSettingData::IsNotificationEnable,
          GameSettingData::SensitiveVal, GameSettingData::IsEffectOn};
}

void Set(const Settings& s) {
  GameSettingData::IsBGMEnable = s.music;
  GameSettingData::IsSFXEnable = s.effects;
  GameSettingData::IsNotificationEnable = s.notification;
  GameSettingData::SensitiveVal = s.sensitivity;
  GameSettingData::IsEffectOn = s.highEffects;
}

bool operator==(const Settings& a, const Settings& b) {
  return a.music == b.music && a.effects == b.effects && a.notification == b.notification &&
         a.sensitivity == b.sensitivity && a.highEffects == b.highEffects;
}

TEST(Settings, TheRecordReadsBackWhatWasWritten) {
  Set({true, false, true, 2, false});
  std::string record = GameSettingData::GetSettingRecord();
  EXPECT_EQ(record, "1_0_1_2_0");
  // All five fields are changed to other values first, so one that the reading skipped would show.
  Set({false, true, false, 0, true});
  GameSettingData::ReadSettingRecord(record);
  EXPECT_TRUE(Current() == (Settings{true, false, true, 2, false}));
}

TEST(Settings, RecordsAreReadFieldByFieldAndABadSensitivityBecomesNormal) {
  // Everything starts off or at 0, so a field that a short or broken record never reaches is seen
  // to keep its old value.
  const Settings before{false, false, false, 0, false};
  struct Row {
    const char* record;
    Settings after;
  };
  // Fields are applied one by one, with no rollback. For 1_x_1_2_1 the music goes on, x cannot be
  // read, and the remaining 1, 2 and 1 are ignored, which leaves the other four fields as they
  // were.
  const Row rows[] = {
      {"", {true, true, true, 1, true}},            // nothing stored: all on, normal sensitivity
      {"1_0_1_2", {true, false, true, 2, false}},   // no fifth field: the effects switch stays
      {"2_1_1_1_1", {false, true, true, 1, true}},  // only 1 means on
      {"1_1_1_7_1", {true, true, true, 1, true}},   // no drag factor for 7
      {"1_1_1_-1_1", {true, true, true, 1, true}},
      {"1_x_1_2_1", {true, false, false, 0, false}},  // reading stops at the bad field
      {"1_1", {true, true, false, 0, false}},         // too short: what was read stays
      {" 1 _ 1 _ 0 _ 2 _ 1 ", {true, true, false, 2, true}},
  };
  for (const Row& row : rows) {
    // Each row needs its own reset, since a partial reading keeps what the row before it left.
    Set(before);
    GameSettingData::ReadSettingRecord(row.record);
    EXPECT_TRUE(Current() == row.after) << '"' << row.record << '"';
  }
}

TEST(Settings, DeviceClassAndTheEffectLevel) {
  struct Row {
    GameSettingData::DeviceInfo device;
    PHONE_CLASS expected;
  };
  // Rows sit at the edges of the limits: 128 in the last value is still LOW and 129 is HIGH. The
  // other LOW rows fall short with a width of 799, a height of 479 or a third value of 999, though
  // their last value is ample.
  const Row rows[] = {
      {{1280, 720, 2048, 128}, PHONE_CLASS::LOW}, {{1280, 720, 2048, 129}, PHONE_CLASS::HIGH},
      {{799, 720, 2048, 512}, PHONE_CLASS::LOW},  {{800, 479, 2048, 512}, PHONE_CLASS::LOW},
      {{800, 480, 999, 512}, PHONE_CLASS::LOW},
  };
  for (const Row& row : rows) {
    GameSettingData::InitGraphic(row.device);
    EXPECT_EQ(GameSettingData::mPhoneClass, row.expected) << row.device.screenWidth << "x" << row.device.screenHeight;
  }
  // The loop ended on a LOW device. Starting again from a strong one means that LOW after
  // SetEffect(0) can come only from the switch.
  GameSettingData::InitGraphic({1280, 720, 2048, 512});
  GameSettingData::SetEffect(0);
  EXPECT_EQ(GameSettingData::GetPhoneClass(), PHONE_CLASS::LOW) << "the player's switch, not the device";
  GameSettingData::SetEffect(1);
  EXPECT_EQ(GameSettingData::GetPhoneClass(), PHONE_CLASS::HIGH);

  GameSettingData::SetBGM(0);
  EXPECT_FALSE(SoundManager::EnableBGM());
  GameSettingData::SetSFX(0);
  EXPECT_FALSE(SoundManager::EnableSFX());
}

class EffectsSwitchTest : public testing_support::EngineFixture {};

TEST_F(EffectsSwitchTest, OnTheWorldMapItSwitchesTheCamerasFogAndElsewhereNothing) {
  auto* game = World().CreateObject("GameManager")->AddComponent<GameManager>();
  engine::Object* eye = World().CreateObject("MainCamera");
  eye->AddComponent<engine::Camera>();
  auto* fog = eye->AddComponent<MapFogEffects>();
  // Starts switched off, so that a call which turns the fog on can be noticed.
  fog->SetEnabled(false);

  GameSettingData::SetEffect(1);  // no map yet: nothing to do
  EXPECT_FALSE(fog->Enabled());

  auto scene = std::make_shared<SceneManager>();
  auto row = std::make_shared<MapData>();
  row->MapType = static_cast<int>(MAP_TYPE::MAIN_SCENE);
  // The scene and the test share this row, so changing its MapType below changes the current map's
  // type without setting the scene again.
  scene->CurMapData = row;
  game->SetCurSceneManager(scene);
  GameSettingData::SetEffect(1);
  EXPECT_FALSE(fog->Enabled()) << "the title menu has no fog";

  row->MapType = static_cast<int>(MAP_TYPE::CHOOSE_MAP);
  GameSettingData::SetEffect(1);
  EXPECT_TRUE(fog->Enabled());
  GameSettingData::SetEffect(0);
  EXPECT_FALSE(fog->Enabled());
  EXPECT_FALSE(GameSettingData::IsEffectOn);
}

TEST(GameDefineRules, DamageEnergyAndIcons) {
  EXPECT_EQ(GameDefine::GetAtkVal(10, 0), 10);
  // The second argument takes off a percentage: 10 less 25% is 7.5, which gives 8, and 7 less 50%
  // is 3.5, which gives 4.
  EXPECT_EQ(GameDefine::GetAtkVal(10, 25), 8);
  EXPECT_EQ(GameDefine::GetAtkVal(7, 50), 4);
  EXPECT_EQ(GameDefine::GetAtkVal(10, 100), 0);
  // The cost goes up by one for each full 4, starting from 1: 3 still costs 1, 4 costs 2, and 100
  // costs 25 + 1 = 26.
  EXPECT_EQ(GameDefine::GetEnergyCost(0), 1);
  EXPECT_EQ(GameDefine::GetEnergyCost(3), 1);
  EXPECT_EQ(GameDefine::GetEnergyCost(4), 2);
  EXPECT_EQ(GameDefine::GetEnergyCost(100), 26);
  EXPECT_EQ(GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::COLD_LIMIT)), "hanleng");
  EXPECT_EQ(GameDefine::GetAttributeIcon(static_cast<int>(ATTRIBUTE_TYPE::HUNGRY_LIMIT)), "");
  EXPECT_EQ(GameDefine::GetAttrIconSizeDic("mian_jiezhi"), engine::Vec2(22, 13));
  EXPECT_EQ(GameDefine::GetAttrIconSizeDic("zhongdu"), engine::Vec2(30, 30));
  EXPECT_EQ(GameDefine::GetAttrIconSizeDic("nothing"), engine::Vec2(0, 0));
}

}  // namespace
