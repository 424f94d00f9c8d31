// Fogbound: opens the window and runs the game.

#include "app/GameApp.h"
#include "engine/host/SdlHost.h"

#include <cstdio>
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
  while (game.GetEngine().RunFrame()) {
  }
  return 0;
}
