#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TTeam;

// The clubs a game holds: four divisions of eight and at least two in the
// pool, at most what the cup's knock-out rounds can take.
inline constexpr int kMinClubs = 34;
inline constexpr int kMaxClubs = 128;
// The start money per point of strength, before the money unit.
inline constexpr std::int32_t StartMoneyBase = 50000;
// The rows of the human players' dialog.
inline constexpr int kHumanPlayers = 6;

// Seeds the game's generator from the clock (or TORVALO_SEED), then
// BuildNewGame.
void NewGame();
// Builds the league of the running game from the team files of the selected
// countries, each within its TeamCount quota, with the referees of
// referee.txe. On return the game is ready unless StartAborted (the referee
// list could not be read) or QuitGame (a league outside 34 to 128 clubs, or
// too few referees, told to the person) is set. A team file that cannot be
// read is told to the person and left out; its country's quota goes to its
// next file.
void BuildNewGame();

// Frees the game when the program ends: every object and list the running
// game holds, as far as its start got.
void EndGame();

// Fills AllTeams from the team files: level 20 first, within a level in the
// order of the folder listing.
void LoadTeamFiles();
// Places 0 to 31 of AllTeams into the four divisions, eight each; every
// other club into the pool.
void AssignDivisions();
// Skills, salaries, money and stadium of every club by its place.
void SetTeamStrengths();
// The strength of the club at `place` of the load order: 49 for the
// strongest, down to 5 at places 28 to 32 and 1 from place 33 on.
std::int16_t StrengthOfPlace(int place);

// A new human coach named `name` takes the computer's place at a random club
// of places 2 to 7 of the fourth division; answers the club. Nil when the
// name is empty or every one of those clubs already has a human coach.
TTeam* AssignHumanCoach(std::string_view name);
// AssignHumanCoach for each name in turn; answers each row's club (nil for
// an empty name).
std::array<TTeam*, kHumanPlayers> DrawHumanTeams(
    const std::array<std::string, kHumanPlayers>& names);
