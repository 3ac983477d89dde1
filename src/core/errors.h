// The errors of the tool. Each carries the message that the user reads in the error box.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

struct Exception : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct EInOutError : Exception {
  using Exception::Exception;
};

struct EFOpenError : Exception {
  explicit EFOpenError(const std::string& path)
      : Exception("Unable to open file \"" + path + "\"") {}
};

struct EFCreateError : Exception {
  explicit EFCreateError(const std::string& path)
      : Exception("Unable to create file \"" + path + "\"") {}
};

struct EXMLReadError : Exception {
  using Exception::Exception;
};

struct EXMLConfigError : Exception {
  using Exception::Exception;
};

/// Never shown: a picture that does not load is refused silently.
struct EInvalidPicture : Exception {
  EInvalidPicture() : Exception("Invalid picture") {}
};

/// Raises the error for a text file that the system refused to create with this Win32 error code.
[[noreturn]] void RaiseCreateFailure(std::uint32_t systemError);

/// Raises the error for a write or a close that failed, whatever the system's reason.
[[noreturn]] void RaiseWriteFailure();

std::string ErrorBoxText(std::string message);
