// Runs on a real X display (the end-to-end test starts it under Xvfb): shows a known
// frame through the SDL backend, its last parts presented alone, and takes a screenshot of
// the whole screen, and another after the frame was presented whole; the same with the pointer
// a pad moves drawn over the frame and moved between presents. Then it plays mouse and
// keyboard input with xdotool and writes down the input the backend delivered. With
// --full-screen the window is made full screen, the frame scaled, and there is no input.
//
// Last it hands the backend cursors the window can and cannot show, and writes down which
// one SDL shows after each.
//
// Usage: xvfb_presenter OUT_DIR [--full-screen]
//        (writes OUT_DIR/shot.ppm, whole.ppm, pointer.ppm, pointer-whole.ppm, events.txt and
//        cursors.txt)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

bool Screenshot(const std::string& path) {
  const std::string shot = "import -window root -depth 8 '" + path + "'";
  if (std::system(shot.c_str()) == 0) return true;
  std::fprintf(stderr, "xvfb_presenter: the screenshot failed: %s\n", shot.c_str());
  return false;
}

constexpr platform::Rect kWhole{0, 0, 1024, 768};

const std::vector<platform::Rect> kPartList(std::begin(xvfb_presenter::kParts), std::end(xvfb_presenter::kParts));

// The known frame, and the frame before it: the same with the parts in another colour.
struct KnownFrames {
  platform::Picture frame;
  platform::Picture stale;
};

KnownFrames MakeFrames() {
  KnownFrames made;
  made.frame.SetSize(1024, 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) made.frame.SetPixel(x, y, xvfb_presenter::KnownFrameColor(x, y));
  }
  made.stale.SetSize(1024, 768);
  made.stale.CopyRect(kWhole, made.frame, kWhole);
  for (const platform::Rect& part : xvfb_presenter::kParts) made.stale.FillRect(part, platform::RGB(90, 90, 90));
  return made;
}

// The known frame reaches the window in parts: first the stale frame whole, then only the
// parts that changed. Then the same frame again, whole, for comparison.
bool PresentInParts(platform::Backend& backend, const KnownFrames& frames, const std::string& out_dir) {
  backend.Present(frames.stale, {kWhole});
  backend.Sleep(500);  // lets the window map and its first expose be handled
  backend.Present(frames.stale, {kWhole});
  backend.Present(frames.frame, kPartList);
  backend.Sleep(100);
  if (!Screenshot(out_dir + "/shot.ppm")) return false;
  backend.Present(frames.frame, {kWhole});
  backend.Sleep(100);
  return Screenshot(out_dir + "/whole.ppm");
}

// The pointer a pad moves, drawn over the stale frame, moves on its own (as the loop has it
// drawn before it waits), then over a part presented alone beneath it, and on again; what it
// covered shows as the frame has it. Then the frame whole with the pointer where it ended.
bool PresentWithPointer(platform::Backend& backend, const KnownFrames& frames, const std::string& out_dir) {
  backend.ShowPointerAt(xvfb_presenter::kPointerFirst);
  backend.Present(frames.stale, {kWhole});
  backend.ShowPointerAt(xvfb_presenter::kPointerSecond);
  backend.WaitForWork(backend.NowMs());
  backend.Present(frames.frame, kPartList);
  backend.ShowPointerAt(xvfb_presenter::kPointerLast);
  backend.WaitForWork(backend.NowMs());
  backend.Sleep(100);
  if (!Screenshot(out_dir + "/pointer.ppm")) return false;
  backend.Present(frames.frame, {kWhole});
  backend.Sleep(100);
  return Screenshot(out_dir + "/pointer-whole.ppm");
}

// Full screen on a screen larger than the game, where no window manager runs (Xvfb has none):
// the window covers the screen itself, and the frame is scaled up.
bool FillTheScreen(platform::Backend& backend) {
  backend.SetFullScreen(true);
  platform::Picture black;
  black.SetSize(1024, 768);
  backend.Present(black, {platform::Rect{0, 0, 1024, 768}});
  backend.Sleep(300);
  const platform::Size screen = backend.ScreenSize();
  const platform::Size window = backend.WindowSize();
  if (window.width != screen.width || window.height != screen.height) {
    std::fprintf(stderr, "xvfb_presenter: full screen is a window of %dx%d on a screen of %dx%d\n", window.width,
                 window.height, screen.width, screen.height);
    return false;
  }
  return true;
}

int Run(const std::string& out_dir, bool full_screen) {
  auto backend = platform::CreateSdlBackend();
  if (full_screen && !FillTheScreen(*backend)) return 1;
  const KnownFrames frames = MakeFrames();
  if (!PresentInParts(*backend, frames, out_dir) || !PresentWithPointer(*backend, frames, out_dir)) return 1;
  if (full_screen) return 0;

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
  const bool full_screen = argc == 3 && std::string(argv[2]) == "--full-screen";
  if (argc != 2 && !full_screen) {
    std::fprintf(stderr, "usage: xvfb_presenter OUT_DIR [--full-screen]\n");
    return 2;
  }
  try {
    return Run(argv[1], full_screen);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "xvfb_presenter: %s\n", e.what());
    return 1;
  }
}
