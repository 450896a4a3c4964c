#include "editor/country_list_at_exit.h"
#include "editor/editor_main.h"
#include "editor/editor_windows.h"
#include "foundation/unit_start_up.h"
#include "platform/application.h"
#include "platform/event.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  Application::SetTitle("Torvalo 98 - Editor de Equipas");
  // A data folder that cannot be used ends the program after its message.
  if (!RunHandler(InitSharedUnits)) return 1;
  CreateEditorWindows();
  app.Run(*Editor_Main);
  SaveCountriesAtExit(Editor_Main->CountryListRead());
  FreeEditorWindows();
  return 0;
}
