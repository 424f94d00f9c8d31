/*
 * Counts calls per key in the preferences: with maxCount 3 the stored count runs 1, 2, 0 and the
 * third call asks.
 */
#include "game/services/AdUtil.h"

#include "engine/storage/Prefs.h"
#include "game/services/AdvertScript.h"

void AdUtil::ShowAdWhenSwitch(float delay, const std::string& key, int maxCount) {
  if (!engine::Prefs::Exists()) return;
  engine::Prefs& prefs = engine::Prefs::Current();
  int n = prefs.GetInt(key, 0) + 1;
  prefs.SetInt(key, n < maxCount ? n : 0);
  if (n >= maxCount) AdvertScript::s_ShowInterstitial(delay, nullptr, false);
}
