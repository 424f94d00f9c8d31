/*
 * Watches for the capture key each frame and runs the capture as a routine, with isCapturing held
 * from the key press until the routine ends so that two captures never overlap.
 */
#include "game/services/debug/CapScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Files.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace {
float RealNow() { return static_cast<float>(engine::Time::RealTimeSinceStartup()); }
}  // namespace

void CapScreen::OnFirstFrame() {
  isCapturing = false;
  // Start-up counts as a press, so the key does nothing for the first 0.2 s.
  lastPressTime = RealNow();
}

void CapScreen::OnFrame() {
  if (!engine::Input::Instance().KeyPressed(kCaptureKey) || isCapturing) return;
  if (RealNow() - lastPressTime <= kPressGap) return;
  lastPressTime = RealNow();
  isCapturing = true;
  StartRoutine(Capture());
}

engine::Routine CapScreen::Capture() {
  co_await engine::NextFrame();  // the picture of the frame that saw the key
  engine::Engine& game = engine::Engine::Current();
  std::string folder = engine::Files::Join(game.GetHost().UserFolder(), "screenshots");
  engine::Files::CreateFolders(folder);
  // Local wall time in milliseconds counted from year one: a zone two hours ahead has an offset of
  // 7200 s and adds 7,200,000.
  int64_t now = engine::Time::kUnixToYearOne * 1000 + game.GetHost().UnixMilliseconds() +
                game.GetHost().ZoneOffsetSeconds() * 1000;
  std::string file = folder + "/screencapture_" + engine::Time::FormatWall(now) + ".png";
  engine::Log::Info("picPath:" + file);
  engine::Picture picture = engine::Screenshot::Capture(game);
  engine::Log::Info(engine::Str("imagebytes:", picture.rgba.size()));
  // Done before the empty check, so a failed capture leaves no older picture under this name.
  engine::Files::Delete(file);
  if (!picture.Empty()) engine::Screenshot::SavePng(picture, file);
  isCapturing = false;
}
