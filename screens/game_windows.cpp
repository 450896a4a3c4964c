/*
 * Builds the game's windows, runs the message loop on the main one and takes everything down again
 * in reverse. RunGameWindows is the whole path: the windows come first, then the GameWindowsUi
 * that works on them, then the loop. The windows sit in globals that other screens reach directly,
 * while a single FormSet does the creating and freeing.
 */
#include "screens/game_windows.h"

#include "foundation/about_dlg.h"
#include "foundation/assign_nac_dlg.h"
#include "foundation/nationality.h"
#include "foundation/print_list_dlg.h"
#include "foundation/progress_dlg.h"
#include "foundation/wait_dlg.h"
#include "league/game_ui.h"
#include "platform/application.h"
#include "screens/ask_more_salary_dlg.h"
#include "screens/balance_dlg.h"
#include "screens/check_player_dlg.h"
#include "screens/classification_dlg.h"
#include "screens/coach_manager_dlg.h"
#include "screens/coach_options_dlg.h"
#include "screens/currency_dlg.h"
#include "screens/end_of_season_dlg.h"
#include "screens/forced_substitution_dlg.h"
#include "screens/game_windows_ui.h"
#include "screens/get_teams_dlg.h"
#include "screens/invite_coach_dlg.h"
#include "screens/journey_dlg.h"
#include "screens/loan_dlg.h"
#include "screens/main_window.h"
#include "screens/observed_players_dlg.h"
#include "screens/options_dlg.h"
#include "screens/penalties_dlg.h"
#include "screens/penalty_dlg.h"
#include "screens/plantel_dlg.h"
#include "screens/prepare_game_dlg.h"
#include "screens/referee_aid_dlg.h"
#include "screens/select_countries_dlg.h"
#include "screens/select_game_dlg.h"
#include "screens/sell_player_dlg.h"
#include "screens/sorteio_dlg.h"
#include "screens/stadium_dlg.h"
#include "screens/substitution_dlg.h"

namespace {
// A function-local static, built at the first call, so creating and freeing share one set and do
// not depend on the order in which globals are initialised.
FormSet& GameWindows() {
  static FormSet windows;
  return windows;
}
}  // namespace

void CreateGameWindows() {
  FormSet& windows = GameWindows();
  windows.Create(mainWindow);
  windows.Create(aboutDlg, kGameSubVersion);
  windows.Create(askMoreSalaryDlg);
  windows.Create(assignNacDlg);
  windows.Create(balanceDlg);
  windows.Create(checkPlayerDlg);
  windows.Create(classificationDlg);
  windows.Create(coachManagerDlg);
  windows.Create(coachOptionsDlg);
  windows.Create(currencyDlg);
  windows.Create(EndOfSeasonDlg);
  windows.Create(forcedSubstitutionDlg);
  windows.Create(getTeamsDlg);
  windows.Create(inviteCoachDlg);
  windows.Create(journeyDlg);
  windows.Create(PrintListDlg);
  windows.Create(loanDlg);
  windows.Create(ObservedPlayersDlg);
  windows.Create(OptionsDlg);
  windows.Create(PenaltiesDlg);
  windows.Create(penaltyDlg);
  windows.Create(PlantelDlg);
  windows.Create(prepareGameDlg);
  windows.Create(RefereeAidDlg);
  windows.Create(selectCountriesDlg);
  windows.Create(sellPlayerDlg);
  windows.Create(selectGameDlg);
  windows.Create(sorteioDlg);
  windows.Create(stadiumDlg);
  windows.Create(substitutionDlg);
  windows.Create(progressDlg);
  // InputDlg is made anew for each use (InputText).
  windows.Create(waitDlg);
  // Needs assignNacDlg from the list above. The pointer is passed without ownership, so
  // FreeGameWindows has to withdraw it.
  SetUnknownCountryResolver(assignNacDlg.get());
}

void FreeGameWindows() {
  // Withdrawn first, so that no country lookup can reach assignNacDlg after Free has destroyed it.
  SetUnknownCountryResolver(nullptr);
  GameWindows().Free();
}

int RunGameWindows(Application& app) {
  CreateGameWindows();
  GameWindowsUi ui;
  // The registered object is a local of this function: it must be withdrawn before the return, or
  // the game would be left with a dangling pointer.
  SetGameUi(&ui);
  const int exitCode = app.Run(*mainWindow);
  SetGameUi(nullptr);
  FreeGameWindows();
  return exitCode;
}
