/*
 * Masks the advert ids from the service settings and keeps them in one shared instance.
 */
#include "game/services/AdConf.h"

#include "game/services/ServiceSettings.h"

EncryptBytes AdConf::Masked(const std::string& text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size());
  // XOR with the same mask a second time gives the byte back.
  for (char c : text) bytes.push_back(static_cast<uint8_t>(c) ^ EncryptBytes::kMask);
  return EncryptBytes(std::move(bytes), {});
}

AdConf& AdConf::Instance() {
  // The initialiser runs once, so settings changed later do not reach these ids.
  static AdConf conf = [] {
    const ServiceSettings& settings = ServiceSettings::Current();
    AdConf made;
    made.appId = Masked(settings.appId);
    made.adBarUnitId = Masked(settings.adBarUnitId);
    made.adInterstitialUnitId = Masked(settings.adInterstitialUnitId);
    made.adRewardVideoUnitId = Masked(settings.adRewardVideoUnitId);
    made.gameId = Masked(settings.gameId);
    return made;
  }();
  return conf;
}
