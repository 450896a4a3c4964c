#pragma once

#include <cstdint>
#include <string_view>

class TCoach;
class TTeam;

// The rules of the coach manager, with which the people add, remove and send
// on holiday the human coaches of a running game.

// The human coaches of Coaches, on holiday or not.
std::int16_t CountHumanCoaches();
// Fewer than six human coaches play.
bool MayAddHumanCoach();
// At least two human coaches play, so one stays.
bool MayRemoveHumanCoach();

// A new human coach called `name`, in Coaches without a club: he waits for a
// club's job offer.
TCoach* AddHumanCoach(std::string_view name);

// The coach who takes over the club of a removed human coach: the first
// computer coach of Coaches without a club, or nil.
TCoach* FreeComputerCoach();
// Takes the human coach out of Coaches. His club, when he has one, gets the
// FreeComputerCoach and has its finances reset; with no such coach nothing
// changes and the answer is false. He stays owned by the game, since a
// window or the match day may still hold him.
bool RemoveHumanCoach(TCoach& coach);

// After the coach manager, for the club whose match is being prepared: when
// no active human coach runs it any more, the computer picks its line-up and
// the answer is true (the preparation is over).
bool HandOverToComputer(TTeam& club);
