#pragma once

#include <unknwn.h>
#include <windows.h>

#include <concepts>
#include <memory>

struct TCloser {
  void operator()(HWND window) const { DestroyWindow(window); }
  void operator()(HDC context) const { DeleteDC(context); }
  void operator()(HFONT font) const { DeleteObject(font); }
  void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
  void operator()(IUnknown* object) const { object->Release(); }

  // A template, or every kind that is missing above would convert to HANDLE and end up here.
  void operator()(std::same_as<HANDLE> auto handle) const { CloseHandle(handle); }
};

/// The one owner of a handle or of a reference to a COM object.
template <typename THandle>
using TOwned = std::unique_ptr<std::remove_pointer_t<THandle>, TCloser>;
