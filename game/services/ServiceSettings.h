#pragma once
// The settings of the game's outside services, read once at start-up from Data/ServiceSettings.json: which advert
// provider runs ("builtin", the game's own screens that contact nobody, or "none"), the advert ids, and the store
// links with the app id. Ids and links ship empty.

#include <string>

struct ServiceSettings {
  enum class AdProvider { BuiltIn, None };

  AdProvider advertProvider = AdProvider::BuiltIn;
  std::string appId, adBarUnitId, adInterstitialUnitId, adRewardVideoUnitId, gameId;
  std::string storeAppId;          // appended to the details link
  std::string storeDetailsLink;    // the store's page of an app, without its id
  std::string storeDeveloperLink;  // the developer's page on the store

  /// Reads the file under the content root; a missing or broken file is logged and leaves the defaults.
  static void Load();
  /// Parses the file's text; false (with a message) when it is not a settings file.
  static bool Parse(const std::string& text, ServiceSettings& out, std::string& error);
  static const ServiceSettings& Current();
};
