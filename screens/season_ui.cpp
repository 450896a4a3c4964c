/*
 * Passes each request straight to that window's global dialog and blocks no call itself, so the
 * dialogs must be created before these methods run.
 */
#include "screens/season_ui.h"

#include <memory>

#include "screens/classification_dlg.h"
#include "screens/end_of_season_dlg.h"
#include "screens/sorteio_dlg.h"

void SeasonUi::ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) {
  classificationDlg->Run(round, autoClose, viewer);
}

void SeasonUi::ShowCupDraw() { sorteioDlg->Run(); }

void SeasonUi::ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) {
  EndOfSeasonDlg->Run(champion, cupWinner);
}
