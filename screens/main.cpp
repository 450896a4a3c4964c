#include <cstdio>
#include <exception>

#include "foundation/unit_start_up.h"
#include "league/game_state.h"
#include "platform/application.h"
#include "platform/text.h"
#include "screens/game_windows.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  try {
    // The units' start-up, before any window exists. The default records
    // are constants and the background picture starts unnamed with the main
    // window, so neither has a routine to run.
    InitSharedUnits();
    InitLeagueModel();
  } catch (const std::exception& error) {
    // No window exists yet to show it in.
    std::fprintf(stderr, "Torvalo 98: %s.\n", Cp1252ToUtf8(error.what()).c_str());
    return 1;
  }
  Application::SetTitle("Torvalo 98");
  return RunGameWindows(app);
}
