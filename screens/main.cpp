#include <cstdio>
#include <exception>

#include "foundation/shared_windows.h"
#include "foundation/unit_start_up.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/form.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  try {
    InitSharedUnits();
  } catch (const std::exception& error) {
    // No window exists yet to show it in.
    std::fprintf(stderr, "Torvalo 98: %s.\n", Cp1252ToUtf8(error.what()).c_str());
    return 1;
  }
  Application::SetTitle("Torvalo 98");
  CreateSharedWindows(SharedWindowsOf::Game);

  // The game's own main window arrives with the season engine; until then an
  // empty green window stands in, and closing it ends the program.
  Form mainWindow("mainWindow");
  mainWindow.SetCaption("Torvalo 98");
  mainWindow.SetColor(clGreen);
  mainWindow.SetWindowState(TWindowState::wsMaximized);
  const int exitCode = app.Run(mainWindow);
  FreeSharedWindows();
  return exitCode;
}
