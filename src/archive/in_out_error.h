#pragma once
#include <string>

#include "platform/system/errors.h"

namespace archive {

// A failure to open, position or read an archive file. The codes are those the game's
// original platform reported, so that the words the player sees are the same; what() is those
// words and nothing else.
class EInOutError : public platform::Exception {
 public:
  static constexpr int kFileNotFound = 2;
  static constexpr int kInvalidFilename = 3;
  static constexpr int kTooManyOpenFiles = 4;
  static constexpr int kFileAccessDenied = 5;
  // The original positioned files with a signed 32-bit value; a position of 2^31 or more
  // became negative and failed with this code.
  static constexpr int kNegativeSeek = 131;
  static constexpr int kReadBeyondEndOfFile = 100;
  // An index whose record count does not fit the 16-bit entry count.
  static constexpr int kIndexTooLarge = 1000;

  // The words that belong to the code: "File not found", ..., or "I/O error <code>".
  explicit EInOutError(int code);
  EInOutError(int code, const std::string& words);

  // The error for an errno value of a failed open, positioning or read.
  static EInOutError FromErrno(int error);
  // The same, about a file.
  static EInOutError FromErrno(int error, const std::string& native_path);
  static EInOutError InFile(int code, const std::string& native_path);

  int ErrorCode() const { return code_; }

 private:
  int code_;
};

}  // namespace archive
