// The media-control layer on the headless desktop: files measured for real, playback timed
// in virtual time, notifications delivered by the message loop.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "platform/media/media_files.h"
#include "platform/media/sound_headers.h"
#include "platform/media/wave_sound.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using namespace platform::mci;

// A 64 x 48 film of `frames` frames at 25 fps, with a tone track where tone_hz is given.
fixture::FilmSpec SmallFilm(int frames, double tone_hz) {
  // The frame rate is left at the spec's default, and the 400 ms expected of a 10-frame film rests
  // on it being 25.
  fixture::FilmSpec spec;
  spec.width = 64;
  spec.height = 48;
  spec.frames = frames;
  spec.tone_hz = tone_hz;
  return spec;
}

// The commands are free functions that name no application, so app has to be alive while they are
// sent. The folder is declared first and so destroyed last, after the devices that may hold its
// files open. The notes come before the window whose callback fills them.
struct MediaDevices : ::testing::Test {
  fixture::TempDir dir;
  platform::HeadlessBackend desktop;
  platform::Application app{desktop};
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> notes;  // code, device
  platform::WindowHandle window = platform::AllocateHWnd([this](platform::WindowMessage& m) {
    if (m.Msg == MM_MCINOTIFY) notes.emplace_back(m.WParam, m.LParam);
  });

  std::string File(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    dir.WriteFile(name, bytes);
    return dir.Path() + "/" + name;
  }
  // The failure is checked with EXPECT because an ASSERT cannot be used in a function that returns
  // a value. A refused open leaves the identifier at 0, which the tests rely on.
  MCIDEVICEID Open(const std::string& path, MCIERROR expected = 0) {
    MCI_OPEN_PARMS open;
    open.lpstrElementName = path.c_str();
    EXPECT_EQ(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), expected) << path;
    return open.wDeviceID;
  }
  std::uint32_t Status(MCIDEVICEID id, std::uint32_t item) {
    MCI_STATUS_PARMS status;
    status.dwItem = item;
    EXPECT_EQ(SendCommand(id, MCI_STATUS, MCI_STATUS_ITEM, &status), 0u);
    return status.dwReturn;
  }
  // The start position counts only with MCI_FROM among the flags. A plain Play(id) passes 0 and
  // still goes on from where the device stands.
  MCIERROR Play(MCIDEVICEID id, std::uint32_t flags = MCI_NOTIFY, std::uint32_t from = 0) {
    MCI_PLAY_PARMS play;
    play.dwCallback = window;
    play.dwFrom = from;
    return SendCommand(id, MCI_PLAY, flags, &play);
  }
  // Virtual time moves only when it is told to, and a notification that has come due still waits
  // for the loop, so both steps are needed.
  void AdvanceAndRun(std::uint64_t ms) {
    desktop.AdvanceTo(desktop.NowMs() + ms);
    app.ProcessMessages();
  }
};

TEST_F(MediaDevices, FilesAreMeasuredFromTheirHeaders) {
  // A variable bit rate without a Xing frame: 32 and 40 kbit/s frames at 48 kHz, 24 ms each.
  std::vector<std::uint8_t> vbr;
  // Every third frame is a 120-byte one at 40 kbit/s and the others are 96 bytes at 32, giving 300
  // x 24 = 7200 ms. Taking the first frame's rate for all 31200 bytes would give 6240 ms, so the
  // test fails unless the changing rate is accounted for.
  for (int i = 0; i < 300; ++i) {
    const bool wide = i % 3 == 0;
    const std::uint8_t header[4] = {0xFF, 0xFB, std::uint8_t(wide ? 0x24 : 0x14), 0xC0};
    vbr.insert(vbr.end(), header, header + 4);
    vbr.insert(vbr.end(), wide ? 116 : 92, 0);
  }
  // An ID3v2 size holds seven bits to a byte, so 0x02 0x00 is 2 x 128 = 256. The ten header bytes
  // are not part of it, hence the 10 + 256 below.
  std::vector<std::uint8_t> id3v2 = {'I', 'D', '3', 3, 0, 0, 0, 0, 0x02, 0x00};  // 256-byte tag
  id3v2.resize(10 + 256, 0xFF);  // full of bytes that look like frame syncs
  const auto cbr = fixture::SilentMp3(250);
  id3v2.insert(id3v2.end(), cbr.begin(), cbr.end());

  // Lengths may lie anywhere from min_ms to max_ms. Most are exact, such as 250 frames x 24 ms =
  // 6000; the WAV's 27209 frames at 22050 Hz last 1233.97 ms, so either rounding passes.
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::uint32_t min_ms, max_ms;
  };
  const Case cases[] = {
      {"cbr.mp3", fixture::SilentMp3(250), 6000, 6000},
      {"tagged.mp3", fixture::SilentMp3(250, "Title"), 6000, 6000},
      {"vbr.mp3", vbr, 7200, 7200},
      {"id3v2.mp3", id3v2, 6000, 6000},
      // LAME's Xing frame gives the frames; its tag the encoder's delay and padding.
      {"lame.mp3", fixture::ToneMp3(1500, 440), 1499, 1501},
      {"tone.wav", fixture::ToneWav(1234, 440, 22050, 2), 1233, 1234},  // 27209 sample frames
      {"film.avi", fixture::EncodeFilm(SmallFilm(10, 440)), 400, 400},
  };
  for (const Case& c : cases) {
    const std::string path = File(c.name, c.bytes);
    const auto kind = platform::MediaKindOfFile(path);
    // This must be an ASSERT, since the kind is dereferenced on the next line.
    ASSERT_TRUE(kind) << c.name;
    const platform::MediaMeasure m = platform::MeasureMediaFile(*kind, path);
    EXPECT_EQ(m.error, 0u) << c.name;
    EXPECT_GE(m.length_ms, c.min_ms) << c.name;
    EXPECT_LE(m.length_ms, c.max_ms) << c.name;
  }
}

TEST_F(MediaDevices, OpenFailsWithTheCodeOfWhatIsWrong) {
  struct Case {
    std::string path;
    MCIERROR error;
  };
  // File writes each file while the table is being built. The last two hold valid MP3 data, so
  // only their names can be the reason for the refusal.
  const Case cases[] = {
      {dir.Path() + "/gone.mp3", MCIERR_FILE_NOT_FOUND},
      {dir.Path() + "/folder.mp3", MCIERR_FILE_NOT_FOUND},
      {File("text.mp3", std::vector<std::uint8_t>(3000, 'x')), MCIERR_INVALID_FILE},
      {File("riff.wav", fixture::Bytes("RIFF....WAVE")), MCIERR_INVALID_FILE},
      {File("noise.avi", std::vector<std::uint8_t>(3000, 'x')), MCIERR_INVALID_FILE},
      {File("sound.xyz", fixture::SilentMp3(10)), MCIERR_EXTENSION_NOT_FOUND},
      {File("noextension", fixture::SilentMp3(10)), MCIERR_EXTENSION_NOT_FOUND},
  };
  // A directory with a playable extension must count as a missing file.
  std::filesystem::create_directory(dir.Path() + "/folder.mp3");
  // Each refused open gives identifier 0, and the check after the loop shows that no half-opened
  // device stays behind.
  for (const Case& c : cases) EXPECT_EQ(Open(c.path, c.error), 0) << c.path;
  EXPECT_TRUE(app.Media().Devices().empty());

  // The three calls fail for different reasons: the element flag is missing, the parameter block
  // is null, and device 77 was never opened.
  MCI_OPEN_PARMS no_element;
  EXPECT_EQ(SendCommand(0, MCI_OPEN, MCI_WAIT, &no_element), MCIERR_FILENAME_REQUIRED);
  EXPECT_EQ(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, nullptr), MCIERR_NULL_PARAMETER_BLOCK);
  EXPECT_EQ(SendCommand(77, MCI_STOP, 0, nullptr), MCIERR_INVALID_DEVICE_ID);

  // Sixteen bytes leave room for 15 characters and the terminator, so the cut text must still end
  // properly.
  char text[16];
  EXPECT_TRUE(GetErrorString(MCIERR_FILE_NOT_FOUND, text, sizeof text));
  EXPECT_EQ(std::strlen(text), sizeof text - 1) << "cut to the buffer";
  EXPECT_FALSE(GetErrorString(9999, text, sizeof text));
}

TEST_F(MediaDevices, APlayEndsOnTimeAndItsNotificationComesThroughTheLoop) {
  const MCIDEVICEID id = Open(File("a.wav", fixture::ToneWav(1000, 440)));
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH), 1000u);
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
  ASSERT_EQ(Play(id), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_PLAY);
  AdvanceAndRun(400);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 400u);
  // 400 + 599 = 999 ms, one short of the end, so nothing may have arrived yet.
  AdvanceAndRun(599);
  EXPECT_TRUE(notes.empty());
  // The clock is moved without running the loop, which AdvanceAndRun would do, to separate being
  // due from being delivered.
  desktop.AdvanceTo(desktop.NowMs() + 1);
  // Due now, but delivered only when the loop runs.
  EXPECT_TRUE(notes.empty());
  app.ProcessMessages();
  EXPECT_EQ(notes, (decltype(notes){{MCI_NOTIFY_SUCCESSFUL, id}}));
  EXPECT_EQ(Status(id, MCI_STATUS_MODE), MCI_MODE_STOP);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 1000u);

  // From the end, a play is over at once; MCI_FROM starts it anywhere.
  notes.clear();
  // The position already equals the length, so no time has to pass before the notification.
  ASSERT_EQ(Play(id), 0u);
  app.ProcessMessages();
  EXPECT_EQ(notes, (decltype(notes){{MCI_NOTIFY_SUCCESSFUL, id}}));
  ASSERT_EQ(Play(id, MCI_NOTIFY | MCI_FROM, 700), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 700u);
  // The sound is 1000 ms long, so 1001 lies just beyond the last position allowed.
  EXPECT_EQ(Play(id, MCI_FROM, 1001), MCIERR_OUTOFRANGE);
  EXPECT_EQ(SendCommand(id, MCI_CLOSE, 0, nullptr), 0u);
}

// Each of the three plays asks for a notification and none reaches its end: the second play
// supersedes the first, the stop aborts the second, and the close aborts the third. The notes are
// never cleared, so the final check covers all three in order.
TEST_F(MediaDevices, StopCloseAndANewPlayTellThePendingNotificationWhyItEnded) {
  const MCIDEVICEID id = Open(File("a.wav", fixture::ToneWav(1000, 440)));
  Play(id);
  AdvanceAndRun(300);
  Play(id);  // plays on from where it is, with a new notification
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 300u);
  ASSERT_EQ(SendCommand(id, MCI_STOP, 0, nullptr), 0u);
  AdvanceAndRun(5000);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION), 300u) << "a stop keeps the position";
  Play(id);
  ASSERT_EQ(SendCommand(id, MCI_CLOSE, 0, nullptr), 0u);
  app.ProcessMessages();
  EXPECT_EQ(notes, (decltype(notes){{MCI_NOTIFY_SUPERSEDED, id}, {MCI_NOTIFY_ABORTED, id}, {MCI_NOTIFY_ABORTED, id}}));
  // The parameter block is null too, yet the closed device is what gets reported: the identifier
  // is checked before the block.
  EXPECT_EQ(SendCommand(id, MCI_STATUS, MCI_STATUS_ITEM, nullptr), MCIERR_INVALID_DEVICE_ID);
}

// Notifications are queued, not delivered inside the command, so a window can be released between
// the two. The message must then be dropped without calling the old callback.
TEST_F(MediaDevices, ANotificationForAReleasedWindowIsDropped) {
  const MCIDEVICEID id = Open(File("a.wav", fixture::ToneWav(100, 440)));
  Play(id);
  SendCommand(id, MCI_STOP, 0, nullptr);  // the aborted notification is on its way ...
  platform::DeallocateHWnd(window);
  app.ProcessMessages();  // ... and arrives at a window that is gone
  EXPECT_TRUE(notes.empty());
}

TEST_F(MediaDevices, CommandsTheDevicesDoNotTakeAreRefused) {
  const MCIDEVICEID id = Open(File("a.wav", fixture::ToneWav(100, 440)));
  MCI_SET_PARMS frames;
  frames.dwTimeFormat = 3;
  EXPECT_EQ(SendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, &frames), MCIERR_BAD_TIME_FORMAT);
  EXPECT_EQ(Play(id, MCI_WAIT), MCIERR_UNSUPPORTED_FUNCTION);
  MCI_STATUS_PARMS no_item;
  EXPECT_EQ(SendCommand(id, MCI_STATUS, 0, &no_item), MCIERR_MISSING_PARAMETER);
  MCI_DGV_WINDOW_PARMS window_parms;
  EXPECT_EQ(SendCommand(id, MCI_WINDOW, MCI_DGV_WINDOW_HWND, &window_parms), MCIERR_UNSUPPORTED_FUNCTION);
  EXPECT_EQ(SendCommand(id, 0x855, 0, nullptr), MCIERR_UNRECOGNIZED_COMMAND);
  // Every command went to the desktop's record, refusals included.
  EXPECT_EQ(desktop.MediaCommands().size(), 6u);
  EXPECT_EQ(desktop.MediaCommands().back().result, MCIERR_UNRECOGNIZED_COMMAND);
}

// The first application ends while its device is still playing and nobody has closed it. The
// second one must neither know the old identifier nor hand it out again, or a caller with a stale
// identifier would steer someone else's device.
TEST(MediaControl, AnEndingApplicationClosesItsDevicesAndItsIdentifiersAreNotReused) {
  fixture::TempDir dir;
  dir.WriteFile("a.wav", fixture::ToneWav(100, 440));
  const std::string path = dir.Path() + "/a.wav";
  MCI_OPEN_PARMS open;
  open.lpstrElementName = path.c_str();
  MCIDEVICEID old_id = 0;
  {
    platform::HeadlessBackend desktop;
    platform::Application app(desktop);
    ASSERT_EQ(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open), 0u);
    // The same parameter block serves the second open, which overwrites the identifier, so the old
    // one is kept aside.
    old_id = open.wDeviceID;
    ASSERT_EQ(SendCommand(old_id, MCI_PLAY, 0, nullptr), 0u);
  }
  EXPECT_EQ(platform::Application::Current(), nullptr);
  platform::HeadlessBackend desktop;
  platform::Application app(desktop);
  EXPECT_EQ(SendCommand(old_id, MCI_STOP, 0, nullptr), MCIERR_INVALID_DEVICE_ID);
  ASSERT_EQ(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT, &open), 0u);
  EXPECT_NE(open.wDeviceID, old_id);
}

TEST(WaveSound, AnUndecodableSoundIsReportedWithItsPathAndNothingPlays) {
  fixture::TempDir dir;
  dir.WriteFile("good.wav", fixture::ToneWav(50, 440));
  // The length is given because the text contains zero bytes; without it the string would end
  // after the fifth byte.
  dir.WriteFile("bad.wav", std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));
  platform::HeadlessBackend desktop;
  platform::Application app(desktop);
  platform::WaveSound sound(app);
  sound.LoadFromFile(dir.Path() + "/bad.wav");
  sound.Play();
  ASSERT_EQ(app.Errors().Log().size(), 1u);
  EXPECT_EQ(app.Errors().Log()[0], platform::WaveSound::kUndecodableMessage);
  EXPECT_TRUE(desktop.WavePlays().empty());
  // The same object is used again, so a failed load must not keep a later good one from playing.
  sound.LoadFromFile(dir.Path() + "/good.wav");
  sound.Play();
  ASSERT_EQ(desktop.WavePlays().size(), 1u);
  EXPECT_EQ(desktop.WavePlays()[0].path, dir.Path() + "/good.wav");
}

// One good WAV has its format tag and bit depth patched in the header while the samples stay as
// they were, so the verdict depends on those two fields alone.
TEST(SoundHeaders, WavFormatsSdlDecodesAndOnesItDoesNot) {
  auto wav = [](std::uint16_t tag, std::uint16_t bits) {
    std::vector<std::uint8_t> bytes = fixture::ToneWav(10, 440);
    // The tag is stored low byte first at offset 20. The depth starts at offset 34, and its low
    // byte is enough for values up to 32.
    bytes[20] = std::uint8_t(tag);
    bytes[21] = std::uint8_t(tag >> 8);
    bytes[34] = std::uint8_t(bits);
    return bytes;
  };
  // Tag and depth are judged as a pair: 16 bits pass with tag 1 but not with tag 3, which takes
  // 32.
  const struct {
    std::uint16_t tag, bits;
    bool decodable;
  } cases[] = {{1, 16, true},  {1, 8, true}, {1, 12, false}, {3, 32, true},
               {3, 16, false}, {6, 8, true}, {2, 4, true},   {0x55, 0, false}};
  for (const auto& c : cases) {
    const auto bytes = wav(c.tag, c.bits);
    EXPECT_EQ(platform::ParseWav(bytes.data(), bytes.size(), bytes.size()).has_value(), c.decodable)
        << c.tag << "/" << c.bits;
  }
}

}  // namespace
