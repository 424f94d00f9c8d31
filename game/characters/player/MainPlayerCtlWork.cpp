// The player's work on scene objects: gathering, felling, mining, building, producing and picking up.

#include "engine/time/Scheduler.h"
#include "game/characters/player/MainPlayerCtl.h"

// PENDING: gathering, felling and mining come with the work actions.
void MainPlayerCtl::CollectResource() {}

// PENDING: the tool search; no tool is found until the work actions come.
bool MainPlayerCtl::IsHaveTargetResourceWeapon(RESOURCE_TYPE /*resourceType*/,
                                               std::shared_ptr<ItemDataGameData>& /*curWeaponData*/) {
  return false;
}

// PENDING: the hidden tool models.
void MainPlayerCtl::CheckResourceWeapon(engine::Ref<WeaponBaseObj>& /*toolModel*/,
                                        const std::shared_ptr<ItemDataGameData>& /*curWeaponData*/) {}

// PENDING: building work loops; nothing is built and onFinish never runs.
void MainPlayerCtl::PlayBuildingLoopAnim(const std::shared_ptr<BuildingData>& /*data*/,
                                         DelegateDefine::NoParamDelegate /*onFinish*/,
                                         const std::string& /*progressStr*/) {}

// PENDING: the work loop animation with its progress bar; no loop starts.
void MainPlayerCtl::PlayLoopAnima(const std::string& /*animaName*/, float /*loopTime*/,
                                  DelegateDefine::NoParamDelegate /*onLoopSuccess*/,
                                  DelegateDefine::NoParamDelegate /*onLoopFail*/, bool /*showProgressLine*/,
                                  const std::string& /*ProgressStr*/) {}

// PENDING: the end of a work loop.
void MainPlayerCtl::LoopAnimaSuccess() {}

// PENDING: breaking a work loop; none runs until the work actions come.
void MainPlayerCtl::BreakLoopAnimaHandle() {}

// PENDING: the end of work on a building.
void MainPlayerCtl::BuildingFinishAction(BuildingItemObj* /*obj*/) {}

// PENDING: the producing loop.
void MainPlayerCtl::ProduceItem(float /*t*/) {}

// PENDING: the pick-up animation.
void MainPlayerCtl::GetItem() {}

// PENDING: the chips of a blow.
void MainPlayerCtl::CollectAxeEffect() {}
void MainPlayerCtl::CollectPickAxeEffect() {}
