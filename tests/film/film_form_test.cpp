// The film form on the headless desktop, played by the replay driver: its lines are taken
// in PlayFilm's nested loop, so a script watches a film, clicks it away or presses a key.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "film/film_form.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/replay_driver.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using platform::mci::MCI_CLOSE;
using platform::mci::MCI_OPEN;
using platform::mci::MCI_PLAY;
using platform::mci::MCI_WINDOW;

// What a `note` line saw.
struct Note {
  // Milliseconds on the headless desktop's clock.
  std::uint64_t at;
  // The name of the top form, empty if there is none.
  std::string top;
  std::size_t devices;
  // Whether PlayFilm had already returned to its caller when the note was taken.
  bool returned;
};

// A desktop with one plain form, the film's owner, whose timer counts the ticks that come
// while a film shows; the replay driver plays a script once the film has started.
struct FilmStage {
  // The order of these members matters: the application is built on the desktop, and the driver on
  // both, so each must exist before the next and be destroyed after it.
  platform::HeadlessBackend desktop;
  platform::Application app{desktop};
  std::ostringstream out;
  platform::ReplayDriver driver{app, desktop, out};
  platform::Form& owner = app.CreateForm<platform::Form>("Owner");
  int ticks_during_film = 0;
  // film::VidForm is set only while a film's form exists, so ticks before and after the film are
  // not counted.
  platform::Timer owner_timer{app, 50, [this] {
                                if (film::VidForm) ++ticks_during_film;
                              }};
  // The desktop's time when PlayFilm returned; empty until then.
  std::optional<std::uint64_t> returned_at;
  std::vector<Note> notes;

  // Runs the whole scenario: the constructor comes back only when the application's loop has
  // ended, so a test reads finished results from the members.
  FilmStage(const std::string& path, std::vector<std::string> script) {
    driver.AddCommand("note", [this](const std::vector<std::string>&) {
      notes.push_back({desktop.NowMs(), app.Forms().Top() ? app.Forms().Top()->Name() : "", app.Media().Devices().size(),
                       returned_at.has_value()});
      return true;
    });
    owner_timer.SetEnabled(true);
    // Ends the application's loop after the test's own lines; without it Run would have no
    // scripted end.
    script.push_back("quit");
    std::size_t next = 0;
    // The lambda owns its copies of the script and of the position, hence `mutable`. It hands out
    // one line a call and nullopt once they are used up.
    driver.SetSource([script, next]() mutable -> std::optional<std::string> {
      if (next == script.size()) return std::nullopt;
      return script[next++];
    });
    // Posted, so that PlayFilm starts inside the running application and its nested loop can take
    // the script's lines. The time is stored in the same task, right after the call returns.
    app.Post([this, path] {
      film::PlayFilm(owner, path);
      returned_at = desktop.NowMs();
    });
    app.Run();
  }
};

// Each test gets its own temporary folder, which outlives the stages that play files from it.
struct FilmForm : ::testing::Test {
  fixture::TempDir dir;

  // A two-second film (50 frames at 25 fps) with sound.
  std::string Film() {
    fixture::FilmSpec spec;
    spec.width = 64;
    spec.height = 48;
    spec.frames = 50;
    spec.tone_hz = 440;
    dir.WriteFile("film.avi", fixture::EncodeFilm(spec));
    return dir.Path() + "/film.avi";
  }
};

TEST_F(FilmForm, AFilmPlayedToItsEndClosesItsFormAndPlayFilmReturnsRightAfter) {
  const std::string path = Film();
  // The first note and the pixels are taken at the film's start; the wait of 3000 ms then passes
  // its end at 2000, so the second note sees what is left afterwards.
  FilmStage stage(path, {"note", "pixel 0 0", "pixel 1023 767", "pixel 512 384", "wait 3000", "note"});
  const auto& notes = stage.notes;
  const auto& desktop = stage.desktop;
  // 50 frames at 25 a second last 2000 ms, and the desktop's clock makes the match exact.
  ASSERT_EQ(stage.returned_at, 2000u);
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].top, "VidForm");
  EXPECT_EQ(notes[0].devices, 1u);
  EXPECT_EQ(notes[1].top, "Owner");
  EXPECT_EQ(notes[1].devices, 0u);
  EXPECT_EQ(film::VidForm, nullptr);
  // Black inside the panel's raised edge.
  const std::string seen = stage.out.str();
  EXPECT_NE(seen.find("pixel 0 0 FFFFFF"), std::string::npos) << seen;
  EXPECT_NE(seen.find("pixel 1023 767 A0A0A0"), std::string::npos);
  EXPECT_NE(seen.find("pixel 512 384 000000"), std::string::npos);
  // The owner's timer ticked all through the film.
  EXPECT_GE(stage.ticks_during_film, 38);

  std::vector<std::uint32_t> commands;
  for (const auto& c : desktop.MediaCommands()) commands.push_back(c.command);
  // The whole list is compared, so a repeated command, or a device left without its close, fails
  // here.
  EXPECT_EQ(commands, (std::vector<std::uint32_t>{MCI_OPEN, MCI_WINDOW, MCI_PLAY, MCI_CLOSE}));
  EXPECT_EQ(desktop.MediaCommands()[0].path, path);
  EXPECT_TRUE(stage.app.Errors().Log().empty());
}

TEST_F(FilmForm, AClickOrAKeyThatTypesACharacterStopsTheFilmAtOnce) {
  const std::string path = Film();
  for (const std::string stop : {"click 300 200", "key esc", "key space", "key enter", "key q", "key 7"}) {
    SCOPED_TRACE(stop);
    // Every way of stopping gets a fresh stage whose clock starts at 0. A return at 500 therefore
    // means that the click or key itself ended the film, with no time passing in between.
    FilmStage stage(path, {"wait 500", stop, "note"});
    EXPECT_EQ(stage.returned_at, 500u);
    ASSERT_EQ(stage.notes.size(), 1u);
    // The note is the very next line of the script, so PlayFilm must have returned before the
    // driver reads on.
    EXPECT_TRUE(stage.notes[0].returned);
    EXPECT_EQ(stage.notes[0].devices, 0u) << "the film, its sound with it, stopped";
    EXPECT_EQ(stage.notes[0].top, "Owner");
  }
}

TEST_F(FilmForm, ArrowsAndFunctionKeysDoNotStopTheFilm) {
  // The note at 500 finds the film still showing after all four keys. The last wait reaches 2500,
  // past the film's end, so a return at exactly 2000 shows that the keys did not shorten it.
  FilmStage stage(Film(), {"wait 500", "key left", "key down", "key f5", "key f12", "note", "wait 2000"});
  ASSERT_EQ(stage.notes.size(), 1u);
  EXPECT_EQ(stage.notes[0].top, "VidForm");
  EXPECT_FALSE(stage.notes[0].returned);
  EXPECT_EQ(stage.returned_at, 2000u);
}

TEST_F(FilmForm, AFilmThatCannotBeOpenedIsReportedAndPlayFilmReturns) {
  dir.WriteFile("broken.avi", std::vector<std::uint8_t>(5000, 'x'));
  // A container claiming a picture larger than the game decodes, over frames of 64 x 48.
  fixture::FilmSpec small;
  small.width = 64;
  small.height = 48;
  small.frames = 2;
  dir.WriteFile("huge.avi", fixture::WithClaimedPictureSize(fixture::EncodeFilm(small), 60000, 60000));
  // Only the width is raised here, the height being the true 48, so one oversized side must be
  // enough for a refusal.
  dir.WriteFile("wide.avi", fixture::WithClaimedPictureSize(fixture::EncodeFilm(small), 16385, 48));
  const std::string unplayable =
      "The media file cannot be played: it is damaged, or its format or compression is not one this device plays.";
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {dir.Path() + "/gone.avi", "The media file was not found. Check its name and its folder."},
      {dir.Path() + "/broken.avi", unplayable},
      {dir.Path() + "/huge.avi", unplayable},
      {dir.Path() + "/wide.avi", unplayable},
  };
  for (const Case& c : cases) {
    FilmStage stage(c.path, {"note"});
    // No time passes on the desktop's clock: the failure is known at the opening, before anything
    // plays.
    EXPECT_EQ(stage.returned_at, 0u) << c.path;
    // Fatal on a mismatch, since the next line indexes the log; one failed film must give exactly
    // one report.
    ASSERT_EQ(stage.app.Errors().Log().size(), 1u);
    EXPECT_EQ(stage.app.Errors().Log()[0], c.message);
    ASSERT_EQ(stage.notes.size(), 1u);
    EXPECT_EQ(stage.notes[0].top, "Owner") << "the film form is gone";
    EXPECT_EQ(film::VidForm, nullptr);
  }
}

}  // namespace
