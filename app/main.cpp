// Fogbound: opens the window and runs the game.

#include "app/GameApp.h"
#include "engine/host/SdlHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
  std::string error;
  auto host = engine::SdlHost::Open({}, error);
  if (!host) {
    std::fprintf(stderr, "Fogbound cannot start: %s\nIt needs a display with OpenGL ES 3.0.\n", error.c_str());
    return 1;
  }
  GameApp game(*host);
  std::string message;
  if (!game.Start(message)) {
    std::fprintf(stderr, "Fogbound cannot start: %s\n", message.c_str());
    host->ShowMessage("Fogbound", message);
    return 1;
  }
  if (std::string notice = game.SaveNotice(); !notice.empty()) host->ShowMessage("Fogbound", notice);
  // The benchmark times the start to the loading screen's first picture: with this set the game says so on its
  // standard output once that picture is on the screen, and ends.
  const bool firstPictureOnly = std::getenv("FOGBOUND_FIRST_PICTURE") != nullptr;
  while (game.GetEngine().RunFrame()) {
    if (firstPictureOnly) {
      std::printf("first_picture\n");
      std::fflush(stdout);
      break;
    }
  }
  return 0;
}
