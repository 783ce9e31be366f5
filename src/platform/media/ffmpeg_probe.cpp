/*
 * Keeps FFmpeg's probing within the picture limit and measures playing time.
 * FindStreamInfoWithinLimits checks the claimed sizes before and after probing and caps the
 * decoders' pixels in between.
 */
#include "platform/media/ffmpeg_probe.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/bmp_limits.h"

namespace platform {
namespace {

// A video stream whose container or first packets claim a picture larger than the game decodes.
bool ClaimsOversizedPicture(const AVFormatContext* format) {
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVCodecParameters* stream = format->streams[i]->codecpar;
    if (stream->codec_type == AVMEDIA_TYPE_VIDEO &&
        (stream->width > kMaxPictureSide || stream->height > kMaxPictureSide))
      return true;
  }
  // A size still unknown, 0, is no claim and passes here, though PictureSizeWithinLimits refuses
  // it.
  return false;
}

}  // namespace

bool PictureSizeWithinLimits(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

bool FindStreamInfoWithinLimits(AVFormatContext* format) {
  if (ClaimsOversizedPicture(format)) return false;
  // The decoders that probe the streams refuse a picture of more pixels than the largest square.
  std::vector<AVDictionary*> options(format->nb_streams, nullptr);
  // Widened before the multiplication, so that the product is not computed in int.
  const std::string max_pixels = std::to_string(std::int64_t{kMaxPictureSide} * kMaxPictureSide);
  for (AVDictionary*& stream_options : options) av_dict_set(&stream_options, "max_pixels", max_pixels.c_str(), 0);
  const bool found = avformat_find_stream_info(format, options.empty() ? nullptr : options.data()) >= 0;
  // FFmpeg leaves the options it did not use in the dictionaries, so they are freed whether or not
  // probing succeeded.
  for (AVDictionary*& stream_options : options) av_dict_free(&stream_options);
  // Probing can fill in sizes the container did not give, hence the second check.
  return found && !ClaimsOversizedPicture(format);
}

std::uint32_t PlayingTimeMs(const AVFormatContext* format) {
  std::int64_t duration_us = format->duration;
  if (duration_us == AV_NOPTS_VALUE || duration_us < 0) {
    duration_us = 0;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
      const AVStream* s = format->streams[i];
      if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
        duration_us = std::max(duration_us, av_rescale_q(s->duration, s->time_base, AVRational{1, 1000000}));
    }
  }
  // A stream duration of 180000 in units of 1/90000 s becomes 2000000 us and so 2000 ms; with no
  // known duration the result is 0.
  return static_cast<std::uint32_t>(duration_us / 1000);
}

}  // namespace platform
