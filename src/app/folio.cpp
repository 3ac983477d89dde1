#include <windows.h>

#include "app/main.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  TApplication application;
  return application.Run<TVellum>();
}
