/*
 * Supports the screen before a match: when to save, how to quit, the texts for the last meeting
 * and the ticket price, and which squad to show for a list row. Saving and quitting work through
 * flags in the shared game state. The squad lookups answer nothing when a row or a club does not
 * fit, so callers must check the result.
 */
#include "league/preparation.h"

#include <cstdlib>

#include "foundation/settings.h"
#include "league/calendar.h"
#include "league/currency.h"
#include "league/game.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/history.h"
#include "league/player.h"
#include "league/rounding.h"
#include "league/saved_game.h"
#include "league/team.h"

namespace {
constexpr std::int16_t kSaveEveryRound = 1;
constexpr std::int16_t kSaveEveryThirdRound = 2;

// V for more goals than the other side, E for equal, D for fewer.
char Outcome(int goalsFor, int goalsAgainst) {
  return goalsFor > goalsAgainst ? 'V' : goalsFor == goalsAgainst ? 'E' : 'D';
}

// `value` rounded to `decimals` places, with a point and no separators.
std::string FixedText(long double value, int decimals) {
  // Rounds once on the scaled whole number, so a carry reaches the integer part: 1.999 to two
  // places becomes 200 and reads 2.00.
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t scaled = Round(value * static_cast<long double>(scale));
  const std::int64_t magnitude = std::llabs(scaled);
  std::string text = std::to_string(magnitude / scale);
  if (decimals > 0) {
    // Pads the lost leading zeros: 3.05 is 305, whose remainder 5 must read 05.
    const std::string fraction = std::to_string(magnitude % scale);
    text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  // The sign comes from the rounded number, so -0.004 to two places shows no minus.
  return (scaled < 0 ? "-" : "") + text;
}
}  // namespace

bool AutoSaveDue(std::int16_t saveGameWhen, std::int16_t round, bool savedThisRound) {
  if (savedThisRound) return false;
  // Round 1 is due under whatever setting; the third-round setting adds 3, 6, 9 and so on.
  return saveGameWhen == kSaveEveryRound ||
         (saveGameWhen == kSaveEveryThirdRound && round % 3 == 0) || round == 1;
}

void SaveAndQuit(const TGame& match, const TTeam& club) {
  // The file keeps no QuitGame: it is set once the game is safe.
  SaveGame(club, match);
  Game().QuitGame = 1;
}

bool AutoSavePreparation(const TGame& match, const TTeam& club) {
  const GameState& game = Game();
  if (!AutoSaveDue(saveGameWhen, game.CurrentRound, game.SavedThisRound != 0)) return false;
  SaveGame(club, match);
  return true;
}

void QuitWithoutSaving() {
  Game().QuitGame = 1;
  // Marks the round as saved so that AutoSaveDue answers false and no automatic save follows.
  Game().SavedThisRound = 1;
}

std::string LastMeetingText(const TTeam& club, const TTeam& opponent, GameSide side) {
  const bool home = side == HomeSide;
  // Reads the home club's own results. When `club` plays away, the goals are swapped to its view:
  // the opponent's 2:1 of 1995 becomes "D 1:2 (1995)".
  const TLastResult* result =
      home ? club.LastResults.FindByOpponent(opponent) : opponent.LastResults.FindByOpponent(club);
  if (result == nullptr) return {};
  const int goalsFor = home ? result->GoalsFor : result->GoalsAgainst;
  const int goalsAgainst = home ? result->GoalsAgainst : result->GoalsFor;
  return std::string(1, Outcome(goalsFor, goalsAgainst)) + " " + std::to_string(goalsFor) + ":" +
         std::to_string(goalsAgainst) + " (" + std::to_string(result->Year) + ")";
}

std::string TicketPriceText(long double price, const TCurrencyRecord& currency) {
  // Such currencies show the price times 1000 without decimals: 1.25 reads 1250 before the short
  // suffix.
  if (currency.DisplayFactor > 1) return FixedText(price * 1000, 0) + currency.ShortSuffix;
  return FixedText(price, currency.TicketStep < 1.0L ? 2 : 0) + currency.Suffix;
}

// Adds to what the list already holds; it is not emptied first.
void CollectAcquisitions(const TTeam& club, TListOfPlayers& list) {
  ForEachItem<TPlayer>(Game().AllPlayers, [&](TPlayer& player) {
    if (player.BuyerId == club.Id) list.Add(&player);
  });
}

std::optional<SquadChoice> SquadOfFixture(const TTorObject* row) {
  // The cast gives nil both for a nil row and for a row of another type.
  const auto* fixture = dynamic_cast<const TCalendarEntry*>(row);
  if (fixture == nullptr) return std::nullopt;
  TTeam* club = FindTeam(LookUp::ById, fixture->OpponentId);
  if (club == nullptr) return std::nullopt;
  return SquadChoice{club, nullptr};
}

std::optional<SquadChoice> SquadOfTransfer(const TTorObject* row) {
  const auto* transfer = dynamic_cast<const TLastTransfer*>(row);
  if (transfer == nullptr) return std::nullopt;
  // Goes by the player's id, so it shows the squad he is in now, which may differ from that of the
  // transfer.
  return SquadOfPlayer(FindPlayer(LookUp::ById, transfer->PlayerId));
}

std::optional<SquadChoice> SquadOfPlayer(TPlayer* player) {
  if (player == nullptr) return std::nullopt;
  TTeam* club = FindTeam(LookUp::ByPlayerId, player->Id);
  // A player in no squad has nothing to show.
  if (club == nullptr) return std::nullopt;
  return SquadChoice{club, player};
}
