#include "league/end_of_season.h"

#include <cstdint>
#include <stdexcept>

#include "league/coach.h"
#include "league/coach_market.h"
#include "league/division.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/history.h"
#include "league/lashes.h"
#include "league/player.h"
#include "league/team.h"
#include "league/top_scorers.h"
#include "platform/random.h"

namespace {

constexpr long double kChampionForm = 1.0L;
constexpr long double kCupWinnerForm = 0.5L;
// Two clubs go up and two go down between neighbouring divisions.
constexpr int kExchanged = 2;
constexpr int kPool = TListOfDivisions::kLeagueDivisions;
// Where the seventh of a division stands: in the first division at once, in
// the others after the two promoted clubs have left the front of the list.
constexpr int kSeventhOfFirst = 6;
constexpr int kSeventhAfterPromotion = 4;

TDivision& Division(int index) { return *Game().Divisions->Divisions(index); }

std::int16_t CoachId(const TTeam& club) { return club.Coach != nullptr ? club.Coach->Id : 0; }

// One line in the club's honours and one in its coach's career.
void Honour(TTeam& club, TeamEventKind clubKind, CoachEventKind coachKind) {
  const std::int32_t year = Game().SeasonYear;
  club.Events.Add(Game().New<TTeamEvent>(clubKind, year, CoachId(club)));
  if (club.Coach != nullptr)
    club.Coach->History.Add(Game().New<TCoachEvent>(coachKind, year, club.Id));
}

void CountTitles(TTeam& champion, TTeam& cupWinner) {
  champion.Form = champion.Form + kChampionForm;
  cupWinner.Form = cupWinner.Form + kCupWinnerForm;
  ++champion.LeagueTitles;
  ++cupWinner.CupTitles;
  if (champion.Coach != nullptr) ++champion.Coach->LeagueTitles;
  if (cupWinner.Coach != nullptr) ++cupWinner.Coach->CupTitles;
}

void RecordWinners(const TTeam& champion, const TTeam& cupWinner) {
  auto* winners = Game().New<TLastWinners>();
  winners->Year = static_cast<std::int16_t>(Game().SeasonYear);
  winners->ChampionId = champion.Id;
  winners->ChampionCoachId = CoachId(champion);
  winners->CupWinnerId = cupWinner.Id;
  winners->CupWinnerCoachId = CoachId(cupWinner);
  Game().LastWinners.Add(winners);
}

void HonourWinners(TTeam& champion, TTeam& cupWinner) {
  if (&champion == &cupWinner) {
    Honour(champion, Double, LeagueAndCup);
    return;
  }
  Honour(champion, LeagueTitle, LeagueChampion);
  Honour(cupWinner, CupTitle, CupWinner);
}

void HonourRunnersUp() {
  const TDivision& first = Division(0);
  if (TTeam* second = first.TeamAt(1)) Honour(*second, LeagueSecond, SecondPlace);
  if (TTeam* third = first.TeamAt(2)) Honour(*third, LeagueThird, ThirdPlace);
}

// The seventh and eighth of the upper division change places with the first
// and second of the lower one.
void ExchangeWithLower(TDivision& upper, int seventh, TDivision& lower) {
  for (int n = 0; n < kExchanged; ++n) SwapTeams(upper, seventh, lower, 0, false);
}

// Two pool clubs drawn at random replace the fourth division's last two.
void PromoteFromPool(TDivision& fourth, TDivision& pool) {
  const int clubs = pool.Teams.Count();
  // Two distinct draws need two clubs; fewer would draw for ever.
  if (clubs < kExchanged) throw std::logic_error("O Distrital tem menos de duas equipas");
  const int first = Random(clubs);
  int second = Random(clubs);
  while (second == first) second = Random(clubs);
  SwapTeams(fourth, kSeventhAfterPromotion, pool, first, true);
  SwapTeams(fourth, kSeventhAfterPromotion, pool, first < second ? second - 1 : second, true);
}

void PromoteAndRelegate() {
  ExchangeWithLower(Division(0), kSeventhOfFirst, Division(1));
  ExchangeWithLower(Division(1), kSeventhAfterPromotion, Division(2));
  ExchangeWithLower(Division(2), kSeventhAfterPromotion, Division(3));
  PromoteFromPool(Division(3), Division(kPool));
}

}  // namespace

void EndSeason() {
  TTeam* champion = Division(0).TeamAt(0);
  TTeam* cupWinner = Game().CupTeams.Count() > 0 ? Game().CupTeams.Teams(0) : nullptr;
  if (champion != nullptr && cupWinner != nullptr) {
    CountTitles(*champion, *cupWinner);
    RecordWinners(*champion, *cupWinner);
    HonourWinners(*champion, *cupWinner);
  }
  HonourRunnersUp();
  PromoteAndRelegate();
  ShowLashes();
  Game().ResumeTeamId = 0;
  Game().LeagueDayDone = 0;
  ++Game().SeasonYear;
  ShowEndOfSeason(champion, cupWinner);
}

void SwapTeams(TDivision& a, int i, TDivision& b, int j, bool checkCoach) {
  TTeam* x = a.TeamAt(i);
  TTeam* y = b.TeamAt(j);
  a.Teams.Delete(i);
  a.Teams.Add(y);
  b.Teams.Delete(j);
  b.Teams.Add(x);
  if (checkCoach && x != nullptr && x->Coach != nullptr && x->Coach->Human != 0)
    x->ChangeCoach(NoHumanCoaches);
}

void ShowEndOfSeason(TTeam* champion, TTeam* cupWinner) {
  if (champion == nullptr || cupWinner == nullptr) return;
  const TCurrencyRecord& currency = Game().CurrentCurrency;
  champion->Book(Prizes, currency.LeaguePrize);
  cupWinner->Book(Prizes, currency.CupPrize);
  TListOfPlayers bestScorers;
  CollectBestSeasonScorers(bestScorers);
  // Each best scorer earns his club a prize; a free player earns nobody one.
  ForEachItem<const TPlayer>(bestScorers, [&currency](const TPlayer& player) {
    if (TTeam* club = player.Team()) club->Book(Prizes, currency.TopScorerPrize);
  });
  Ui().ShowEndOfSeason(*champion, *cupWinner);
}
