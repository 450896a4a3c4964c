#pragma once

#include <array>
#include <cstdint>

class TPlayer;
class TTeam;

// The formulas that turn skills, indexes and the inflation level into money,
// in units of the current currency. They keep no state.

// The ticket price of every match of one round of a division or of one cup
// day (cupGame = 1): cheaper as the clubs' price index rises, half as much
// again in the cup, never below half a money unit before the step rounding.
long double TicketPrice(std::int16_t meanSkill, std::int16_t cupGame, long double meanPriceIndex);

// Power(n, exponent) of the whole numbers 0 to 50 that skills and average
// skills take, worked out once with Power itself; any other n is worked out
// when asked.
class SkillPowers {
 public:
  explicit SkillPowers(long double exponent);
  long double operator()(std::int32_t n) const;

 private:
  static constexpr std::int32_t kHighest = 50;
  long double exponent_;
  std::array<long double, kHighest + 1> powers_;
};

// Power(skill, 1.04): how a skill weighs in wages and transfer values.
long double SkillPower(std::int16_t skill);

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
