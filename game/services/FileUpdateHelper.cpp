#include "game/services/FileUpdateHelper.h"

namespace {
constexpr ResUpdateMachine::Rules kStartUpRules{.readsVersionFiles = true, .listGoesOn = false, .laterLineWins = false};
}

void FileUpdateHelper::OnCreate() { Machine(); }

void FileUpdateHelper::OnDestroy() {
  if (mMachine) mMachine->DisposePools();
}

ResUpdateMachine& FileUpdateHelper::Machine() {
  if (!mMachine) mMachine = std::make_unique<ResUpdateMachine>(*this, kStartUpRules);
  return *mMachine;
}
