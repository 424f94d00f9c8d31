#pragma once
// The item cells on a started game: tables of a few items of every kind, the player model and a player to wear
// things, the shipped window templates on a window manager of their own (message boxes, the pop-up, notices), and
// helpers to put stacks into containers and show them in cells that fingers can reach.

#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/widget/Label.h"
#include "engine/widget/TouchArea.h"
#include "engine/widget/TouchSystem.h"
#include "engine/widget/Widget.h"
#include "engine/widget/Widgets.h"
#include "game/characters/combat/CombatComponents.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/HudComponents.h"
#include "game/ui/SystemTipLine.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowComponents.h"
#include "game/ui_inventory/InventoryComponents.h"
#include "game/ui_inventory/ItemRootLogic.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UIFingers.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class CellsFixture : public EngineFixture, protected UIFingers {
 protected:
  static constexpr int kWood = 1001;      // a material, stacks of 10
  static constexpr int kStone = 1002;     // a material, stacks of 20
  static constexpr int kBag6 = 3001;      // six extra cells
  static constexpr int kBag10 = 3002;     // ten extra cells
  static constexpr int kSword = 100012;   // a cold weapon
  static constexpr int kKnife = 100013;   // another one
  static constexpr int kBomb = 100030;    // a quick-use bomb, stacks of 5
  static constexpr int kPotion = 100040;  // heals 20, cures poison and keeps cold off, stacks of 5
  static constexpr int kTrap = 100042;
  static constexpr int kOldMeat = 100043;  // feeds 10 and costs 5 health
  static constexpr int kCap = 200001;      // head armour: defence 12, cold 30
  static constexpr int kJacket = 200002;   // body armour
  static constexpr int kTask = 70001;      // gather 100 wood

  void SetUp() override {
    EngineFixture::SetUp();
    WriteContent("Data/ItemData.csv",
                 "*,ID,ItemName,Description,MinLevel,ItemType,SubType,Stack,BackPackIcon\n"
                 "*,1001,#{10010},#{10011},1,1,0,10,Icon_Wood\n*,1002,Stone,Grey,1,1,0,20,Icon_Stone\n"
                 "*,3001,Pouch,Small,1,0,3,1,Icon_FibrePouch\n*,3002,Pack,Big,1,0,3,1,Icon_HikersPack\n"
                 "*,100012,Sword,Sharp,1,0,4,1,Icon_Machete\n*,100013,Knife,Short,1,0,4,1,Icon_StoneSpear\n"
                 "*,100030,Bomb,Loud,1,0,5,5,Icon_PipeBomb\n*,100040,Potion,Red,1,0,5,5,Icon_FirstAidKit\n"
                 "*,100042,Trap,Steel,1,0,5,5,Icon_SpikeTrap\n*,100043,Meat,Old,1,0,5,10,Icon_RawMeat\n"
                 "*,200001,Cap,Warm,1,0,0,1,Icon_LeatherCap\n*,200002,Jacket,Thick,1,0,1,1,Icon_LeatherJacket\n");
    WriteContent("Data/EquipData.csv",
                 "*,ID,WeaponType,Endurance,Atk,Def,BulletNum,PrefabName,EffectVal\n"
                 "*,3001,0,0,0,0,6,Bag_1,\n*,3002,0,0,0,0,10,Bag_2,\n*,100012,0,50,20,0,0,Sword,\n"
                 "*,100013,0,50,10,0,0,Knife,\n*,100030,4,1,80,0,0,Bomb,\n"
                 "*,100040,6,1,0,0,0,Potion,3_20;24_2;8_5\n*,100042,5,1,30,0,0,Trap,\n"
                 "*,100043,6,1,0,0,0,Meat,5_10;3_-5\n"
                 "*,200001,0,40,12,12,0,Cap,30\n*,200002,0,40,8,8,0,Jacket,\n");
    WriteContent("Data/TextData.csv", "*,ID,English_Text\n*,2001,Bag full\n*,5005,Delete\n*,5006,Throw it away?\n");
    WriteContent("Data/ExpData.csv", "*,ID,Exp\n*,1,100\n");
    WriteContent("Data/TaskInfoData.csv",
                 "*,ID,TaskType,TaskItem,TaskValue,RewardItem,RewardValue\n*,70001,1,1001,100,1002,1\n");
    WriteContent("Data/Localization.csv", "key,English\n10010,Wood\n10011,Split logs for the fire.\n");
    for (const char* folder : {"UI", "UIRoot", "Styles", "Sprites", "Fonts"})
      std::filesystem::copy(std::filesystem::path(FOGBOUND_CONTENT_DIR) / folder, mFolder / "content" / folder,
                            std::filesystem::copy_options::recursive);
    engine::RegisterWidgetComponents();
    RegisterHudComponents();
    RegisterWindowComponents();
    RegisterInventoryComponents();
    RegisterCombatComponents();
    mTouches.ReleaseAll();
    mEngine->AddSystem(mTouches);
    Steps(1);
    World().CreateObject("GameManager")->AddComponent<GameManager>();
    Steps(1);
    GameManager::Instance()->TutorialFinishState |= 1 << static_cast<int>(TUTORIAL_TYPE::START_TUTORIAL);
    mManager = World().CreateObject("UIRoot")->AddComponent<UIManager>();
    mPlayer = World().CreateObject("PlayerRoot")->AddComponent<MainPlayerCtl>();
    ObjManager::SetMainPlayer(mPlayer);
    mBox = std::make_shared<ItemContainer>(20, ITEM_CONTAINER_TYPE::BOX);
    Model().SetCurBoxContainer(mBox);
    Model().SetCurTaskId(kTask);
    Model().SetCurTaskVal(0);
    Steps(1);
    engine::Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    EngineFixture::TearDown();
  }

  PlayerDataManager& Model() { return GameManager::Instance()->PlayerData(); }
  ItemContainer& Pack() { return *Model().BackPackContainer(); }
  ItemContainer& Equip() { return *Model().EquipPackContainer(); }
  /// The open box: the loot box, or the storehouse page while that window is open.
  ItemContainer& Box() { return *Model().CurBoxContainer(); }

  /// Puts a stack into a container's slot and gives back that slot.
  static std::shared_ptr<ItemDataGameData> PutAt(ItemContainer& container, int index, int id, int count = 1) {
    ItemDataGameData stack(container.ContainerType());
    stack.SetItemId(id);
    stack.SetStackNum(count);
    if (stack.GetEquipData()) stack.SetEndurance(stack.GetEquipData()->Endurance);
    container.SetItemByIndex(index, stack);
    return container.GetItemByIndex(index);
  }
  /// Fills the back pack's free slots with full stacks of stone.
  void FillPack() {
    for (int i = 0; i < Pack().ContainerSize(); ++i)
      if (Pack().GetItemByIndex(i)->IsEmpty()) PutAt(Pack(), i, kStone, 20);
  }
  /// Units of an item in the back pack, the equipment and the box together.
  int Total(int id) {
    return Pack().GetItemStackNumById(id) + Equip().GetItemStackNumById(id) + Box().GetItemStackNumById(id);
  }

  /// A cell at a point that shows a record (none: a locked cell); its parts are real sprites and labels.
  ItemRootLogic* MakeCell(const std::string& name, engine::Vec2 at,
                          const std::shared_ptr<ItemDataGameData>& record = nullptr, engine::Object* parent = nullptr) {
    engine::Object* object = World().CreateObject(name, parent);
    object->SetPosition({at, 0.0f});
    object->AddComponent<engine::Widget>()->SetSize(44, 44);
    object->AddComponent<engine::TouchArea>();
    auto* cell = object->AddComponent<ItemRootLogic>();
    cell->ItemPic = Part<engine::Sprite>(object, "Icon", 36);
    cell->NumLabel = Part<engine::Label>(object, "Num", 0);
    cell->LockPic = Part<engine::Sprite>(object, "Lock", 18);
    cell->EnduranceBottomPic = Part<engine::Sprite>(object, "Track", 34);
    cell->EndurancePic = Part<engine::Sprite>(object, "Wear", 34);
    cell->SelectPic = Part<engine::Sprite>(object, "Selected", 48);
    cell->Reset(record);
    return cell;
  }
  /// A touchable area of a name, such as the drop areas "D", "B", "E" and "Box".
  engine::Object* MakeArea(const std::string& name, engine::Vec2 at, engine::IVec2 size = {60, 60}) {
    engine::Object* object = World().CreateObject(name);
    object->SetPosition({at, 0.0f});
    object->AddComponent<engine::Widget>()->SetSize(size.x, size.y);
    object->AddComponent<engine::TouchArea>();
    return object;
  }
  /// Drops the stack of one cell onto a surface as the toolkit would end a drag.
  void DropCell(ItemRootLogic* source, engine::Object* surface) {
    Model().CurDragItem = source;
    source->DropOnto(surface);
  }
  /// A drag by finger from one point to another over a few steps.
  void DragBy(engine::Vec2 from, engine::Vec2 to) {
    Down(0, from);
    Steps(1);
    Move(0, (from + to) * 0.5f);
    Steps(1);
    Move(0, to);
    Steps(1);
    Up(0, to);
    Steps(1);
  }
  /// The notices on screen and queued, oldest first.
  std::vector<std::string> Tips() {
    Steps(40);
    std::vector<std::string> shown;
    if (SystemTipRootLogic* tips = SystemTipRootLogic::Instance())
      for (const auto& line : tips->UsingLineList)
        if (line && line->GetObject().ActiveSelf()) shown.push_back(line->TipLabel->Text());
    return shown;
  }

  template <class W>
  W* Part(engine::Object* cell, const std::string& name, int width) {
    engine::Object* object = World().CreateObject(name, cell);
    auto* widget = object->AddComponent<W>();
    if (width > 0) widget->SetSize(width, width / 6 + 4);
    return widget;
  }

  engine::TouchSystem& mTouches = engine::TouchSystem::Instance();
  UIManager* mManager = nullptr;
  MainPlayerCtl* mPlayer = nullptr;
  std::shared_ptr<ItemContainer> mBox;
};

}  // namespace testing_support
