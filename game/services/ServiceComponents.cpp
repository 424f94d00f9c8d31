/*
 * Connects the service classes to the engine: one function registers the component types under
 * fixed names, the other loads the settings and installs the single advert provider they choose.
 */
#include "game/services/ServiceComponents.h"

#include "engine/advert/AdvertComponents.h"
#include "engine/advert/Adverts.h"
#include "engine/advert/HouseAds.h"
#include "engine/object/ComponentType.h"
#include "game/services/AdvertScript.h"
#include "game/services/AnalyticsScript.h"
#include "game/services/BubbleInfoOxly.h"
#include "game/services/HouseAdTips.h"
#include "game/services/OpVireoAds.h"
#include "game/services/ServiceSettings.h"
#include "game/services/debug/CapScreen.h"
#include "game/services/debug/QvTest.h"
#include "game/services/debug/TestComponent.h"
#include "game/services/debug/testScript.h"
#include "game/services/iOSTracking.h"

void RegisterServiceComponents() {
  engine::RegisterAdvertComponents();
  // The string is the lookup name and is separate from the class name, so renaming a class here
  // leaves its registered name as it was.
  engine::ComponentType::Register<iOSTracking>("iOSTracking");
  engine::ComponentType::Register<AdvertScript>("AdvertScript");
  engine::ComponentType::Register<OpVireoAds>("OpVireoAds");
  engine::ComponentType::Register<BubbleInfoOxly>("BubbleInfoOxly");
  engine::ComponentType::Register<AnalyticsScript>("AnalyticsScript");
  engine::ComponentType::Register<CapScreen>("CapScreen");
  engine::ComponentType::Register<QvTest>("QvTest");
  engine::ComponentType::Register<TestComponent>("TestComponent");
  engine::ComponentType::Register<testScript>("testScript");
}

void InstallServices() {
  // Has to come first: until the settings are loaded, Current() returns the defaults, and those
  // choose the built-in adverts.
  ServiceSettings::Load();
  engine::Adverts& adverts = engine::Adverts::Instance();
  // Returns before the tips are loaded, since only the built-in screens use them.
  if (ServiceSettings::Current().advertProvider == ServiceSettings::AdProvider::None) {
    adverts.Install(engine::Adverts::None());
    return;
  }
  engine::HouseAdLooks looks;
  looks.bannerTemplate = "UI/HouseAdBanner";
  looks.interstitialTemplate = "UI/HouseAdInterstitial";
  looks.videoTemplate = "UI/HouseAdVideo";
  looks.tips = HouseAdTips::Load();
  adverts.Install(engine::MakeHouseAds(std::move(looks)));
}
