#include "screens/season_ui.h"

#include <memory>

#include "screens/classification_dlg.h"
#include "screens/end_of_season_dlg.h"
#include "screens/sorteio_dlg.h"

namespace {
// Start-up creates the windows with the others; until then make them here.
template <typename T>
T& Made(std::unique_ptr<T>& window) {
  if (!window) window = CreateForm<T>();
  return *window;
}
}  // namespace

void SeasonUi::ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) {
  Made(classificationDlg).Run(round, autoClose, viewer);
}

void SeasonUi::ShowCupDraw() { Made(sorteioDlg).Run(); }

void SeasonUi::ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) {
  Made(EndOfSeasonDlg).Run(champion, cupWinner);
}
