#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "league/game_event.h"

class TGame;
class TListOfPlayers;
class TPlayer;
class TTeam;
class TTorObject;
struct TCurrencyRecord;

// The rules of the preparation screen a human coach sees before each match
// of his club, other than the line-up (league/line_up_choice.h) and the
// player deals (league/player_deals.h).

// The automatic save after the screen closes is due: every round with
// `saveGameWhen` 1, rounds divisible by 3 with 2, always in round 1, and
// never twice in one round.
bool AutoSaveDue(std::int16_t saveGameWhen, std::int16_t round, bool savedThisRound);

// "Sair": saves the game so that loading it reopens this club's preparation
// of `match` (SaveGame), then ends it (QuitGame). When the save fails, the
// error (a FileError) goes on to the caller with the game going on: QuitGame
// stays as it was, and SaveGame leaves the resume marks and the old saved
// game as they were.
void SaveAndQuit(const TGame& match, const TTeam& club);
// The save after the screen closed, when AutoSaveDue says so; true when it
// saved. A failed save throws as SaveAndQuit does.
bool AutoSavePreparation(const TGame& match, const TTeam& club);
// "Sair sem gravar": the game ends and this round is not saved again.
void QuitWithoutSaving();

// The last result of this fixture at this venue, told from the club's side
// ("V 2:1 (1998)", "E", "D"); `side` 0 when the club plays at home. Empty
// when the clubs have not met there.
std::string LastMeetingText(const TTeam& club, const TTeam& opponent, GameSide side);

// A ticket price as the screen shows it: in whole coins with the short money
// word when the money unit is a thousand coins, else with two decimals when
// prices go below one unit and none otherwise, with the money word.
std::string TicketPriceText(long double price, const TCurrencyRecord& currency);

// Appends every player of the game, in the order of the list of all players,
// whom the club bought this match day (he joins at its end).
void CollectAcquisitions(const TTeam& club, TListOfPlayers& list);

// The squad a chosen row of a list leads to: the club that holds a player
// now, and the player to preselect (nil for none).
struct SquadChoice {
  TTeam* Club;
  TPlayer* Player;
};
// A fixture of a calendar (a TCalendarEntry): its opponent's squad.
std::optional<SquadChoice> SquadOfFixture(const TTorObject* row);
// A transfer (a TLastTransfer): the squad that holds the player today.
std::optional<SquadChoice> SquadOfTransfer(const TTorObject* row);
// A player: the squad that holds him.
std::optional<SquadChoice> SquadOfPlayer(TPlayer* player);
