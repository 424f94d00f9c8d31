/*
 * Runs the shared update machine under the per-map rules and formats sizes for display; Machine()
 * is the one way to the machine, for set-up and for the listener alike.
 */
#include "game/services/EasyDownloadFireManager.h"

#include <cstdio>

namespace {
constexpr ResUpdateMachine::Rules kPerMapRules{.readsVersionFiles = false, .listGoesOn = true, .laterLineWins = true};
constexpr int64_t kMebibyte = 1048576;

}  // namespace

void EasyDownloadFireManager::OnCreate() {
  SingletonDontDestoryVireo::OnCreate();
  // Leaving here keeps such a copy from asking for a machine of its own.
  if (!IsInit()) return;  // a copy that a later scene brought; it is going away
  Machine().IsNeedSameVersion = true;
}

void EasyDownloadFireManager::OnDestroy() {
  DisposeMachine();
  SingletonDontDestoryVireo::OnDestroy();
}

ResUpdateMachine& EasyDownloadFireManager::Machine() { return MachineFor(*this, kPerMapRules); }

std::string EasyDownloadFireManager::GetSizeStr(int64_t size) {
  if (size <= kMebibyte) return FormatOneDecimal(static_cast<double>(size) / 1024.0) + "KB";
  return FormatOneDecimal(static_cast<double>(size) / static_cast<double>(kMebibyte)) + "MB";
}

std::string EasyDownloadFireManager::FormatOneDecimal(double value) {
  char text[64];
  // The sign is taken off first, so that the grouping counts digits only.
  std::snprintf(text, sizeof text, "%.1f", value < 0 ? -value : value);
  std::string digits = text;
  size_t whole = digits.find('.');
  std::string grouped = value < 0 ? "-" : "";
  for (size_t i = 0; i < whole; ++i) {
    // A comma goes in where a multiple of three whole digits remains: 1234567 gets one before the
    // 2 and one before the 5.
    if (i > 0 && (whole - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped + digits.substr(whole);
}
