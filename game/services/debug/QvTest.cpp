/*
 * Links a button to a rewarded video and pays the reward from the video's callback.
 */
#include "game/services/debug/QvTest.h"

#include "engine/object/Ref.h"
#include "game/core/GameManager.h"
#include "game/services/AdvertScript.h"
#include "game/state/PlayerDataManager.h"

namespace {
constexpr int kRewardDiamonds = 5;
constexpr int kRewardGold = 110;
}  // namespace

void QvTest::OnClickGoldGem() {
  // The callback can come after this component is gone, so it holds a Ref and tests it before use.
  AdvertScript::s_ShowRewardVideo([self = engine::Ref<QvTest>(this)](bool bSuccess) {
    if (bSuccess && self) self->OnClickReward();
  });
}

void QvTest::OnClickReward() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->PlayerData().AddDiamond(kRewardDiamonds);
  game->PlayerData().AddGold(kRewardGold);
}
