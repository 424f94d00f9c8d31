// The player's equipment: putting items on and taking them off, the weapon models in hand and the weapon-type
// state that says which of them is held.

#include "engine/animation/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "game/characters/combat/ObjManager.h"
#include "game/characters/combat/WeaponBaseObj.h"
#include "game/characters/combat/WeaponGunObj.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/DataManager.h"
#include "game/core/tables/EquipData.h"
#include "game/core/tables/ItemData.h"
#include "game/state/EquipBaseGameData.h"
#include "game/state/ItemContainer.h"
#include "game/state/ItemDataGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui/SystemTipRootLogic.h"
#include "game/ui/UIManager.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/BoxRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"
#include "game/ui_inventory/StoreHouseRootLogic.h"

#include <algorithm>

namespace {

constexpr int kShadowCasterLayer = 18;  // worn parts and weapons: drawn into the projected shadow
constexpr int kWeaponLayer = 1;         // the armed upper body
constexpr const char* kEmptyUpperBodyState = "EmptyState";

// Also proves that the item's table row exists, so code that has passed this test may read
// GetItemData()->SubType without its own null check. It doesn't prove that an equip row exists.
bool IsEquipment(const ItemDataGameData& item) {
  return !item.IsEmpty() && item.GetItemData() && item.GetItemData()->ItemType == static_cast<int>(ITEM_TYPE::EQUIP);
}

// Requires the equip row as well, because callers go straight on to read BulletNum from it. For a
// bag that field holds the number of back pack cells it adds.
bool IsBag(const ItemDataGameData& item) {
  return IsEquipment(item) && item.GetItemData()->SubType == static_cast<int>(EQUIP_PART_TYPE::BAG) &&
         item.GetEquipData();
}

/// The weapon-type state a gun or cold weapon puts the player in; FREE for anything else.
PLAYER_WEAPONTYPE_STATE StateOfWeapon(WEAPON_TYPE type) {
  switch (type) {
    case WEAPON_TYPE::PISTOL:
      return PLAYER_WEAPONTYPE_STATE::PISTOL;
    case WEAPON_TYPE::RIFLE:
      return PLAYER_WEAPONTYPE_STATE::RIFLE;
    case WEAPON_TYPE::SHOTGUN:
      return PLAYER_WEAPONTYPE_STATE::SHOTGUN;
    default:
      return PLAYER_WEAPONTYPE_STATE::FREE;
  }
}

bool IsGunType(WEAPON_TYPE type) {
  return type == WEAPON_TYPE::PISTOL || type == WEAPON_TYPE::RIFLE || type == WEAPON_TYPE::SHOTGUN;
}

/// Index of a slot object in its container; -1 when the container no longer holds it.
int SlotIndex(const ItemContainer& container, const std::shared_ptr<ItemDataGameData>& slot) {
  // Cells are matched by object identity, not by content, so two empty cells or two equal stacks
  // are still told apart. A null slot is reported as not held.
  if (!slot) return -1;
  const auto& list = container.ItemList();
  auto at = std::find(list.begin(), list.end(), slot);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

/// Puts a stack at a wanted cell when that cell is still there and empty, else wherever the container has room:
/// a shrink may have removed the cell or moved another stack into it.
void PutBack(ItemContainer& container, ItemDataGameData& stack, const std::shared_ptr<ItemDataGameData>& cell) {
  // The index is looked up after any resize, so a cell that was cut off or shifted gives its
  // present position or -1, not a stale one.
  int index = SlotIndex(container, cell);
  if (index >= 0 && cell->IsEmpty() && index < container.ContainerSize())
    container.AddItemByIndex(stack, index);
  else
    container.AddItem(stack);
}

}  // namespace

// The three gun states share one model slot, since the weapon cell holds one gun at a time. FREE
// maps to the cold weapon, which may be null when the player has nothing in hand.
// SetWeaponTypeState uses a null result to learn that the wanted weapon has no model.
WeaponBaseObj* MainPlayerCtl::ModelOfState(PLAYER_WEAPONTYPE_STATE state) const {
  switch (state) {
    case PLAYER_WEAPONTYPE_STATE::PISTOL:
    case PLAYER_WEAPONTYPE_STATE::RIFLE:
    case PLAYER_WEAPONTYPE_STATE::SHOTGUN:
      return mCurGunWeaponObj.Get();
    case PLAYER_WEAPONTYPE_STATE::BOMB:
      return mCurBombObj.Get();
    case PLAYER_WEAPONTYPE_STATE::FREE:
      return mmCurColdWeaponObj.Get();
    default:
      return nullptr;
  }
}

void MainPlayerCtl::ShowModel(WeaponBaseObj* model, bool show) {
  if (model) model->GetObject().SetActive(show);
}

// Clears each reference that points at the model before destroying its object, so ModelOfState
// stops returning it at once. The model may sit in two places, its own slot and mCurWeaponObj,
// which is why the tests aren't exclusive. Null is accepted, so callers can pass an empty slot's
// Get() directly.
void MainPlayerCtl::DropWeaponModel(WeaponBaseObj* model) {
  if (!model) return;
  if (mCurWeaponObj.Get() == model) mCurWeaponObj.Reset();
  if (static_cast<WeaponBaseObj*>(mCurGunWeaponObj.Get()) == model) mCurGunWeaponObj.Reset();
  if (mmCurColdWeaponObj.Get() == model) mmCurColdWeaponObj.Reset();
  if (mCurBombObj.Get() == model) mCurBombObj.Reset();
  engine::World::Current().Destroy(&model->GetObject());
}

// Reads the state and the gun slot as they are now, so it has to run after both are settled.
// Without a gun in hand the bullet label shows 0 of 0.
void MainPlayerCtl::RefreshFireControls() {
  if (!CtlBtnLogic::IsActive()) return;
  CtlBtnLogic* buttons = CtlBtnLogic::Instance();
  buttons->UpdateFireBtn();
  buttons->UpdateChangeBtn();
  WeaponGunObj* gun = mCurGunWeaponObj.Get();
  if (IsGunState() && gun)
    buttons->UpdateBulletNumLabel(gun->CurBullet(), gun->MaxBullet());
  else
    buttons->UpdateBulletNumLabel(0, 0);
}

// Rebuilds the hand from the saved weapon cell. The model is requested before the state is set,
// because SetWeaponTypeState looks for the model of a gun state. An empty cell or a cold weapon
// ends in FREE, the state StateOfWeapon gives a cold weapon too.
void MainPlayerCtl::InitWeapon() {
  const auto& equipPack = EquipPackContainer();
  auto cell = equipPack ? equipPack->GetItemByIndex(static_cast<int>(EQUIP_PART_TYPE::WEAPON)) : nullptr;
  if (cell && cell->GetItemData() && cell->ItemId() >= 0) {
    auto record = std::make_shared<EquipBaseGameData>();
    // The record gets its own copy of the stack, so later changes to the cell object don't reach
    // the weapon through this record.
    record->Reset(std::make_shared<ItemDataGameData>(*cell), 0);
    EquipWeapon(record);
    if (cell->GetEquipData() && cell->GetEquipData()->WeaponTypeE() != WEAPON_TYPE::COLD_WEAPON) {
      SetWeaponState(cell->GetEquipData());
      return;
    }
  }
  SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
}

// Bombs and other types are ignored here and leave the current state as it is; only the weapon
// types of the weapon cell choose a state.
void MainPlayerCtl::SetWeaponState(const std::shared_ptr<EquipData>& equipData) {
  if (!equipData) return;
  switch (equipData->WeaponTypeE()) {
    case WEAPON_TYPE::PISTOL:
    case WEAPON_TYPE::RIFLE:
    case WEAPON_TYPE::SHOTGUN:
    case WEAPON_TYPE::COLD_WEAPON:
      SetWeaponTypeState(StateOfWeapon(equipData->WeaponTypeE()));
      break;
    default:
      break;
  }
}

// While IsBusy() holds, the call does nothing at all: state, models and layer weight stay as they
// were. Callers get no result, so those that depend on the switch must read mCurWeaponTypeState
// afterwards.
void MainPlayerCtl::SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE targetType) {
  if (IsBusy()) return;
  bool armedTarget = targetType >= PLAYER_WEAPONTYPE_STATE::PISTOL && targetType <= PLAYER_WEAPONTYPE_STATE::BOMB;
  // A gun or bomb whose model is gone cannot be held: bare hands instead.
  if (armedTarget && !ModelOfState(targetType)) targetType = PLAYER_WEAPONTYPE_STATE::FREE;

  // The old model is hidden while mCurWeaponObj still points at it. Once the reference moves on
  // below, nothing here could reach it and two weapons would show.
  ShowModel(mCurWeaponObj.Get(), false);
  // History is one step deep. Going from PISTOL to BOMB stores PISTOL; SetPreWeaponType then
  // returns to PISTOL and stores BOMB. The target is passed by value, so overwriting
  // mPreWeaponTypeState here can't change it.
  mPreWeaponTypeState = mCurWeaponTypeState;
  mCurWeaponTypeState = targetType;
  if (mAnimator) mAnimator->SetInt("WeaponTypeState", static_cast<int>(targetType));

  // UpdateMovingAnimatorState recognises the playing state by comparing it with these hashes, and
  // the climb code looks for JUMPHIGH among them. They must therefore change together with the
  // weapon state, since armed and free movement use different animator states.
  auto hashes = [this](const char* grounded, const char* jumpHigh, const char* airBorne, const char* crouching) {
    mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::GROUNDED)] = engine::AnimatorHash(grounded);
    mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::JUMPHIGH)] = engine::AnimatorHash(jumpHigh);
    mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::AIRBORNE)] = engine::AnimatorHash(airBorne);
    mAnimatorStateHash[static_cast<size_t>(PLAYER_MOVING_ANIMATOR_STATE::CROUCHING)] = engine::AnimatorHash(crouching);
  };

  if (armedTarget) {
    hashes("Base Layer.Idle", "ArmedState.JumpHigh", "ArmedState.AirBorne", "ArmedState.Crouching");
    mCurWeaponObj = ModelOfState(targetType);
    ShowModel(mCurWeaponObj.Get(), true);
    SetFightingState(IsGunState() ? PLAYER_FIGHTING_STATE::AIM : PLAYER_FIGHTING_STATE::IDLE);
    SetLayerWeight(kWeaponLayer, 0.0f, 1.0f, 1.0f / kLayerBlendRate);
  } else if (targetType == PLAYER_WEAPONTYPE_STATE::FREE) {
    hashes("Base Layer.FreeState_Grounded", "FreeState.JumpHigh", "FreeState.AirBorne", "FreeState.Crouching");
    mCurWeaponObj = mmCurColdWeaponObj;
    // Makes the next grounded idle RootMotionStep leave mFinalVelocity alone once, so the first
    // root motion after the switch doesn't set the speed.
    skipFlag = true;
    ShowModel(mCurWeaponObj.Get(), true);
    // SetLayerWeight takes a duration and inverts it, so passing 1 / kLayerBlendRate yields a
    // blend at kLayerBlendRate again. Here the weapon layer fades out to leave the free animations
    // visible.
    SetLayerWeight(kWeaponLayer, 1.0f, 0.0f, 1.0f / kLayerBlendRate);
    SetFightingState(PLAYER_FIGHTING_STATE::IDLE);
  } else {
    mCurWeaponObj.Reset();
  }
  RefreshFireControls();
}

// The upper body is faded to its empty state first, so a pose of the weapon being put away doesn't
// linger on that layer.
void MainPlayerCtl::SetPreWeaponType() {
  if (mAnimator) mAnimator->CrossFade(kEmptyUpperBodyState, kEmptyStateFade);
  SetWeaponTypeState(mPreWeaponTypeState);
}

// Runs when an automatic walk ends or is interrupted by the stick, and takes the loaded gun back
// in hand. Any fighting state other than IDLE is left undisturbed.
void MainPlayerCtl::AutoMoveFinishWeaponCheck() {
  if (mCurFightingState != PLAYER_FIGHTING_STATE::IDLE || !mCurGunWeaponObj) return;
  if (auto equip = WeaponBaseObj::EquipOf(mCurGunWeaponObj.Get()))
    if (IsGunType(equip->WeaponTypeE())) SetWeaponTypeState(StateOfWeapon(equip->WeaponTypeE()));
}

void MainPlayerCtl::EquipWeapon(const std::shared_ptr<EquipBaseGameData>& data) {
  if (!data || !data->ItemData() || !data->ItemData()->GetEquipData()) return;
  WEAPON_TYPE type = data->ItemData()->GetEquipData()->WeaponTypeE();
  if (type == WEAPON_TYPE::COLD_WEAPON || IsGunType(type)) {
    // The weapon cell's own model is replaced, whatever the player holds at the moment (a bomb, say).
    WeaponBaseObj* cellModel =
        mCurGunWeaponObj ? static_cast<WeaponBaseObj*>(mCurGunWeaponObj.Get()) : mmCurColdWeaponObj.Get();
    EquipWeapon(cellModel, data);
  } else if (type == WEAPON_TYPE::BOMB) {
    EquipWeapon(mCurBombObj.Get(), data);
  }
}

// When the new item uses the same prefab, the existing model is only given the new data, with no
// destroy or load. Otherwise the old model goes first and the new one arrives through
// OnLoadWeaponFinished, so the slot is empty in between.
void MainPlayerCtl::EquipWeapon(WeaponBaseObj* curWeaponObj, const std::shared_ptr<EquipBaseGameData>& curData) {
  if (!curData || !curData->ItemData() || !curData->ItemData()->GetEquipData()) return;
  auto current = WeaponBaseObj::EquipOf(curWeaponObj);
  if (curWeaponObj && current && current->PrefabName == curData->ItemData()->GetEquipData()->PrefabName) {
    curWeaponObj->Reset(curData);
    return;
  }
  DropWeaponModel(curWeaponObj);
  // The callback captures an engine::Ref rather than a bare this and checks it before use, because
  // the player may be gone when the load completes.
  engine::Ref<MainPlayerCtl> self = this;
  ObjManager::Instance()->GetWeaponObj(curData,
                                       [self](engine::Object* obj, const std::shared_ptr<EquipBaseGameData>& data) {
                                         if (MainPlayerCtl* player = self.Get())
                                           player->OnLoadWeaponFinished(obj, data);
                                       });
}

void MainPlayerCtl::OnLoadWeaponFinished(engine::Object* obj, const std::shared_ptr<EquipBaseGameData>& data) {
  if (!obj || !data || !data->ItemData() || !data->ItemData()->GetEquipData()) return;
  engine::Object* hand = WeaponRoot ? WeaponRoot.Get() : &GetObject();
  // Parent first, then pose and scale: these are local values, so they place the model relative to
  // the hand, or to the player object when no WeaponRoot is set.
  obj->SetParent(hand, false);
  obj->SetLocalPose(engine::Vec3(0.0f), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  obj->SetLocalScale(engine::Vec3(1.0f));
  obj->SetLayerRecursively(kShadowCasterLayer);

  WEAPON_TYPE type = data->ItemData()->GetEquipData()->WeaponTypeE();
  if (IsGunType(type)) {
    WeaponGunObj* gun = obj->GetComponent<WeaponGunObj>();
    if (!gun) return;
    gun->Reset(data);
    // A newly loaded gun starts with a full magazine. Reset comes first so that MaxBullet is read
    // with the new data in place.
    gun->SetCurBullet(gun->MaxBullet());
    mCurGunWeaponObj = gun;
    // The model becomes the held weapon only if the state already asks for a gun. Otherwise it
    // waits hidden in its slot until SetWeaponTypeState shows it.
    if (IsGunState()) mCurWeaponObj = gun;
    ShowModel(gun, IsGunState());
  } else if (type == WEAPON_TYPE::COLD_WEAPON || type == WEAPON_TYPE::BOMB) {
    WeaponBaseObj* model = obj->GetComponent<WeaponBaseObj>();
    if (!model) return;
    model->Reset(data);
    bool cold = type == WEAPON_TYPE::COLD_WEAPON;
    (cold ? mmCurColdWeaponObj : mCurBombObj) = model;
    // A cold weapon counts as held in FREE, a bomb only in BOMB. A bomb loaded while a rifle is
    // out therefore stays hidden.
    bool inHand = mCurWeaponTypeState == (cold ? PLAYER_WEAPONTYPE_STATE::FREE : PLAYER_WEAPONTYPE_STATE::BOMB);
    if (inHand) mCurWeaponObj = model;
    ShowModel(model, inHand);
  }
}

// Anything not marked as BOX is taken to come from the back pack. The result may be null when
// there is no player data, and EquipItem checks for that.
std::shared_ptr<ItemContainer> MainPlayerCtl::SourceContainer(const ItemDataGameData& item) {
  if (item.ContainerType() == ITEM_CONTAINER_TYPE::BOX) {
    PlayerDataManager* player = PlayerData();
    return player ? player->CurBoxContainer() : nullptr;
  }
  return BackpackContainer();
}

void MainPlayerCtl::ClearChosenCells() {
  if (BackPackRootLogic::Exists()) BackPackRootLogic::Instance()->SetCurChooseItem(nullptr);
  if (BoxRootLogic::Exists()) BoxRootLogic::Instance()->SetCurChooseItem(nullptr);
  if (StoreHouseRootLogic::Exists()) StoreHouseRootLogic::Instance()->SetCurChooseItem(nullptr);
}

// Every refusal happens before the first change, so false means that no container was touched.
// After that the order matters: take the new stack out, resize the back pack, return the old
// stack, fill the equipment cell, then update models and panels.
bool MainPlayerCtl::EquipItem(const std::shared_ptr<ItemDataGameData>& itemData,
                              const std::shared_ptr<ItemDataGameData>& sourceItem) {
  if (!itemData || !IsEquipment(*itemData)) return false;
  const auto& equipPack = EquipPackContainer();
  const auto& backpack = BackpackContainer();
  std::shared_ptr<ItemContainer> source = SourceContainer(*itemData);
  if (!equipPack || !backpack || !source) return false;

  // Works on a copy, since itemData may be the very cell object that RemoveItem is about to act
  // on.
  auto item = std::make_shared<ItemDataGameData>(*itemData);
  // The item's SubType doubles as the index of its equipment cell, in EQUIP_PART_TYPE order.
  int cell = item->GetItemData()->SubType;
  auto oldSlot = equipPack->GetItemByIndex(cell);
  if (!oldSlot) return false;
  bool hadOld = !oldSlot->IsEmpty();

  // A bag sizes the back pack, wherever it was equipped from.
  int addNum = IsBag(*item) ? item->GetEquipData()->BulletNum : 0;
  // Only the difference between the bags counts. Replacing a bag of 10 with one of 6 gives -4, so
  // 4 empty cells are needed. If the new bag comes from the back pack, the cell it leaves makes
  // room for the old one.
  if (hadOld && IsBag(*oldSlot)) addNum -= oldSlot->GetEquipData()->BulletNum;
  if (addNum < 0 && backpack->GetContainerEmptyNum() < -addNum) {
    SystemTipRootLogic::ShowTips(DataManager::GetTextById(kBagFullText));
    return false;
  }

  // A bomb held from the quick-use cell goes away before another item takes the cell.
  if (cell == static_cast<int>(EQUIP_PART_TYPE::ITEM) && hadOld) {
    if (mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::BOMB) SetPreWeaponType();
    if (oldSlot->GetEquipData() && oldSlot->GetEquipData()->WeaponTypeE() == WEAPON_TYPE::BOMB)
      DropWeaponModel(mCurBombObj.Get());
  }

  // The stack leaves its container before a shrink can move it about.
  source->RemoveItem(*itemData);
  // Resizing sits between RemoveItem and PutBack, so the old stack is placed by the final size and
  // can't land in a cell that is about to vanish.
  if (addNum < 0)
    backpack->ReduceContainerSize(-addNum);
  else if (addNum > 0)
    backpack->AddContainerSize(addNum);
  if (hadOld) {
    // Copied out before SetItemByIndex overwrites the cell, and relabelled for the container it
    // goes to, because SourceContainer later trusts that label.
    ItemDataGameData old(*oldSlot);
    old.SetContainerType(source->ContainerType());
    old.SetIsInBag(source->ContainerType() == ITEM_CONTAINER_TYPE::BACK_PACK);
    PutBack(*source, old, sourceItem);
  }
  equipPack->SetItemByIndex(cell, *item);

  if (cell == static_cast<int>(EQUIP_PART_TYPE::WEAPON)) {
    auto record = std::make_shared<EquipBaseGameData>();
    record->Reset(item, 0);
    EquipWeapon(record);
    // POTION merely stands for an item without an equip row; it fails both tests below, so the
    // weapon state stays as it is.
    WEAPON_TYPE type = item->GetEquipData() ? item->GetEquipData()->WeaponTypeE() : WEAPON_TYPE::POTION;
    if (type == WEAPON_TYPE::COLD_WEAPON || IsGunType(type)) {
      PLAYER_WEAPONTYPE_STATE state = StateOfWeapon(type);
      // Swapping one pistol for another keeps the state. Setting it again would also overwrite
      // mPreWeaponTypeState with the current one.
      if (state != mCurWeaponTypeState) SetWeaponTypeState(state);
    }
  } else if (cell == static_cast<int>(EQUIP_PART_TYPE::ITEM)) {
    if (CtlBtnLogic::IsActive()) CtlBtnLogic::Instance()->UpdateEquipItem(equipPack->GetItemByIndex(cell));
  }

  UpdatePlayerMesh();
  if (PlayerDataManager* player = PlayerData()) player->FreshPlayerInfo();
  ClearChosenCells();
  UIManager::UpdateBackPackUI();
  PlayerInfoRootLogic::UpdateEquipInfo();
  CheckCold();
  return true;
}

// With isDelete the item is destroyed, otherwise it moves to the back pack, at targetItem's cell
// if possible. All room checks come before the removal, so false leaves the equipment unchanged.
bool MainPlayerCtl::UnEquipItem(const std::shared_ptr<ItemDataGameData>& itemData,
                                const std::shared_ptr<ItemDataGameData>& targetItem, bool isDelete) {
  if (!itemData) return false;
  const auto& equipPack = EquipPackContainer();
  const auto& backpack = BackpackContainer();
  if (!equipPack || !backpack) return false;

  // A bag takes its cells with it: the stacks in them need room in front, kept or thrown away alike.
  if (IsBag(*itemData)) {
    // A kept bag needs one more cell for itself. With a BulletNum of 8, taking it off needs 9
    // empty cells and throwing it away needs 8.
    int needed = itemData->GetEquipData()->BulletNum + (isDelete ? 0 : 1);
    if (backpack->GetContainerEmptyNum() < needed) {
      SystemTipRootLogic::ShowTips(DataManager::GetTextById(kBagFullText));
      return false;
    }
  }
  if (!isDelete && !backpack->IsContainerHaveEnoughSize(*itemData)) return false;

  // ReduceEquipEndurance passes the equipment cell itself, so the copy has to be made before
  // RemoveItem; all later steps read the copy.
  auto item = std::make_shared<ItemDataGameData>(*itemData);
  equipPack->RemoveItem(*itemData);
  UpdatePlayerMesh();

  if (IsEquipment(*item) && item->GetEquipData()) {
    int cell = item->GetItemData()->SubType;
    WEAPON_TYPE type = item->GetEquipData()->WeaponTypeE();
    if (cell == static_cast<int>(EQUIP_PART_TYPE::WEAPON) && IsGunType(type)) {
      DropWeaponModel(mCurGunWeaponObj.Get());
      // The state changes only if this gun is the weapon held. A player with a bomb in hand keeps
      // it and just loses the gun model.
      if (mCurWeaponTypeState == StateOfWeapon(type)) SetWeaponTypeState(PLAYER_WEAPONTYPE_STATE::FREE);
    } else if (cell == static_cast<int>(EQUIP_PART_TYPE::WEAPON) && type == WEAPON_TYPE::COLD_WEAPON) {
      DropWeaponModel(mmCurColdWeaponObj.Get());
    } else if (cell == static_cast<int>(EQUIP_PART_TYPE::ITEM)) {
      if (CtlBtnLogic::IsActive()) CtlBtnLogic::Instance()->UpdateEquipItem(nullptr);
      if (type == WEAPON_TYPE::BOMB) {
        DropWeaponModel(mCurBombObj.Get());
        if (mCurWeaponTypeState == PLAYER_WEAPONTYPE_STATE::BOMB) SetPreWeaponType();
      }
    } else if (cell == static_cast<int>(EQUIP_PART_TYPE::BAG)) {
      // Shrinks before PutBack, so the bag is placed in one of the cells that remain.
      backpack->ReduceContainerSize(item->GetEquipData()->BulletNum);
    }
  }

  if (!isDelete) {
    item->SetContainerType(ITEM_CONTAINER_TYPE::BACK_PACK);
    item->SetIsInBag(true);
    PutBack(*backpack, *item, targetItem);
  }

  if (PlayerDataManager* player = PlayerData()) player->FreshPlayerInfo();
  ClearChosenCells();
  UIManager::UpdateBackPackUI();
  CheckCold();
  return true;
}

// The model list is indexed by EQUIP_PART_TYPE and must reach all four parts read here. Weapons
// aren't among them; their models go through EquipWeapon. Call it after the equipment container
// has changed.
void MainPlayerCtl::UpdatePlayerMesh() {
  const auto& equipPack = EquipPackContainer();
  if (!equipPack) return;
  auto names = equipPack->GetEquipModelList();
  if (!names) return;
  const auto& n = *names;
  ObjManager::Instance()->LoadPlayerVisual(
      this, n[static_cast<size_t>(EQUIP_PART_TYPE::BAG)], n[static_cast<size_t>(EQUIP_PART_TYPE::HEAD)],
      n[static_cast<size_t>(EQUIP_PART_TYPE::BODY)], n[static_cast<size_t>(EQUIP_PART_TYPE::LEG)]);
}

// Wear at or above EquipAlarmVal is stored without touching the panel. Below it the panel is
// refreshed, and at zero or less the item is destroyed: endurance 5 with val 5 reaches 0 and is
// unequipped with isDelete set.
void MainPlayerCtl::ReduceEquipEndurance(EQUIP_PART_TYPE part, int val) {
  const auto& equipPack = EquipPackContainer();
  auto cell = equipPack ? equipPack->GetItemByIndex(static_cast<int>(part)) : nullptr;
  if (!cell || cell->IsEmpty()) return;
  cell->SetEndurance(cell->Endurance() - val);
  if (cell->Endurance() >= GameDefine::EquipAlarmVal) return;
  if (cell->Endurance() <= 0) UnEquipItem(cell, nullptr, true);
  PlayerInfoRootLogic::UpdateEquipInfo();
}
