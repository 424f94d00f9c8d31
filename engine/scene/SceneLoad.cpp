/*
 * Carries one scene load through three stages: 0 is unread, 1 is read (or failed), 2 is ready to
 * activate. Advance moves one stage per call, and Activate reads on the spot if nothing has been
 * read yet. A failed read sets mFailed, and Activate then finishes without touching the world.
 */
#include "engine/scene/SceneLoad.h"

#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Loader.h"

#include <filesystem>

namespace engine {

namespace {
std::string SceneFile(std::string_view name) { return Resources::FileName("Scenes/" + std::string(name) + ".json"); }
}  // namespace

bool SceneLoad::Exists(std::string_view name) {
  // A name must stay a plain file directly under Scenes: "Town" passes, while "a/b" and "..x" are
  // refused before the disk is asked.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
    return false;
  std::error_code error;
  return std::filesystem::is_regular_file(SceneFile(name), error);
}

void SceneLoad::Advance() {
  if (mStage == 0) {
    ReadNow();
  } else if (mStage == 1) {
    mStage = 2;
    mProgress = 0.9f;
  }
}

void SceneLoad::ReadNow() {
  if (mStage >= 1) {
    mStage = 2;
    return;
  }
  std::string text;
  std::string error;
  if (!Exists(mName) || !Resources::ReadFile(SceneFile(mName), text)) {
    Log::Error(Str("Scenes/", mName, ".json: no such scene"));
    mFailed = true;
  } else if (!mDocument.Parse(text, error)) {
    Log::Error(Str("Scenes/", mName, ".json: ", error));
    mFailed = true;
  } else if (!mDocument.Root().IsObject()) {
    Log::Error(Str("Scenes/", mName, ".json: a scene file holds a JSON object"));
    mFailed = true;
  }
  mStage = 1;
  mProgress = 0.5f;
}

void SceneLoad::Activate(World& world) {
  if (mStage < 1) ReadNow();
  if (mFailed) {
    mDone = true;
    return;
  }
  // The swap comes first, since BuildScene fills whatever scene the world now calls active.
  world.SwapScene(std::make_unique<Scene>(mName));
  Loader::BuildScene(world, mDocument.Root(), world.ActiveScene(), "Scenes/" + mName + ".json");
  mProgress = 1.0f;
  mDone = true;
  world.SceneActivated();
}

}  // namespace engine
