/*
 * Passes each request of the game on to the code that owns the window concerned. Requests about
 * clubs, decisions, matches, new games, the season and squads go to the helper object for that
 * group; the rest call free functions declared with their window. Arguments and results pass
 * through unchanged, so the rules about when a window may open or what an answer means are kept
 * further down. The calls that open a modal window return after it has closed.
 */
#include "screens/game_windows_ui.h"

#include "foundation/about_dlg.h"
#include "foundation/print_list_dlg.h"
#include "foundation/progress_dlg.h"
#include "foundation/wait_dlg.h"
#include "platform/error_message.h"
#include "screens/journey_dlg.h"
#include "screens/main_window.h"
#include "screens/prepare_game_dlg.h"

TTorObject* GameWindowsUi::ShowObjectList(const std::string& title, std::int32_t columns,
                                          std::int32_t extra, std::int32_t flags, TTorList& list) {
  // The leading :: picks the free function of the same name. Without it the call would find this
  // member again and recurse without end; the same holds for the other calls written with ::.
  return ::ShowObjectList(title, columns, extra, flags, list);
}

bool GameWindowsUi::RunCoachProfile(TCoach& coach) { return decisions_.RunCoachProfile(coach); }

TPlayer* GameWindowsUi::ShowObservedPlayers(TCoach& coach) {
  return squad_.ShowObservedPlayers(coach);
}

void GameWindowsUi::ShowStadium(TTeam& club, TStadium& stadium, bool mayBuild) {
  club_.ShowStadium(club, stadium, mayBuild);
}

bool GameWindowsUi::RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) {
  return decisions_.RunPlayerAuction(seller, player, basePrice);
}

bool GameWindowsUi::RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                                    SalaryDemandKind kind) {
  return decisions_.RunSalaryDemand(club, player, amount, kind);
}

bool GameWindowsUi::RunJobOffer(TCoach& coach, TTeam& club) {
  return decisions_.RunJobOffer(coach, club);
}

// Pauses are not counted: a single ResumeMatchClock restarts the timer however many pauses came
// before it.
void GameWindowsUi::PauseMatchClock() { ::PauseMatchClock(); }

void GameWindowsUi::ResumeMatchClock() { ::ResumeMatchClock(); }

void GameWindowsUi::ShowMatchRow(TGame& game) { ::ShowMatchRow(game); }

void GameWindowsUi::RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& game) {
  match_.RunSubstitution(reason, club, game);
}

void GameWindowsUi::RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& game) {
  match_.RunForcedSubstitution(injured, club, game);
}

// The taker is a reference to the caller's pointer and is handed on as such, so a player written
// into it further down reaches the caller.
PenaltyOutcome GameWindowsUi::RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  return match_.RunPenaltyKick(shooter, defender, taker);
}

void GameWindowsUi::ShowShootOut(TShootOut& shootOut) { match_.ShowShootOut(shootOut); }

void GameWindowsUi::ShowAbout() { ::ShowAbout(); }

bool GameWindowsUi::RunSelectGame(std::string& name) { return newGame_.RunSelectGame(name); }

bool GameWindowsUi::SelectCountries() { return newGame_.SelectCountries(); }

std::size_t GameWindowsUi::ChooseCurrency() { return newGame_.ChooseCurrency(); }

void GameWindowsUi::RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) {
  ::RunPrepareGame(game, club, round);
}

// Comes back when the journey window has closed, with true if the latest count of the day found a
// side led by an active human coach.
bool GameWindowsUi::RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) {
  return ::RunMatchDay(mode, caption);
}

void GameWindowsUi::ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) {
  season_.ShowLeagueTable(round, autoClose, viewer);
}

void GameWindowsUi::ShowCupDraw() { season_.ShowCupDraw(); }

void GameWindowsUi::RepaintMainWindow() {
  // The global is empty before the windows are created, and then the request is simply dropped.
  // Invalidate marks the window for a later paint instead of drawing here.
  if (mainWindow) mainWindow->Invalidate();
}

void GameWindowsUi::ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) {
  season_.ShowEndOfSeason(champion, cupWinner);
}

void GameWindowsUi::SetProgress(std::int32_t position) { SetProgressPosition(position); }

void GameWindowsUi::OpenProgress(const std::string& caption, std::int32_t maximum) {
  OpenProgressWindow(caption, maximum);
}

void GameWindowsUi::CloseProgress() { CloseProgressWindow(); }

void GameWindowsUi::Pause(std::int32_t tenths) { ::Pause(tenths); }

void GameWindowsUi::ShowError(const ErrorMessage& error) { ::ShowError(error); }

void GameWindowsUi::GetHumanPlayers() { newGame_.GetHumanPlayers(); }
