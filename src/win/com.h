#pragma once

#include <objbase.h>

/// Makes COM usable on this thread, as the shell and the imaging component need it. It is set up
/// around each use, because most starts of the tool are quicker without it.
class TComScope {
 public:
  TComScope() = default;
  ~TComScope() {
    if (SUCCEEDED(FResult)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;

 private:
  HRESULT FResult = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
};
