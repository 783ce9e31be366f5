/*
 * Decides which kind of device a file belongs to, and finds whether it can be played and for how
 * long. MeasureMediaFile first makes sure the path is a regular file that opens, then chooses by
 * kind and leading bytes between the header parsers for WAV and MP3 and FFmpeg for films and other
 * sounds. OpenMeasuredStream wraps the length found in a stream, or passes the error on.
 */
#include "platform/media/media_files.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/media/ffmpeg_probe.h"
#include "platform/media/mci_commands.h"
#include "platform/media/sound_headers.h"
#include "platform/system/fetched_files.h"
#include "platform/system/files.h"
#include "platform/system/read_only_file.h"

namespace platform {
namespace {

std::string LowerExtension(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  const auto dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder: "music.d/track" has no extension, while
  // "music/Track.MP3" gives "mp3".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

MediaMeasure Failure(std::uint32_t error) { return MediaMeasure{error, 0}; }

MediaMeasure MeasureWithFfmpeg(MediaKind kind, const std::string& native_path) {
  // FFmpeg's own complaints about a damaged file would only repeat the error we report.
  av_log_set_level(AV_LOG_FATAL);
  FetchBeforeReading(native_path, 0, kFilmHeaderBytes);
  AVFormatContext* format = nullptr;
  // A failed avformat_open_input frees the context itself, so this return has nothing to close.
  if (avformat_open_input(&format, native_path.c_str(), nullptr, nullptr) < 0) return Failure(mci::MCIERR_INVALID_FILE);
  MediaMeasure measure = Failure(mci::MCIERR_INVALID_FILE);
  if (FindStreamInfoWithinLimits(format)) {
    bool playable = false, unsized_picture = false;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
      const AVCodecParameters* codec = format->streams[i]->codecpar;
      // FFmpeg presents cover art as a video stream with this disposition. It is left out so that
      // it neither counts as a film's picture nor gets a film refused for its size.
      const bool video =
          codec->codec_type == AVMEDIA_TYPE_VIDEO && !(format->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC);
      const bool picture = video && PictureSizeWithinLimits(codec->width, codec->height);
      const bool sound = codec->codec_type == AVMEDIA_TYPE_AUDIO;
      if ((sound || (picture && kind == MediaKind::Film)) && avcodec_find_decoder(codec->codec_id)) playable = true;
      // A film's device refuses a picture of no size, as the film decoder does.
      if (video && !picture && kind == MediaKind::Film) unsized_picture = true;
    }
    // One stream with a decoder is enough, so a film may have sound alone; but a single video
    // stream outside the size limits refuses the whole film, even beside good sound.
    if (playable && !unsized_picture) measure = MediaMeasure{0, PlayingTimeMs(format)};
  }
  avformat_close_input(&format);
  return measure;
}

}  // namespace

std::optional<MediaKind> MediaKindOfFile(const std::string& native_path) {
  static const char* const kSounds[] = {"mp3", "mp2", "mpa", "wav", "ogg", "oga", "opus", "flac", "aif", "aiff"};
  static const char* const kFilms[] = {"avi", "mpg",  "mpeg", "mp4", "m4v", "mov",
                                       "mkv", "webm", "wmv",  "asf", "ogv", "flv"};
  const std::string ext = LowerExtension(native_path);
  for (const char* e : kSounds)
    if (ext == e) return MediaKind::Sound;
  for (const char* e : kFilms)
    if (ext == e) return MediaKind::Film;
  return std::nullopt;
}

MediaMeasure MeasureMediaFile(MediaKind kind, const std::string& native_path) {
  // Looked at before it is opened, so that no device is ever opened.
  if (KindOf(native_path) != PathKind::Regular) return Failure(mci::MCIERR_FILE_NOT_FOUND);
  const ReadOnlyFile file(native_path);
  const std::optional<os::FileStatus> status = file.IsOpen() ? file.Status() : std::nullopt;
  // A file that exists but cannot be opened, or whose status cannot be read, is reported as not
  // found too.
  if (!status) return Failure(mci::MCIERR_FILE_NOT_FOUND);
  if (kind == MediaKind::Film) return MeasureWithFfmpeg(kind, native_path);

  const std::uint64_t size = status->size;
  // A failed read reads as the file's end: the measure then finds the file damaged.
  const ReadAt read = [&file](std::uint64_t offset, std::uint8_t* buffer, std::size_t count) {
    return file.ReadAt(offset, buffer, count).value_or(0);
  };
  std::vector<std::uint8_t> head(static_cast<std::size_t>(std::min<std::uint64_t>(size, 64 * 1024)));
  // Cut to what was really read, so that the tests below do not take unread zeros for file
  // content.
  head.resize(read(0, head.data(), head.size()));

  auto starts_with = [&](const char* magic) {
    const std::size_t n = std::strlen(magic);
    return head.size() >= n && std::memcmp(head.data(), magic, n) == 0;
  };
  if (starts_with("RIFF")) {
    // What begins with RIFF is settled here: if ParseWav turns it down, neither FFmpeg nor the MP3
    // search is tried.
    auto wav = ParseWav(head.data(), head.size(), size);
    return wav ? MediaMeasure{0, wav->Milliseconds()} : Failure(mci::MCIERR_INVALID_FILE);
  }
  if (starts_with("OggS") || starts_with("fLaC") || starts_with("FORM")) return MeasureWithFfmpeg(kind, native_path);
  // MP3 comes last because it has no fixed opening bytes; MeasureMp3 has to search for a frame.
  if (auto mp3 = MeasureMp3(read, size)) return MediaMeasure{0, mp3->Milliseconds()};
  return Failure(mci::MCIERR_INVALID_FILE);
}

MediaOpenResult OpenMeasuredStream(MediaKind kind, const std::string& native_path) {
  const MediaMeasure measure = MeasureMediaFile(kind, native_path);
  MediaOpenResult result;
  if (measure.error)
    result.error = measure.error;
  else
    result.stream = std::make_unique<MeasuredStream>(measure.length_ms);
  return result;
}

}  // namespace platform
