// Runs on a real X display (the end-to-end test starts it under Xvfb): shows a known
// frame through the SDL backend, takes a screenshot of the whole screen, then plays
// mouse and keyboard input with xdotool and writes down the input the backend delivered.
//
// Last it hands the backend cursors the window can and cannot show, and writes down which
// one SDL shows after each.
//
// Usage: xvfb_presenter OUT_DIR   (writes OUT_DIR/shot.ppm, events.txt and cursors.txt)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/graphics/picture.h"
#include "platform/sdl/sdl_backend.h"
#include "xvfb_presenter/known_frame.h"

namespace {

// Pointer and keys as a player would use them; the double click sits far from the
// single click so the two are not counted together.
constexpr const char* kInputScript =
    "xdotool mousemove 100 200 click 1 sleep 0.2 mousemove 600 400 click --repeat 2 --delay 100 1 "
    "sleep 0.2 key Escape key a key F5 key Return key F12";

std::string Describe(const platform::InputEvent& e) {
  using platform::InputKind;
  switch (e.kind) {
    case InputKind::MouseMove:
      return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputKind::MouseDown:
      return "down " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputKind::MouseUp:
      return "up " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputKind::DoubleDown:
      return "double " + std::to_string(e.x) + " " + std::to_string(e.y);
    case InputKind::KeyDown:
      return "keydown " + std::to_string(e.key);
    case InputKind::KeyPress:
      return "keypress " + std::to_string(static_cast<unsigned char>(e.character));
    default:
      break;
  }
  return "?";
}

std::shared_ptr<platform::CursorImage> CursorOf(int side, int hotspot_x, int hotspot_y) {
  auto cursor = std::make_shared<platform::CursorImage>();
  if (side > 0) {
    cursor->image.SetSize(side, side);
    cursor->image.Fill(platform::RGB(200, 120, 40));
  }
  cursor->hotspot_x = hotspot_x;
  cursor->hotspot_y = hotspot_y;
  return cursor;
}

// Each line: what the backend was handed, then "custom" or "default" for what SDL shows.
void WriteCursorSteps(platform::Backend& backend, const std::string& out_dir) {
  const auto hand = CursorOf(32, 5, 1);
  const std::pair<const char*, std::shared_ptr<const platform::CursorImage>> steps[] = {
      {"none", nullptr},
      {"hand", hand},
      {"hand-again", hand},
      {"hotspot-outside", CursorOf(16, 40, 0)},
      {"empty-image", CursorOf(0, 0, 0)},
      {"hand-once-more", hand},
      {"none-again", nullptr},
  };
  std::ofstream log(out_dir + "/cursors.txt");
  for (const auto& [name, cursor] : steps) {
    backend.ShowCursorImage(cursor);
    log << name << " " << (SDL_GetCursor() == SDL_GetDefaultCursor() ? "default" : "custom") << "\n";
  }
}

int Run(const std::string& out_dir) {
  auto backend = platform::CreateSdlBackend();
  platform::Picture frame;
  frame.SetSize(1024, 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) frame.SetPixel(x, y, xvfb_presenter::KnownFrameColor(x, y));
  }
  backend->Present(frame);
  backend->Sleep(500);  // lets the window map and its first expose be handled
  backend->Present(frame);
  backend->Sleep(100);

  const std::string shot = "import -window root -depth 8 '" + out_dir + "/shot.ppm'";
  if (std::system(shot.c_str()) != 0) {
    std::fprintf(stderr, "xvfb_presenter: the screenshot failed: %s\n", shot.c_str());
    return 1;
  }

  if (std::system(kInputScript) != 0) {
    std::fprintf(stderr, "xvfb_presenter: xdotool failed\n");
    return 1;
  }
  std::vector<platform::InputEvent> events;
  bool last_key_seen = false;
  const std::uint64_t give_up = backend->NowMs() + 10'000;
  while (!last_key_seen && backend->NowMs() < give_up) {
    backend->WaitForWork(backend->NowMs() + 100);
    std::vector<platform::InputEvent> batch;
    backend->PollInput(batch);
    for (const auto& e : batch) {
      if (e.kind == platform::InputKind::KeyDown && e.key == xvfb_presenter::kLastKey) last_key_seen = true;
      events.push_back(e);
    }
  }
  std::ofstream log(out_dir + "/events.txt");
  for (const auto& e : events) log << Describe(e) << "\n";
  if (!last_key_seen) {
    std::fprintf(stderr, "xvfb_presenter: the input script's last key never arrived\n");
    return 1;
  }
  WriteCursorSteps(*backend, out_dir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: xvfb_presenter OUT_DIR\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "xvfb_presenter: %s\n", e.what());
    return 1;
  }
}
