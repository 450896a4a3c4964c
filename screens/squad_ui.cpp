/*
 * Passes each request straight to the window held in a global pointer, so those windows must have
 * been created before the first call here.
 */
#include "screens/squad_ui.h"

#include "screens/check_player_dlg.h"
#include "screens/coach_manager_dlg.h"
#include "screens/observed_players_dlg.h"
#include "screens/plantel_dlg.h"

void SquadUi::RunSquad(TTeam& club, TPlayer* player, TTeam* viewer) {
  PlantelDlg->Run(club, player, viewer);
}

TPlayer* SquadUi::ShowObservedPlayers(TCoach& coach) { return ObservedPlayersDlg->Run(coach); }

TPlayer* SquadUi::FindPlayer(TTeam& viewer) { return checkPlayerDlg->Run(viewer); }

void SquadUi::RunCoachManager() { coachManagerDlg->Run(); }
