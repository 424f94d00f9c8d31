#include "game/services/AdvertScript.h"

#include "game/ui/SystemTipRootLogic.h"

namespace {
constexpr const char* kNoVideoReady = "No video is ready right now. Try again later.";
}

void AdvertScript::s_ShowRewardVideo(RewardCallback /*callback*/) { SystemTipRootLogic::ShowTips(kNoVideoReady); }
