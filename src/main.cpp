// The program's entry point: the real desktop, then the game's start-up.
#include "app/startup.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  auto desktop = platform::CreateSdlBackend();
  return app::RunKorvelna(*desktop);
}
