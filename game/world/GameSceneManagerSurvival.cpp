// A play map's frame: what the player could act on is offered every half second while nothing is targeted, and
// hunger, thirst, the health they cost and the cold of a cold map run on their timers.

#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "game/characters/player/MainPlayerCtl.h"
#include "game/core/GameDefine.h"
#include "game/core/tables/MapData.h"
#include "game/state/AttributeGameData.h"
#include "game/state/PlayerDataManager.h"
#include "game/world/GameSceneManager.h"

#include <cmath>

// Collects frame time in separate counters and acts when one passes its interval. Update sets the
// selection counter back to zero after a search; while a target is held the counter keeps growing,
// so a long-held target is followed by a search on the first frame without one. UpdatePlayerValue
// then runs on every frame, searched or not. In it hunger and thirst drop before the health step,
// so a value that reaches zero can cost health in the same frame.
void GameSceneManager::Update() {
  mCheckTimeInterval += engine::Time::DeltaTime();
  MainPlayerCtl* player = MainPlayer();
  if (player && mCheckTimeInterval > kPreSelectInterval && !player->CurSelectTarget()) {
    mCheckTimeInterval = 0.0f;
    engine::Ref<Obj> target = GetNearestItemObj(player->Position());
    player->UpdatePreSelectTarget(target.Get());
  }
  UpdatePlayerValue();
}

// With no player, or a dead one, the counters stand still. Each step runs at most once a frame, so
// the backlog of a very long frame is worked off one interval per frame.
void GameSceneManager::UpdatePlayerValue() {
  MainPlayerCtl* player = MainPlayer();
  if (!player || player->IsDie) return;
  PlayerDataManager& data = PlayerData();
  float delta = engine::Time::DeltaTime();

  mReduceStateTimeCount += delta;
  if (mReduceStateTimeCount > GameDefine::ReduceStateTimeInterval) {
    // Subtracting keeps the surplus: with an interval of 10, a count of 10.5 carries 0.5 into the
    // next round.
    mReduceStateTimeCount -= GameDefine::ReduceStateTimeInterval;
    int hunger = GameDefine::NormalStateHungryReduceVal;
    int thirst = GameDefine::NormalStateThistyReduceVal;
    if (data.IsSick()) {
      hunger += GameDefine::SickStateHungryReduceVal;
      thirst += GameDefine::SickStateThistyReduceVal;
    }
    if (data.IsCold()) {
      hunger += GameDefine::ColdStateHungryReduceVal;
      thirst += GameDefine::ColdStateThistyReduceVal;
    }
    mHungryStateReduceVal = hunger;
    mThistyStateReduceVal = thirst;
    // The scaled loss is rounded down: a loss of 3 at a LoseCondition of 0.5 takes 1, and a loss
    // of 1 takes nothing.
    if (data.Thirsty() >= 1)
      data.SetThirsty(data.Thirsty() - static_cast<int>(std::floor(thirst * data.LoseCondition)));
    if (data.Hungry() >= 1) data.SetHungry(data.Hungry() - static_cast<int>(std::floor(hunger * data.LoseCondition)));
  }

  mReduceHPTimeCount += delta;
  if (mReduceHPTimeCount > GameDefine::ReduceHPTimeInterval) {
    mReduceHPTimeCount -= GameDefine::ReduceHPTimeInterval;
    int loss = 0;
    if (data.IsPoison()) loss += GameDefine::PoisonStateReduceHPVal;
    if (data.Thirsty() <= 0) {
      data.SetThirsty(0);
      loss += GameDefine::ThistyStateReduceHPVal;
    }
    if (data.Hungry() <= 0) {
      data.SetHungry(0);
      loss += GameDefine::HungryStateReduceHPVal;
    }
    mReduceHPVal = loss;
    if (loss >= 1) {
      // One reason stands for the whole loss and the first match wins. Sickness and cold add
      // nothing to the loss here, yet they outrank hunger and thirst.
      DAMAGE_TYPE reason = data.IsPoison()      ? DAMAGE_TYPE::POISON
                           : data.IsSick()      ? DAMAGE_TYPE::SICK
                           : data.IsCold()      ? DAMAGE_TYPE::COLD
                           : data.Hungry() == 0 ? DAMAGE_TYPE::HUNGRY
                                                : DAMAGE_TYPE::THIRSTY;
      int hp = player->GetAttributeGameData() ? player->GetAttributeGameData()->CurHp() : 0;
      player->ChangeHP(hp - loss, reason, 0);
    }
  }

  if (CurMapData && CurMapData->ColdValue > 0) {
    mColdValTimeCount += delta;
    if (mColdValTimeCount > GameDefine::ColdValTimeInterval) {
      mColdValTimeCount -= GameDefine::ColdValTimeInterval;
      // With a ColdDefVal of 10 and a ColdValue of 4 the steps give 4, 8, 12; the third calls
      // InCold, and later ones are skipped while the value stays there.
      if (data.ColdVal() < data.ColdDefVal()) {
        data.SetColdVal(data.ColdVal() + CurMapData->ColdValue);
        if (data.ColdVal() >= data.ColdDefVal()) player->InCold();
      }
    }
  }
}
