// The player's health and body: hits, every change of health, death, revival, cold and the use of items.

#include "game/characters/player/MainPlayerCtl.h"
#include "game/state/AttributeGameData.h"
#include "game/ui/CtlBtnLogic.h"
#include "game/ui_inventory/BackPackRootLogic.h"
#include "game/ui_inventory/PlayerInfoRootLogic.h"

#include <algorithm>

void MainPlayerCtl::ChangeHpDamage(int atk, int param) {
  if (IsDie) return;
  // Every hit wears the armour a little; a piece worn out is thrown away.
  for (EQUIP_PART_TYPE part : {EQUIP_PART_TYPE::HEAD, EQUIP_PART_TYPE::BODY, EQUIP_PART_TYPE::LEG})
    ReduceEquipEndurance(part, kHitWear);
  ApplyDamage(atk, param);
}

void MainPlayerCtl::FireHitDamage(int atk, int npcId) {
  // PENDING: burns come with the NPCs' fire bombs; they already keep their half-second spacing.
  (void)atk;
  (void)npcId;
}

void MainPlayerCtl::ChangeHP(int newHP, DAMAGE_TYPE /*type*/, int /*param*/) {
  if (IsDie) return;
  const auto& attributes = GetAttributeGameData();
  if (!attributes) return;
  // PENDING: speech, the blood overlay, the tutorial's floor, death and poison come with the vitals.
  int oldHp = attributes->CurHp();
  int hp = std::max(0, newHP);
  PlayerInfoRootLogic::UpdateHP(hp, oldHp);
  BackPackRootLogic::UpdateHp(hp, oldHp);
  attributes->SetCurHp(hp);
  if (CtlBtnLogic::Exists()) CtlBtnLogic::Instance()->UpdateShopBtn();
}

// PENDING: the hit reaction.
void MainPlayerCtl::OnBeaton() {
  if (onBeaton) onBeaton();
}

// PENDING: death, the revive offer and the death summary.
void MainPlayerCtl::OnDie(DAMAGE_TYPE /*type*/, int /*param*/) {}
// PENDING: revival.
void MainPlayerCtl::OnRelife() {}
// PENDING: the cold overlay.
void MainPlayerCtl::CheckCold() {}
void MainPlayerCtl::InCold() {}
void MainPlayerCtl::BreakCold() {}
// PENDING: traps and potions.
void MainPlayerCtl::UseItem(const std::shared_ptr<ItemDataGameData>& /*curItem*/) {}
void MainPlayerCtl::UseItemSuccess() {}
