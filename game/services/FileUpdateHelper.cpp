/*
 * Ties the update machine to the start-up rules, asks for it on creation and disposes of it on
 * destruction.
 */
#include "game/services/FileUpdateHelper.h"

namespace {
constexpr ResUpdateMachine::Rules kStartUpRules{.readsVersionFiles = true, .listGoesOn = false, .laterLineWins = false};
}

void FileUpdateHelper::OnCreate() { Machine(); }

void FileUpdateHelper::OnDestroy() { DisposeMachine(); }

ResUpdateMachine& FileUpdateHelper::Machine() { return MachineFor(*this, kStartUpRules); }
