#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/errors.h"

/// Matches a function that raises an error of this kind with exactly this message.
template <typename TError = Exception>
auto Raises(const std::string& message) {
  return testing::ThrowsMessage<TError>(testing::StrEq(message));
}
