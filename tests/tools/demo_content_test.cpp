// The demo's menu, sounds, films and cursor as the game takes them, and mkdemo as a command.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../tools/mkdemo/menu_layout.h"
#include "platform/forms/cursor.h"
#include "tools/demo_content.h"

namespace {

using namespace demo;
namespace layout = mkdemo;
using platform::TColor;

// Names 248 entries: 4 x 45 fire frames, the menu mask, 16 frames in each of four folders, and
// three single pictures.
std::vector<std::string> MenuEntryNames() {
  std::vector<std::string> names;
  for (int fire = 1; fire <= 4; ++fire)
    for (int k = 1; k <= 45; ++k) names.push_back("fire" + std::to_string(fire) + "\\" + std::to_string(k) + ".bmp");
  names.push_back("men\\menMask.bmp");
  for (int n = 0; n < 16; ++n)
    for (const char* folder : {"Loader", "saves", "men", "svitok"})
      names.push_back(std::string(folder) + "\\" + std::to_string(n) + ".bmp");
  for (const char* name : {"menuBack.bmp", "svitok.bmp", "svitok\\mask.bmp"}) names.push_back(name);
  return names;
}

TEST(DemoContentTool, ExplainsItselfAndKeepsOutOfForeignFolders) {
  std::string help;
  EXPECT_EQ(RunMkdemo("--help", &help), 0);
  EXPECT_NE(help.find("--force"), std::string::npos);
  // An unknown name after --only must be refused, not taken as nothing to do.
  EXPECT_NE(RunMkdemo("--only nothing /tmp/unused"), 0);

  fs::path dir = fs::temp_directory_path() / ("mkdemo-refusal-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A file mkdemo did not write makes the folder foreign; this one stands for a player's saved
  // game.
  std::ofstream(dir / "slot0") << "01.01.2024\r\n3\r\n";
  std::string said;
  EXPECT_NE(RunMkdemo("--only cursor " + Quote(dir), &said), 0);
  // The refusal has to name the file in the way, and the next check shows that nothing was written
  // before refusing.
  EXPECT_NE(said.find("slot0"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(dir / "han.cur"));

  // --force lets mkdemo write into the foreign folder, but it must add its files beside the
  // player's and leave slot0 alone.
  EXPECT_EQ(RunMkdemo("--force --only cursor " + Quote(dir)), 0);
  EXPECT_TRUE(fs::exists(dir / "han.cur"));
  std::ifstream slot(dir / "slot0");
  std::string first;
  std::getline(slot, first);
  // getline drops only the line feed, so the carriage return written above is still part of the
  // line.
  EXPECT_EQ(first, "01.01.2024\r") << "the player's file must stay as it was";
  // Its own files alone do not make a folder foreign.
  fs::remove(dir / "slot0");
  EXPECT_EQ(RunMkdemo("--only cursor " + Quote(dir)), 0);
  fs::remove_all(dir);
}

TEST(DemoContent, MenuArchiveHoldsEveryPictureTheGameAsksFor) {
  archive::TDZFile menu = OpenArchive("menu.dbi");
  for (const std::string& name : MenuEntryNames()) {
    platform::Picture p = LoadPicture(menu, name);
    // LoadPicture has already recorded the failure; going on would only add misleading size
    // errors.
    if (p.Empty()) continue;
    if (name.rfind("fire", 0) == 0) {
      // The digit after "fire" picks the box: in "fire3\12.bmp" name[4] is '3', which gives index
      // 2.
      const layout::Box& box = layout::kFireBoxes[std::size_t(name[4] - '1')];
      EXPECT_EQ(p.Width(), box.w) << name;
      EXPECT_EQ(p.Height(), box.h) << name;
    }
  }
  EXPECT_EQ(LoadPicture(menu, "menuBack.bmp").Width(), 1024);
  EXPECT_EQ(LoadPicture(menu, "men\\menMask.bmp").Height(), 768);
  platform::Picture list = LoadPicture(menu, "svitok.bmp");
  EXPECT_GE(list.Width(), layout::kListBox.w);
  // With rows 20 lines apart, the ninth starts at 160 and its 22 lines end at 182, which is 9 * 20
  // + 2.
  EXPECT_GE(list.Height(), 9 * 20 + 2) << "the last row copies 22 lines";
  for (int n = 0; n < 16; ++n) {
    platform::Picture title = LoadPicture(menu, "men\\" + std::to_string(n) + ".bmp");
    platform::Picture panel = LoadPicture(menu, "Loader\\" + std::to_string(n) + ".bmp");
    platform::Picture scroll = LoadPicture(menu, "svitok\\" + std::to_string(n) + ".bmp");
    // Titles are placed at x 243, so they may be at most 247 wide. Panels are placed at 633,252,
    // which leaves them 391 x 516 before the edge of the screen.
    EXPECT_LE(243 + title.Width(), 490) << "the title is drawn over fire 4, which must stay visible";
    EXPECT_LE(633 + panel.Width(), 1024);
    EXPECT_LE(252 + panel.Height(), 768);
    EXPECT_EQ(scroll.Width(), layout::kScrollW);
    EXPECT_EQ(scroll.Height(), layout::kScrollH);
  }
}

// Opaque pictures carry the background under them, so no rectangle shows round them.
TEST(DemoContent, MenuPiecesJoinTheBackground) {
  archive::TDZFile menu = OpenArchive("menu.dbi");
  platform::Picture back = LoadPicture(menu, "menuBack.bmp");
  // Lays the piece on the background at x, y and compares only its four corner pixels: a piece
  // drawn on any other background would show its rectangle there.
  auto same_corners = [&](const platform::Picture& piece, int x, int y, const std::string& name) {
    for (auto [cx, cy] :
         {std::pair{0, 0}, {piece.Width() - 1, 0}, {0, piece.Height() - 1}, {piece.Width() - 1, piece.Height() - 1}})
      EXPECT_EQ(piece.Pixel(cx, cy), back.Pixel(x + cx, y + cy)) << name << " at " << cx << "," << cy;
  };
  // A step of 11 samples frames 1, 12, 23, 34 and 45 of each fire, so the first and last are both
  // covered.
  for (int fire = 0; fire < 4; ++fire)
    for (int k = 1; k <= 45; k += 11) {
      std::string name = "fire" + std::to_string(fire + 1) + "\\" + std::to_string(k) + ".bmp";
      same_corners(LoadPicture(menu, name), layout::kFireBoxes[std::size_t(fire)].x,
                   layout::kFireBoxes[std::size_t(fire)].y, name);
    }
  // The first, a middle and the last frame, at the same screen positions that the size limits in
  // the archive test assume.
  for (int n : {0, 7, 15}) {
    same_corners(LoadPicture(menu, "men\\" + std::to_string(n) + ".bmp"), 243, 249, "title");
    same_corners(LoadPicture(menu, "saves\\" + std::to_string(n) + ".bmp"), 633, 252, "save panel");
  }
  // The open panels leave the list area plain: exactly the rows' own background.
  platform::Picture list = LoadPicture(menu, "svitok.bmp");
  // kListBox is in screen coordinates and the panel's corner is at 633,252, so subtracting that
  // gives the panel's own pixel. The list picture starts at the box's corner and needs no shift.
  // Every differing pixel adds one to the count.
  for (const char* panel : {"Loader\\15.bmp", "saves\\15.bmp"}) {
    platform::Picture open = LoadPicture(menu, panel);
    int differ = 0;
    for (int y = 0; y < layout::kListBox.h; ++y)
      for (int x = 0; x < layout::kListBox.w; ++x)
        differ += open.Pixel(layout::kListBox.x - 633 + x, layout::kListBox.y - 252 + y) != list.Pixel(x, y);
    EXPECT_EQ(differ, 0) << panel;
  }
}

TEST(DemoContent, MenuMaskPutsEachActionOnItsButton) {
  archive::TDZFile menu = OpenArchive("menu.dbi");
  platform::Picture mask = LoadPicture(menu, "men\\menMask.bmp");
  platform::Picture back = LoadPicture(menu, "menuBack.bmp");
  const std::pair<layout::Box, TColor> buttons[] = {{layout::kNewGameButton, 0x000000},
                                                    {layout::kExitButton, 0x008080},
                                                    {layout::kLoadButton, 0x808080},
                                                    {layout::kSaveButton, 0x000080},
                                                    {layout::kConfirmButton, 0x4080FF}};
  // Counts the pixels of each colour over the whole mask, so a button's colour used outside its
  // box shows up as a surplus.
  std::map<TColor, int> counts;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) ++counts[mask.Pixel(x, y)];
  for (const auto& [box, colour] : buttons) {
    // The area must match exactly and the box's centre must have the colour; together they tie the
    // region to the button's place as well as its size.
    EXPECT_EQ(counts[colour], box.w * box.h) << std::hex << colour;
    EXPECT_EQ(mask.Pixel(box.x + box.w / 2, box.y + box.h / 2), colour);
    // A button is drawn there: its carved caption is bright gold on dark wood.
    int bright = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x) bright += platform::RedOf(back.Pixel(x, y)) > 200;
    EXPECT_GT(bright, 40) << std::hex << colour;
  }
  // Looking up a missing colour above would add it to the map with a count of 0, so the area
  // checks prove that the five are present, and this one catches a stray colour.
  EXPECT_EQ(counts.size(), 6u) << "five regions and white";
}

TEST(DemoContent, ScrollControlsLieWhereTheMaskPutsThem) {
  archive::TDZFile menu = OpenArchive("menu.dbi");
  platform::Picture mask = LoadPicture(menu, "svitok\\mask.bmp");
  // Frame 0 is the rolled-up scroll and frame 15 the open one. Each mask region is checked against
  // the frame in which it is used: a key-coloured pixel there would be a clickable spot with
  // nothing drawn.
  platform::Picture rolled = LoadPicture(menu, "svitok\\0.bmp");
  platform::Picture open = LoadPicture(menu, "svitok\\15.bmp");
  const TColor key = platform::kSpriteKeyColor;
  std::map<TColor, int> counts;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) {
      TColor c = mask.Pixel(x, y);
      ++counts[c];
      if (c == 0xFF8000) {
        EXPECT_NE(rolled.Pixel(x, y), key) << "opening control at " << x << "," << y;
      } else if (c == 0x80FF00) {
        EXPECT_NE(open.Pixel(x, y), key) << "closing control at " << x << "," << y;
      } else if (c == 0xFFFF80) {
        EXPECT_NE(open.Pixel(x, y), key) << "open body at " << x << "," << y;
      }
    }
  // Without these minimums a mask that lacked the three colours would pass the loop above
  // unchecked.
  EXPECT_GT(counts[0xFF8000], 400);
  EXPECT_GT(counts[0x80FF00], 400);
  EXPECT_GT(counts[0xFFFF80], 40000);
  // Rolled up, the scroll leaves the scene visible above it; the list's lines lie on the
  // open parchment (from x 10, y 670 on).
  EXPECT_EQ(rolled.Pixel(300, 40), key);
  EXPECT_NE(open.Pixel(10, 670 - 618), key);
  EXPECT_NE(open.Pixel(550, 760 - 618), key);
  EXPECT_EQ(open.Pixel(617, 149), key);
}

// Opens a media file and decodes the start of every stream; returns its length in seconds.
double DecodeStart(const fs::path& file, std::map<AVMediaType, AVCodecID>* codecs = nullptr) {
  AVFormatContext* format = nullptr;
  // On failure FFmpeg leaves no context behind, so the early return has nothing to free.
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << file;
    return 0;
  }
  EXPECT_GE(avformat_find_stream_info(format, nullptr), 0) << file;
  // One slot for each stream, null until a decoder is made. A stream without one keeps its null,
  // is passed over in the read loop and is reported again as having decoded nothing.
  std::vector<AVCodecContext*> decoders(format->nb_streams, nullptr);
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVCodecParameters* par = format->streams[i]->codecpar;
    // Keyed by media type, so with two streams of one type the later one's codec is kept.
    if (codecs) (*codecs)[par->codec_type] = par->codec_id;
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    if (!codec) {
      ADD_FAILURE() << "no decoder for a stream of " << file;
      continue;
    }
    decoders[i] = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoders[i], par);
    EXPECT_GE(avcodec_open2(decoders[i], codec, nullptr), 0) << file;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  std::vector<int> decoded(format->nb_streams, 0);
  // The limit of 200 packets is shared by all streams, so every stream has to yield a frame within
  // that interleaved start of the file.
  for (int read = 0; read < 200 && av_read_frame(format, packet) >= 0; ++read) {
    unsigned s = unsigned(packet->stream_index);
    // A packet may give no frame yet or several, so the decoder is drained until it asks for more
    // input.
    if (decoders[s] && avcodec_send_packet(decoders[s], packet) >= 0)
      while (avcodec_receive_frame(decoders[s], frame) >= 0) ++decoded[s];
    av_packet_unref(packet);
  }
  for (unsigned i = 0; i < format->nb_streams; ++i) EXPECT_GT(decoded[i], 0) << "stream " << i << " of " << file;
  // The duration is in units of AV_TIME_BASE, a millionth of a second: 30500000 gives 30.5. An
  // unknown length is negative and becomes 0, which fails the callers' lower limits.
  double seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
  av_frame_free(&frame);
  av_packet_free(&packet);
  // Freeing a null context does nothing, so streams without a decoder need no check.
  for (AVCodecContext* d : decoders) avcodec_free_context(&d);
  avformat_close_input(&format);
  return seconds;
}

TEST(DemoContent, MusicSoundsAndFilmsOpen) {
  for (const char* music : {"MENU.mp3", "Forest.mp3", "dragon1.mp3", "dragon2.mp3", "zamok.mp3"}) {
    std::map<AVMediaType, AVCodecID> codecs;
    double seconds = DecodeStart(Content() / "sound" / music, &codecs);
    // If the file had no audio stream, the lookup would add a zero codec id, AV_CODEC_ID_NONE, and
    // the comparison would fail.
    EXPECT_EQ(codecs[AVMEDIA_TYPE_AUDIO], AV_CODEC_ID_MP3) << music;
    EXPECT_GE(seconds, 30) << music;
    EXPECT_LE(seconds, 60) << music;
  }
  // A set, so a sound shared by several objects is decoded once. It holds d1.wav to d15.wav and
  // every sound named in the level descriptions, apart from "none".
  std::set<std::string> wavs;
  for (int level = 1; level <= 15; ++level) wavs.insert("d" + std::to_string(level) + ".wav");
  archive::TDZFile data = OpenArchive("data1.dbi");
  for (int level = 1; level <= 15; ++level)
    for (const LevelObject& o : ReadLevel(data, level))
      if (o.object.SoundFile != "none") wavs.insert(o.object.SoundFile);
  for (const std::string& wav : wavs) {
    std::map<AVMediaType, AVCodecID> codecs;
    double seconds = DecodeStart(Content() / "sound" / wav, &codecs);
    EXPECT_EQ(codecs[AVMEDIA_TYPE_AUDIO], AV_CODEC_ID_PCM_S16LE) << wav;
    EXPECT_GT(seconds, 0.2) << wav;
  }
  EXPECT_GE(DecodeStart(Content() / "sound" / "d15.wav"), 5.0) << "the finale fills the pause before the film";
  for (const char* film : {"Start_1.avi", "final_1.avi"}) {
    std::map<AVMediaType, AVCodecID> codecs;
    double seconds = DecodeStart(Content() / film, &codecs);
    EXPECT_EQ(codecs[AVMEDIA_TYPE_VIDEO], AV_CODEC_ID_MPEG4) << film;
    EXPECT_EQ(codecs[AVMEDIA_TYPE_AUDIO], AV_CODEC_ID_PCM_S16LE) << film;
    EXPECT_GE(seconds, 6) << film;
    EXPECT_LE(seconds, 10) << film;
  }
}

TEST(DemoContent, HandCursorPointsWithItsFingertip) {
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(Content() / "han.cur", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A cursor file starts with a 6-byte header and a 16-byte directory entry, 22 bytes in all; the
  // header's type field is read next.
  ASSERT_GE(bytes.size(), 22u);
  // The type is a little-endian 16-bit number: 1 for an icon, 2 for a cursor.
  EXPECT_EQ(bytes[2] | (bytes[3] << 8), 2) << "a cursor, not an icon";
  auto cursor = platform::LoadCursorFromFile((Content() / "han.cur").string());
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->image.Width(), 32);
  EXPECT_LE(cursor->hotspot_y, 3) << "the hotspot is at the top, where the finger points";
  // Opaque just below the hotspot (the fingertip), clear in the top corners.
  auto alpha = [&](int x, int y) { return cursor->image.Row(y)[4 * x + 3]; };
  EXPECT_GT(alpha(cursor->hotspot_x, cursor->hotspot_y + 2), 200);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 0), 0);
}

// A file that cannot be opened gives an empty vector, so one missing from the first folder differs
// from any non-empty new file.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The same mkdemo makes the same bytes: everything again except thirteen of the levels,
// whose making is the same code as the two made again.
TEST(DemoContent, SecondRunWritesTheSameBytes) {
  const fs::path& first = Content();
  fs::path again = fs::temp_directory_path() / ("mkdemo-again-" + std::to_string(::getpid()));
  // Leftovers under the same process number could make mkdemo refuse the folder, or be compared as
  // if newly made.
  fs::remove_all(again);
  ASSERT_EQ(RunMkdemo("--levels 2,14 " + Quote(again)), 0);
  for (const auto& entry : fs::recursive_directory_iterator(again)) {
    if (!entry.is_regular_file()) continue;
    std::string relative = fs::relative(entry.path(), again).generic_string();
    // With two levels instead of fifteen the data1 files cannot match as a whole, so that archive
    // is compared entry by entry below.
    if (relative.rfind("data1.", 0) == 0 || relative == ".mkdemo-files") continue;
    EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(first / relative)) << relative << " differs";
  }
  archive::TDZFile full = OpenArchive("data1.dbi");
  archive::TDZFile part;
  part.Open((again / "data1.dbi").string());
  // Keeps the loop from passing on an archive that is nearly empty.
  EXPECT_GT(part.EntryCount, 100);
  for (const archive::TDZEntry& e : part.Entries) {
    auto a = part.Extract(e.Name);
    auto b = full.Extract(e.Name);
    // With both ends given, std::equal compares the lengths too, so an entry that is merely the
    // beginning of the other does not pass.
    EXPECT_TRUE(std::equal(a->Bytes().begin(), a->Bytes().end(), b->Bytes().begin(), b->Bytes().end()))
        << e.Name << " differs";
  }
  fs::remove_all(again);
}

}  // namespace
