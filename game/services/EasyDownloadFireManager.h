#pragma once
// The per-map resource updater, kept for the whole process in the first scene: the map information window drives
// it for a map whose scene must be downloaded first. Its runs take the same steps as the start-up updater on the
// same folders, read no version file, always fetch the file list, and carry a list that arrived on through the
// comparison, the download (after the window's go-ahead), the digest check, the copy and the cache clear.

#include "engine/object/ComponentType.h"
#include "game/core/SingletonDontDestoryVireo.h"
#include "game/services/ResUpdateMachine.h"

#include <cstdint>
#include <memory>
#include <string>

class EasyDownloadFireManager : public SingletonDontDestoryVireo<EasyDownloadFireManager>,
                                public ResUpdateCalls<EasyDownloadFireManager> {
 public:
  using OnChangeUpdateStepDelegate = ResUpdateMachine::OnChangeUpdateStepDelegate;

  static void Describe(engine::Fields<EasyDownloadFireManager>&) {}

  void OnCreate() override;
  void OnDestroy() override;

  /// The step listener; the map window sets and clears it.
  void SetOnChangeUpdateStep(OnChangeUpdateStepDelegate listener) {
    Machine().OnChangeUpdateStep = std::move(listener);
  }

  /// A size as the map window shows it: "{0:N1}KB" up to a mebibyte, "{0:N1}MB" above.
  static std::string GetSizeStr(int64_t size);
  static bool CheckLocalFile() { return true; }
  /// One decimal with the thousands grouped: 1234.5 as "1,234.5".
  static std::string FormatOneDecimal(double value);

  /// The server root of its runs; "" (no server) in this game.
  std::string mServerUrl;

  ResUpdateMachine& Machine();
};
