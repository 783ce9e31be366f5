// Films: the game's decoding and conversion of a 1024 x 768 MPEG-4 film to the screen's
// pixel format beside FFmpeg's decoding alone (goal: at least 0.8 x its frames per
// second), and a 10-second film played in real time through the real device on the real
// desktop (dummy video, disk audio): the process's CPU time (goal: under 15 % of one
// core) and the latest frame (goal: no frame later than one frame interval, 40 ms).
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/panel.h"
#include "platform/loop/application.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_player.h"
#include "platform/sdl/film_decoder.h"
#include "platform/sdl/sdl_backend.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kFps = 25;

// A picture with the detail of a painted scene: gradients that drift, squares that move
// and a band of fine stripes; encoded at about the bit rate of a film of this size.
void DrawScene(int frame, platform::Picture& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const bool square = ((x + frame * 6) / 96 + (y + frame * 2) / 96) % 5 == 0;
      const bool stripes = y > 600 && y < 680 && ((x + frame * 4) / 3) % 4 == 0;
      row[4 * x + 0] = std::uint8_t(square ? 200 : stripes ? 230 : ((x + frame * 3) / 5) & 0xFF);
      row[4 * x + 1] = std::uint8_t(square ? 60 : stripes ? 220 : ((y * 2 + frame) / 7) & 0xFF);
      row[4 * x + 2] = std::uint8_t(square ? 90 : stripes ? 200 : 60 + ((x + y + frame * 2) / 9) % 120);
    }
  }
}

struct Film {
  fixture::TempDir dir;
  std::string path;
  int frames = 0;
  Film(int seconds, bool sound) {
    fixture::FilmSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.fps = kFps;
    spec.frames = frames = seconds * kFps;
    spec.tone_hz = sound ? 440 : 0;
    spec.quantizer = 4;
    spec.draw = DrawScene;
    dir.WriteFile("film.avi", fixture::EncodeFilm(spec));
    path = dir.Path() + "/film.avi";
  }
};

const Film& TwoSecondFilm() {
  static const Film film(2, false);
  return film;
}

void BM_FfmpegDecodeFilm1024(benchmark::State& state) {
  const Film& film = TwoSecondFilm();
  std::int64_t decoded = 0;
  for (auto _ : state) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, film.path.c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
    decoder->thread_count = 1;
    avcodec_open2(decoder, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto drain = [&] {
      while (avcodec_receive_frame(decoder, frame) == 0) {
        ++decoded;
        av_frame_unref(frame);
      }
    };
    while (av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0) drain();
      av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
  }
  state.SetItemsProcessed(decoded);
  state.counters["frames_per_second"] = benchmark::Counter(double(decoded), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FfmpegDecodeFilm1024)->Unit(benchmark::kMillisecond);

// Decodes the two-second film's pictures, without its sound, handing each to `on_picture`
// made by `each_film` for the film's decoder; false when the film did not open.
template <typename MakeSink>
bool DecodeTheFilm(benchmark::State& state, MakeSink each_film) {
  std::uint32_t error = 0;
  auto decoder = platform::FilmDecoder::Open(TwoSecondFilm().path, error);
  if (!decoder) {
    state.SkipWithError("the film did not open");
    return false;
  }
  decoder->SetSoundFormat(0, 0);
  const platform::FilmDecoder::PictureSink on_picture = each_film(*decoder);
  while (decoder->Step(true, on_picture, nullptr) != platform::FilmDecoder::StepResult::Finished) {
  }
  return true;
}

// The game's work for each picture, one after the other on one thread: decoding, then
// converting it for the panel's inside. (In playback the two run on two threads.)
void DecodeAndConvertWithTheGame(benchmark::State& state, platform::Size panel_inside) {
  std::int64_t converted = 0;
  for (auto _ : state) {
    platform::PictureConverter converter;
    platform::Picture screen_picture;
    platform::Size target;
    const bool decoded = DecodeTheFilm(state, [&](const platform::FilmDecoder& decoder) {
      target = platform::FitPicture(decoder.PictureSize(), panel_inside);
      return [&](platform::DecodedPicture&& picture) {
        converter.Convert(picture, target, screen_picture);
        benchmark::DoNotOptimize(screen_picture.Row(0));
        ++converted;
      };
    });
    if (!decoded) return;
  }
  state.SetItemsProcessed(converted);
  state.counters["frames_per_second"] = benchmark::Counter(double(converted), benchmark::Counter::kIsRate);
}

// The film form's panel: 1024 x 768 with a one-pixel edge, so a 1024 x 768 film is cut by
// a pixel all round rather than scaled.
void BM_FilmDecodeAndConvert1024(benchmark::State& state) {
  DecodeAndConvertWithTheGame(state, platform::Size{1022, 766});
}
BENCHMARK(BM_FilmDecodeAndConvert1024)->Unit(benchmark::kMillisecond);

// The game's decoding without the conversion: beside FFmpeg's decoding alone, what the game's
// decoder costs on top of FFmpeg's (packets kept for later, a frame per picture).
void BM_FilmDecodeWithTheGameAlone(benchmark::State& state) {
  std::int64_t decoded = 0;
  for (auto _ : state) {
    const auto count = [&](const platform::FilmDecoder&) { return [&](platform::DecodedPicture&&) { ++decoded; }; };
    if (!DecodeTheFilm(state, count)) return;
  }
  state.SetItemsProcessed(decoded);
}
BENCHMARK(BM_FilmDecodeWithTheGameAlone)->Unit(benchmark::kMillisecond);

// For comparison: the same film scaled down to three quarters on the way.
void BM_FilmDecodeAndScale1024To768(benchmark::State& state) {
  DecodeAndConvertWithTheGame(state, platform::Size{768, 576});
}
BENCHMARK(BM_FilmDecodeAndScale1024To768)->Unit(benchmark::kMillisecond);

// The conversion of one picture alone, the presenter's work for each picture it shows.
void BM_FilmConvertPicture1024(benchmark::State& state) {
  std::uint32_t error = 0;
  auto decoder = platform::FilmDecoder::Open(TwoSecondFilm().path, error);
  decoder->SetSoundFormat(0, 0);
  platform::DecodedPicture first;
  const platform::FilmDecoder::PictureSink keep = [&](platform::DecodedPicture&& picture) {
    if (!first.Frame()) first = std::move(picture);
  };
  while (!first.Frame() && decoder->Step(true, keep, nullptr) != platform::FilmDecoder::StepResult::Finished) {
  }
  platform::PictureConverter converter;
  platform::Picture screen_picture;
  for (auto _ : state) {
    converter.Convert(first, platform::Size{kWidth, kHeight}, screen_picture);
    benchmark::DoNotOptimize(screen_picture.Row(0));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FilmConvertPicture1024)->Unit(benchmark::kMicrosecond);

// A panel that notes, for each picture it is handed on the UI thread, how far the film's
// clock (its sound as heard) had gone past the picture's time.
class TimedPanel : public platform::Panel {
 public:
  using Panel::Panel;
  platform::mci::MCIDEVICEID device = 0;
  std::vector<double> lateness_ms;

  void ShowVideoFrame(const platform::Picture& frame, std::uint32_t pts_ms) override {
    platform::mci::MCI_STATUS_PARMS status;
    status.dwItem = platform::mci::MCI_STATUS_POSITION;
    platform::mci::SendCommand(device, platform::mci::MCI_STATUS, platform::mci::MCI_STATUS_ITEM, &status);
    lateness_ms.push_back(double(status.dwReturn) - double(pts_ms));
    Panel::ShowVideoFrame(frame, pts_ms);
  }
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_FilmRealTimePlayback1024(benchmark::State& state) {
  static const Film film(10, true);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  for (auto _ : state) {
    auto backend = platform::CreateSdlBackend();
    platform::Application app(*backend);
    platform::Form& form = app.CreateForm<platform::Form>("Film");
    TimedPanel panel(form);
    panel.SetBounds(platform::Rect{0, 0, kWidth, kHeight});
    panel.SetColor(platform::kBlack);
    form.Show();
    app.ProcessMessages();
    panel.Paint();

    platform::MediaPlayer player;
    bool over = false;
    player.OnNotify = [&] { over = true; };
    player.Display = &panel;
    player.FileName = film.path;
    player.Open();
    panel.device = player.DeviceID();
    const double cpu_before = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    player.Play();
    app.RunUntil([&] { return over; });
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = CpuSeconds() - cpu_before;
    state.SetIterationTime(wall);

    const auto& late = panel.lateness_ms;
    state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
    state.counters["latest_frame_ms"] = late.empty() ? 0 : *std::max_element(late.begin(), late.end());
    state.counters["frames_later_than_40ms"] =
        double(std::count_if(late.begin(), late.end(), [](double ms) { return ms > 1000.0 / kFps; }));
    state.counters["frames_shown"] = double(late.size());
    state.counters["frames_in_film"] = double(film.frames);
  }
}
BENCHMARK(BM_FilmRealTimePlayback1024)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace
