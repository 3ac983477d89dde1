#include "core/errors.h"

namespace {

enum TSystemError : std::uint32_t {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kFirstDeviceError = 19,
  kLastDeviceError = 31,
  kSharingViolation = 32,
};

/// Device errors are reported as the results 150 to 162.
constexpr std::uint32_t kDeviceErrorOffset = 131;

}  // namespace

void RaiseCreateFailure(std::uint32_t systemError) {
  switch (systemError) {
    case kFileNotFound: throw EInOutError("File not found");
    case kPathNotFound: throw EInOutError("Invalid filename");
    case kTooManyOpenFiles: throw EInOutError("Too many open files");
    case kAccessDenied:
    case kSharingViolation: throw EInOutError("Access denied");
    default: break;
  }
  const bool deviceError = systemError >= kFirstDeviceError && systemError <= kLastDeviceError;
  std::string result = std::to_string(systemError + (deviceError ? kDeviceErrorOffset : 0));
  if (result.size() < 3) result.insert(0, 3 - result.size(), '0');
  throw Exception("Unknown Run-Time error : " + result);
}

void RaiseWriteFailure() {
  throw EInOutError("Disk Full");
}

std::string ErrorBoxText(std::string message) {
  if (!message.empty() && !message.ends_with('.')) message += '.';
  return message +
         "\r\rPress Ok to ignore and risk data corruption.\rPress Cancel to kill the program.";
}
