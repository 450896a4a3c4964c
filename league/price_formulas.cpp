/*
 * Works out ticket prices, player values, stand prices, loan interest and credit limits from
 * skills, the inflation level and the running game's currency. Fractions are kept in long double
 * and brought to whole numbers by Round, which stops at the 32-bit bounds. The formulas store no
 * result, so the same club or player is priced differently once the currency or InflationLevel
 * changes.
 */
#include "league/price_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/settings.h"
#include "foundation/utilities.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/rounding.h"
#include "league/team.h"

namespace {
const TCurrencyRecord& Currency() { return Game().CurrentCurrency; }
}  // namespace

long double TicketPrice(std::int16_t meanSkill, std::int16_t cupGame, long double meanPriceIndex) {
  // The floor keeps the square root and the division below defined for an index of zero or less.
  const long double index = meanPriceIndex < 0.1L ? 0.1L : meanPriceIndex;
  const long double unit = Currency().MoneyUnit;
  const long double value = unit * InflationLevel / std::sqrt(index) * meanSkill / 5.0L;
  const long double cup = cupGame == 1 ? 1.0L : 0.0L;
  // The value is twice the price, so halving after rounding gives steps of one half. With unit,
  // inflation and index at 1 and a mean skill of 30 the value is 6: 3 in the league, Round(9) / 2
  // = 4.5 in the cup.
  long double price = Round(value * (1.0L + 0.5L * cup)) / 2.0L;
  if (price < unit * 0.5L) price = unit * 0.5L;
  const long double step = Currency().TicketStep;
  if (step > 1.0L) price = Round(price / step) * step;
  return price;
}

SkillPowers::SkillPowers(long double exponent) : exponent_(exponent) {
  for (std::int32_t n = 0; n <= kHighest; ++n)
    powers_[static_cast<std::size_t>(n)] = Power(n, exponent);
}

long double SkillPowers::operator()(std::int32_t n) const {
  if (n < 0 || n > kHighest) return Power(n, exponent_);
  return powers_[static_cast<std::size_t>(n)];
}

long double SkillPower(std::int16_t skill) {
  // Built on the first call and kept, so later skills from 0 to 50 cost only an array read.
  static const SkillPowers weights(1.04L);
  return weights(skill);
}

std::int32_t PlayerBaseValue(const TPlayer& player) {
  const long double traits = 1.0L - 0.2L * player.Temperament / 5.0L -
                             0.2L * player.InjuryProneness / 10.0L +
                             0.2L * player.PenaltyAbility / 10.0L;
  return Round(SkillPower(player.Skill) * Currency().MoneyUnit * InflationLevel * traits * 2000.0L);
}

std::int32_t StandPrice(std::int16_t tier) {
  // With inflation 1 and a money unit of 1000, tier 1 gives 700 and so a price of 35000000; tier 2
  // gives 990 and 49500000.
  const std::int32_t stands = Round(std::sqrt(static_cast<long double>(tier)) * InflationLevel *
                                    35000.0L * Currency().MoneyUnit / 50000.0L);
  // The product stays in 64 bits until the floor, so no stand price wraps.
  const std::int64_t price = std::max<std::int64_t>(50000LL * stands, 50000);
  return static_cast<std::int32_t>(std::min<std::int64_t>(price, INT32_MAX));
}

std::int32_t InterestPerMatch(std::int32_t debt) { return Round(debt * 0.05L); }

std::int32_t CreditLimit(const TTeam& club) {
  const std::int32_t step = Currency().LoanStep;
  if (step <= 0) return 0;  // no currency chosen: the bank lends nothing
  const std::int32_t worth = Round(club.AverageSkill() * club.Form.Value() * InflationLevel *
                                   Currency().MoneyUnit * 20000.0L);
  // Integer division drops the part step: with a step of 1000, a worth of 2700 gives 2000, and 999
  // gives 0, which becomes one step.
  const std::int32_t limit = worth / step * step;
  return limit == 0 ? step : limit;
}
