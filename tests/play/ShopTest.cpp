#include "engine/storage/Prefs.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/ShopData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/MailGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ShopDataGameData.h"
#include "game/ui/ChooseMapBaseRootLogic.h"
#include "game/ui/InSceneIcon.h"
#include "game/ui/TutorialManager.h"
#include "game/ui_inventory/ShopItemLogic.h"
#include "game/ui_inventory/ShopRootLogic.h"
#include "game/world/BuildingItemObj.h"
#include "game/world/SceneManager.h"
#include "tests/play/PlayFixture.h"

#include <memory>
#include <string>

namespace play {
namespace {

constexpr int kTitleMap = 998;
constexpr int kWorldMap = 999;
constexpr int kToAMap = 60 * 20;
const std::string kFrame = "ShopRoot/Frame/";
const std::string kCell = kFrame + "GoodsPage/Cells/";

class ShopTest : public PlayFixture {
 protected:
  void OpenOnTitle(int width = 1280, int height = 720) {
    ASSERT_NO_FATAL_FAILURE(WriteReturningSave());
    Launch(width, height);
    ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("MainSceneTopLineRoot/Money/Shop"); }, kToAMap,
                      "the title menu"));
    Tap("MainSceneTopLineRoot/Money/Shop");
    ASSERT_TRUE(Until([&] { return Touchable(kCell + "0/Buy"); }, 60, "the mail goods"));
  }
  std::string Text(const std::string& path) {
    auto widget = FindWidget(path);
    return widget.is_null() ? "" : widget["text"].get<std::string>();
  }
  int BackPackCount(int itemId) { return Data().BackPackContainer()->GetItemStackNumById(itemId); }
  // An offer of the test's own making in the first cell.
  std::shared_ptr<ShopDataGameData> PutOffer(int type, int costType, int cost, const std::string& items) {
    auto row = std::make_shared<ShopData>();
    row->ID = 9999;
    row->Type = type;
    row->Cost_Type = costType;
    row->Cost_Num = cost;
    row->Item_Id = items;
    row->Mail_Id = 3;
    row->Icon_ID = "Icon_Rope";
    auto offer = std::make_shared<ShopDataGameData>();
    offer->Reset(row, false);
    ShopRootLogic::Instance()->ItemList[0]->Reset(offer);
    return offer;
  }
};

// A mail-box offer is paid in gold, arrives as a new deletable mail, is kept across a restart and shows sold out.
TEST_F(ShopTest, MailGoodsArriveByMailAndTheOfferSellsOut) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  auto offer = PutOffer(ShopItemLogic::kMailBoxType, PlayerDataManager::kCostGold, 300, "200009_10");
  int gold = Data().Gold();
  size_t mails = Data().MailBoxDataList.size();
  Tap(kCell + "0/Buy");
  EXPECT_EQ(Data().Gold(), gold - 300);
  ASSERT_EQ(Data().MailBoxDataList.size(), mails + 1);
  EXPECT_TRUE(Data().MailBoxDataList.back()->IsNew);
  EXPECT_TRUE(Data().MailBoxDataList.back()->IsCanDelete);
  EXPECT_TRUE(offer->IsSoldOut);
  EXPECT_TRUE(Touchable(kCell + "0/SoldOut")) << "the mark covers the buy button";
  Shot("shop-soldout-16x9");
  Steps(2);
  Launch();
  Steps(2);
  EXPECT_EQ(Data().MailBoxDataList.size(), mails + 1) << "the mail was saved with the gold";
  EXPECT_EQ(Data().Gold(), gold - 300);
}

// The first time the shop closes on the title menu the skill tutorial begins; later closings leave it.
TEST_F(ShopTest, TheFirstClosingOnTheTitleMenuLeadsToTheSkills) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  ASSERT_FALSE(GameManager::Instance()->IsTutorialFinish(TUTORIAL_TYPE::UPGRADE));
  Tap(kFrame + "Close");
  EXPECT_TRUE(GameManager::Instance()->IsTutorialFinish(TUTORIAL_TYPE::UPGRADE));
  EXPECT_EQ(TutorialManager::CurStep(), TUTORIAL_STEP::CLICK_UPGRADE_BTN);
  TutorialManager::CloseTutorial();
  Tap("MainSceneTopLineRoot/Money/Shop");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Close"); }, 60, "the shop again"));
  Tap(kFrame + "Close");
  EXPECT_EQ(TutorialManager::CurStep(), TUTORIAL_STEP::INVALID);
}

// Mail goods bought at camp mark the camp's mailbox as holding new mail and say where the goods went.
TEST_F(ShopTest, MailGoodsBoughtAtCampMarkTheMailbox) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  for (auto& mail : Data().MailBoxDataList) mail->IsNew = false;
  ASSERT_TRUE(Until([&] { return Touchable("PlayerCtlRoot/ShopBtn"); }, 240, "the shop button"));
  Tap("PlayerCtlRoot/ShopBtn");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Tabs/MailBox/Label"); }, 60, "the shop"));
  Tap(kFrame + "Tabs/MailBox/Label");
  PutOffer(ShopItemLogic::kMailBoxType, PlayerDataManager::kCostGold, 300, "200009_10");
  Tap(kCell + "0/Buy");
  auto target = GameManager::Instance()->CurSceneManager()->GetTargetItemObjByType(0, 2005);
  auto* mailbox = dynamic_cast<BuildingItemObj*>(target.Get());
  ASSERT_NE(mailbox, nullptr);
  EXPECT_EQ(mailbox->ProduceBtn()->IconPic->SpriteNameText(), "Buildicon_mailbox2");
  auto told = [&] {
    nlohmann::json ui = Ui();
    for (const auto& widget : ui["widgets"])
      if (widget.value("text", std::string()) == DataManager::GetTextById(2005)) return true;
    return false;
  };
  EXPECT_TRUE(Until(told, 60, "the tip that the goods went to the mailbox"));
}

// Boosters go straight into the back pack; an offer of two stacks is refused, unpaid, when only both together
// do not fit.
TEST_F(ShopTest, BoostersFillTheBackPackAndAreRefusedUnpaidWhenTheirStacksDoNotFitTogether) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  Tap(kFrame + "Tabs/Booster/Label");
  EXPECT_EQ(ShopRootLogic::Instance()->CurType(), SHOP_TYPE::BOOSTER);
  EXPECT_TRUE(!FindWidget(kFrame + "GoodsPage/BoosterTip").is_null()) << "the hint shows off the play maps";
  PutOffer(ShopItemLogic::kBoosterType, PlayerDataManager::kCostGold, 150, "100121_2");
  int gold = Data().Gold(), bandages = BackPackCount(100121);
  Tap(kCell + "0/Buy");
  EXPECT_EQ(BackPackCount(100121), bandages + 2);
  EXPECT_EQ(Data().Gold(), gold - 150);

  // Fill every slot but one with single wood; then two new stacks cannot both go in.
  ItemContainer& pack = *Data().BackPackContainer();
  for (int i = 0; i < pack.ContainerSize(); ++i)
    if (pack.GetItemByIndex(i)->ItemId() <= 0 && pack.GetContainerEmptyNum() > 1) {
      ItemDataGameData wood(ITEM_CONTAINER_TYPE::BACK_PACK);
      wood.SetItemId(200001);
      wood.SetStackNum(1);
      pack.SetItemByIndex(i, wood);
    }
  ASSERT_EQ(pack.GetContainerEmptyNum(), 1);
  PutOffer(ShopItemLogic::kBoosterType, PlayerDataManager::kCostGold, 150, "100109_3;100103_3");
  gold = Data().Gold();
  Tap(kCell + "0/Buy");
  ASSERT_TRUE(Until([&] { return Touchable("MessageBoxUIRoot/Frame/Buttons/Yes"); }, 60, "Bag Is Full"));
  EXPECT_EQ(Data().Gold(), gold) << "nothing paid";
  EXPECT_EQ(BackPackCount(100109), 0);
  Tap("MessageBoxUIRoot/Frame/Buttons/Yes");

  // With room again, an offer as drawn from the shop's own rows: paid in its money, its first stack arrives as the
  // cell counts it.
  for (int i = 0; i < pack.ContainerSize(); ++i)
    if (pack.GetItemByIndex(i)->ItemId() == 200001) pack.RemoveItem(i);
  Data().SetGold(10000);
  Data().SetDiamond(100);
  auto drawn = ShopRootLogic::Instance()->ItemList[1]->CurData;
  ASSERT_TRUE(drawn && drawn->Data);
  ShopData& row = *drawn->Data;
  int first = row.ItemIdList().front(), before = BackPackCount(first);
  Tap(kCell + "1/Buy");
  EXPECT_EQ(BackPackCount(first), before + row.ItemNumList().front());
  EXPECT_EQ(row.Cost_Type == PlayerDataManager::kCostGold ? Data().Gold() : Data().Diamond(),
            (row.Cost_Type == PlayerDataManager::kCostGold ? 10000 : 100) - row.Cost_Num);
  EXPECT_TRUE(drawn->IsSoldOut);
}

// On a play map the shop stands the game still and gives back the time scale it found.
TEST_F(ShopTest, OnAPlayMapTheShopPausesAndPutsBackTheTimeScaleItFound) {
  ASSERT_NO_FATAL_FAILURE(EnterHomeReturning());
  ASSERT_TRUE(Until([&] { return Touchable("PlayerCtlRoot/ShopBtn"); }, 240, "the shop button"));
  Tap("PlayerCtlRoot/ShopBtn");
  ASSERT_TRUE(Until([&] { return Touchable(kCell + "0/Buy"); }, 60, "the boosters"));
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f);
  EXPECT_TRUE(FindWidget(kFrame + "GoodsPage/BoosterTip").is_null()) << "no hint on a play map";
  Shot("shop-on-home-map-16x9");
  Tap(kFrame + "Close");
  Steps(1);
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);

  // Opened from the hand workshop, which holds the game still, the shop leaves it still when it closes; the
  // workshop's own close lets the game run again.
  Tap("PlayerCtlRoot/WorkShopBtn");
  ASSERT_TRUE(Until([&] { return Touchable("PackWorkShopRoot/Frame/Diamonds/Add"); }, 60, "the hand workshop"));
  Tap("PackWorkShopRoot/Frame/Diamonds/Add");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "Close"); }, 60, "the shop over the workshop"));
  EXPECT_EQ(ShopRootLogic::Instance()->CurType(), SHOP_TYPE::DIAMOND);
  Tap(kFrame + "Close");
  Steps(5);
  EXPECT_EQ(State()["timeScale"].get<float>(), 0.0f) << "the workshop is still open";
  Tap("PackWorkShopRoot/Frame/Close");
  Steps(1);
  EXPECT_EQ(State()["timeScale"].get<float>(), 1.0f);
}

// The goods countdown reads the seconds left and draws new offers once they are up; SALES opens the gold page.
TEST_F(ShopTest, TheCountdownDrawsNewGoodsWhenItRunsOutAndSalesShowsTheGoldPage) {
  ASSERT_NO_FATAL_FAILURE(OpenOnTitle());
  GameManager::Instance()->FlashMailBoxShopList();
  ShopRootLogic::Instance()->Reset(SHOP_TYPE::MAIL_BOX);
  Steps(70);
  EXPECT_EQ(FindWidget(kFrame + "GoodsPage/Time")["text"].get<std::string>(), "Refresh Time : 00:59");
  auto first = ShopRootLogic::Instance()->ItemList[0]->CurData;
  first->IsSoldOut = true;
  int64_t drawn = GameManager::Instance()->RefreshMailShopTime;
  Command("skip 60");
  Steps(70);
  EXPECT_GE(GameManager::Instance()->RefreshMailShopTime, drawn + 60) << "drawn anew";
  EXPECT_FALSE(ShopRootLogic::Instance()->ItemList[0]->CurData->IsSoldOut);
  ShopRootLogic::Instance()->Reset(SHOP_TYPE::SALES);
  Steps(1);
  EXPECT_EQ(ShopRootLogic::Instance()->CurType(), SHOP_TYPE::GOLD);
  EXPECT_TRUE(Touchable(kFrame + "GoldPage/Small/Watch/Button"));
}

// Energy is bought on the world map for diamonds: the offer prices what is missing; with too few diamonds nothing
// is bought and the diamond page opens; with enough the energy is full, shown, and kept across a restart.
TEST_F(ShopTest, EnergyIsBoughtForDiamondsOnTheWorldMap) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldMapReturning("ChooseMapBaseRoot/Energy"));
  const std::string box = "IconMessageBoxUIRoot/Frame/";
  Data().SetEnergy(35);
  Data().SetDiamond(5);
  ChooseMapBaseRootLogic::UpdateEnergy();
  Tap("ChooseMapBaseRoot/Energy");
  ASSERT_TRUE(Until([&] { return Touchable(box + "Buttons/Yes"); }, 60, "the energy offer"));
  EXPECT_EQ(Text(box + "TitleBar/Title"), "Energy");
  Shot("energy-offer-16x9");
  EXPECT_NE(Text(box + "Text").find("PAY 17 GEM"), std::string::npos) << Text(box + "Text");
  Tap(box + "Buttons/Yes");
  ASSERT_TRUE(Until([&] { return Touchable(kFrame + "DiamondPage/Small/Watch/Button"); }, 60, "the diamond page"));
  EXPECT_EQ(Data().Energy(), 35);
  EXPECT_EQ(Data().Diamond(), 5);
  Tap(kFrame + "Close");

  Data().SetDiamond(50);
  Tap("ChooseMapBaseRoot/Energy");
  ASSERT_TRUE(Until([&] { return Touchable(box + "Buttons/Yes"); }, 60, "the energy offer again"));
  Tap(box + "Buttons/Yes");
  Steps(2);
  EXPECT_EQ(Data().Energy(), 100);
  EXPECT_EQ(Data().Diamond(), 33);
  EXPECT_EQ(Text("ChooseMapBaseRoot/Energy/Value"), "100/100");
  Tap("ChooseMapBaseRoot/Energy");
  Steps(2);
  EXPECT_FALSE(Touchable(box + "Buttons/Yes")) << "full energy is not offered";
  Launch();
  ASSERT_TRUE(Until([&] { return OnMap(kTitleMap) && Touchable("Main"); }, kToAMap, "the title after a restart"));
  EXPECT_EQ(Data().Energy(), 100);
  EXPECT_EQ(Data().Diamond(), 33);
}

TEST_F(ShopTest, PicturesOfEveryPageFitEveryScreenShape) {
  for (const ScreenShape& shape : kScreenShapes) {
    ASSERT_NO_FATAL_FAILURE(OpenOnTitle(shape.width, shape.height));
    for (const char* page : {"MailBox", "Booster", "Gold", "Diamond"}) {
      Tap(kFrame + "Tabs/" + page + "/Label");
      Steps(2);
      EXPECT_GT(ExpectOnScreen(shape, "UIRoot/MenuPopUIRoot/ShopRoot"), 10) << page;
      Shot(std::string("shop-") + page + "-" + shape.name);
    }
  }
}

}  // namespace
}  // namespace play
