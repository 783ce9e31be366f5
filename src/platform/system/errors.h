#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Every failure the game reports is an exception whose what() is the message the
// player sees, in UTF-8. The message loop catches them at the handler's edge.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // The file the failure is about, where the message itself does not name it (native
  // path). The error report shows it beneath the message.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string native_path) { file_name_ = std::move(native_path); }

 private:
  std::string file_name_;
};

// A file that cannot be opened: "Cannot open file "<path>". <system's description>".
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// Bytes that are not a picture the platform can decode.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A string list read at a line it does not have: "List index out of bounds (<index>)".
class EStringListError : public Exception {
 public:
  explicit EStringListError(int index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// Text that is not an integer: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
