#pragma once

#include <cstdint>

class TPlayer;
class TTeam;

// The formulas that turn skills, indexes and the inflation level into money,
// in units of the current currency. They keep no state.

// The ticket price of every match of one round of a division or of one cup
// day (cupGame = 1): cheaper as the clubs' price index rises, half as much
// again in the cup, never below half a money unit before the step rounding.
long double TicketPrice(std::int16_t meanSkill, std::int16_t cupGame, long double meanPriceIndex);

// A player's transfer value before any club's view of him.
std::int32_t PlayerBaseValue(const TPlayer& player);

// The price of one new stand of 5000 seats; tier 1, 2 or 3 by the stadium's
// size. A multiple of 50000, never below 50000.
std::int32_t StandPrice(std::int16_t tier);

// Interest charged per match on a loan.
std::int32_t InterestPerMatch(std::int32_t debt);

// The debt up to which the bank lends the club further loan steps: whole
// loan steps, at least one.
std::int32_t CreditLimit(const TTeam& club);
