#include "foundation/shared_windows.h"

#include "foundation/about_dlg.h"
#include "foundation/assign_nac_dlg.h"
#include "foundation/cant_save_team_dlg.h"
#include "foundation/nationality.h"
#include "foundation/print_list_dlg.h"
#include "foundation/progress_dlg.h"
#include "foundation/set_country_dlg.h"
#include "foundation/wait_dlg.h"

void CreateSharedWindows(SharedWindowsOf program) {
  aboutDlg =
      CreateForm<TaboutDlg>(program == SharedWindowsOf::Game ? kGameSubVersion : kEditorSubVersion);
  assignNacDlg = CreateForm<TassignNacDlg>();
  CantSaveTeamDlg = CreateForm<TCantSaveTeamDlg>();
  PrintListDlg = CreateForm<TPrintListDlg>();
  progressDlg = CreateForm<TprogressDlg>();
  SetCountryDlg = CreateForm<TSetCountryDlg>();
  waitDlg = CreateForm<TwaitDlg>();
  SetUnknownCountryResolver(assignNacDlg.get());
}

void FreeSharedWindows() {
  SetUnknownCountryResolver(nullptr);
  waitDlg.reset();
  SetCountryDlg.reset();
  progressDlg.reset();
  PrintListDlg.reset();
  CantSaveTeamDlg.reset();
  assignNacDlg.reset();
  aboutDlg.reset();
}
