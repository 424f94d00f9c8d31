/*
 * Runs the HUD's action buttons with simulated fingers and direct calls, and checks what they
 * write to the player's input, the camera and their own visibility. MakeButtons wires a window by
 * hand and steps one frame; touches then need a further frame to reach the input, while direct
 * calls are checked at once. The tutorial state and the equipped item are read from the game, so a
 * test sets them before it makes the window.
 */
#include "engine/widget/Sprite.h"
#include "engine/widget/WidgetTweenScale.h"
#include "game/characters/player/CameraCtl.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/characters/player/MainPlayerInputCtl.h"
#include "game/state/AttributeGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/ui/BottomUICtl.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/HudTouchListener.h"
#include "tests/game/ui/HudFixture.h"

using namespace engine;

namespace {

class ActionButtonsTest : public testing_support::HudFixture {
 protected:
  // The two boxes must not overlap, or one finger could hit both: fire spans x from 256 to 344,
  // collect from 164 to 236.
  static constexpr Vec2 kFire{300.0f, -150.0f};
  static constexpr Vec2 kCollect{200.0f, -180.0f};

  void SetUp() override {
    HudFixture::SetUp();
    mInput = World().CreateObject("Player")->AddComponent<MainPlayerInputCtl>();
    mCamera = World().CreateObject("Camera")->AddComponent<CameraCtl>();
  }

  /// The controls window; the start tutorial decides which buttons it keeps.
  CtlBtnLogic* MakeButtons() {
    // Every field is filled in before the single step at the end, so the window's first frame
    // finds all its parts in place.
    Object* root = World().CreateObject("PlayerCtlRoot");
    Object* fire = MakeBox("FireBtn", root, kFire, {88, 88});
    Object* collect = MakeBox("CollectBtn", root, kCollect, {72, 72});
    auto* buttons = root->AddComponent<CtlBtnLogic>();
    buttons->FireBtnRoot = fire;
    buttons->FireBtnListener = fire->AddComponent<HudTouchListener>();
    buttons->CollectBtnRoot = collect;
    buttons->CollectBtnListener = collect->AddComponent<HudTouchListener>();
    buttons->CollectItemPic = collect->AddComponent<Sprite>();
    buttons->ItemBtnRoot = World().CreateObject("ItemBtn", root);
    Object* shop = World().CreateObject("ShopBtn", root);
    buttons->ShopRoot = shop;
    buttons->ShopEffect = World().CreateObject("Pulse", shop);
    buttons->ShopEffectTw = buttons->ShopEffect->AddComponent<WidgetTweenScale>();
    buttons->ShopEffectTw->SetEnabled(false);  // as the template keeps it
    buttons->ShopEffect->SetActive(false);
    buttons->BagRoot = World().CreateObject("BagBtn", root);
    buttons->WorkShopRoot = World().CreateObject("WorkShopBtn", root);
    Steps(1);
    return buttons;
  }

  MainPlayerInputCtl* mInput = nullptr;
  CameraCtl* mCamera = nullptr;
};

TEST_F(ActionButtonsTest, FireAndCollectWriteTheirPressesAndJumpIsRequested) {
  CtlBtnLogic* buttons = MakeButtons();
  Down(0, kFire);
  Steps(1);
  EXPECT_TRUE(mInput->IsPressFire());
  // The drag of 30 by 10 stays inside the fire box, whose half size is 44.
  Move(0, kFire + Vec2(30, 10));  // dragging the fire button turns the camera
  Steps(1);
  EXPECT_NE(mCamera->DeltaX(), 0.0f);
  // A second finger goes down while the first still holds fire, so both presses have to be tracked
  // apart.
  Down(1, kCollect);
  Steps(1);
  EXPECT_TRUE(mInput->IsPressCollectBtn());
  Up(1, kCollect);
  Up(0, kFire + Vec2(30, 10));
  Steps(1);
  EXPECT_FALSE(mInput->IsPressCollectBtn());
  EXPECT_FALSE(mInput->IsPressFire());
  EXPECT_EQ(mCamera->DeltaX(), 0.0f);  // letting go stops the turn
  EXPECT_EQ(mCamera->DeltaY(), 0.0f);

  buttons->OnClickJumpBtn();
  EXPECT_TRUE(mInput->Jump());

  // Losing sight of anything to collect hides the button and lets go of a held press.
  Down(1, kCollect);
  Steps(1);
  // The finger is still down here and no frame passes before the checks, so the call itself must
  // let go of the press.
  buttons->DisableCollectBtn();
  EXPECT_FALSE(buttons->CollectBtnRoot->ActiveSelf());
  EXPECT_FALSE(mInput->IsPressCollectBtn());
  buttons->EnableCollectBtn(RESOURCE_TYPE::TREE);
  EXPECT_TRUE(buttons->CollectBtnRoot->ActiveSelf());
  EXPECT_EQ(buttons->CollectItemPic->SpriteNameText(), "button_fuzi");
  Up(1, kCollect);
  Steps(1);
}

TEST_F(ActionButtonsTest, TheShopPulsesBelowThirtyHitPointsWithOneTween) {
  CtlBtnLogic* buttons = MakeButtons();
  AttributeGameData& attributes = *Player().GetAttributeGameData();
  attributes.SetMaxHp(100);
  struct Case {
    int hp;
    // The order matters: 29 comes twice to show that a repeated update keeps the pulse going, and
    // the later 30 shows that it stops again at the limit.
    bool pulsing;
  } cases[] = {{30, false}, {29, true}, {29, true}, {10, true}, {30, false}, {100, false}};
  for (const Case& c : cases) {
    attributes.SetCurHp(c.hp);
    buttons->UpdateShopBtn();
    EXPECT_EQ(buttons->ShopEffect->ActiveSelf(), c.pulsing) << c.hp;
    // The tween is checked along with its object, as both have to switch together on each update.
    EXPECT_EQ(buttons->ShopEffectTw->Enabled(), c.pulsing) << c.hp;
  }

  // Every change of the player's health redraws the pulse.
  auto* player = World().CreateObject("PlayerRoot")->AddComponent<MainPlayerCtl>();
  for (const Case& c : cases) {
    // The value passed is the new health, not an amount to add: 29 must start the pulse although
    // the loop above ended at 100. UpdateShopBtn is not called here, so the redraw has to come
    // from ChangeHP.
    player->ChangeHP(c.hp, DAMAGE_TYPE::OTHER, 0);
    EXPECT_EQ(buttons->ShopEffect->ActiveSelf(), c.pulsing) << "ChangeHP " << c.hp;
  }
}

TEST_F(ActionButtonsTest, WearBelowThirtyPercentIsRed) {
  Color red = CtlBtnLogic::EnduranceColor(0.29f);
  // Exactly 0.3 already counts as enough; only values below it turn red.
  Color teal = CtlBtnLogic::EnduranceColor(0.3f);
  // The tolerance is far smaller than one colour step, 1/255 or about 0.004, so a channel that is
  // off by one fails.
  EXPECT_NEAR(red.r, 234.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(red.g, 54.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(teal.g, 201.0f / 255.0f, 1e-4f);
  EXPECT_NEAR(teal.b, 181.0f / 255.0f, 1e-4f);
  EXPECT_EQ(teal.a, 1.0f);
}

TEST_F(ActionButtonsTest, MostButtonsStayHiddenUntilTheStartTutorialIsDone) {
  ItemDataGameData potion(ITEM_CONTAINER_TYPE::EQUIP_PACK);
  potion.SetItemId(kSword);
  potion.SetStackNum(1);
  // Fills the quick slot before either window is made. The item is still there for the second one,
  // so its hidden item button is down to the tutorial alone.
  Player().EquipPackContainer()->SetItemByIndex(CtlBtnLogic::kQuickItemSlot, potion);

  CtlBtnLogic* done = MakeButtons();
  EXPECT_TRUE(done->ItemBtnRoot->ActiveSelf());
  EXPECT_TRUE(done->BagRoot->ActiveSelf());
  // The step lets the destruction go through before a second set of buttons is made.
  World().Destroy(&done->GetObject());
  Steps(1);

  // Clears the finished mark that the fixture sets, before the new window's first frame looks at
  // it.
  mGame->TutorialFinishState = 0;
  CtlBtnLogic* learning = MakeButtons();
  for (const auto& root : {learning->FireBtnRoot, learning->ItemBtnRoot, learning->BagRoot, learning->CollectBtnRoot,
                           learning->WorkShopRoot, learning->ShopRoot})
    EXPECT_FALSE(root->ActiveSelf()) << root->Name();
  learning->EnableCollectBtn(RESOURCE_TYPE::GRASS);  // the tutorial shows it itself
  EXPECT_FALSE(learning->CollectBtnRoot->ActiveSelf());
}

}  // namespace
