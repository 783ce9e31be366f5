// The real desktop's sound: SDL_mixer writing into SDL's disk audio driver, whose output
// file the tests read back; and a desktop with no sound output at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/loop/application.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "platform/media/wave_sound.h"
#include "platform/sdl/sdl_backend.h"
#include "sound/music.h"
#include "state/game_state.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using namespace platform::mci;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44100;  // the mixer's output: 16-bit stereo at 44.1 kHz

// A file that cannot be opened gives an empty vector rather than an error, so callers find out
// from their own checks on the samples.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// One end-of-play message as the window's handler saw it. The thread is kept so that a test can
// compare it with its own, and the time so that it can measure how long the play took.
struct Notification {
  std::uintptr_t code = 0;
  std::thread::id thread;
  Clock::time_point at;
};

// The real backend on the dummy video driver, with the given audio driver.
struct SdlSound {
  // The driver names go into the environment before the backend is made, because SDL reads them
  // when it starts its subsystems. They stay set for the whole process, so each test names its own
  // driver; without a disk file, SDL_DISKAUDIOFILE keeps whatever an earlier test gave it.
  explicit SdlSound(const char* audio_driver, const std::string& disk_file = "") {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", audio_driver, 1);
    if (!disk_file.empty()) setenv("SDL_DISKAUDIOFILE", disk_file.c_str(), 1);
    backend = platform::CreateSdlBackend();
    app = std::make_unique<platform::Application>(*backend);
    // The handler keeps `this` and appends to `notes`, so the object has to stay where it was
    // built for as long as the window can receive messages.
    window = platform::AllocateHWnd([this](platform::WindowMessage& m) {
      if (m.Msg == MM_MCINOTIFY) notes.push_back({m.WParam, std::this_thread::get_id(), Clock::now()});
    });
  }
  // The order matters: the application was built on a reference to the backend, so it goes first.
  // Both are gone before `notes`, which the window's handler fills, is destroyed.
  ~SdlSound() {
    sound::ResetMusicPlayer();
    app.reset();
    backend.reset();
  }
  MCIDEVICEID Open(const std::string& path) {
    MCI_OPEN_PARMS open;
    open.lpstrElementName = path.c_str();
    // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros need a function that returns
    // void, and this one returns the device's id.
    EXPECT_EQ(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_OPEN_SHAREABLE | MCI_WAIT, &open), 0u);
    return open.wDeviceID;
  }
  // The command does not wait for the music to end. The end arrives later as a message to
  // `window`, so a test has to run the loop to see it in `notes`.
  void Play(MCIDEVICEID id) {
    MCI_PLAY_PARMS play;
    play.dwCallback = window;
    EXPECT_EQ(SendCommand(id, MCI_PLAY, MCI_NOTIFY, &play), 0u);
  }
  // Takes a moment to stop at, not a duration, and stops sooner if `done` comes true. The timer
  // does nothing itself: its beat every 10 ms keeps the loop turning, so that both conditions are
  // looked at again even when no other message comes.
  void RunUntil(
      Clock::time_point until, const std::function<bool()>& done = [] { return false; }) {
    platform::Timer beat(*app, 10, [] {});
    beat.SetEnabled(true);
    app->RunUntil([&] { return done() || Clock::now() >= until; });
  }

  std::unique_ptr<platform::Backend> backend;
  std::unique_ptr<platform::Application> app;
  platform::WindowHandle window = 0;
  std::vector<Notification> notes;
};

TEST(SdlSound, MusicAndAWaveSoundReachTheOutputMixedAndTheEndIsNotifiedOnTheUiThread) {
  fixture::TempDir dir;
  dir.WriteFile("music.mp3", fixture::ToneMp3(1500, 440));
  dir.WriteFile("bell.wav", fixture::ToneWav(300, 1000));
  const std::string output = dir.Path() + "/out.raw";
  Clock::time_point played;
  {
    // The desktop lives in a block of its own, so that it has shut down, and the output file is
    // finished, before the samples are read below.
    SdlSound sound("disk", output);
    const MCIDEVICEID music = sound.Open(dir.Path() + "/music.mp3");
    MCI_STATUS_PARMS length;
    length.dwItem = MCI_STATUS_LENGTH;
    ASSERT_EQ(SendCommand(music, MCI_STATUS, MCI_STATUS_ITEM, &length), 0u);
    // An MP3 is made of whole frames of 1152 samples, about 26 ms each at 44.1 kHz, so its length
    // need not be exactly what was asked for.
    EXPECT_NEAR(length.dwReturn, 1500, 30);

    played = Clock::now();
    sound.Play(music);
    sound.RunUntil(played + std::chrono::milliseconds(500));
    platform::WaveSound bell(*sound.app);
    bell.LoadFromFile(dir.Path() + "/bell.wav");
    // Started about 500 ms into the music and 300 ms long, the bell sounds until about 800 ms. The
    // stretch measured below, 550 to 750 ms, lies inside that with room on both sides.
    bell.Play();
    sound.RunUntil(played + std::chrono::seconds(5), [&] { return !sound.notes.empty(); });

    ASSERT_EQ(sound.notes.size(), 1u) << "no notification within 5 s";
    EXPECT_EQ(sound.notes[0].code, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(sound.notes[0].thread, std::this_thread::get_id());
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(sound.notes[0].at - played).count();
    EXPECT_GT(after, 1300);
    EXPECT_LT(after, 2500);
    EXPECT_TRUE(sound.app->Errors().Log().empty());
  }

  // The output starts when the device opens; the music a moment later.
  const std::vector<std::uint8_t> pcm = ReadFile(output);
  const std::vector<int> peaks = fixture::PeakLevels(pcm, kRate / 100);  // 10 ms windows
  // Finds the first 10 ms window loud enough to be the music and takes it as time zero. If none
  // is, `start` reaches the end and the assertion stops the test before any offset is used.
  std::size_t start = 0;
  while (start < peaks.size() && peaks[start] < 1000) ++start;
  ASSERT_LT(start, peaks.size()) << "the output is silent (" << pcm.size() << " bytes)";
  const std::size_t at = start * kRate / 100;
  // Times are in milliseconds from the music's first sound and become frames here: 550 to 750 ms
  // is an offset of 24255 frames and a length of 8820.
  auto strength = [&](double hz, int from_ms, int to_ms) {
    return fixture::ToneStrength(pcm, at + std::size_t(from_ms) * kRate / 1000,
                                 std::size_t(to_ms - from_ms) * kRate / 1000, hz, kRate);
  };
  EXPECT_GT(strength(440, 100, 400), 0.15) << "the music alone";
  EXPECT_LT(strength(1000, 100, 400), 0.02);
  EXPECT_GT(strength(1000, 550, 750), 0.15) << "the wave sound";
  EXPECT_GT(strength(440, 550, 750), 0.15) << "the music goes on under it";
  EXPECT_LT(strength(440, 1700, 2000), 0.02) << "the music has ended";
}

// The player's volumes and mute, measured in what the output received: stretches between two
// moments are found by the output file's size at each, the mixer writing as it plays.
TEST(SdlSound, TheVolumesAndAMuteChangeWhatReachesTheOutput) {
  fixture::TempDir dir;
  dir.WriteFile("music.mp3", fixture::ToneMp3(6000, 440));
  dir.WriteFile("bell.wav", fixture::ToneWav(5000, 1000));
  const std::string output = dir.Path() + "/out.raw";
  // Two entries for each stretch: stretch i runs from marks[2 * i] to marks[2 * i + 1].
  std::vector<std::uintmax_t> marks;  // bytes written at each moment
  {
    SdlSound sound("disk", output);
    // Makes a change, lets 300 ms pass unmeasured, then marks the next 500 ms. Five stretches take
    // about 4 s, less than the music's 6 s, so a silent 440 Hz comes from the volume and not from
    // the music's end.
    auto stretch = [&](const std::function<void()>& change) {
      change();
      sound.RunUntil(Clock::now() + std::chrono::milliseconds(300));  // what the mixer had ahead goes
      marks.push_back(std::filesystem::file_size(output));
      sound.RunUntil(Clock::now() + std::chrono::milliseconds(500));
      marks.push_back(std::filesystem::file_size(output));
    };
    const MCIDEVICEID music = sound.Open(dir.Path() + "/music.mp3");
    sound.Play(music);
    stretch([] {});
    stretch([&] { sound.backend->SetVolumes(50, 100); });
    stretch([&] { sound.backend->SetVolumes(0, 0); });
    platform::WaveSound bell(*sound.app);
    bell.LoadFromFile(dir.Path() + "/bell.wav");
    stretch([&] {
      // The wave volume was set to 0 by the stretch before, so it is raised before the bell
      // starts. The bell's 5 s also cover the last stretch, where it is turned down while playing.
      sound.backend->SetVolumes(0, 100);
      bell.Play();
    });
    stretch([&] { sound.backend->SetVolumes(0, 30); });
  }
  const std::vector<std::uint8_t> pcm = ReadFile(output);
  constexpr std::size_t kFrameBytes = 4;  // 16-bit stereo
  auto strength = [&](std::size_t i, double hz) {
    // File sizes are in bytes and the measure wants frames: half a second is about 88200 bytes, or
    // 22050 frames.
    return fixture::ToneStrength(pcm, marks[2 * i] / kFrameBytes, (marks[2 * i + 1] - marks[2 * i]) / kFrameBytes, hz,
                                 kRate);
  };
  const double full = strength(0, 440);
  ASSERT_GT(full, 0.1) << "the music at full volume";
  EXPECT_NEAR(strength(1, 440) / full, 0.5, 0.05) << "half the music's volume, half its amplitude";
  EXPECT_LT(strength(2, 440), 0.002) << "muted";
  const double bell_full = strength(3, 1000);
  EXPECT_GT(bell_full, 0.1) << "the wave sounds at full volume";
  EXPECT_LT(strength(3, 440), 0.002) << "the music still silent";
  // Dividing by the bell's own full strength leaves only the effect of the volume: 30 of 100
  // should give 0.3 of the amplitude.
  EXPECT_NEAR(strength(4, 1000) / bell_full, 0.3, 0.05);
}

// Wave sounds in codecs SDL's reader does not take, decoded by FFmpeg on their way to the
// mixer: each is heard, and a new one stops the one playing.
TEST(SdlSound, WaveSoundsInMp3AndGsmReachTheOutputAndANewOneStopsTheOld) {
  fixture::TempDir dir;
  dir.WriteFile("bell.wav", fixture::EncodedToneWav(fixture::kMp3InWav, 3000, 1000).value());
  // GSM where the FFmpeg linked can write it, else MP3 at a rate of its own.
  std::optional<std::vector<std::uint8_t>> gong = fixture::EncodedToneWav(fixture::kGsmInWav, 3000, 500);
  if (!gong) gong = fixture::EncodedToneWav(fixture::kSmallMp3InWav, 3000, 500);
  dir.WriteFile("gong.wav", gong.value());
  const std::string output = dir.Path() + "/out.raw";
  std::vector<std::uintmax_t> marks;  // bytes written at each moment
  {
    SdlSound sound("disk", output);
    platform::WaveSound bell(*sound.app);
    platform::WaveSound gong_sound(*sound.app);
    // Each sound lasts 3 s but is measured within its first 0.8 s. The bell would therefore still
    // be heard throughout the second stretch if starting the gong had not stopped it, and their
    // different pitches tell the two apart.
    auto stretch = [&](platform::WaveSound& wave, const char* name) {
      wave.LoadFromFile(dir.Path() + "/" + name);
      wave.Play();
      sound.RunUntil(Clock::now() + std::chrono::milliseconds(300));  // what the mixer had ahead goes
      marks.push_back(std::filesystem::file_size(output));
      sound.RunUntil(Clock::now() + std::chrono::milliseconds(500));
      marks.push_back(std::filesystem::file_size(output));
    };
    stretch(bell, "bell.wav");
    stretch(gong_sound, "gong.wav");
    EXPECT_TRUE(sound.app->Errors().Log().empty());
  }
  const std::vector<std::uint8_t> pcm = ReadFile(output);
  constexpr std::size_t kFrameBytes = 4;  // 16-bit stereo
  auto strength = [&](std::size_t i, double hz) {
    return fixture::ToneStrength(pcm, marks[2 * i] / kFrameBytes, (marks[2 * i + 1] - marks[2 * i]) / kFrameBytes, hz,
                                 kRate);
  };
  EXPECT_GT(strength(0, 1000), 0.15) << "the MP3 in a WAV";
  EXPECT_LT(strength(0, 500), 0.02);
  EXPECT_GT(strength(1, 500), 0.1) << "the second sound";
  EXPECT_LT(strength(1, 1000), 0.02) << "the first one stopped";
}

TEST(SdlSound, WithoutASoundOutputDevicesStillMeasureAndNotifyOnTime) {
  fixture::TempDir dir;
  dir.WriteFile("music.mp3", fixture::ToneMp3(600, 440));
  dir.WriteFile("bell.wav", fixture::ToneWav(300, 1000));
  dir.WriteFile("bad.wav", fixture::Bytes("RIFF....WAVEjunk"));
  // Capturing starts before the desktop is made, so that a message written while it starts is
  // caught too.
  testing::internal::CaptureStderr();
  SdlSound sound("no-such-audio-driver");
  const MCIDEVICEID music = sound.Open(dir.Path() + "/music.mp3");
  const auto played = Clock::now();
  sound.Play(music);
  platform::WaveSound bell(*sound.app);
  bell.LoadFromFile(dir.Path() + "/bell.wav");
  bell.Play();
  // A second play gives the missing output another chance to be reported, which the check for a
  // single message at the end relies on.
  bell.Play();
  sound.RunUntil(played + std::chrono::seconds(3), [&] { return !sound.notes.empty(); });
  ASSERT_EQ(sound.notes.size(), 1u);
  EXPECT_EQ(sound.notes[0].code, MCI_NOTIFY_SUCCESSFUL);
  const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(sound.notes[0].at - played).count();
  // The music is 600 ms long, so a notification sent at once, as if there were nothing to play,
  // would fail here.
  EXPECT_GE(after, 550);
  EXPECT_LT(after, 1000);
  EXPECT_TRUE(sound.app->Errors().Log().empty());

  bell.LoadFromFile(dir.Path() + "/bad.wav");
  bell.Play();
  // The log was empty just above, so this one entry comes from the damaged file.
  EXPECT_EQ(sound.app->Errors().Log().size(), 1u) << "a damaged sound is still reported";
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string line = "korvelna: no sound output";
  ASSERT_NE(err.find(line), std::string::npos) << err;
  // Searches again from one character past the first match; finding nothing means the line was
  // written once.
  EXPECT_EQ(err.find(line, err.find(line) + 1), std::string::npos) << "said once:\n" << err;
}

// The whole game on the real desktop with no sound output: it starts, a level loads with
// its music, and nothing is reported.
TEST(SdlSound, TheGameStartsAndPlaysSilentlyWithoutASoundOutput) {
  fixture::GameFolder folder;
  folder.AddFindableObjectLevel(1, "bell.wav");
  folder.WriteArchives();

  testing::internal::CaptureStderr();
  {
    SdlSound sound("no-such-audio-driver");
    // These states are global and outlast a test, so they are cleared before the game starts.
    state::ResetGameState();
    game::ResetGameScreenState();
    app::StartOptions options;
    options.game_folder = folder.Path();
    app::StartKorvelna(*sound.app, options);
    sound.app->ShowMainForm();
    state::CurrentLevel = 1;
    game::Form1->Show();
    sound.RunUntil(Clock::now() + std::chrono::milliseconds(300));
    // The click carries no position of its own, so the pointer has to be moved onto the object
    // first.
    game::Form1->FormMouseMove(110, 110);
    game::Form1->FormClick();
    sound.RunUntil(Clock::now() + std::chrono::milliseconds(300));

    EXPECT_TRUE(game::LevelObjects[0].Found);
    EXPECT_TRUE(sound.app->Errors().Log().empty());
    bool music = false;
    for (const auto* device : sound.app->Media().Devices())
      music |= device->Playing() && device->Path() == folder.Path() + "/sound/Forest.mp3";
    EXPECT_TRUE(music) << "the level's music plays, silently";
    // The global screen state and menu pointer are cleared while the application still exists, so
    // that they do not outlast it into a later test.
    game::ResetGameScreenState();
    menu::Form2 = nullptr;
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no sound output"), std::string::npos);
}

}  // namespace
