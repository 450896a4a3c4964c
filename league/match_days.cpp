/*
 * Plays the two kinds of match day of a round. Both follow one path: new ties or league matches go
 * into the shared DayGames list, PrepareAll readies them, the user interface runs the live day,
 * and SettleDayGames finishes each match and empties the list. A non-zero ResumeTeamId skips the
 * making of matches, because DayGames then already holds those of the saved game. Setting QuitGame
 * during the preparation ends the day before any result is booked. Transfers complete before a
 * league day's matches but after a cup day's.
 */
#include "league/match_days.h"

#include <string_view>

#include "foundation/settings.h"
#include "league/division.h"
#include "league/fixture_tables.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/lashes.h"
#include "league/match_day_clock.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/cp1252.h"
#include "platform/random.h"

namespace {

constexpr std::string_view kCupCaption = "TAÇA - "_cp;
constexpr long double kMinInflation = 0.5L;
constexpr long double kMaxInflation = 10.0L;
constexpr long double kDriftStep = 0.01L;

void ClearMatchStatus() {
  ForEachItem<TPlayer>(Game().AllPlayers,
                       [](TPlayer& player) { player.MatchStatus = NotSelected; });
}

// The round's name of a cup day read from a saved game: its matches'
// caption without the cup's prefix.
std::string StoredCupRoundName() {
  // An empty list or an empty first entry gives an empty name, and a caption without the prefix is
  // returned whole. "TAÇA - FINAL" gives "FINAL".
  const TListOfGames& games = *Game().DayGames;
  if (games.Count() == 0 || games.Games(0) == nullptr) return {};
  const std::string caption = games.Games(0)->Caption.str();
  if (caption.starts_with(kCupCaption)) return caption.substr(kCupCaption.size());
  return caption;
}

// Setting 2 shows the draw to everyone, setting 1 only while an active human is still in the cup.
// With two clubs left there is just one possible tie, so no draw is shown.
bool CupDrawWanted() {
  TListOfTeams& cup = Game().CupTeams;
  const bool humanInCup = viewGetTeams == 1 && cup.CountActiveHumans() > 0;
  return (viewGetTeams == 2 || humanInCup) && cup.Count() > 2;
}

// The draw of a new cup day; answers the round's name, or nothing when the
// cup is over.
std::string DrawCupRound() {
  // Leftover matches are finished before the cup is counted and new ties are added, so the list
  // holds this day's ties alone.
  SettleDayGames();
  TListOfTeams& cup = Game().CupTeams;
  ShuffleList(cup);
  if (cup.Count() <= 1) return {};
  const CupRound round = CupRoundOf(cup.Count());
  const std::string name = CupRoundName(round.Remaining);
  cup.MakeGames(CupGameKind, std::string(kCupCaption) + name, "",
                static_cast<std::int16_t>(round.Ties));
  // The draw is shown before the sort moves the humans' ties to the front.
  if (CupDrawWanted()) Ui().ShowCupDraw();
  SortList(*Game().DayGames, HumanGamesFirstOrder);
  return name;
}

}  // namespace

// The kept number doubles once for every two rounds still to come, counted back from one winner
// after the last round. With 14 rounds and 40 clubs, round 2 keeps 64 and needs no cup day, while
// round 4 keeps 32 and does.
bool CupDayDue(std::int16_t round, std::int32_t clubs) {
  std::int32_t kept = 1;
  for (int halving = (kLeagueRounds - round) / 2; halving > 0; --halving) kept *= 2;
  return clubs > kept;
}

// Remaining becomes the smallest power of two that is at least half the clubs, so from the next
// day on there are no byes. 100 clubs give 64 remaining and 36 ties, with 28 byes. The division
// must not be a whole-number one: 5 clubs would then give 2 remaining and 3 ties, which need 6
// clubs.
CupRound CupRoundOf(std::int32_t clubs) {
  CupRound round;
  while (clubs / 2.0 > round.Remaining) round.Remaining *= 2;
  round.Ties = clubs - round.Remaining;
  return round;
}

std::string CupRoundName(std::int32_t remaining) {
  if (remaining == 1) return "FINAL";
  if (remaining <= 3) return "Meias-finais";
  if (remaining <= 7) return "Quartos de final";
  if (remaining <= 15) return "Oitavos de final";
  return std::to_string(remaining) + " avos de final";
}

void SettleDayGames() {
  TListOfGames& games = *Game().DayGames;
  // The first entry is deleted on every pass, even an empty one that has nothing to finish;
  // otherwise the loop would not end.
  while (games.Count() > 0) {
    if (TGame* game = games.Games(0)) game->Finish();
    games.Delete(0);
  }
}

void CompleteTransfers() {
  ForEachItem<TPlayer>(Game().AllPlayers, [](TPlayer& player) {
    if (player.BuyerId <= 0) return;
    TTeam* buyer = FindTeam(LookUp::ById, player.BuyerId);
    // Cleared before the buyer is checked, so that a purchase by a vanished club does not come up
    // again on the next match day.
    player.BuyerId = 0;
    // A buyer that no longer exists keeps the player where he is.
    if (buyer == nullptr) return;
    // The purchase already took him off the seller's counts; only his entry
    // in the squad is left to go.
    if (TTeam* seller = FindTeam(LookUp::ByPlayerId, player.Id)) {
      seller->Squad.Remove(&player);
      seller->Squad.Pack();
    }
    player.SetContract(WageDemand(buyer->PriceIndex, player));
    // The seller is searched for by his player before this point, while the player is not yet in
    // the buyer's squad. The pending counts then drop, since the arrival is now a real member of
    // the squad.
    buyer->AddPlayer(&player);
    --buyer->PendingArrivals;
    if (player.Nationality == Foreign) --buyer->PendingForeignArrivals;
  });
}

void SortLeagueTables() {
  for (int i = 0; i < TListOfDivisions::kLeagueDivisions; ++i)
    SortList(Game().Divisions->Divisions(i)->Teams, LeagueTableOrder);
}

void DriftInflation() {
  // Three separate statements fix the order of the draws, which C++ leaves open within one
  // expression. With draws between 0 and 1, years ending in 00 to 49 tend upwards and the others
  // downwards: 0.9, 0.6 and 0.2 add 0.013 in 2024 but only 0.001 in 2050.
  const long double r1 = RandomReal();
  const long double r2 = RandomReal();
  const long double r3 = RandomReal();
  const bool firstHalfOfCentury = Game().SeasonYear % 100 < 50;
  InflationLevel += (firstHalfOfCentury ? r1 + r2 - r3 : r1 - r2 - r3) * kDriftStep;
  if (InflationLevel > kMaxInflation) InflationLevel = kMaxInflation;
  if (InflationLevel < kMinInflation) InflationLevel = kMinInflation;
}

// A match between two active humans counts twice; caption rows are skipped because they are no
// matches.
std::int16_t HumanSidesToday(const TListOfGames& games) {
  std::int16_t sides = 0;
  ForEachItem<TGame>(games, [&](const TGame& game) {
    if (game.Kind == CaptionRow) return;
    sides = static_cast<std::int16_t>(sides + TTeam::IsActiveHumanTeam(game.Home) +
                                      TTeam::IsActiveHumanTeam(game.Away));
  });
  return sides;
}

void PlayLeagueDay() {
  GameState& game = Game();
  if (game.ResumeTeamId == 0) {
    SettleDayGames();
    for (int i = 0; i < TListOfDivisions::kLeagueDivisions; ++i)
      game.Divisions->Divisions(i)->PrepareRound(game.CurrentRound);
  }
  SortLeagueTables();
  game.DayGames->PrepareAll(game.CurrentRound);
  if (game.QuitGame != 0) return;
  CompleteTransfers();
  const bool humanPlayed = Ui().RunMatchDay(
      TMatchDayClock::LeagueDay,
      std::to_string(game.CurrentRound) + "ª Jornada - "_cp + std::to_string(game.SeasonYear));
  // The results must be booked before the tables are sorted again below, or the table shown would
  // lack this day.
  SettleDayGames();
  ShowLashes();
  Ui().RepaintMainWindow();
  SortLeagueTables();
  game.Divisions->DevelopPlayers();
  if (humanPlayed || game.CurrentRound == kLeagueRounds)
    Ui().ShowLeagueTable(game.CurrentRound, true, nullptr);
  DriftInflation();
  ClearMatchStatus();
  Ui().RepaintMainWindow();
}

void PlayCupDay() {
  GameState& game = Game();
  // The test takes all clubs of the game, not those left in the cup, so the calendar of cup days
  // depends on the size of the game alone.
  if (!CupDayDue(game.CurrentRound, game.AllTeams.Count())) return;
  std::string roundName;
  if (game.ResumeTeamId == 0) {
    roundName = DrawCupRound();
    if (roundName.empty()) return;
  } else {
    roundName = StoredCupRoundName();
  }
  game.DayGames->PrepareAll(0);
  if (game.QuitGame != 0) return;
  Ui().RunMatchDay(TMatchDayClock::CupDay,
                   "Taça - "_cp + roundName + " - " + std::to_string(game.SeasonYear));
  SettleDayGames();
  ShowLashes();
  // A player bought earlier stays in his old club's squad until the ties are over.
  CompleteTransfers();
  ClearMatchStatus();
}
