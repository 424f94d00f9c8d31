#pragma once
// A world on the simulated host with an offscreen drawing context; tests skip when no context can be made.

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

/// Collects the error lines logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    Lines().clear();
    engine::Log::SetListener([](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) Lines().emplace_back(text);
    });
  }
  ~ErrorLog() { engine::Log::SetListener(nullptr); }
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
};

class RenderFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mHost->SetSize({kWidth, kHeight});
    std::string error;
    if (!mHost->StartGraphics(&error)) GTEST_SKIP() << "no drawing context: " << error;
  }

  /// Draws a picture; with FOGBOUND_SHOTS set, also writes it to /tmp for looking at.
  engine::Picture Shoot(const std::string& name) {
    engine::Picture picture = engine::Screenshot::Capture(*mEngine);
    // FOGBOUND_SHOTS=FOLDER keeps the pictures for looking at.
    if (const char* folder = std::getenv("FOGBOUND_SHOTS"))
      engine::Screenshot::SavePng(picture, std::string(folder) + "/fogbound-" + name + ".png");
    return picture;
  }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
};

}  // namespace testing_support
