// Starts a program on an X display and reports how long it took, from just before the start,
// until the screen showed a given picture: a picture of a film's first second (decoded here
// with FFmpeg), the first one the screen is seen to show (it plays on while the probe looks,
// and a probe that looks late sees a later one), or a plain colour. The screen is looked at
// every few milliseconds; the program is ended afterwards.
//
//   first_picture_probe (--film FILE | --colour RRGGBB) [--cwd DIR] -- PROGRAM [ARGUMENTS...]
//
// Prints the milliseconds; exits 1 when the picture did not show within 30 seconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 32;
constexpr int kRows = 24;
constexpr auto kLookEvery = std::chrono::milliseconds(4);
constexpr auto kGiveUp = std::chrono::seconds(30);

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// What the screen may show: pictures of the screen's size, sampled on a grid.
struct Expected {
  int width = 0, height = 0;
  std::vector<std::vector<Rgb>> pictures;  // each kColumns x kRows samples, row by row
};

int SampleX(int column, int width) { return (2 * column + 1) * width / (2 * kColumns); }
int SampleY(int row, int height) { return (2 * row + 1) * height / (2 * kRows); }

// The film's pictures of its first second, as the screen shows them (the game's panel cuts
// a pixel at each edge of a picture of the screen's size).
std::optional<Expected> FirstSecondOf(const std::string& path, int width, int height) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
  Expected expected{width, height, {}};
  const AVCodec* codec = nullptr;
  const int stream = avformat_find_stream_info(format, nullptr) >= 0
                         ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0)
                         : -1;
  AVCodecContext* decoder = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* scaler = nullptr;
  std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
  auto keep = [&] {
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), width, height,
                                  AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    std::uint8_t* planes[1] = {rgb.data()};
    int strides[1] = {width * 3};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    std::vector<Rgb> samples;
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const std::uint8_t* p = &rgb[(std::size_t(SampleY(row, height)) * width + SampleX(column, width)) * 3];
        samples.push_back(Rgb{p[0], p[1], p[2]});
      }
    expected.pictures.push_back(std::move(samples));
  };
  if (decoder && avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar) >= 0 &&
      avcodec_open2(decoder, codec, nullptr) >= 0) {
    const AVRational time_base = format->streams[stream]->time_base;
    bool second_over = false;
    while (!second_over && av_read_frame(format, packet) >= 0) {
      if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0) {
        while (!second_over && avcodec_receive_frame(decoder, frame) == 0) {
          second_over = frame->best_effort_timestamp * av_q2d(time_base) >= 1.0;
          if (!second_over) keep();
        }
      }
      av_packet_unref(packet);
    }
  }
  sws_freeContext(scaler);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  if (expected.pictures.empty()) return std::nullopt;
  return expected;
}

// Whether the screen shows one of the pictures: nearly every sample close, the mean closer
// still. Only the sampled rows are fetched, so that looking costs the X server little.
bool Shows(Display* display, const Expected& expected) {
  std::vector<Rgb> seen;
  for (int row = 0; row < kRows; ++row) {
    XImage* line = XGetImage(display, DefaultRootWindow(display), 0, SampleY(row, expected.height),
                             unsigned(expected.width), 1, AllPlanes, ZPixmap);
    if (!line) return false;
    for (int column = 0; column < kColumns; ++column) {
      const unsigned long pixel = XGetPixel(line, SampleX(column, expected.width), 0);
      seen.push_back(Rgb{int((pixel >> 16) & 255), int((pixel >> 8) & 255), int(pixel & 255)});
    }
    XDestroyImage(line);
  }
  for (const std::vector<Rgb>& picture : expected.pictures) {
    int close = 0;
    long difference = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const int d =
          std::abs(seen[i].r - picture[i].r) + std::abs(seen[i].g - picture[i].g) + std::abs(seen[i].b - picture[i].b);
      difference += d;
      close += d <= 24;
    }
    if (close * 100 >= int(seen.size()) * 95 && difference <= long(seen.size()) * 12) return true;
  }
  return false;
}

int Usage() {
  std::fprintf(stderr,
               "usage: first_picture_probe (--film FILE | --colour RRGGBB) [--cwd DIR] -- PROGRAM [ARGUMENTS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string film, colour, cwd;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string option = argv[i];
    if (option == "--film")
      film = argv[i + 1];
    else if (option == "--colour")
      colour = argv[i + 1];
    else if (option == "--cwd")
      cwd = argv[i + 1];
    else
      return Usage();
  }
  if (i + 1 >= argc || film.empty() == colour.empty()) return Usage();
  char** program = argv + i + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_picture_probe: no X display\n");
    return 1;
  }
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  std::optional<Expected> expected;
  if (!film.empty()) {
    expected = FirstSecondOf(film, width, height);
  } else {
    const unsigned long rgb = std::strtoul(colour.c_str(), nullptr, 16);
    const Rgb plain{int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255};
    expected = Expected{width, height, {std::vector<Rgb>(kColumns * kRows, plain)}};
  }
  if (!expected) {
    std::fprintf(stderr, "first_picture_probe: cannot decode the pictures of %s\n", film.c_str());
    return 1;
  }
  if (Shows(display, *expected)) {
    std::fprintf(stderr, "first_picture_probe: the screen shows the picture before the start\n");
    return 1;
  }

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    execv(program[0], program);
    _exit(127);
  }
  std::optional<double> shown_ms;
  bool ended = false;
  while (Clock::now() - start < kGiveUp) {
    if (Shows(display, *expected)) {
      shown_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    if (waitpid(child, nullptr, WNOHANG) == child) {
      ended = true;
      break;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  if (!ended) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  }
  XCloseDisplay(display);
  if (!shown_ms) {
    std::fprintf(stderr, "first_picture_probe: %s never showed the picture\n", program[0]);
    return 1;
  }
  std::printf("%.1f\n", *shown_ms);
  return 0;
}
