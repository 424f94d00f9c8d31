/*
 * Builds the store links from the current settings on each request and hands them to the host to
 * open.
 */
#include "game/services/StoreView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/time/Routine.h"
#include "game/core/util/NumberText.h"
#include "game/services/ServiceSettings.h"

namespace {
void Open(const std::string& link, const char* page) {
  if (link.empty()) {
    engine::Log::Info(engine::Str("no link set for the store's ", page, "; nothing opened"));
    return;
  }
  if (engine::Engine::Exists()) engine::Engine::Current().GetHost().OpenLink(link);
}
}  // namespace

std::string StoreView::RateLink() {
  const ServiceSettings& settings = ServiceSettings::Current();
  // Both parts are needed, as the details link alone names no app; with either one empty the
  // result is "" and Open only logs.
  if (settings.storeDetailsLink.empty() || settings.storeAppId.empty()) return {};
  return settings.storeDetailsLink + settings.storeAppId;
}

std::string StoreView::MoreGamesLink() { return ServiceSettings::Current().storeDeveloperLink; }

engine::Routine StoreView::RateGame() {
  Open(RateLink(), "game page");
  co_return;
}

engine::Routine StoreView::MoreGame() {
  Open(MoreGamesLink(), "developer page");
  co_return;
}

// Zero is a valid result, so callers must test for -1 rather than for 0.
int StoreView::StringToInt(const std::string* str) {
  if (!str || str->empty()) return -1;
  int value = 0;
  return NumberText::ParseInt(*str, value) ? value : -1;
}
