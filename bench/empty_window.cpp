// The yardstick: the least that a program with a window of the dialog's size can do.

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA,
                              .hInstance = instance,
                              .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                              .lpszClassName = "Empty"};
  RegisterClassA(&windowClass);
  CreateWindowA("Empty", "Parchment", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 292, 149,
                406, 406, nullptr, nullptr, instance, nullptr);
  MSG message{};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
