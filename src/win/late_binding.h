#pragma once

#include <windows.h>

#include <string>

#include "core/errors.h"

/// A function of a system library that is loaded only now, and then stays. The shell's libraries
/// bring many others with them, and importing them would delay every start of the tool.
template <typename TFunction>
TFunction* SystemFunction(const std::string& library, const char* name) {
  HMODULE module = LoadLibraryA(library.c_str());
  const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  if (!function) throw EFOpenError(library);
  return reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(function));
}
