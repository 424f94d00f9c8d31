#pragma once
// A world on the simulated host, with a content folder of its own that a test fills with files.

#include "engine/core/Engine.h"
#include "engine/host/SimHost.h"
#include "engine/resource/Resources.h"
#include "engine/time/Time.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace testing_support {

/// The whole steps nearest to a span of game time.
inline int Frames(float seconds) { return static_cast<int>(std::lround(seconds / engine::Time::kStep)); }

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    mFolder =
        std::filesystem::temp_directory_path() / ("fogbound-test-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mFolder);
    std::filesystem::create_directories(mFolder / "content");
    engine::Resources::SetContentRoot((mFolder / "content").string());
    engine::Resources::ClearCache();
    engine::SimHost::Options options;
    options.userFolder = (mFolder / "user").string();
    options.cacheFolder = (mFolder / "cache").string();
    mHost = std::make_unique<engine::SimHost>(options);
    mEngine = std::make_unique<engine::Engine>(*mHost);
  }

  void TearDown() override {
    mEngine.reset();
    mHost.reset();
    std::error_code error;
    std::filesystem::remove_all(mFolder, error);
  }

  /// Writes a content file at a path relative to the content folder.
  void WriteContent(const std::string& path, const std::string& text) {
    auto file = mFolder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  /// Runs steps as the play-test driver does: the clocks move 1/60 s each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      mHost->Advance(engine::Time::kStep);
      mEngine->Step();
    }
  }

  engine::World& World() { return mEngine->GetWorld(); }

  std::filesystem::path mFolder;
  std::unique_ptr<engine::SimHost> mHost;
  std::unique_ptr<engine::Engine> mEngine;
};

}  // namespace testing_support
