#pragma once
// The start-up resource updater: the start-up download window adds it to its own object and listens to its steps.
// A run reads the local and shipped versions (downloads older than the shipped data are discarded) and fetches the
// file list; a list that arrives ends the run. The comparison, download, check, copy and clear run where they are
// asked for (OnDownloadLocalResFileList).

#include "engine/object/Component.h"
#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"
#include "game/services/ResUpdateMachine.h"

#include <memory>
#include <string>

class FileUpdateHelper : public engine::Component, public ResUpdateCalls<FileUpdateHelper> {
 public:
  using OnChangeUpdateStepDelegate = ResUpdateMachine::OnChangeUpdateStepDelegate;

  static void Describe(engine::Fields<FileUpdateHelper>&) {}

  void OnCreate() override;
  void OnDestroy() override;

  /// The server root given to the last run; "" until then.
  std::string mServerUrl;

  ResUpdateMachine& Machine();
};
