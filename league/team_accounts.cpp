#include <algorithm>
#include <cstdint>
#include <limits>

#include "league/game_state.h"
#include "league/player.h"
#include "league/price_formulas.h"
#include "league/team.h"

namespace {
// Cash, debt and account totals are 32-bit and may wrap; the wrap is made
// explicit instead of leaving it to signed overflow. The amount is 64-bit so
// that a negated 32-bit amount is always defined.
std::int32_t AddWrapping(std::int32_t total, std::int64_t amount) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) +
                                   static_cast<std::uint32_t>(amount));
}
}  // namespace

int AccountIndex(std::int16_t category) {
  switch (category) {
    case GateReceipts:
      return 0;
    case PlayerSales:
      return 1;
    case Prizes:
      return 2;
    case PlayerPurchases:
      return 3;
    case Wages:
      return 4;
    case StandBuilding:
      return 5;
    case LoanInterest:
      return 6;
    default:
      return -1;
  }
}

void TTeam::Book(std::int16_t category, std::int32_t amount) {
  Cash = AddWrapping(Cash, amount);
  const int index = AccountIndex(category);
  if (index >= 0) {
    std::int32_t& total = Accounts[static_cast<std::size_t>(index)];
    total = AddWrapping(total, amount);
  }
}

std::int32_t TTeam::WageBill() const {
  std::int64_t bill = 0;
  ForEachItem<const TPlayer>(Squad, [&bill](const TPlayer& player) {
    if (player.BuyerId == 0) bill += player.Salary;
  });
  // Salaries that add up beyond 32 bits are capped rather than wrapped into
  // a bill of the wrong sign; the cap can still be negated.
  constexpr std::int64_t kCap = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(bill, -kCap, kCap));
}

void TTeam::PayWages() { Book(Wages, -WageBill()); }

void TTeam::PayInterest() { Book(LoanInterest, -InterestPerMatch(Debt)); }

void TTeam::Borrow() {
  const std::int32_t step = Game().CurrentCurrency.LoanStep;
  Cash = AddWrapping(Cash, step);
  Debt = AddWrapping(Debt, step);
}

void TTeam::Repay() {
  const std::int64_t step = Game().CurrentCurrency.LoanStep;
  Cash = AddWrapping(Cash, -step);
  Debt = AddWrapping(Debt, -step);
}
