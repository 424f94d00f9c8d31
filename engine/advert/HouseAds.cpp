/*
 * Provides adverts made from the game's own templates. The network and the adverts it makes hold
 * one Shared, so the tips take turns across banners, interstitials and videos. Each advert owns a
 * Screen for its object and a sink for its events. The banner opens its screen in Load, whereas
 * the other two only become ready there and open in Show. Closing a screen posts Closed, which the
 * listener hears later through the Adverts queue.
 */
#include "engine/advert/HouseAds.h"

#include "engine/advert/Adverts.h"
#include "engine/advert/HouseAdScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/World.h"
#include "engine/widget/Anchor.h"

namespace engine {
namespace {

constexpr const char* kTrackingAnswer = "authorized";

// What the three kinds share: the looks and the turn of the tips.
struct Shared {
  HouseAdLooks looks;
  size_t nextTip = 0;
  // With three tips the order is 0, 1, 2, 0. The pointer leads into looks.tips, so it holds only
  // while that list is unchanged. Null means there are no tips, and Open then shows empty text.
  const HouseAdLooks::Tip* TakeTip() {
    if (looks.tips.empty()) return nullptr;
    const HouseAdLooks::Tip& tip = looks.tips[nextTip % looks.tips.size()];
    ++nextTip;
    return &tip;
  }
};

// One screen on a kept object of its own, so that a change of map does not take it away mid-showing.
class Screen {
 public:
  ~Screen() { Close(); }
  // Replaces whatever this Screen had open. Null comes back without an engine, without the
  // template, or when the object has no HouseAdScreen; in that last case the object exists and
  // Get() returns it.
  HouseAdScreen* Open(const std::string& templatePath, Shared& shared) {
    Close();
    if (!Engine::Exists()) return nullptr;
    World& world = Engine::Current().GetWorld();
    Object* object = world.Instantiate(templatePath);
    if (!object) {
      Log::Error(Str("advert screen template missing: ", templatePath));
      return nullptr;
    }
    world.KeepAcrossScenes(object);
    mObject = object;
    HouseAdScreen* screen = object->GetComponent<HouseAdScreen>();
    if (screen) {
      const HouseAdLooks::Tip* tip = shared.TakeTip();
      screen->ShowTip(tip ? tip->text : std::string(), tip ? tip->picture : std::string());
    }
    return screen;
  }
  void Close() {
    // A live object means a live world; at shutdown the world has already taken it.
    if (Object* object = mObject.Get()) Engine::Current().GetWorld().Destroy(object);
    mObject.Reset();
  }
  Object* Get() const { return mObject.Get(); }

 private:
  Ref<Object> mObject;
};

class HouseBanner : public BannerAd {
 public:
  HouseBanner(std::shared_ptr<Shared> shared, BannerPosition position, AdListener listener)
      : mShared(std::move(shared)), mPosition(position), mSink(std::move(listener)) {}
  // Each load builds a new object, so the remembered side and visibility are applied again. After
  // Hide and then Load the object is created inactive, yet Loaded is still posted. Success is
  // judged by the object, because a banner can do without a HouseAdScreen.
  void Load() override {
    mScreen.Open(mShared->looks.bannerTemplate, *mShared);
    Place();
    if (Object* object = mScreen.Get()) object->SetActive(mShown);
    mSink.Post(mScreen.Get() ? AdEvent::Loaded : AdEvent::FailedToLoad);
  }
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  void SetPosition(BannerPosition position) override {
    mPosition = position;
    Place();
  }

 private:
  void SetShown(bool shown) {
    mShown = shown;
    if (Object* object = mScreen.Get()) object->SetActive(shown);
  }
  // Without an object or an Anchor nothing moves, but mPosition is kept and the next Load applies
  // it.
  void Place() {
    Object* object = mScreen.Get();
    Anchor* anchor = object ? object->GetComponent<Anchor>() : nullptr;
    if (!anchor) return;
    anchor->SetSide(mPosition == BannerPosition::Top ? Anchor::Side::Top : Anchor::Side::Bottom);
    anchor->Apply();
  }
  std::shared_ptr<Shared> mShared;
  BannerPosition mPosition;
  bool mShown = true;
  Screen mScreen;
  AdEventSink mSink;
};

class HouseInterstitial : public InterstitialAd {
 public:
  HouseInterstitial(std::shared_ptr<Shared> shared, AdListener listener)
      : mShared(std::move(shared)), mSink(std::move(listener)) {}
  // Only marks the advert ready. The template is first tried in Show, so a missing one does not
  // turn up as a failed load.
  void Load() override {
    mLoaded = true;
    mSink.Post(AdEvent::Loaded);
  }
  bool IsLoaded() const override { return mLoaded; }
  void Show() override {
    if (!mLoaded) return;
    mLoaded = false;  // one showing each
    HouseAdScreen* screen = mScreen.Open(mShared->looks.interstitialTemplate, *mShared);
    // Closed is posted though nothing opened, so a listener waiting for the end of the showing
    // still gets it.
    if (!screen) {
      mSink.Post(AdEvent::Closed);
      return;
    }
    // Capturing this relies on ownership: the advert owns mScreen, whose destructor removes the
    // object that holds this callback.
    screen->SetOnClosed([this] {
      mScreen.Close();
      mSink.Post(AdEvent::Closed);
    });
    mSink.Post(AdEvent::Opening);
  }

 private:
  std::shared_ptr<Shared> mShared;
  bool mLoaded = false;
  Screen mScreen;
  AdEventSink mSink;
};

class HouseVideo : public RewardedVideoAd {
 public:
  explicit HouseVideo(std::shared_ptr<Shared> shared) : mShared(std::move(shared)) {}
  void SetListener(AdListener listener) override { mSink = std::make_unique<AdEventSink>(std::move(listener)); }
  void Load(const std::string&) override {
    mLoaded = true;
    Post(AdEvent::Loaded);
  }
  bool IsLoaded() const override { return mLoaded; }
  // A full showing posts Opening, Started, Rewarded and, after the tap, Closed. Skipping closes
  // the screen before its clock runs out, so Closed comes without Rewarded. With videoSeconds at 0
  // the screen never counts as playing and no reward is posted. Each showing uses up the load, so
  // Load must be called again before the next.
  void Show() override {
    if (!mLoaded) return;
    mLoaded = false;
    HouseAdScreen* screen = mScreen.Open(mShared->looks.videoTemplate, *mShared);
    if (!screen) {
      Post(AdEvent::Closed);
      return;
    }
    screen->SetOnClosed([this] {
      mScreen.Close();
      Post(AdEvent::Closed);
    });
    screen->Play(mShared->looks.videoSeconds, [this] { Post(AdEvent::Rewarded); });
    Post(AdEvent::Opening);
    Post(AdEvent::Started);
  }

 private:
  // Until SetListener has been called events are dropped, though mLoaded still changes.
  void Post(AdEvent event) {
    if (mSink) mSink->Post(event);
  }
  std::shared_ptr<Shared> mShared;
  bool mLoaded = false;
  Screen mScreen;
  std::unique_ptr<AdEventSink> mSink;
};

class HouseNetwork : public AdNetwork {
 public:
  // mShared is declared before mVideo, so the pointer is copied before it is moved from. Swapping
  // the two members would leave mShared empty.
  explicit HouseNetwork(std::shared_ptr<Shared> shared) : mShared(shared), mVideo(std::move(shared)) {}
  void Initialise(const std::string&) override {}
  std::unique_ptr<BannerAd> CreateBanner(const std::string&, BannerPosition position, AdListener listener) override {
    return std::make_unique<HouseBanner>(mShared, position, std::move(listener));
  }
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&, AdListener listener) override {
    return std::make_unique<HouseInterstitial>(mShared, std::move(listener));
  }
  RewardedVideoAd& RewardedVideo() override { return mVideo; }

 private:
  std::shared_ptr<Shared> mShared;
  HouseVideo mVideo;
};

class ImmediateTracking : public TrackingRequest {
 public:
  // The answer goes through the queue, so the caller has already returned from Request when it
  // arrives.
  bool Request(Answer onAnswer) override {
    Adverts::Post([onAnswer = std::move(onAnswer)] {
      if (onAnswer) onAnswer(kTrackingAnswer);
    });
    return true;
  }
};

}  // namespace

// Starts from None() and replaces two of its three parts. The looks are moved into the Shared,
// which lives as long as the network or an advert made by it.
AdProvider MakeHouseAds(HouseAdLooks looks) {
  auto shared = std::make_shared<Shared>();
  shared->looks = std::move(looks);
  AdProvider provider = Adverts::None();  // no second network
  provider.primary = std::make_unique<HouseNetwork>(shared);
  provider.tracking = std::make_unique<ImmediateTracking>();
  return provider;
}

}  // namespace engine
