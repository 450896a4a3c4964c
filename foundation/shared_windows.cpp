/*
 * Holds the dialogs that both programs use in one FormSet, from start-up until they are freed
 * together. The unknown-country resolver points at one of these dialogs without owning it, so it
 * is registered after that dialog exists and withdrawn before the set is freed.
 */
#include "foundation/shared_windows.h"

#include "foundation/about_dlg.h"
#include "foundation/assign_nac_dlg.h"
#include "foundation/cant_save_team_dlg.h"
#include "foundation/nationality.h"
#include "foundation/print_list_dlg.h"
#include "foundation/progress_dlg.h"
#include "foundation/set_country_dlg.h"
#include "foundation/wait_dlg.h"

namespace {
FormSet& SharedWindows() {
  static FormSet windows;
  return windows;
}
}  // namespace

void CreateSharedWindows(SharedWindowsOf program) {
  FormSet& windows = SharedWindows();
  windows.Create(aboutDlg, program == SharedWindowsOf::Game ? kGameSubVersion : kEditorSubVersion);
  windows.Create(assignNacDlg);
  windows.Create(CantSaveTeamDlg);
  windows.Create(PrintListDlg);
  windows.Create(progressDlg);
  windows.Create(SetCountryDlg);
  windows.Create(waitDlg);
  // Must follow the creation of assignNacDlg, whose pointer is handed over here.
  SetUnknownCountryResolver(assignNacDlg.get());
}

void FreeSharedWindows() {
  SetUnknownCountryResolver(nullptr);
  SharedWindows().Free();
}
