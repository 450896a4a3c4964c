#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"
#include "league/currency.h"
#include "league/game_lists.h"
#include "league/referee.h"

class TCalendarEntry;
class TCoachEvent;
class TDivision;
class TGame;
class TGameEvent;
class TLash;
class TLastTransfer;
class TLastWinners;
class TListOfDivisions;
class TListOfGames;
class TTeamEvent;

// The game's records that its lists drop as the game goes on: the matches of
// past match days with their events, the fixtures of past seasons, the coach
// changes of past match days, and the history lines beyond their lists'
// limits. Nothing else ever holds one, so the game frees those no list holds.
template <class T>
inline constexpr bool kDroppedRecord =
    std::is_same_v<T, TGame> || std::is_same_v<T, TGameEvent> ||
    std::is_same_v<T, TCalendarEntry> || std::is_same_v<T, TLash> ||
    std::is_same_v<T, TCoachEvent> || std::is_same_v<T, TTeamEvent> ||
    std::is_same_v<T, TLastWinners> || std::is_same_v<T, TLastTransfer>;

// What the id given to a look-up names: the object itself, or for a club
// its coach or a player of its squad. Only the club look-up knows the
// last two.
enum class LookUp : std::int16_t { ById = 1, ByCoachId = 2, ByPlayerId = 3 };

// The whole state of one game: every game object, owned here from the new or
// loaded game until the game is replaced, the global lists that hold their
// handles, and the game's values. The game options and the price levels
// (InflationLevel, EconomyFactor) live with the settings.
class GameState {
 public:
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  // Creates an object owned by the game and answers its handle.
  template <class T, class... Args>
  T* New(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T* Adopt(std::unique_ptr<T> object) {
    T* handle = object.get();
    if constexpr (std::is_same_v<T, TTeam>) clubs_.push_back(handle);
    if constexpr (std::is_same_v<T, TCoach>) coaches_.push_back(handle);
    if constexpr (kDroppedRecord<T>)
      records_.push_back(std::move(object));
    else
      objects_.push_back(std::move(object));
    return handle;
  }

  // Frees every dropped record (kDroppedRecord) that no list of the game
  // holds any more: neither a global list, nor the day's matches' events,
  // nor a club's honours or fixtures, nor a coach's career. The end of a
  // season calls it, when no window is open. Answers how many were freed.
  std::size_t FreeDroppedRecords();

  // The next object id. Throws std::overflow_error rather than pass 32767.
  std::int16_t NextObjectId();

  // Look-ups by id, the first match in list order; nil when nothing
  // matches or the look-up does not know the kind. FindTeam searches
  // AllTeams, FindDivisionOfTeam the division holding the club of that id.
  TTeam* FindTeam(LookUp kind, std::int32_t id);
  TPlayer* FindPlayer(LookUp kind, std::int32_t id);
  TCoach* FindCoach(LookUp kind, std::int32_t id);
  TReferee* FindReferee(LookUp kind, std::int32_t id);
  TDivision* FindDivisionOfTeam(LookUp kind, std::int32_t id);

  // Global lists. Divisions, Referees and DayGames are created by the new or
  // the loaded game; the others always exist.
  TListOfTeams AllTeams;
  TListOfTeams CupTeams;
  TListOfDivisions* Divisions = nullptr;
  TListOfPlayers AllPlayers;
  TListOfCoaches Coaches;
  TListOfReferees* Referees = nullptr;
  TListOfGames* DayGames = nullptr;
  TTorLimitedList LastWinners{20};    // TLastWinners, one per season
  TTorLimitedList LastTransfers{50};  // TLastTransfer
  TTorList Lashes;                    // TLash rows of the match day's coach changes

  std::int16_t NextId = 1;
  std::uint8_t QuitGame = 0;
  std::int16_t CurrentRound = 0;   // 1 to 14
  std::int16_t FirstRound = 0;     // where the season loop starts
  std::uint8_t LeagueDayDone = 0;  // the saved round's league day was played
  std::int16_t ResumeTeamId = 0;   // the human club whose preparation was saved
  std::uint8_t SavedThisRound = 0;
  BoundedText<20> SavedGameName;
  std::int32_t SeasonYear = 0;
  TCurrencyRecord CurrentCurrency;

 private:
  std::vector<std::unique_ptr<TTorObject>> objects_;
  std::vector<std::unique_ptr<TTorObject>> records_;  // kDroppedRecord objects
  // Every club and coach among the objects, in a list or not: what they hold
  // keeps records.
  std::vector<const TTeam*> clubs_;
  std::vector<const TCoach*> coaches_;
};

// The running game. Every Part of the engine reaches the game through it.
GameState& Game();
// Replaces the running game (a new game, a loaded game); answers the old one.
std::unique_ptr<GameState> ReplaceGame(std::unique_ptr<GameState> game);

// The look-ups and the id counter of the running game.
inline std::int16_t NextObjectId() { return Game().NextObjectId(); }
inline TTeam* FindTeam(LookUp kind, std::int32_t id) { return Game().FindTeam(kind, id); }
inline TPlayer* FindPlayer(LookUp kind, std::int32_t id) { return Game().FindPlayer(kind, id); }
inline TCoach* FindCoach(LookUp kind, std::int32_t id) { return Game().FindCoach(kind, id); }
inline TReferee* FindReferee(LookUp kind, std::int32_t id) { return Game().FindReferee(kind, id); }
inline TDivision* FindDivisionOfTeam(LookUp kind, std::int32_t id) {
  return Game().FindDivisionOfTeam(kind, id);
}

// Start-up of the league model.
void InitLeagueModel();
