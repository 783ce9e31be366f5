#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "art/canvas.h"
#include "audio/synth.h"

namespace mkdemo {

// An AVI film: MPEG-4 Part 2 video and 16-bit PCM sound, written in memory by FFmpeg's
// encoders and muxer with their bit-exact settings, so the same frames give the same bytes.
class FilmWriter {
 public:
  FilmWriter(int width, int height, int fps);
  ~FilmWriter();
  FilmWriter(const FilmWriter&) = delete;
  FilmWriter& operator=(const FilmWriter&) = delete;

  // Frames in order; each as large as the film.
  void AddFrame(const Canvas& frame);
  // The whole soundtrack, given once; it is cut into pieces interleaved with the frames.
  void SetSound(const Track& sound);
  std::vector<std::uint8_t> Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mkdemo
