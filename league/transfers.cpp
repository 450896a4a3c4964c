/*
 * Decides who may be sold or bought, at what price, and what salary a player asks. The squad
 * wanted at a club's average skill feeds ValueToBuyer, which MaxBid turns into an offer, and
 * Worth, which AskingPrice turns into the seller's price. SaleBlock guards the selling side and
 * also decides whether a salary demand is binding. Accepting a demand or a contract sets
 * MovedThisSeason, which SaleBlock reads from then on.
 */
#include "league/transfers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/price_formulas.h"
#include "league/rounding.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "platform/real48.h"

// The target size is a figure of its own, not the sum of the four counts: the first row wants 21
// players by position but aims at 22.
const std::array<SquadComposition, 6> SquadCompositionTable = {{
    {{3, 8, 7, 3}, 22},
    {{3, 8, 7, 4}, 22},
    {{3, 8, 8, 5}, 23},
    {{4, 8, 8, 5}, 24},
    {{4, 9, 8, 5}, 25},
    {{4, 9, 8, 5}, 26},
}};

// Indexed by the result of SaleBlock, so the order must follow SaleBlockCode.
const std::array<const char*, 7> SaleBlockMessages = {
    "",
    "Não pode vender mais jogadores"_cp,
    "Este jogador já estyá vendido"_cp,
    "Este jogador só pode ser vendido na próxima época"_cp,
    "Só pode tentar vender este jogador novamente no próximo jogo"_cp,
    "Não pode vender mais guarda-redes"_cp,
    "Não pode vender mais jogadores de campo"_cp,
};

namespace {
// A squad of this many players or fewer sells nobody.
constexpr int kSmallestSellingSquad = 11;
// Nor does one left with this many outfield players or fewer.
constexpr int kFewestOutfieldPlayers = 10;
// A buyer takes nobody once his squad and arrivals reach this many...
constexpr int kFullSquad = 24;
// ... and no foreigner once his foreigners and foreign arrivals reach this.
constexpr int kMostForeigners = 5;
// A computer seller keeps a player worth more than this to him.
constexpr long double kHighestWorthForSale = 1.95L;

std::int32_t MoneyUnit() { return Game().CurrentCurrency.MoneyUnit; }

long double FourthRoot(long double x) { return std::sqrt(std::sqrt(x)); }

std::int32_t ClampToInt32(std::int64_t amount) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The amount rounded to the salary grid, kept in 64 bits since 50 units of a
// large amount pass 32 bits.
std::int64_t RoundToFiftyUnits(long double amount) {
  const std::int64_t unit = MoneyUnit();
  // Also keeps the division below from dividing by zero.
  if (unit <= 0) return 0;  // no currency chosen yet
  // With a unit of 1000, 130000 is 2.6 steps, rounds to 3 and gives 150000.
  return static_cast<std::int64_t>(Round(amount / kSalaryStepUnits / unit)) * kSalaryStepUnits *
         unit;
}

bool HasHumanCoach(const TTeam& club) { return club.Coach != nullptr && club.Coach->Human != 0; }

// A buyer wants a player of his own country or country group more, the more
// so the more foreigners he already has.
long double NationalityFactor(int relation, const TTeam& buyer) {
  // With 5 foreigners the factors are 1.75 for the same country and 1.4 for the same group.
  switch (relation) {
    case SameCountry:
      return 1.5L + 0.05L * buyer.ForeignCount;
    case SameGroup:
      return 1.15L + 0.05L * buyer.ForeignCount;
    default:
      return 1.0L;
  }
}

// A player who will miss matches is bought for less.
std::int32_t LowerForAbsence(std::int32_t bid, const TPlayer& player) {
  const int matchesMissed = player.Injury + player.Suspension;
  // The logarithm needs a positive count. One missed match costs nothing, since log 1 is 0; ten
  // divide the bid by about 1.23.
  if (matchesMissed <= 0) return bid;
  return Round(bid / (1.0L + 0.1L * std::log(static_cast<long double>(matchesMissed))));
}
}  // namespace

const SquadComposition& SquadCompositionFor(std::int16_t averageSkill) {
  const int last = static_cast<int>(SquadCompositionTable.size()) - 1;
  // An average of 37 gives row 3; from 50 on it stays at row 5.
  return SquadCompositionTable[static_cast<std::size_t>(std::clamp(averageSkill / 10, 0, last))];
}

std::int32_t RoundAskingPrice(std::int32_t price) {
  std::int32_t step = 1000;
  if (price >= 2000000)
    step = 100000;
  else if (price >= 1000000)
    step = 50000;
  else if (price > 500000)
    step = 25000;
  else if (price > 100000)
    step = 10000;
  // Integer division cuts down, never up: 1234567 has step 50000 and becomes 1200000. A price
  // below 1000 becomes 0.
  return price / step * step;
}

std::int32_t RoundSalary(long double amount) { return ClampToInt32(RoundToFiftyUnits(amount)); }

// The wish grows with the square root of the price index, so a fourfold index doubles it. It is
// put on the grid first and then limited; both limits are whole steps, so the result stays on the
// grid.
std::int32_t WageDemand(long double priceIndex, const TPlayer& player) {
  const std::int64_t unit = MoneyUnit();
  static const long double kThousandFactor = Power(1000.0L, 0.04L);
  const long double wish = std::sqrt(priceIndex) * unit * InflationLevel * 35.0L *
                           SkillPower(player.Skill) * kThousandFactor;
  std::int64_t demand = RoundToFiftyUnits(wish);
  demand = std::max(demand, kSalaryStepUnits * unit);
  demand = std::min(demand, kMaxSalaryUnits * unit);
  const std::int32_t salary = ClampToInt32(demand);
  return player.Injury >= 1 ? std::max(salary, player.Salary) : salary;
}

SalaryDemandKind ShownSalaryDemandKind(const TTeam& club, const TPlayer& player,
                                       SalaryDemandKind kind) {
  if (club.SaleBlock(player) == SaleAllowed) return kind;
  // Setting the lowest bit turns 0 into 1 and 2 into 3, and leaves a forced kind as it is.
  return static_cast<SalaryDemandKind>(kind | 1);
}

// Marking the player as moved makes SaleBlock refuse him, so a further demand in that state is
// shown in its forced variant.
void PaySalaryDemand(TPlayer& player, std::int32_t amount) {
  player.Salary = amount;
  player.MovedThisSeason = 1;
}

bool SettleSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount, SalaryDemandKind kind) {
  // Must be worked out before the payment, which itself changes what SaleBlock answers. The window
  // call stands first in the condition below so that the coach sees the demand even when it is
  // forced.
  const SalaryDemandKind shown = ShownSalaryDemandKind(club, player, kind);
  // A player who cannot be sold gets what he asks, whatever the window says.
  const bool accepted = Ui().RunSalaryDemand(club, player, amount, shown) || (shown & 1) != 0;
  if (!accepted) return false;
  PaySalaryDemand(player, amount);
  return true;
}

void TPlayer::SetContract(std::int32_t salary) {
  Salary = salary;
  MatchStatus = NotSelected;
  MovedThisSeason = 1;
}

// The first reason that applies is returned, so the order of the tests decides which message is
// shown: the squad's size, then the player's own state, then his position.
std::int16_t TTeam::SaleBlock(const TPlayer& player) const {
  if (SquadSize <= kSmallestSellingSquad || Squad.Count() <= kSmallestSellingSquad)
    return SquadTooSmall;
  if (player.BuyerId > 0) return AlreadySold;
  if (player.MovedThisSeason != 0) return MovedThisSeasonBlock;
  if (player.SaleTried != 0) return SaleTriedBlock;
  const int goalkeepers = PositionCounts[PlayerPosition::Goalkeeper];
  if (player.Attr.Position == PlayerPosition::Goalkeeper) {
    if (goalkeepers <= 1) return LastGoalkeeper;
  } else if (SquadSize - goalkeepers <= kFewestOutfieldPlayers) {
    // A squad of 12 with 2 goalkeepers has 10 outfield players and sells none of them; with 13 it
    // has 11 and may.
    return TooFewOutfieldPlayers;
  }
  return SaleAllowed;
}

bool TTeam::OfferForSale(TPlayer& player, std::int32_t price) {
  return Ui().RunPlayerAuction(*this, player, price / 1000 * 1000);
}

long double TTeam::ValueToBuyer(const TPlayer& player) const {
  return ValueToBuyer(player, AverageSkill(), RelationOf(player));
}

// Takes the average and the relation from the caller, so MaxBid can reuse the average it already
// has.
long double TTeam::ValueToBuyer(const TPlayer& player, std::int16_t average, int relation) const {
  const SquadComposition& wanted = SquadCompositionFor(average);
  const std::uint8_t position = player.Attr.Position;
  // The added ones keep an empty position or squad from dividing by zero. At average 35 with 8
  // midfielders and 23 players, a midfielder of skill 40 gives 40/40 * 9/9 * 24/24 = 1; with no
  // midfielders the middle term is 9 and the root about 1.73.
  long double value = FourthRoot(
      static_cast<long double>(player.Skill) / (average + 5) * (wanted.Wanted.at(position) + 1) /
      (PositionCounts.at(position) + 1) * wanted.TargetSize / (SquadSize + 1));
  static const SkillPowers averageWeights(0.1L);
  value *= averageWeights(average);
  // A club with a single goalkeeper is keener on a second.
  if (position == PlayerPosition::Goalkeeper && PositionCounts[position] == 1) value *= 1.5L;
  long double factor = NationalityFactor(relation, *this);
  if (player.Attr.Star != 0) factor *= 1.1L;
  return value * factor;
}

// Only the temperament term goes under the fourth root, and it is 1 at temperament 4; the squad
// and skill terms count in full, unlike in ValueToBuyer. The average comes from AverageSkillCache,
// so the result is only as current as that field.
long double TTeam::Worth(const TPlayer& player) const {
  const SquadComposition& wanted = SquadCompositionFor(AverageSkillCache);
  const std::uint8_t position = player.Attr.Position;
  const long double worth = FourthRoot(5.0L / (player.Temperament + 1)) *
                            wanted.Wanted.at(position) / (PositionCounts.at(position) + 1) *
                            wanted.TargetSize / (SquadSize + 1) * player.Skill /
                            (AverageSkillCache + 1);
  switch (player.Nationality) {
    case SameCountry:
      return worth * 1.5L;
    case SameGroup:
      return worth * 1.2L;
    default:
      return worth;
  }
}

int TTeam::RelationOf(const TPlayer& player) const {
  return NationalityRelation(player.Attr.Country, Attr.Country);
}

std::int32_t TTeam::MaxBid(const TPlayer& player, std::int32_t salary) const {
  return MaxBid(player, salary, RelationOf(player));
}

std::int32_t TTeam::MaxBid(const TPlayer& player, std::int32_t salary, int relation) const {
  const std::uint8_t position = player.Attr.Position;
  const std::int16_t average = AverageSkill();
  // A club with exactly the wanted number in his position bids nothing.
  if (PositionCounts.at(position) == SquadCompositionFor(average).Wanted.at(position)) return 0;
  Real48 bid = PlayerBaseValue(player) * ValueToBuyer(player, average, relation);
  const long double wages = WageBill();
  // The number of wage bills, new salary included, that the cash left after the bid would cover;
  // the 1 avoids a zero divisor. Below 3 the bid is cut to keep three of them. Above 5 it grows
  // from a factor of about 1, as log 5 is near 1.6; a reserve of 6 gives about 1.12.
  const Real48 reserve = (Cash - bid.Value()) / (wages + 1 + salary);
  if (reserve.Value() < 3.0L)
    bid = Cash - 3 * (wages + salary);
  else if (reserve.Value() > 5.0L)
    bid = bid.Value() * std::log(reserve.Value()) / 1.6L;
  // More than ten wage bills left raises the bid again. The ratio less 9 is then above 1, so its
  // logarithm is positive: a ratio of 20 adds about 24 percent.
  if (wages > 100 && Cash - bid.Value() > 10 * wages)
    bid = bid.Value() * (1 + std::log((Cash - bid.Value()) / wages - 9) / 10);
  // With cash 1000000, bid 447940 and wages 90000, the second amount is 552060 - 450000 = 102060,
  // and that is the offer. A negative result becomes 0.
  const std::int32_t offer =
      std::max(0, std::min(Round(bid.Value()), Round(Cash - bid.Value() - 5 * wages)));
  return LowerForAbsence(offer, player);
}

bool TTeam::MayBuy(const TPlayer& player, const TTeam& seller) const {
  if (SquadSize + PendingArrivals >= kFullSquad) return false;
  if (ForeignCount + PendingForeignArrivals >= kMostForeigners &&
      NationalityRelation(Attr.Country, player.Attr.Country) == Foreign)
    return false;
  // Two people trade only through auctions.
  return !(HasHumanCoach(*this) && HasHumanCoach(seller));
}

// An answer of 0 means the player is not for sale. Without a buyer the price carries no supplement
// for nationality.
std::int32_t TTeam::AskingPrice(const TPlayer& player, const TTeam* buyer) const {
  if (SaleBlock(player) != SaleAllowed || HasHumanCoach(*this)) return 0;
  const Real48 worth = Worth(player);
  if (worth.Value() > kHighestWorthForSale) return 0;
  std::int32_t price = Round(PlayerBaseValue(player) * 3.5L * worth.Value());
  if (buyer != nullptr) {
    // The supplements are the same in every currency.
    switch (NationalityRelation(player.Attr.Country, buyer->Attr.Country)) {
      case SameCountry:
        // A price of 100000 becomes 130000 * 1.6 = 208000, which RoundAskingPrice cuts to 200000.
        price = Round((price + 30000.0L) * 1.6L);
        break;
      case SameGroup:
        price = Round((price + 15000.0L) * 1.3L);
        break;
      default:
        break;
    }
  }
  return RoundAskingPrice(price);
}

bool TTeam::HandleRaiseRequest(TPlayer& player) {
  // Rises evenly with the rounds: 1.0 at round 0 and 1.2 at round 14, where the demand is 1.32
  // times the usual wage.
  const long double lateInSeason = 1.0L + 0.2L * Game().CurrentRound / 14.0L;
  const std::int32_t amount = RoundSalary(WageDemand(PriceIndex, player) * lateInSeason * 1.1L);
  return SettleSalaryDemand(*this, player, amount, RaiseRequest);
}
