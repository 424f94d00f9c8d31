// fuzz TARGET [--inputs N (5,000; 1,000,000 with FOGBOUND_LONG set)] [--seed S] [--dump INDEX FILE]
// A mutation fuzzer of the game's readers: inputs grow from each target's seed texts, deterministically from the
// seed, and every input must come through without a crash, a hang or a sanitizer report. The regression inputs of
// the target (tests/fuzz/regressions/TARGET/) run first. On a fatal signal the input at fault is written to
// fuzz-TARGET-crash.bin in the working folder; --dump writes any input of a run without running it.

#include "engine/core/Log.h"
#include "tests/fuzz/Mutator.h"
#include "tests/fuzz/SeedFiles.h"
#include "tests/fuzz/Target.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::string* gCurrent = nullptr;  // the input being run, for the signal handler
char gCrashFile[256] = "fuzz-crash.bin";

void WriteCurrent() {
  if (gCurrent) {
    int file = ::open(gCrashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      ssize_t written = ::write(file, gCurrent->data(), gCurrent->size());
      (void)written;
      ::close(file);
    }
  }
}

void WriteCurrentAndDie(int signal) {
  WriteCurrent();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

int Usage() {
  std::fprintf(stderr, "usage: fuzz tables|text|records|filelist [--inputs N] [--seed S] [--dump INDEX FILE]\n");
  return 2;
}

std::unique_ptr<fuzz::Target> MakeTarget(const std::string& name) {
  const std::string data = FOGBOUND_DATA_DIR;
  const std::string seeds = std::string(FOGBOUND_FUZZ_DIR) + "/seeds";
  if (name == "tables") return fuzz::MakeTablesTarget(data);
  if (name == "text") return fuzz::MakeTextTarget(data);
  if (name == "records") return fuzz::MakeRecordsTarget(FOGBOUND_CONTENT_DIR, seeds + "/RunUnderWay.txt");
  if (name == "filelist") return fuzz::MakeFileListTarget(std::string(FOGBOUND_UPDATES_DIR) + "/UpdateFileList.info");
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string name = argv[1];
  // A short run by default; a long one when the long checks are asked for.
  uint64_t inputs = std::getenv("FOGBOUND_LONG") ? 1000000 : 5000, seed = 1;
  long long dumpIndex = -1;
  std::string dumpFile;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--inputs" && i + 1 < argc) {
      inputs = std::stoull(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--dump" && i + 2 < argc) {
      dumpIndex = std::stoll(argv[++i]);
      dumpFile = argv[++i];
    } else {
      return Usage();
    }
  }
  std::unique_ptr<fuzz::Target> target = MakeTarget(name);
  if (!target) return Usage();

  // The readers log every bad cell and record; a million inputs' worth of that is only noise.
  engine::Log::Info("fuzzing " + name);
  if (auto logger = spdlog::get("fogbound")) logger->set_level(spdlog::level::off);

  std::string message;
  if (!target->Start(message)) {
    std::fprintf(stderr, "fuzz %s: %s\n", name.c_str(), message.c_str());
    return 1;
  }
  fuzz::Mutator mutator(target->Seeds());
  if (dumpIndex >= 0) {
    std::ofstream(dumpFile, std::ios::binary) << mutator.Make(seed, static_cast<uint64_t>(dumpIndex));
    return 0;
  }
  std::snprintf(gCrashFile, sizeof gCrashFile, "fuzz-%s-crash.bin", name.c_str());
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, WriteCurrentAndDie);
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer report that ends the run by exiting, not by a signal, still leaves the input behind.
  __sanitizer_set_death_callback(WriteCurrent);
#endif

  auto started = std::chrono::steady_clock::now();
  size_t regressions = 0;
  std::filesystem::path kept = std::filesystem::path(FOGBOUND_FUZZ_DIR) / "regressions" / name;
  if (std::filesystem::is_directory(kept)) {
    for (const auto& entry : std::filesystem::directory_iterator(kept)) {
      std::string input = fuzz::ReadSeedFile(entry.path().string());
      gCurrent = &input;
      target->Run(input);
      ++regressions;
    }
  }
  for (const std::string& input : mutator.Seeds()) {
    gCurrent = &input;
    target->Run(input);
  }
  for (uint64_t i = 0; i < inputs; ++i) {
    std::string input = mutator.Make(seed, i);
    gCurrent = &input;
    target->Run(input);
  }
  gCurrent = nullptr;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("fuzz %s: %zu kept inputs, %zu seeds, %llu inputs from seed %llu in %.1f s, no crash\n", name.c_str(),
              regressions, mutator.Seeds().size(), static_cast<unsigned long long>(inputs),
              static_cast<unsigned long long>(seed), seconds);
  return 0;
}
