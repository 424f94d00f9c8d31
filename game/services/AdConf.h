#pragma once
// The advert ids, kept masked in memory and unmasked when read: the first network's app and unit ids and the
// second network's game id. They come from the service settings.

#include "game/core/util/EncryptBytes.h"

class AdConf {
 public:
  /// Made on first use from the service settings.
  static AdConf& Instance();

  EncryptBytes appId;
  EncryptBytes adBarUnitId;
  EncryptBytes adInterstitialUnitId;
  EncryptBytes adRewardVideoUnitId;
  EncryptBytes gameId;

  /// A text masked for an EncryptBytes.
  static EncryptBytes Masked(const std::string& text);
};
