#include "game/services/FileUpdateHelper.h"

namespace {
constexpr ResUpdateMachine::Rules kStartUpRules{.readsVersionFiles = true, .listGoesOn = false, .laterLineWins = false};
}

FileUpdateHelper::FileUpdateHelper() : ResUpdateComponent(kStartUpRules) {}

void FileUpdateHelper::OnCreate() { Machine(); }

void FileUpdateHelper::OnDestroy() { DisposePools(); }
