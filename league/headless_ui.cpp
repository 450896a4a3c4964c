#include "league/headless_ui.h"

#include "foundation/country.h"
#include "league/game_state.h"
#include "league/match_day_clock.h"
#include "league/match_days.h"
#include "league/penalty_kick.h"
#include "league/shoot_out.h"
#include "league/team.h"

TTorObject* HeadlessUi::ShowObjectList(const std::string& /*title*/, std::int32_t /*columns*/,
                                       std::int32_t /*extra*/, std::int32_t /*flags*/,
                                       TTorList& /*list*/) {
  return nullptr;
}

bool HeadlessUi::RunCoachProfile(TCoach& /*coach*/) { return false; }

TPlayer* HeadlessUi::ShowObservedPlayers(TCoach& /*coach*/) { return nullptr; }

void HeadlessUi::ShowStadium(TTeam& /*club*/, TStadium& /*stadium*/, bool /*mayBuild*/) {}

bool HeadlessUi::RunPlayerAuction(TTeam& /*seller*/, TPlayer& /*player*/,
                                  std::int32_t /*basePrice*/) {
  return false;
}

bool HeadlessUi::RunSalaryDemand(TTeam& /*club*/, TPlayer& /*player*/, std::int32_t /*amount*/,
                                 std::uint8_t /*kind*/) {
  return false;
}

bool HeadlessUi::RunJobOffer(TCoach& /*coach*/, TTeam& /*club*/) { return false; }

void HeadlessUi::PauseMatchClock() {}

void HeadlessUi::ResumeMatchClock() {}

void HeadlessUi::RunSubstitution(std::int16_t /*reason*/, TTeam& /*club*/, TGame& /*game*/) {}

void HeadlessUi::RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& /*game*/) {
  club.AutoSubstitute(injured, ReplaceInjured);
}

std::uint8_t HeadlessUi::RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) {
  return ComputerPenalty(shooter, defender, taker);
}

void HeadlessUi::ShowShootOut(TShootOut& shootOut) {
  while (!shootOut.Decided()) shootOut.TakeKick();
}

void HeadlessUi::ShowAbout() {}

bool HeadlessUi::RunSelectGame(std::string& /*name*/) {
  StartAborted = true;
  return false;
}

bool HeadlessUi::SelectCountries() { return false; }

std::size_t HeadlessUi::ChooseCurrency() { return 0; }

void HeadlessUi::RunPrepareGame(TGame& /*game*/, TTeam& club, std::int32_t /*round*/) {
  club.AutoSelectLineUp();
}

bool HeadlessUi::RunMatchDay(std::uint8_t mode, const std::string& /*caption*/) {
  TMatchDayClock clock(mode);
  while (!clock.Over()) clock.Advance();
  return HumanSidesToday(*Game().DayGames) > 0;
}

void HeadlessUi::ShowLeagueTable(std::int16_t /*round*/, bool /*autoClose*/, TTeam* /*viewer*/) {}

void HeadlessUi::ShowCupDraw() {}

void HeadlessUi::RepaintMainWindow() {}

void HeadlessUi::ShowEndOfSeason(TTeam& /*champion*/, TTeam& /*cupWinner*/) {}

void HeadlessUi::SetProgress(std::int32_t /*position*/) {}

void HeadlessUi::OpenProgress(const std::string& /*caption*/, std::int32_t /*maximum*/) {}

void HeadlessUi::CloseProgress() {}

void HeadlessUi::Pause(std::int32_t /*tenths*/) {}

void HeadlessUi::ShowError(const std::string& /*text*/) {}

void HeadlessUi::GetHumanPlayers() {}
