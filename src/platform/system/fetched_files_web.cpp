// The browser's form of fetched files: the page's file layer (web/fetched-files.js) keeps the
// game folder's blocks, fetched from the site with range requests or read from the browser's
// storage. A wait here gives the browser its loop back (ASYNCIFY) until the bytes are at hand.
#include <emscripten.h>

#include "platform/system/fetched_files.h"

namespace {

// Offsets and counts pass as doubles: exact up to 2^53, far beyond any file of a game.
EM_ASYNC_JS(void, korvelna_fetch_range, (const char* path, double offset, double count),
            { await Module.korvelnaFiles.prepare(UTF8ToString(path), offset, count); });

EM_ASYNC_JS(void, korvelna_check_file, (const char* path), { await Module.korvelnaFiles.check(UTF8ToString(path)); });

EM_JS(void, korvelna_fetch_ahead, (const char* path, double bytes_ahead),
      { Module.korvelnaFiles.streamAhead(UTF8ToString(path), bytes_ahead); });

double AsDouble(std::uint64_t n) { return n == platform::kToTheEnd ? -1.0 : static_cast<double>(n); }

}  // namespace

namespace platform {

void FetchBeforeOpening(const std::string& native_path) { korvelna_check_file(native_path.c_str()); }

void FetchBeforeReading(const std::string& native_path, std::uint64_t offset, std::uint64_t count) {
  if (count == 0) return;
  korvelna_fetch_range(native_path.c_str(), static_cast<double>(offset), AsDouble(count));
}

void FetchWhilePlaying(const std::string& native_path, std::uint64_t bytes_ahead) {
  korvelna_fetch_ahead(native_path.c_str(), static_cast<double>(bytes_ahead));
}

}  // namespace platform
