#pragma once
// The advert provider in use and the queue that delivers its events. Until a provider is installed the game has
// none: loads fail, the second network is unsupported and the tracking request cannot be made. Events are handed
// out in step 4, after the frame's updates, on every step whatever the time scale.

#include "engine/advert/AdNetworks.h"
#include "engine/core/Engine.h"

#include <functional>
#include <vector>

namespace engine {

class Adverts : public System {
 public:
  static Adverts& Instance();

  /// Puts a provider in place; done once at start-up, before any advert is made.
  void Install(AdProvider provider);
  /// A provider that contacts nobody and has nothing to show.
  static AdProvider None();

  AdNetwork& Primary();
  SecondAdNetwork& Second();
  TrackingRequest& Tracking();

  /// Queues a call for the next delivery; calls queued during a delivery wait for the one after.
  static void Post(std::function<void()> event);
  /// Runs what is queued now.
  void Deliver();
  void OnAfterFrame() override { Deliver(); }

 private:
  void EnsureProvider();
  AdProvider mProvider;
  std::vector<std::function<void()>> mQueue;
};

}  // namespace engine
