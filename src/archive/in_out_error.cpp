/*
 * Turns error codes and errno values into exceptions whose message is a short fixed phrase. The
 * one-argument constructor looks the phrase up by code, the other takes it as given, and every
 * factory ends in one of the two. The factories that take a path build the error first and attach
 * the path with SetFileName.
 */
#include "archive/in_out_error.h"

#include <cerrno>

namespace archive {
namespace {

std::string GenericWords(int code) { return "I/O error " + std::to_string(code); }

std::string WordsFor(int code) {
  switch (code) {
    case EInOutError::kFileNotFound:
      return "File not found";
    case EInOutError::kInvalidFilename:
      return "Invalid filename";
    case EInOutError::kTooManyOpenFiles:
      return "Too many open files";
    case EInOutError::kFileAccessDenied:
      return "File access denied";
    case EInOutError::kReadBeyondEndOfFile:
      return "Read beyond end of file";
    default:
      return GenericWords(code);
  }
}

}  // namespace

EInOutError::EInOutError(int code) : EInOutError(code, WordsFor(code)) {}

EInOutError::EInOutError(int code, const std::string& words) : platform::Exception(words), code_(code) {}

EInOutError EInOutError::FromErrno(int error) {
  switch (error) {
    case ENOENT:
      return EInOutError(kFileNotFound);
    case ENAMETOOLONG:
    case EINVAL:
      return EInOutError(kInvalidFilename);
    case EMFILE:
    case ENFILE:
      return EInOutError(kTooManyOpenFiles);
    case EACCES:
    case EPERM:
      return EInOutError(kFileAccessDenied);
    // Kept apart from the codes above: errno values such as EIO (5) must not take their words.
    default:
      // Passing the words in bypasses WordsFor. On Linux EIO keeps code 5 and reads "I/O error 5",
      // so an ErrorCode() equal to kFileAccessDenied can also come from here.
      return EInOutError(error, GenericWords(error));
  }
}

EInOutError EInOutError::FromErrno(int error, const std::string& native_path) {
  EInOutError e = FromErrno(error);
  e.SetFileName(native_path);
  return e;
}

EInOutError EInOutError::InFile(int code, const std::string& native_path) {
  EInOutError e(code);
  e.SetFileName(native_path);
  return e;
}

}  // namespace archive
