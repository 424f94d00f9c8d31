/*
 * Passes the game's advert requests to the second network and its finish events back to whoever
 * asked. OnFirstFrame registers OnFinish with the network; a Show call then stores its callback in
 * the slot for its placement, and OnFinish picks the slot by the placement's name and empties it.
 */
#include "game/services/OpVireoAds.h"

#include "engine/advert/Adverts.h"
#include "engine/object/Ref.h"
#include "engine/time/Time.h"
#include "game/services/AdConf.h"
#include "game/services/AdvertScript.h"

namespace {
// Failed leaves the switch and shares the last return with values outside the three cases.
const char* ResultName(engine::AdShowResult result) {
  switch (result) {
    case engine::AdShowResult::Finished:
      return "Finished";
    case engine::AdShowResult::Skipped:
      return "Skipped";
    case engine::AdShowResult::Failed:
      break;
  }
  return "Failed";
}
}  // namespace

void OpVireoAds::OnFirstFrame() {
  engine::SecondAdNetwork& network = engine::Adverts::Instance().Second();
  if (!network.IsSupported()) return;
  const std::string& gameId = AdConf::Instance().gameId.RawValue();
  network.Initialise(gameId, false,
                     [self = engine::Ref<OpVireoAds>(this)](const std::string& placement, engine::AdShowResult result) {
                       if (self) self->OnFinish(placement, result);
                     });
}

bool OpVireoAds::IsVideoAdReady() { return engine::Adverts::Instance().Second().IsReady(""); }

bool OpVireoAds::ShowVideoAd(std::function<void()> action) {
  if (!IsVideoAdReady()) return false;
  // Stored before Show, so that a finish event raised during that call already finds it.
  mOnInterstitialAdClosedFunc = [action = std::move(action)] {
    if (action) action();
  };
  engine::Adverts::Instance().Second().Show(kVideoPlacement);
  return true;
}

bool OpVireoAds::IsRewardVideoReady() { return engine::Adverts::Instance().Second().IsReady(kRewardedPlacement); }

bool OpVireoAds::ShowRewardVideo(OpVireoAdsCallback callback) {
  if (!IsRewardVideoReady()) return false;
  mRewardVideoCallback = [callback = std::move(callback)](bool success, const std::string& msg) {
    if (callback) callback(success, msg);
  };
  engine::Adverts::Instance().Second().Show(kRewardedPlacement);
  return true;
}

void OpVireoAds::OnFinish(const std::string& placement, engine::AdShowResult result) {
  if (placement == kVideoPlacement) {
    AdvertScript::LastInterstitialAdClosedTime = static_cast<float>(engine::Time::RealTimeSinceStartup());
    if (auto closed = std::move(mOnInterstitialAdClosedFunc)) {
      // A moved-from std::function has no specified content, hence the explicit reset. It comes
      // before the call so that a callback which shows the next advert does not have its new slot
      // wiped.
      mOnInterstitialAdClosedFunc = nullptr;
      closed();
    }
  } else if (placement == kRewardedPlacement) {
    if (auto callback = std::move(mRewardVideoCallback)) {
      mRewardVideoCallback = nullptr;
      // Only Finished counts as success; a skipped video gives false with "Skipped".
      callback(result == engine::AdShowResult::Finished, ResultName(result));
    }
  }
}
