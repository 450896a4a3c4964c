#include "editor/country_list_at_exit.h"
#include "editor/editor_main.h"
#include "editor/editor_windows.h"
#include "foundation/unit_start_up.h"
#include "platform/application.h"
#include "platform/event.h"

int main(int argc, char** argv) {
  Application app(argc, argv);
  if (!RunHandler(InitSharedUnits)) return 1;
  Application::SetTitle("Torvalo 98 - Editor de Equipas");
  CreateEditorWindows();
  app.Run(*Editor_Main);
  SaveCountriesAtExit(Editor_Main->CountryListRead());
  FreeEditorWindows();
  return 0;
}
