// The character panel on the home map: the figure it dresses, its labels and gauges, and the turn by drag.

#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/widget/Label.h"
#include "engine/widget/Panel.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Sprite.h"
#include "engine/widget/TextureWidget.h"
#include "engine/widget/UISpace.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/preview/FakeObjLogic.h"
#include "game/characters/preview/FakeObjRootLogic.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/TutorialManager.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "game/ui_inventory/ModelUIRootLogic.h"
#include "tests/play/PlayFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The item whose part model is expected to be "Body_IronBreastplate" once it is worn and the panel
// redrawn.
constexpr int kBreastplate = 100058;

class PreviewPanelTest : public play::PlayFixture {
 protected:
  /// The panel alone on a menu layer of the home map, drawn from the player's state.
  void Open() {
    // A fatal failure inside a helper only leaves that helper, so the macro is what stops Open()
    // from going on without a home map.
    ASSERT_NO_FATAL_FAILURE(EnterHomeNew());
    TutorialManager::CloseTutorial();  // its mask would take the drags meant for the figure
    Steps(30);
    engine::World& world = mGame->GetEngine().GetWorld();
    engine::Object* layer = world.CreateObject("PreviewLayer");
    // The layer gets its own Panel before the character panel is built under it.
    layer->AddComponent<engine::Panel>()->SetDepth(30);
    engine::Object* panel = world.Instantiate("UI/PlayerModelUIRoot", layer);
    ASSERT_NE(panel, nullptr);
    mPanel = panel->GetComponent<ModelUIRootLogic>();
    ASSERT_NE(mPanel, nullptr);
    // The new panel gets one frame in the running game before its first Reset().
    Steps(1);
    Redraw();
  }
  PlayerDataManager& Player() { return GameManager::Instance()->PlayerData(); }
  // Hands the panel the player's current equipment list. The tests change the player's state first
  // and call this afterwards to see it shown.
  void Redraw() { mPanel->Reset(Player().EquipPackContainer()->ItemList(), true, true); }
  /// The part model the figure shows, "" for none.
  std::string Worn(EQUIP_PART_TYPE part) {
    // The part's enum value is the index into the list. A figure must already be dressed, so this
    // works only after Open() has drawn the panel.
    return mPanel->CurFakeObj()->GetPlayerModelObjData().PartModelObjData()[static_cast<size_t>(part)].ModelName;
  }
  // Degrees that may wrap round a full turn, so callers compare differences through
  // std::remainder.
  float Yaw() { return mPanel->CurFakeObj()->FakeObj()->LocalEulerAngles().y; }
  /// Puts an item from the back pack on, as the action button does.
  void PutOn(int itemId) {
    ItemDataGameData item(ITEM_CONTAINER_TYPE::BACK_PACK);
    item.SetItemId(itemId);
    item.SetStackNum(1);
    // The id has to be set before this line, because the equipment row is looked up from the item.
    // An item with no such row gets an endurance of 1.
    item.SetEndurance(item.GetEquipData() ? item.GetEquipData()->Endurance : 1);
    ASSERT_TRUE(Player().BackPackContainer()->AddItem(item));
    // The stack is fetched back from the container, so that EquipItem() gets the entry the back
    // pack holds and not the local item.
    auto stacks = Player().BackPackContainer()->GetItemByItemId(itemId);
    ASSERT_FALSE(stacks.empty());
    ASSERT_TRUE(ObjManager::MainPlayer()->EquipItem(stacks[0], nullptr));
  }

  // Null until Open() succeeds, and not to be used after the panel's object is destroyed.
  ModelUIRootLogic* mPanel = nullptr;
};

TEST_F(PreviewPanelTest, AnEmptyEquipPackDressesTheFigureInItsDefaultsWithEmptyHands) {
  Open();
  // A slot is emptied by setting its count to 0. The slot entries themselves stay in the list,
  // which the cell check below relies on.
  for (const auto& slot : Player().EquipPackContainer()->ItemList()) slot->SetStackNum(0);
  Redraw();
  ASSERT_NE(mPanel->CurFakeObj(), nullptr);
  ASSERT_NE(mPanel->CurFakeObj()->FakeObj(), nullptr);
  // Body and legs fall back to the default clothes, while head and bag have no default and stay
  // empty.
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BODY), "Player_0_S");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::LEG), "Player_0_X");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::HEAD), "");
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BAG), "");
  EXPECT_EQ(mPanel->CurFakeObj()->WeaponObj(), nullptr);
  FakeObjRootLogic* stage = mPanel->GetFakeObjRoot();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(mPanel->CurFakeObj()->FakeObj()->Parent(), stage->MeshRoot.Get());
  ASSERT_NE(mPanel->ModelPic->GetTexture(), nullptr) << "the picture shows the stage's texture";
  const auto& slots = Player().EquipPackContainer()->ItemList();
  for (size_t i = 0; i < mPanel->EquipItemList.size(); ++i) {
    ASSERT_TRUE(mPanel->EquipItemList[i]) << i;
    // Compares the entries themselves, so a cell showing an equal item from another slot would
    // fail.
    EXPECT_EQ(mPanel->EquipItemList[i]->ItemGameData(), slots[i]) << "cell " << i << " shows equipment slot " << i;
  }

  PutOn(kBreastplate);
  Redraw();
  EXPECT_EQ(Worn(EQUIP_PART_TYPE::BODY), "Body_IronBreastplate");
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

TEST_F(PreviewPanelTest, TheAttributesReadAsThePlayerKnowsThem) {
  Open();
  auto attributes = Player().GetAttributeGameData();
  struct Case {
    int def;
    float speed;
    const char* defText;
    const char* speedText;
  };
  // Defence is a whole number with a percent sign. Speed drops its trailing zeros, so 3.0 reads
  // "3" and 4.25 keeps both decimals.
  for (const Case& c : {Case{25, 5.5f, "25%", "5.5"}, Case{0, 3.0f, "0%", "3"}, Case{7, 4.25f, "7%", "4.25"}}) {
    attributes->SetCurDef(c.def);
    attributes->CurSpeed = c.speed;
    // Attack is kept 10 above defence, giving 35, 10 and 17, so that labels filled from the wrong
    // attribute would show.
    attributes->SetCurAtk(c.def + 10);
    Redraw();
    EXPECT_EQ(mPanel->DefLabel->Text(), c.defText);
    EXPECT_EQ(mPanel->SpeedLabel->Text(), c.speedText);
    EXPECT_EQ(mPanel->AtkLabel->Text(), std::to_string(c.def + 10));
  }
}

TEST_F(PreviewPanelTest, AHealthChangeAnimatesThroughTheRedrawOfTheSameFrame) {
  Open();
  auto attributes = Player().GetAttributeGameData();
  int before = attributes->CurHp();
  int after = before / 2;
  attributes->SetCurHp(after);
  // The arguments are the new value, then the old one. The stored health is already the new value,
  // so only the animation can still show the old one.
  mPanel->UpdateHPUI(after, before);
  Redraw();
  EXPECT_EQ(mPanel->HpLabel->Text(), std::to_string(before)) << "the redraw leaves the animation alone";
  // The top bar has already dropped to the new health while the reduce bar trails behind it; 40
  // steps later the two must meet.
  EXPECT_GT(mPanel->HpReduceSlider->Value(), mPanel->HpTopSlider->Value());
  Steps(40);
  EXPECT_EQ(mPanel->HpLabel->Text(), std::to_string(after));
  EXPECT_NEAR(mPanel->HpReduceSlider->Value(), mPanel->HpTopSlider->Value(), 0.01f);
  // Moves on a frame, so that this redraw no longer falls in the frame of the change.
  Steps(1);
  Redraw();
  EXPECT_EQ(mPanel->HpLabel->Text(), std::to_string(after)) << "a later redraw shows the value itself";
}

TEST_F(PreviewPanelTest, HungerAndThirstReddenAtThirtyAndAnimateThroughTheRedrawOfTheSameFrame) {
  Open();
  struct Case {
    int value;
    bool red;
  };
  // 31 and 30 sit on either side of the limit, which shows that 30 itself already counts as low.
  for (const Case& c : {Case{31, false}, Case{30, true}, Case{0, true}}) {
    Player().SetHungry(c.value);
    Player().SetThirsty(c.value);
    Redraw();
    for (engine::Label* label : {mPanel->HungryLabel.Get(), mPanel->ThirstyLabel.Get()}) {
      EXPECT_EQ(label->Text(), std::to_string(c.value));
      // Only the green channel is compared: 1 in the normal colour, 0 in red.
      EXPECT_EQ(label->GetColor().g, c.red ? 0.0f : 1.0f) << c.value;
    }
  }

  Player().SetHungry(60);
  // Draws 60 first, so that the count has a known value to start from when hunger falls to 20.
  Redraw();
  Player().SetHungry(20);
  mPanel->UpdateHungryUI(20, 60);
  Redraw();
  EXPECT_EQ(mPanel->HungryLabel->Text(), "60") << "the redraw leaves the count alone";
  EXPECT_EQ(mPanel->HungryLabel->GetColor().g, 0.0f) << "but colours it by the value now";
  Steps(40);
  EXPECT_EQ(mPanel->HungryLabel->Text(), "20");
  // The fill is a share of the maximum: with a maximum of 100, a hunger of 20 fills 0.2.
  EXPECT_NEAR(mPanel->HungryPic->FillAmount(), 20.0f / Player().MaxHungry(), 1e-4f);
}

TEST_F(PreviewPanelTest, DraggingAcrossThePictureTurnsTheFigure) {
  Open();
  float start = Yaw();
  // Calls the handler directly with a slanted movement. The 12 units of height must not add to the
  // turn.
  mPanel->OnDragModelBtn(nullptr, {30.0f, 12.0f});
  // From 10 degrees the yaw becomes -20 or 340, and 340 - 10 + 30 is a full turn, which the
  // remainder takes as 0.
  EXPECT_NEAR(std::remainder(Yaw() - start + 30.0f, 360.0f), 0.0f, 0.01f) << "30 units right: 30 degrees";

  // And by finger: the picture takes the drag, in UI units whatever the screen.
  auto picture = FindWidget("PlayerModelUIRoot/Stage/E");
  ASSERT_FALSE(picture.is_null());
  EXPECT_TRUE(picture["touchable"].get<bool>()) << picture.dump();
  float x = picture["rect"][0].get<float>() + picture["rect"][2].get<float>() / 2;
  float y = picture["rect"][1].get<float>() + picture["rect"][3].get<float>() / 2;
  // The yaw is read again because the direct call above has already turned the figure.
  start = Yaw();
  float pixels = 40.0f * engine::UISpace::PixelScale();
  Drag(x, y, x - pixels, y, 8);
  EXPECT_NEAR(std::remainder(Yaw() - start - 40.0f, 360.0f), 0.0f, 0.5f) << "40 units left: 40 degrees back";
  Shot("preview_panel_turned");
}

TEST_F(PreviewPanelTest, TheStageIsMadeOnceShownWithThePanelAndGoesWithIt) {
  Open();
  // The Ref reads as empty once its object is destroyed, which the last check needs; a plain
  // pointer would be left dangling.
  engine::Ref<FakeObjRootLogic> stage(mPanel->GetFakeObjRoot());
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->GetObject().ActiveInHierarchy());
  mPanel->GetObject().SetActive(false);
  // ActiveSelf is the stage's own switch, so this shows that the stage itself was turned off and
  // not merely hidden by a parent.
  EXPECT_FALSE(stage->GetObject().ActiveSelf()) << "a closed panel draws no picture";
  mPanel->GetObject().SetActive(true);
  EXPECT_EQ(mPanel->GetFakeObjRoot(), stage.Get()) << "the same stage again";
  EXPECT_TRUE(stage->GetObject().ActiveSelf());
  mGame->GetEngine().GetWorld().Destroy(&mPanel->GetObject());
  // Gives the destruction time to take effect before the Ref is tested. From here on mPanel points
  // at a destroyed component.
  Steps(2);
  EXPECT_FALSE(stage) << "no stage is left standing in the scene";
  EXPECT_EQ(State()["errors"].get<int>(), 0);
}

}  // namespace
