// The music player and PlayMusic on the headless desktop, whose media devices measure the
// real files, "play" them in virtual time and record every command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "platform/system/files.h"
#include "sound/music.h"
#include "sound/music_player.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using namespace platform::mci;
using platform::MediaCommandRecord;
using sound::MusicPlayer;
using sound::PlayMusic;
using sound::TcmxMP3;

// One command as "open 302 a.mp3", "status 3 4" (flags, then the item), "play 1", in hex flags.
std::string Describe(const MediaCommandRecord& r) {
  // The stream stays in hex until told otherwise, so it is set back to decimal after the flags;
  // otherwise items and error codes would come out in hex as well. Paths are cut to the file name
  // because the temporary directory is not known to the expected lines. A result other than zero
  // is appended, so a failed command cannot match a plain line.
  std::ostringstream out;
  switch (r.command) {
    case MCI_OPEN:
      out << "open";
      break;
    case MCI_CLOSE:
      out << "close";
      break;
    case MCI_PLAY:
      out << "play";
      break;
    case MCI_STOP:
      out << "stop";
      break;
    case MCI_SET:
      out << "set";
      break;
    case MCI_STATUS:
      out << "status";
      break;
    default:
      out << "command " << r.command;
      break;
  }
  out << " " << std::hex << r.flags << std::dec;
  if (r.command == MCI_STATUS || r.command == MCI_SET) out << " " << r.item;
  if (r.command == MCI_OPEN) out << " " << std::filesystem::path(r.path).filename().string();
  if (r.result) out << " -> " << r.result;
  return out.str();
}

// Keeps one desktop and one application for each test. `app` is built from `desktop` and so must
// be declared after it. `seen` marks how far the desktop's command record has been read.
struct MusicPlayback : ::testing::Test {
  fixture::TempDir dir;
  platform::HeadlessBackend desktop;
  platform::Application app{desktop};
  std::size_t seen = 0;

  MusicPlayback() {
    // Nobody plays: time runs from one deadline (a piece's end) to the next.
    desktop.SetIdleHandler([this](std::optional<std::uint64_t> deadline) {
      // Never goes past the end of the current run. With a piece ending at 2400 and a run until
      // 3000, the clock stops at 2400 first, so the end is handled at its own time, and then moves
      // on to 3000.
      const std::uint64_t next = deadline ? std::min(*deadline, until_) : until_;
      desktop.AdvanceTo(next);
      return true;
    });
  }
  // The player is global and would outlive the fixture. This body runs before the members are
  // destroyed, so the player goes while the application and desktop still exist.
  ~MusicPlayback() override { sound::ResetMusicPlayer(); }

  std::string File(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    dir.WriteFile(name, bytes);
    return dir.Path() + "/" + name;
  }
  // Lets `ms` of virtual time pass with the message loop running.
  void RunFor(std::uint64_t ms) {
    // Set before the loop starts, because both the idle handler and the stop condition read it.
    until_ = desktop.NowMs() + ms;
    // Reaching the time is not enough: work still pending is done first, so that a piece ending
    // exactly at the limit has been restarted when this returns.
    app.RunUntil([this] { return desktop.NowMs() >= until_ && !app.HasPendingWork(); });
  }
  // The commands sent since the last call.
  std::vector<std::string> NewCommands() {
    // Reading moves `seen` to the end of the record, so a call whose result is ignored serves to
    // discard what was sent so far.
    std::vector<std::string> out;
    const auto& all = desktop.MediaCommands();
    for (; seen < all.size(); ++seen) out.push_back(Describe(all[seen]));
    return out;
  }
  std::vector<const platform::MediaDevice*> Devices() { return app.Media().Devices(); }

 private:
  std::uint64_t until_ = 0;
};

// The commands a player sends while it is constructed: it opens the file, sets the time format,
// asks for the length and closes the device again.
const std::vector<std::string> kCreation(const std::string& file) {
  return {"open 302 " + file, "set 400 0", "status 102 1", "close 2"};
}

TEST_F(MusicPlayback, CreationReadsTheTagAndMeasuresWithTheDeviceOpenedAndClosedAgain) {
  struct Case {
    std::string file;
    std::vector<std::uint8_t> bytes;
    std::string tag_title;  // empty: a cleared tag
    std::int32_t seconds;
  };
  // Lengths are cut down to whole seconds: 250 x 24 ms = 6 s exactly, a single frame of 24 ms
  // gives 0, and 205999 ms gives 205.
  const Case cases[] = {
      {"tagged.mp3", fixture::SilentMp3(1000, "Forest"), "Forest", 24},  // 1000 x 24 ms
      {"untagged.mp3", fixture::SilentMp3(250), "", 6},
      {"tiny.mp3", fixture::SilentMp3(1), "", 0},  // 96 bytes: shorter than a tag
      {"long.wav", fixture::ToneWav(205999, 0, 2000), "", 205},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TcmxMP3 player(File(c.file, c.bytes));
    EXPECT_EQ(player.LengthSeconds, c.seconds);
    EXPECT_EQ(player.DeviceID, 0);
    EXPECT_NE(player.NotifyWindow, 0u);
    // A cleared tag is not all zeros: it still begins with "TAG". The title starts at byte 3, and
    // the last of the 128 bytes is the genre, set in the tagged file.
    std::array<std::uint8_t, 128> expected{};
    std::memcpy(expected.data(), "TAG", 3);
    std::memcpy(expected.data() + 3, c.tag_title.data(), c.tag_title.size());
    if (!c.tag_title.empty()) expected[127] = 8;
    EXPECT_EQ(player.ID3Tag, expected);
    // The player of the previous round has been destroyed by now, so a command sent by its
    // destructor would turn up at the head of this list.
    EXPECT_EQ(NewCommands(), kCreation(c.file));
    EXPECT_TRUE(Devices().empty());
  }
}

TEST_F(MusicPlayback, PlayMusicStopsAndClosesTheOldDeviceBeforeTheNewFileOpens) {
  const std::string a = File("a.mp3", fixture::SilentMp3(500));
  const std::string b = File("b.mp3", fixture::SilentMp3(500));
  PlayMusic(a);
  // Kept as a number, because the next PlayMusic replaces the player it is read from.
  const MCIDEVICEID first = MusicPlayer->DeviceID;
  // The piece lasts 500 x 24 ms = 12 s, so after 3 s it is still playing and has to be stopped.
  RunFor(3000);
  PlayMusic(b);

  // The full exchange: the first file is measured, opened and played, then stopped and closed
  // before the second goes through the same steps.
  std::vector<std::string> expected = kCreation("a.mp3");
  for (const char* line : {"open 302 a.mp3", "status 102 4", "play 1", "stop 0", "close 2"}) expected.push_back(line);
  for (const std::string& line : kCreation("b.mp3")) expected.push_back(line);
  for (const char* line : {"open 302 b.mp3", "status 102 4", "play 1"}) expected.push_back(line);
  EXPECT_EQ(NewCommands(), expected);

  // Never two devices open at once.
  std::set<std::uint16_t> open;
  // Replays the whole record from the start, adding a device at its opening and removing it at its
  // closing.
  for (const auto& r : desktop.MediaCommands()) {
    if (r.command == MCI_OPEN) open.insert(r.device);
    if (r.command == MCI_CLOSE) open.erase(r.device);
    EXPECT_LE(open.size(), 1u);
  }
  ASSERT_EQ(Devices().size(), 1u);
  EXPECT_EQ(Devices()[0]->Path(), b);
  EXPECT_TRUE(Devices()[0]->Playing());
  // The number is not used again, so a notification that carries the old one can be told from one
  // for the new device.
  EXPECT_NE(MusicPlayer->DeviceID, first);
}

TEST_F(MusicPlayback, TheSameFileStartsAgainFromItsBeginning) {
  const std::string a = File("a.mp3", fixture::SilentMp3(500));  // 12 s
  PlayMusic(a);
  RunFor(5000);
  EXPECT_EQ(MusicPlayer->GetPosition(), 5000u);
  // Naming the file already playing is not ignored: the position falls from 5000 ms back to 0.
  PlayMusic(a);
  EXPECT_EQ(MusicPlayer->GetPosition(), 0u);
  EXPECT_EQ(MusicPlayer->GetMode(), sound::pmPlaying);
}

TEST_F(MusicPlayback, AtItsEndThePiecePlaysAgainFromItsStartIndefinitely) {
  const std::string a = File("a.mp3", fixture::SilentMp3(100));  // 2400 ms
  PlayMusic(a);
  NewCommands();
  std::vector<std::uint64_t> restarts;
  for (int round = 0; round < 3; ++round) {
    // Exactly one length of the piece, so each run ends at the moment of a restart.
    RunFor(2400);
    // The same player opens its file again without measuring it: the commands that set the format
    // and ask for the length are missing here.
    const std::vector<std::string> restart = {"stop 0", "close 2", "open 302 a.mp3", "status 102 4", "play 1"};
    EXPECT_EQ(NewCommands(), restart) << "round " << round;
    EXPECT_EQ(MusicPlayer->GetPosition(), 0u);
    NewCommands();
  }
  // Restarts take no virtual time, so three rounds end at 7200 ms.
  EXPECT_EQ(desktop.NowMs(), 3u * 2400);
  EXPECT_TRUE(app.Errors().Log().empty());
}

TEST_F(MusicPlayback, WithNoDeviceOpenTheOperationsSendNothing) {
  // Construction closes the device it measured with, so the player starts without one.
  TcmxMP3 player(File("a.mp3", fixture::SilentMp3(100)));
  NewCommands();
  // Set by hand, so that StopAndClose has a thread it could end. The second pointer keeps the
  // thread at hand for the checks afterwards.
  player.ProgressThread = sound::TcmxProgressThread::Create(app, nullptr);
  auto thread = player.ProgressThread;
  EXPECT_EQ(player.GetMode(), sound::pmNone);
  EXPECT_EQ(player.GetLength(), 0u);
  EXPECT_EQ(player.GetPosition(), 0u);
  player.SetTimeFormat(MCI_FORMAT_MILLISECONDS);
  player.StartPlayback();
  player.Stop();
  player.CloseDevice();
  player.StopAndClose();
  EXPECT_TRUE(NewCommands().empty());
  EXPECT_EQ(player.ProgressThread, thread) << "StopAndClose leaves even the progress thread alone";
  EXPECT_FALSE(thread->Terminated());
  // StopAndClose left the thread running, so the test has to end it.
  thread->Terminate();
}

TEST_F(MusicPlayback, AMissingFileRaisesWithItsPathLeavesNoPlayerAndAGoodFilePlaysAfterwards) {
  const std::string good = File("good.mp3", fixture::SilentMp3(100));
  // Something must be playing first, so the test can show that the failed call does not leave the
  // old music behind.
  PlayMusic(good);
  const std::string missing = dir.Path() + "/gone.mp3";
  try {
    PlayMusic(missing);
    FAIL() << "no error";
  } catch (const platform::EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + missing + "\". No such file or directory");
  }
  // The old player is gone and the new one was never completed, so the global pointer must be null
  // and not point to either.
  EXPECT_EQ(MusicPlayer, nullptr);
  EXPECT_TRUE(Devices().empty()) << "the old music was stopped and closed first";

  PlayMusic(good);
  ASSERT_EQ(Devices().size(), 1u);
  EXPECT_TRUE(Devices()[0]->Playing());
}

TEST_F(MusicPlayback, AFileNoDeviceCanOpenOrMeasureRaisesTheDevicesError) {
  struct Case {
    std::string file;
    std::vector<std::uint8_t> bytes;
    std::string message;
  };
  // The first file has a known extension but 4000 equal bytes in place of music; the second is a
  // good MP3 under an extension no device takes. The message is the code, a dash and the text.
  const Case cases[] = {
      {"noise.mp3", std::vector<std::uint8_t>(4000, 0x41),
       "296 - The media file cannot be played: it is damaged, or its format or compression is not one this "
       "device plays."},
      {"music.xyz", fixture::SilentMp3(100), "281 - No media device plays files with this extension."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    try {
      PlayMusic(File(c.file, c.bytes));
      FAIL() << "no error";
    } catch (const sound::eMciDeviceError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(MusicPlayer, nullptr);
  }
}

// A pipe put where the music should be has no writer: opening it to read the tag must not
// wait for one.
TEST_F(MusicPlayback, APipeInTheMusicsPlaceIsRefusedAtOnce) {
  const std::string pipe = dir.Path() + "/music.mp3";
  // Without the pipe the path would merely be missing, and the error would be another one.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  try {
    PlayMusic(pipe);
    FAIL() << "no error";
  } catch (const platform::EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + pipe + "\". Not a regular file");
  }
  EXPECT_EQ(MusicPlayer, nullptr);
}

TEST_F(MusicPlayback, ANotificationOtherThanSuccessChangesNothing) {
  PlayMusic(File("a.mp3", fixture::SilentMp3(100)));
  NewCommands();
  const MCIDEVICEID device = MusicPlayer->DeviceID;
  // The messages carry the number of the device in use, so the code alone can be the reason for
  // ignoring them.
  for (std::uint32_t code : {MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED, MCI_NOTIFY_FAILURE}) {
    platform::PostWindowMessage(MusicPlayer->NotifyWindow, MM_MCINOTIFY, code, device);
  }
  // Posting only queues the messages; they reach the player here.
  app.ProcessMessages();
  EXPECT_TRUE(NewCommands().empty());
  EXPECT_EQ(MusicPlayer->DeviceID, device);

  platform::WindowMessage other;
  other.Msg = 0x0400;
  // A value set beforehand, so that the 0 expected below proves that the result was written.
  other.Result = 77;
  MusicPlayer->NotifyWndProc(other);
  EXPECT_EQ(other.Result, 0) << "other messages get the default procedure's answer";
}

TEST_F(MusicPlayback, PlayOnAPlayingDeviceEndsWithTheMusicStopped) {
  PlayMusic(File("a.mp3", fixture::SilentMp3(100)));
  NewCommands();
  MusicPlayer->Play();
  // The status query finds the device playing, and Play then stops and closes it without opening
  // it again.
  EXPECT_EQ(NewCommands(), (std::vector<std::string>{"status 102 4", "stop 0", "close 2"}));
  EXPECT_EQ(MusicPlayer->DeviceID, 0);
  EXPECT_TRUE(Devices().empty());
}

TEST_F(MusicPlayback, AFailedRestartIsReportedAndLeavesThePlayerSilent) {
  const std::string a = File("a.mp3", fixture::SilentMp3(100));
  PlayMusic(a);
  // Playback goes on without the file; its absence matters when the restart at 2400 ms tries to
  // open it.
  std::filesystem::remove(a);
  RunFor(2400);
  // The restart runs from the message loop, not from a call of the test, so its error is found in
  // the application's log instead of being thrown here.
  ASSERT_EQ(app.Errors().Log().size(), 1u);
  EXPECT_EQ(app.Errors().Log()[0], "275 - The media file was not found. Check its name and its folder.");
  EXPECT_EQ(MusicPlayer->DeviceID, 0);
  EXPECT_TRUE(Devices().empty());
}

TEST_F(MusicPlayback, TheProgressThreadHandsThePositionToTheUiThread) {
  PlayMusic(File("a.mp3", fixture::SilentMp3(500)));
  std::vector<std::int32_t> ticks;
  std::thread::id tick_thread;
  // PlayMusic has already started the piece, so it is stopped, given its handler, and started
  // again with the handler in place.
  MusicPlayer->StopAndClose();
  MusicPlayer->OnProgress = [&](TcmxMP3&, std::int32_t seconds) {
    ticks.push_back(seconds);
    tick_thread = std::this_thread::get_id();
  };
  MusicPlayer->Play();
  ASSERT_NE(MusicPlayer->ProgressThread, nullptr);
  // Moves the clock without running the message loop. The position becomes 3500 ms, reported as 3
  // whole seconds.
  desktop.AdvanceTo(desktop.NowMs() + 3500);
  // The first tick is handed over at once; the UI thread takes it when it looks.
  for (int i = 0; i < 200 && ticks.empty(); ++i) {
    // The progress thread runs in real time, so the test really has to wait, at most 200 x 5 ms =
    // 1 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    app.ProcessMessages();
  }
  EXPECT_EQ(ticks, std::vector<std::int32_t>{3});
  // The handler must run on the thread that processes the messages, not on the progress thread.
  EXPECT_EQ(tick_thread, std::this_thread::get_id());
  MusicPlayer->StopAndClose();
  EXPECT_EQ(MusicPlayer->ProgressThread, nullptr);
}

TEST_F(MusicPlayback, ATickWaitingWhenThePlayerIsReleasedNeverReachesIt) {
  for (bool stop_first : {true, false}) {
    SCOPED_TRACE(stop_first ? "stopped and released" : "released while playing");
    auto player = std::make_unique<TcmxMP3>(File("a.mp3", fixture::SilentMp3(100)));
    int calls = 0;
    player->OnProgress = [&](TcmxMP3&, std::int32_t) { ++calls; };
    player->Play();
    // A weak pointer does not keep the thread alive, so its expiry shows that nobody holds the
    // thread any more.
    std::weak_ptr<sound::TcmxProgressThread> thread = player->ProgressThread;
    // Waits up to 2 s for a tick to be queued and processes no messages meanwhile, so that the
    // tick is still waiting when the player goes.
    for (int i = 0; i < 400 && !app.HasPendingWork(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(app.HasPendingWork()) << "the first tick never came";
    if (stop_first) player->StopAndClose();
    player.reset();
    // Delivers the waiting tick after its player is gone; it must find nobody to call.
    app.ProcessMessages();
    EXPECT_EQ(calls, 0);
    // The thread ends by itself and releases itself.
    for (int i = 0; i < 400 && !thread.expired(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      app.ProcessMessages();
    }
    EXPECT_TRUE(thread.expired());
    // Closes a device still open after the release, so that it does not last into the next round.
    // The list is a copy, so closing does not disturb the loop.
    for (auto* device : Devices()) platform::mci::SendCommand(device->Id(), MCI_CLOSE, 0, nullptr);
  }
}

TEST(MciErrors, CarryTheCodeAndTheTextOfEachErrorAndAnUnknownOneSaysSo) {
  EXPECT_EQ(sound::MciErrorText(MCIERR_FILE_NOT_FOUND), "The media file was not found. Check its name and its folder.");
  EXPECT_EQ(sound::MciErrorText(12345), "Unknown error code");
  // Zero means success and has no error text of its own, so it is answered like an unknown code.
  EXPECT_EQ(sound::MciErrorText(0), "Unknown error code");
  try {
    sound::CheckMciResult(MCIERR_INVALID_DEVICE_ID);
    FAIL();
  } catch (const sound::eMciDeviceError& e) {
    EXPECT_STREQ(e.what(), "257 - The device identifier does not belong to an open media device.");
  }
  // Success passes without an exception, so each command's result can be handed to the check.
  EXPECT_NO_THROW(sound::CheckMciResult(0));
}

}  // namespace
