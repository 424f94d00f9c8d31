// The rules of the two workshop windows that are easy to get wrong: which recipes are offered and new, the amount
// a fire recipe may be raised to, a finished order of tools that needs a cell for each, and a full backpack that
// tells the player once rather than every frame.

#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/widget/Label.h"
#include "engine/widget/Sprite.h"
#include "game/core/GameManager.h"
#include "game/core/tables/BuildingData.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/state/ProduceDataGameData.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui_inventory/PackWorkShopRootLogic.h"
#include "game/ui_inventory/WorkShopItemObj.h"
#include "game/ui_inventory/WorkShopRootLogic.h"
#include "tests/game/core/LogCapture.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWood = 1001, kStone = 1002;
constexpr int kAxe = 4001;      // unstackable, 2 wood, 10 s
constexpr int kPickaxe = 4002;  // unlocked by the axe
constexpr int kPlank = 5001;
constexpr int kRoast = 5002;  // a stone and a fire
constexpr int kHand = 2001, kIron = 2004;
constexpr const char* kNotCollect = "Not Collect!!!!!!!!!!!!!!!!";

/// A game on tables of its own: two materials, tools (one unlocked by the other), a plank and a dish cooked at a fire.
class WorkShopTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent("Data/ItemData.csv",
                 "*,ID,MinLevel,ItemType,SubType,Stack,Resource,ProduceTime,Unlock_Id\n"
                 "*,100012,1,0,4,1,,,-1\n"
                 "*,1001,1,1,0,20,,,-1\n"
                 "*,1002,1,1,0,20,,,-1\n"
                 "*,4001,1,0,4,1,1001_2,10,-1\n"
                 "*,4002,1,0,4,1,1001_1;1002_1,5,4001\n"
                 "*,5001,1,1,0,10,1001_1,10,-1\n"
                 "*,5002,1,1,0,10,1002_1;999001_1,5,-1\n"
                 "*,6001,1,0,5,10,,,-1\n*,6002,1,0,5,10,,,-1\n*,6003,1,0,3,1,,,-1\n*,6004,1,0,1,1,,,-1\n"
                 "*,999001,1,1,0,1,,,-1\n*,999002,1,1,0,9999,,,-1\n*,999003,1,1,0,9999,,,-1\n");
    WriteContent("Data/EquipData.csv",
                 "*,ID,Endurance,Atk,Def,WeaponType,BulletNum,ResourceType,PrefabName,RunSpeed,EffectVal\n"
                 "*,100012,50,25,0,0,0,-1,,0,\n*,4001,200,12,0,0,0,0,,0,\n*,4002,150,14,0,0,0,1,,0,\n"
                 "*,6001,1,40,0,4,0,-1,,0,\n"                     // a bomb
                 "*,6002,1,0,0,0,0,-1,,0,3_25;5_-10;24_2;24_7\n"  // a remedy: health, less food, two cures
                 "*,6003,100,0,0,0,6,-1,,0,\n"                    // a bag
                 "*,6004,100,3,5,0,0,-1,,0,300\n");               // a coat
    WriteContent("Data/BuildingData.csv",
                 "*,ID,BuildingType,Produce\n*,2001,4,4001;4002;5002\n*,2004,1,4001;4002;5001;5002\n");
    WriteContent("Data/ExpData.csv", "*,ID,Exp,FoodId,FoodSpeed,WaterId,WaterSpeed\n*,1,100,-1,0,-1,0\n");
    WriteContent("Data/MapData.csv", "*,ID,MapType\n*,600000,0\n*,600001,0\n*,999,2\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,2001,Bag full\n*,2006,Not enough\n");
    Steps(1);  // latches the clocks
    mPrefs = std::make_unique<engine::Prefs>((mFolder / "user").string());
    mGame = World().CreateObject("GameManager")->AddComponent<GameManager>();
    Steps(1);  // its first frame reads the tables and the save
    // Tips are held back so that they can be counted.
    mTips = World().CreateObject("SystemTipRoot")->AddComponent<SystemTipRootLogic>();
    mTips->lastShowTime = 1e12;
  }
  void TearDown() override {
    World().Destroy(&mGame->GetObject());
    Steps(1);
    mPrefs.reset();
    EngineFixture::TearDown();
  }

  PlayerDataManager& Player() { return mGame->PlayerData(); }
  void SkipWall(double seconds) {
    mHost->SkipWallClock(seconds);
    Steps(1);
  }
  ItemContainer& Bag() { return *Player().BackPackContainer(); }
  void Give(int itemId, int count) {
    ItemDataGameData stack;
    stack.SetItemId(itemId);
    stack.SetStackNum(count);
    ASSERT_TRUE(Bag().AddItem(stack));
  }
  /// Fills every empty cell of the backpack but `leave` with stones.
  void FillBag(int leave) {
    while (Bag().GetContainerEmptyNum() > leave) Give(kStone, 20);
  }
  void EmptyOneCell() {
    for (auto& slot : Bag().ItemList())
      if (!slot->IsEmpty() && slot->ItemId() == kStone) {
        Bag().RemoveItem(*slot);
        return;
      }
  }
  int Tips(const std::string& text) {
    return static_cast<int>(std::count(mTips->showList.begin(), mTips->showList.end(), text));
  }

  /// A window with a single template line, as its layout gives it.
  template <class Window>
  Window* MakeWindow(const std::string& name) {
    engine::Object* root = World().CreateObject(name);
    auto* window = root->AddComponent<Window>();
    engine::Object* content = World().CreateObject("Content", root);
    window->ItemObjList.emplace_back(World().CreateObject("0", content)->AddComponent<WorkShopItemObj>());
    return window;
  }
  template <class Window>
  WorkShopItemObj* Line(Window* window, int recipeId) {
    return WorkShopRootLogic::FindItemObj(window->ItemObjList, recipeId);
  }
  template <class Window>
  std::vector<int> ShownRecipes(Window* window) {
    std::vector<int> ids;
    for (auto& line : window->ItemObjList)
      if (line && line->GetObject().ActiveSelf()) ids.push_back(line->IsLock() ? -line->RecipeId() : line->RecipeId());
    return ids;
  }

  std::unique_ptr<engine::Prefs> mPrefs;
  GameManager* mGame = nullptr;
  SystemTipRootLogic* mTips = nullptr;
};

TEST_F(WorkShopTest, RecipesAreOfferedOnceTheirUnlockingItemWasMadeAndNewUntilOpened) {
  struct Case {
    std::vector<int> produced, clicked;
    std::vector<int> enabled, fresh;
  } cases[] = {
      {{}, {}, {kAxe, kPlank, kRoast}, {kAxe, kPlank, kRoast}},
      {{kAxe}, {}, {kAxe, kPickaxe, kPlank, kRoast}, {kAxe, kPickaxe, kPlank, kRoast}},
      {{kAxe}, {kAxe, kRoast}, {kAxe, kPickaxe, kPlank, kRoast}, {kPickaxe, kPlank}},
      {{}, {kPickaxe}, {kAxe, kPlank, kRoast}, {kAxe, kPlank, kRoast}},  // a locked recipe is never new
  };
  const std::vector<int> recipes{kAxe, kPickaxe, kPlank, kRoast};
  for (const Case& c : cases) {
    Player().SetProducedItemIdList(c.produced);
    Player().SetClickedItemIdList(c.clicked);
    std::vector<int> fresh{999}, enabled{999};
    WorkShopRootLogic::GetEnableItemIdList(recipes, fresh, enabled);
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(fresh, c.fresh);
    EXPECT_EQ(WorkShopRootLogic::GetEnableItemIdList(recipes), c.fresh) << "the badge counts the new ones";
  }
}

TEST_F(WorkShopTest, TheWorkshopListsAvailableRecipesFirstAndOpensOnTheFirst) {
  auto* shop = MakeWindow<WorkShopRootLogic>("WorkShopRoot");
  shop->Reset(DataManager::GetBuildingDataById(kIron), nullptr);
  EXPECT_EQ(ShownRecipes(shop), (std::vector<int>{kAxe, kPlank, kRoast, -kPickaxe}));
  ASSERT_NE(shop->CurItemData(), nullptr);
  EXPECT_EQ(shop->CurItemData()->ID, kAxe);
  EXPECT_EQ(shop->CurNeedProduceNum(), 1);
  EXPECT_EQ(Player().ClickedItemIdList(), std::vector<int>{kAxe}) << "opening a recipe clears its new mark";
  // Opening a locked recipe does not count it as seen.
  Line(shop, kPickaxe)->OnClickItem();
  EXPECT_EQ(Player().ClickedItemIdList(), std::vector<int>{kAxe});
}

TEST_F(WorkShopTest, TheAmountOfAFireRecipeRisesOnlyNearAFireAndWithTheMaterials) {
  struct Case {
    bool nearFire;
    int stones;
    int amountAfterAdd;
  } cases[] = {{true, 2, 2}, {true, 1, 1}, {false, 5, 1}};
  auto* shop = MakeWindow<WorkShopRootLogic>("WorkShopRoot");
  for (const Case& c : cases) {
    int stones = Bag().GetItemStackNumById(kStone);
    Bag().RemoveItem(kStone, stones);
    Give(kStone, c.stones);
    Player().SetIsNearFire(c.nearFire);
    shop->Reset(DataManager::GetBuildingDataById(kIron), nullptr);
    Line(shop, kRoast)->OnClickItem();
    mTips->showList.clear();
    shop->OnClickAddBtn();
    EXPECT_EQ(shop->CurNeedProduceNum(), c.amountAfterAdd) << c.nearFire << " " << c.stones;
    EXPECT_EQ(Tips("Not enough"), c.amountAfterAdd == 1 ? 1 : 0) << c.nearFire << " " << c.stones;
  }
  shop->OnClickReduceBtn();
  shop->OnClickReduceBtn();
  EXPECT_EQ(shop->CurNeedProduceNum(), 1) << "never below one";
}

TEST_F(WorkShopTest, SeveralToolsAreCollectedOnlyWithACellForEachAndArriveUnworn) {
  auto* shop = MakeWindow<WorkShopRootLogic>("WorkShopRoot");
  Give(kWood, 6);
  shop->Reset(DataManager::GetBuildingDataById(kIron), nullptr);
  shop->OnClickAddBtn();
  shop->OnClickAddBtn();
  ASSERT_EQ(shop->CurNeedProduceNum(), 3);
  shop->OnClickProduceBtn();
  auto& orders = Player().GetProduceDataGameDataList(static_cast<BUILDING_TYPE>(kIron));
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(Bag().GetItemStackNumById(kWood), 0);
  FillBag(2);
  SkipWall(31);
  shop->OnFrame();
  shop->OnClickCollectBtn();
  EXPECT_EQ(orders.size(), 1u) << "three axes do not go into two cells";
  EXPECT_EQ(Bag().GetItemStackNumById(kAxe), 0);
  ASSERT_NE(shop->CurProduceGameData(), nullptr) << "the finished order stays on the page";

  EmptyOneCell();
  shop->OnClickCollectBtn();
  EXPECT_TRUE(orders.empty());
  int axes = 0;
  for (auto& slot : Bag().ItemList())
    if (!slot->IsEmpty() && slot->ItemId() == kAxe) {
      ++axes;
      EXPECT_EQ(slot->StackNum(), 1);
      EXPECT_EQ(slot->Endurance(), 200);
    }
  EXPECT_EQ(axes, 3);
  // The axe unlocks the pickaxe, shown at once as available and new.
  EXPECT_EQ(ShownRecipes(shop), (std::vector<int>{kAxe, kPickaxe, kPlank, kRoast}));
  EXPECT_TRUE(std::count(shop->newIdList.begin(), shop->newIdList.end(), kPickaxe));
}

TEST_F(WorkShopTest, FinishingAnOrderForDiamondsNeedsRoomForAllOfItFirst) {
  auto* shop = MakeWindow<WorkShopRootLogic>("WorkShopRoot");
  Give(kWood, 4);
  shop->Reset(DataManager::GetBuildingDataById(kIron), nullptr);
  shop->OnClickAddBtn();
  shop->OnClickProduceBtn();
  auto& orders = Player().GetProduceDataGameDataList(static_cast<BUILDING_TYPE>(kIron));
  ASSERT_EQ(orders.size(), 1u);
  Player().AddDiamond(5);
  int diamonds = Player().Diamond();
  FillBag(1);
  shop->OnClickSpeedUpBtn();
  EXPECT_EQ(Tips("Bag full"), 1);
  EXPECT_EQ(Player().Diamond(), diamonds) << "nothing is spent without room";
  EXPECT_EQ(orders.size(), 1u);

  EmptyOneCell();
  shop->OnClickSpeedUpBtn();
  EXPECT_TRUE(orders.empty());
  EXPECT_EQ(Bag().GetItemStackNumById(kAxe), 2);
  EXPECT_EQ(Player().Diamond(), diamonds - 1) << "20 s left cost one diamond";
  EXPECT_EQ(Player().ProducedItemIdList(), std::vector<int>{kAxe});
}

TEST_F(WorkShopTest, AHandMadeUnitThatFindsTheBackpackFullSaysSoOnceAnOpening) {
  auto* hand = MakeWindow<PackWorkShopRootLogic>("PackWorkShopRoot");
  Give(kWood, 2);
  hand->Reset(DataManager::GetBuildingDataById(kHand), nullptr);
  ASSERT_EQ(hand->CurItemData()->ID, kAxe);
  hand->OnClickProduceBtn();
  ASSERT_NE(hand->CurProduceGameData(), nullptr);
  FillBag(0);
  LogCapture log;
  Steps(11 * 60);  // the unit is done by real time and by the wall clock; every frame tries to collect it
  auto notCollected = [&] {
    auto texts = log.Texts();
    return std::count(texts.begin(), texts.end(), kNotCollect);
  };
  EXPECT_EQ(Tips("Bag full"), 1);
  EXPECT_EQ(notCollected(), 1);

  // Opening the window again tells the player again, once.
  hand->Reset(DataManager::GetBuildingDataById(kHand), nullptr);
  Steps(60);
  EXPECT_EQ(Tips("Bag full"), 2);
  EXPECT_EQ(notCollected(), 2);

  EmptyOneCell();
  Steps(1);
  EXPECT_EQ(Bag().GetItemStackNumById(kAxe), 1);
  EXPECT_EQ(hand->CurProduceGameData(), nullptr);
  EXPECT_TRUE(Player().GetProduceDataGameDataList(static_cast<BUILDING_TYPE>(kHand)).empty());
}

TEST_F(WorkShopTest, AHandMadeUnitWaitingForTheClockStillSaysSoWhenItThenFindsTheBackpackFull) {
  auto* hand = MakeWindow<PackWorkShopRootLogic>("PackWorkShopRoot");
  Give(kWood, 2);
  hand->Reset(DataManager::GetBuildingDataById(kHand), nullptr);
  hand->OnClickProduceBtn();
  ASSERT_NE(hand->CurProduceGameData(), nullptr);
  mHost->SkipWallClock(-3);  // the wall clock now lags the bar by three seconds
  Steps(10 * 60 + 30);       // done by real time, not yet by the wall clock
  EXPECT_EQ(Tips("Bag full"), 0);
  FillBag(0);
  Steps(4 * 60);  // done by both, but no room
  EXPECT_EQ(Tips("Bag full"), 1);
  EmptyOneCell();
  Steps(1);
  EXPECT_EQ(Bag().GetItemStackNumById(kAxe), 1);
}

TEST_F(WorkShopTest, TheHandWorkshopPreviewsWhatEquipmentGives) {
  auto* hand = MakeWindow<PackWorkShopRootLogic>("PackWorkShopRoot");
  // The two preview blocks with their lines, as the layout gives them; a cure of an unknown condition keeps the
  // line's icon.
  auto lines = [&](const char* name, size_t count, std::vector<engine::Ref<engine::Sprite>>& pics,
                   std::vector<engine::Ref<engine::Label>>& labels) {
    engine::Object* root = World().CreateObject(name, &hand->GetObject());
    for (size_t i = 0; i < count; ++i) {
      engine::Object* line = World().CreateObject("Line" + std::to_string(i), root);
      pics.emplace_back(World().CreateObject("Icon", line)->AddComponent<engine::Sprite>());
      labels.emplace_back(World().CreateObject("Value", line)->AddComponent<engine::Label>());
      pics.back()->SetSpriteName("was_here");
      pics.back()->SetSize(16, 16);
    }
    return engine::Ref<engine::Object>(root);
  };
  hand->EquipStateRoot = lines("EquipState", 2, hand->EquipStatePicList, hand->EquipStateLabelList);
  hand->ItemStateRoot = lines("ItemState", 5, hand->ItemStatePicList, hand->ItemStateLabelList);
  // What each shown line reads, as "icon width x height text", for the block that is shown.
  auto shown = [](const engine::Ref<engine::Object>& root, const std::vector<engine::Ref<engine::Sprite>>& pics,
                  const std::vector<engine::Ref<engine::Label>>& labels) {
    std::vector<std::string> read;
    if (!root->ActiveSelf()) return read;
    for (size_t i = 0; i < pics.size(); ++i)
      if (pics[i]->GetObject().ActiveSelf() && labels[i]->GetObject().ActiveSelf())
        read.push_back(pics[i]->SpriteNameText() + " " + std::to_string(pics[i]->Width()) + "x" +
                       std::to_string(pics[i]->Height()) + " " + labels[i]->Text());
    return read;
  };
  using Lines = std::vector<std::string>;
  struct Case {
    int item;
    Lines equip, usable;
  } cases[] = {
      {kAxe, {"icon_gongji 20x20 +12"}, {}},
      {6001, {"icon_gongji 20x20 +40"}, {}},  // a bomb counts its blow
      {6002, {}, {"hp 20x20 +25", "mian_jiezhi 22x13 -10", "zhongdu 30x30 -1", "was_here 16x16 -1"}},
      {6003, {}, {}},  // a bag
      {6004, {"icon_fangyu 21x26 +5", "hanleng 30x30 +300"}, {}},
      {kWood, {}, {}},  // a material
  };
  for (const Case& c : cases) {
    hand->RefreshWorkShopInfoPage(DataManager::GetItemDataById(c.item), nullptr, 1);
    EXPECT_EQ(shown(hand->EquipStateRoot, hand->EquipStatePicList, hand->EquipStateLabelList), c.equip) << c.item;
    EXPECT_EQ(shown(hand->ItemStateRoot, hand->ItemStatePicList, hand->ItemStateLabelList), c.usable) << c.item;
  }
}

}  // namespace
