#pragma once
// Loading a scene by name from "Scenes/<name>.json", at once or over several frames with progress. An asynchronous
// load activates itself at the frame's end once it is ready. A scene that cannot be read leaves the current one.

#include "engine/object/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class World;

class SceneLoad {
 public:
  explicit SceneLoad(std::string name) : mName(std::move(name)) {}
  const std::string& Name() const { return mName; }
  /// 0 to 1; 1 once the scene is active.
  float Progress() const { return mProgress; }
  bool IsDone() const { return mDone; }
  bool Failed() const { return mFailed; }
  static bool Exists(std::string_view name);

 private:
  friend class World;
  void Advance();
  void ReadNow();
  bool ReadyToActivate() const { return mStage >= 2 || mFailed; }
  void Activate(World& world);

  std::string mName;
  int mStage = 0;
  float mProgress = 0;
  bool mDone = false;
  bool mFailed = false;
  JsonDocument mDocument;
};

}  // namespace engine
