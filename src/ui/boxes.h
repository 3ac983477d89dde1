// The two modal boxes. The owner may be null.
#pragma once

#include <windows.h>

#include <string>

void ShowMessageBox(HWND owner, const std::string& title, const std::string& text);

/// True for "OK"; false for "Cancel", and when the box is closed.
bool ShowErrorBox(HWND owner, const std::string& title, const std::string& text);
