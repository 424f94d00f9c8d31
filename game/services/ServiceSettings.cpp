/*
 * Turns the settings file into one process-wide object that the other services read through
 * Current(). Load reads the text, Parse checks it and fills a fresh object, and the result then
 * replaces the stored one as a whole. Code that runs before Load sees the defaults.
 */
#include "game/services/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/object/Json.h"
#include "engine/resource/Resources.h"

namespace {
constexpr const char* kFile = "Data/ServiceSettings.json";

ServiceSettings& Stored() {
  static ServiceSettings settings;
  return settings;
}
}  // namespace

bool ServiceSettings::Parse(const std::string& text, ServiceSettings& out, std::string& error) {
  engine::JsonDocument document;
  if (!document.Parse(text, error)) return false;
  engine::JsonView root = document.Root();
  if (!root.IsObject()) {
    error = "not an object";
    return false;
  }
  // Filled apart from the caller's object, so a text that is refused halfway leaves out unchanged.
  ServiceSettings parsed;
  // A missing entry counts as "builtin". The comparison is case-sensitive, so "None" is refused as
  // unknown.
  std::string provider = root.Get("advertProvider").AsString("builtin");
  if (provider == "none") {
    parsed.advertProvider = AdProvider::None;
  } else if (provider != "builtin") {
    error = "unknown advertProvider \"" + provider + "\" (builtin or none)";
    return false;
  }
  engine::JsonView ads = root.Get("adverts");
  parsed.appId = ads.Get("appId").AsString();
  parsed.adBarUnitId = ads.Get("adBarUnitId").AsString();
  parsed.adInterstitialUnitId = ads.Get("adInterstitialUnitId").AsString();
  parsed.adRewardVideoUnitId = ads.Get("adRewardVideoUnitId").AsString();
  parsed.gameId = ads.Get("gameId").AsString();
  engine::JsonView store = root.Get("store");
  parsed.storeAppId = store.Get("appId").AsString();
  parsed.storeDetailsLink = store.Get("detailsLink").AsString();
  parsed.storeDeveloperLink = store.Get("developerLink").AsString();
  out = std::move(parsed);
  return true;
}

void ServiceSettings::Load() {
  std::string file = engine::Resources::ContentRoot() + "/" + kFile;
  std::string text, error;
  ServiceSettings settings;
  if (!engine::Resources::ReadFile(file, text)) {
    engine::Log::Warn(engine::Str("no service settings at ", file, "; the built-in adverts run and no links open"));
  } else if (!Parse(text, settings, error)) {
    engine::Log::Error(engine::Str(file, ": ", error));
    settings = ServiceSettings();
  }
  // Reached on failure too, so a repeated Load that finds no usable file puts the defaults in
  // place of earlier settings.
  Stored() = std::move(settings);
}

const ServiceSettings& ServiceSettings::Current() { return Stored(); }
