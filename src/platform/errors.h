#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Every failure the game reports is an exception whose what() is the message the
// player sees, in UTF-8. The message loop catches them at the handler's edge.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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

// Text that is not an integer: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace platform
