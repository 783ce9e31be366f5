// The ports' SDL libraries, FreeType, inih, CLI11, nlohmann-json and GoogleMock, each used the
// way the engine uses it: a window drawn and read back, BMP, PNG and CUR pictures, a sound mixed
// to the output, a glyph rendered from a font file, an INI text parsed.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ini.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Writes the low byte first whatever the host's byte order, since BMP-style and RIFF headers are
// little-endian. Bits above the sixteenth are dropped, which is how a negative sample passed as
// unsigned keeps its two's complement form.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
// The low half goes first, so 22050 (0x5622) becomes the bytes 22 56 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

TEST(Sdl, DrawsIntoAWindowAndReadsItBack) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 48, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_SetRenderDrawColor(renderer, 10, 200, 30, 255);
  SDL_RenderClear(renderer);
  std::uint32_t pixel = 0;
  const SDL_Rect one{5, 5, 1, 1};
  // Read before SDL_RenderPresent, because the back buffer's contents can't be relied on after it.
  // The pitch of 4 is one row of one four-byte pixel.
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
  SDL_RenderPresent(renderer);
  // The clear colour 10, 200, 30 is 0A, C8, 1E in hexadecimal, under an opaque alpha byte.
  EXPECT_EQ(pixel, 0xFF0AC81Eu);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Blue where x + y is even and red where it is odd, so swapped colour channels or a shifted column
// show up at once. The caller frees the surface.
SDL_Surface* Checkerboard() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  // The pitch counts bytes and may exceed the row's width, so it is divided by 4 to index 32-bit
  // pixels.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = (x + y) % 2 ? 0xFFFF0000u : 0xFF0000FFu;
  return s;
}

// Converts a copy, so the caller needn't know which pixel format a loader chose, and the surface
// passed in stays as it was.
std::uint32_t PixelAt(SDL_Surface* s, int x, int y) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  const std::uint32_t p = static_cast<std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
  SDL_FreeSurface(argb);
  // Alpha is forced to opaque, so that only the colours are compared.
  return p | 0xFF000000u;
}

TEST(SdlImage, ReadsTheBmpAndPngItWrites) {
  SDL_Surface* board = Checkerboard();
  std::vector<std::uint8_t> buffer(4096);
  for (const bool png : {false, true}) {
    SCOPED_TRACE(png ? "PNG" : "BMP");
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The 0 leaves the stream open after saving, as its position is still needed.
    ASSERT_EQ(png ? IMG_SavePNG_RW(board, out, 0) : SDL_SaveBMP_RW(board, out, 0), 0) << SDL_GetError();
    // The position after writing is the picture's length; the rest of the 4096 bytes must not
    // reach the reader.
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_Surface* back = IMG_Load_RW(SDL_RWFromConstMem(buffer.data(), int(size)), 1);
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 8);
    EXPECT_EQ(PixelAt(back, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(back, 1, 0), 0xFFFF0000u);
    SDL_FreeSurface(back);
  }
  SDL_FreeSurface(board);
}

// A 2 x 2 cursor of 32-bit pixels, its hot spot at (1, 0).
std::vector<std::uint8_t> TinyCursor() {
  std::vector<std::uint8_t> c;
  for (unsigned v : {0u, 2u, 1u}) Put16(c, v);  // reserved, type 2 (cursor), one image
  // Width 2, height 2, no palette, and a reserved byte.
  c.insert(c.end(), {2, 2, 0, 0});
  for (unsigned v : {1u, 0u}) Put16(c, v);  // hot spot
  // The image's size in bytes: a 40-byte header, four pixels of 4 bytes, and two mask rows of 4
  // bytes.
  Put32(c, 40 + 16 + 8);
  // The image's offset: 6 bytes of file header and one 16-byte directory entry come before it.
  Put32(c, 22);
  for (std::uint32_t v : {40u, 2u, 4u}) Put32(c, v);  // header, width, height of both masks
  for (unsigned v : {1u, 32u}) Put16(c, v);
  // The remaining 24 of the header's 40 bytes; zero compression means plain pixels.
  for (int i = 0; i < 6; ++i) Put32(c, 0);
  // Rows are stored bottom-up: the green pair is the lower row, the white and the transparent
  // pixel the upper one.
  for (std::uint32_t p : {0xFF00FF00u, 0xFF00FF00u, 0xFFFFFFFFu, 0x00000000u}) Put32(c, p);
  for (int i = 0; i < 2; ++i) Put32(c, 0);  // the AND mask, rows padded to 32 bits
  return c;
}

TEST(SdlImage, ReadsACursor) {
  const std::vector<std::uint8_t> cur = TinyCursor();
  SDL_Surface* s = IMG_LoadCUR_RW(SDL_RWFromConstMem(cur.data(), int(cur.size())));
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 2);
  // The header says 4, counting both masks, so the loader must halve it.
  EXPECT_EQ(s->h, 2);
  SDL_FreeSurface(s);
}

// A fifth of a second of 16-bit mono: 4410 frames, 8820 bytes of data.
std::vector<std::uint8_t> ToneWav() {
  const std::uint32_t frames = 22050 / 5, data = frames * 2;
  std::vector<std::uint8_t> w;
  for (char ch : std::string("RIFF")) w.push_back(std::uint8_t(ch));
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 is 36.
  Put32(w, 36 + data);
  for (char ch : std::string("WAVEfmt ")) w.push_back(std::uint8_t(ch));
  for (std::uint32_t v : {16u}) Put32(w, v);
  for (unsigned v : {1u, 1u}) Put16(w, v);
  Put32(w, 22050);
  Put32(w, 44100);
  for (unsigned v : {2u, 16u}) Put16(w, v);
  for (char ch : std::string("data")) w.push_back(std::uint8_t(ch));
  Put32(w, data);
  // A step of 0.125 radians at 22050 Hz is a tone of about 439 Hz.
  for (std::uint32_t i = 0; i < frames; ++i) Put16(w, unsigned(std::int16_t(12000 * std::sin(i * 0.125))));
  return w;
}

// Atomic because the mixer's callback adds to it on the audio thread while the test polls it.
std::atomic<int> loud_samples{0};

// The length is in bytes, hence the halving; the samples are 16-bit because the test opens the
// mixer with AUDIO_S16SYS.
void CountLoudSamples(void*, Uint8* stream, int len) {
  const auto* s = reinterpret_cast<const std::int16_t*>(stream);
  int loud = 0;
  for (int i = 0; i < len / 2; ++i) loud += std::abs(s[i]) > 1000;
  loud_samples += loud;
}

TEST(SdlMixer, DecodesMusicFormatsAndMixesASound) {
  const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC;
  EXPECT_EQ(Mix_Init(wanted) & wanted, wanted) << Mix_GetError();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  const std::vector<std::uint8_t> wav = ToneWav();
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  ASSERT_NE(chunk, nullptr) << Mix_GetError();
  Mix_SetPostMix(CountLoudSamples, nullptr);
  ASSERT_NE(Mix_PlayChannel(-1, chunk, 0), -1) << Mix_GetError();
  // Polls for up to five seconds of delays. At 44100 Hz stereo the tone gives about 17640 samples,
  // so 4000 loud ones are reached well before it ends.
  for (int waited = 0; loud_samples < 4000 && waited < 5000; waited += 10) SDL_Delay(10);
  // Unhooked before the check, so the count no longer moves.
  Mix_SetPostMix(nullptr, nullptr);
  EXPECT_GE(loud_samples, 4000);
  // The channel stops before its chunk is freed, and the chunk goes before the mixer closes.
  Mix_HaltChannel(-1);
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mix_Quit();
}

TEST(SdlTtf, RendersAGlyphFromAFontFile) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFontIndex(KORVELNA_SMOKE_FONT, 24, 0);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  int min_x, max_x, min_y, max_y, advance;
  EXPECT_EQ(TTF_GlyphMetrics32(font, 0x0416, &min_x, &max_x, &min_y, &max_y, &advance), 0);  // Ж
  EXPECT_GT(advance, 10);
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Жук", SDL_Color{255, 255, 255, 255});
  ASSERT_NE(text, nullptr) << TTF_GetError();
  int opaque = 0;
  // Blended text has 32-bit pixels whose top byte is the glyph's coverage; those more than half
  // covered are counted.
  for (int y = 0; y < text->h; ++y)
    for (int x = 0; x < text->w; ++x)
      opaque += (static_cast<std::uint32_t*>(text->pixels)[y * text->pitch / 4 + x] >> 24) > 128;
  EXPECT_GT(opaque, 40);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  TTF_Quit();
}

TEST(FreeType, ReadsTheFontsTables) {
  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(library, KORVELNA_SMOKE_FONT, 0, &face), 0);
  EXPECT_GT(face->num_glyphs, 100);
  // Zero would mean a font without scalable outlines.
  EXPECT_GT(face->units_per_EM, 0);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// A repeated key overwrites the earlier value. The result must be nonzero, as inih takes 0 for an
// error on that line.
int Collect(void* user, const char* section, const char* name, const char* value) {
  (*static_cast<std::map<std::string, std::string>*>(user))[std::string(section) + "." + name] = value;
  return 1;
}

TEST(Inih, ParsesSectionsAndComments) {
  std::map<std::string, std::string> values;
  const char* text = "[display]\nfull_screen = yes ; a comment\n[sound]\nmusic_volume=80\n";
  ASSERT_EQ(ini_parse_string(text, Collect, &values), 0);
  // The map is sorted by key, so the order expected here is alphabetical, not the text's.
  EXPECT_THAT(values, testing::ElementsAre(testing::Pair("display.full_screen", "yes"),
                                           testing::Pair("sound.music_volume", "80")));
  // On a bad line the parser returns its number, counted from 1: here the second.
  EXPECT_EQ(ini_parse_string("[x]\nno equals sign\n", Collect, &values), 2);
}

TEST(HeaderOnly, ParsesACommandLineAndWritesJson) {
  CLI::App app("smoke");
  bool window = false;
  std::string dir;
  app.add_flag("--window", window);
  app.add_option("dir", dir);
  const char* argv[] = {"smoke", "--window", "game"};
  app.parse(3, argv);
  const nlohmann::json state = {{"window", window}, {"dir", dir}};
  // The JSON object sorts its keys, so "dir" comes first although "window" was given first.
  EXPECT_EQ(state.dump(), R"({"dir":"game","window":true})");
}

}  // namespace
