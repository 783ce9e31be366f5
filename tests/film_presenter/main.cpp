// Runs on a real X display (the end-to-end film test starts it under Xvfb, with SDL's disk
// audio driver): plays OUT_DIR/film.avi with PlayFilm on the real desktop and takes a
// screenshot of the whole screen when the film is half a second in and again at one and a
// half seconds.
//
// Usage: film_presenter OUT_DIR   (writes OUT_DIR/shot1.ppm and OUT_DIR/shot2.ppm)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "film/film_form.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"
#include "platform/media/mci_commands.h"
#include "platform/sdl/sdl_backend.h"

namespace {

int Run(const std::string& out_dir) {
  auto backend = platform::CreateSdlBackend();
  platform::Application app(*backend);
  platform::Form& owner = app.CreateForm<platform::Form>("Owner");
  owner.SetClientColor(platform::kWhite);
  owner.Show();
  app.Pause(300);  // lets the window map

  int shots = 0;
  bool failed = false;
  platform::Timer watch(app, 20, [&] {
    if (!film::VidForm || !film::VidForm->MediaPlayer1 || shots == 2) return;
    platform::mci::MCI_STATUS_PARMS status;
    status.dwItem = platform::mci::MCI_STATUS_POSITION;
    platform::mci::SendCommand(film::VidForm->MediaPlayer1->DeviceID(), platform::mci::MCI_STATUS,
                               platform::mci::MCI_STATUS_ITEM, &status);
    if (status.dwReturn < (shots == 0 ? 500u : 1500u)) return;
    ++shots;
    const std::string shot = "import -window root -depth 8 '" + out_dir + "/shot" + std::to_string(shots) + ".ppm'";
    if (std::system(shot.c_str()) != 0) {
      std::fprintf(stderr, "film_presenter: the screenshot failed: %s\n", shot.c_str());
      failed = true;
    }
  });
  watch.SetEnabled(true);
  film::PlayFilm(owner, out_dir + "/film.avi");
  if (!app.Errors().Log().empty()) {
    std::fprintf(stderr, "film_presenter: %s\n", app.Errors().Log()[0].c_str());
    return 1;
  }
  if (shots != 2) {
    std::fprintf(stderr, "film_presenter: the film ended after %d screenshots\n", shots);
    return 1;
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: film_presenter OUT_DIR\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "film_presenter: %s\n", e.what());
    return 1;
  }
}
