#include "win/code_page.h"

#include <windows.h>

std::wstring ToWide(std::string_view text) {
  const auto convert = [text](wchar_t* out, int room) {
    return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, room);
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string ToAnsi(std::wstring_view text) {
  const auto convert = [text](char* out, int room) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, room,
                               nullptr, nullptr);
  };
  std::string ansi(convert(nullptr, 0), '\0');
  convert(ansi.data(), static_cast<int>(ansi.size()));
  return ansi;
}

bool FitsCodePage(std::wstring_view text) {
  return ToWide(ToAnsi(text)) == text;
}
