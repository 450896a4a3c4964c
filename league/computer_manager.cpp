#include "league/computer_manager.h"

#include <cstdint>
#include <limits>

#include "foundation/settings.h"
#include "foundation/tor_object.h"
#include "league/coach.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/price_formulas.h"
#include "league/rounding.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/random.h"

namespace {

// The computer moves a salary to the player's demand only when it is this
// far from it.
constexpr long double kRaiseAbove = 1.2L;
constexpr long double kCutBelow = 0.8L;
// A player of an active human coach asks for a raise only from this ratio
// and this margin on (the margin is not scaled by the money unit).
constexpr long double kDemandAbove = 1.3L;
constexpr std::int64_t kDemandMargin = 300;
// A computer club with money sells now and then, one match in this many.
constexpr std::int32_t kCasualSaleOdds = 20;
constexpr long double kSalePriceMarkup = 1.6L;
// A club with its full quota of foreigners and this many players makes room
// for another one.
constexpr int kForeignQuota = 5;
constexpr int kSquadMakingRoom = 21;

long double DemandRatio(std::int32_t demand, std::int32_t salary) {
  // A player paid nothing is short of any demand.
  if (salary <= 0) return std::numeric_limits<long double>::infinity();
  return static_cast<long double>(demand) / salary;
}

bool ComputerKeepsSalary(const TCoach* coach, const TPlayer& player) {
  return coach == nullptr || !coach->IsActiveHuman() || coach->Options.at(player.Nationality) != 0;
}

void ClearMatchFields(TTeam& club) {
  ForEachItem<TPlayer>(club.Squad, [](TPlayer& player) {
    player.Trend = 0;
    player.MatchGoals = 0;
    player.MatchStatus = NotSelected;
    player.SaleTried = 0;
  });
}

void SettleSalaries(TTeam& club) {
  const SalaryReview review = ReviewSalaries(club);
  for (TPlayer* player : {review.Raise, review.Cut}) {
    if (player == nullptr) continue;
    player->Salary = WageDemand(club.PriceIndex, *player);
    player->MovedThisSeason = 1;
  }
  if (review.Demand != nullptr && !club.HandleRaiseRequest(*review.Demand))
    club.OfferForSale(*review.Demand, 0);
}

// A club in the red auctions its least worthy player from nothing; answers
// him, or nil when the cash is not negative or nobody can be sold.
TPlayer* SellForNegativeCash(TTeam& club) {
  if (club.Cash >= 0) return nullptr;
  TPlayer* player = LeastWorthySaleable(club, false);
  if (player != nullptr) club.OfferForSale(*player, 0);
  return player;
}

// The random draw is made only when the club is not short of money.
bool WantsToSell(const TTeam& club, std::int64_t wages, bool foreignQuotaFull) {
  return 3 * static_cast<std::int64_t>(club.Cash) < wages || Random(kCasualSaleOdds) == 0 ||
         (foreignQuotaFull && club.SquadSize >= kSquadMakingRoom);
}

// Repays loan steps the cash can spare after this match's wages and interest,
// else borrows steps until it covers them or the credit is used up.
void ManageLoan(TTeam& club, std::int64_t wages) {
  const std::int64_t step = Game().CurrentCurrency.LoanStep;
  // Without a loan step neither loop could ever end.
  if (step <= 0) return;
  const auto interest = [&club] { return static_cast<std::int64_t>(InterestPerMatch(club.Debt)); };
  while (club.Debt > 0 && club.Cash - wages - interest() > step) club.Repay();
  const std::int64_t limit = CreditLimit(club);
  while (club.Debt < limit && interest() + wages > club.Cash) club.Borrow();
}

// The stand is paid at the price tested before it was built.
void BuildStand(TTeam& club, std::int64_t wages) {
  if (!club.Stadium.CanEnlarge()) return;
  const std::int32_t price = club.Stadium.EnlargePrice();
  if (price + 2 * wages < club.Cash && club.Stadium.Enlarge()) club.Book(StandBuilding, -price);
}

}  // namespace

SalaryReview ReviewSalaries(const TTeam& club) {
  SalaryReview review;
  if (Game().CurrentRound <= 1) return review;
  long double raiseRatio = kRaiseAbove;
  long double cutRatio = kCutBelow;
  long double demandRatio = kDemandAbove;
  ForEachItem<TPlayer>(club.Squad, [&](TPlayer& player) {
    if (player.MovedThisSeason != 0) return;
    const std::int32_t demand = WageDemand(club.PriceIndex, player);
    const long double ratio = DemandRatio(demand, player.Salary);
    if (ComputerKeepsSalary(club.Coach, player)) {
      if (ratio > raiseRatio) {
        review.Raise = &player;
        raiseRatio = ratio;
      }
      if (ratio < cutRatio) {
        review.Cut = &player;
        cutRatio = ratio;
      }
    } else if (ratio > demandRatio &&
               static_cast<std::int64_t>(demand) - player.Salary > kDemandMargin) {
      review.Demand = &player;
      demandRatio = ratio;
    }
  });
  return review;
}

TPlayer* LeastWorthySaleable(const TTeam& club, bool foreignOnly) {
  TPlayer* cheapest = nullptr;
  long double lowest = 0;
  ForEachItem<TPlayer>(club.Squad, [&](TPlayer& player) {
    if (club.SaleBlock(player) != SaleAllowed) return;
    if (foreignOnly && player.Nationality != Foreign) return;
    const long double worth = club.Worth(player);
    if (cheapest == nullptr || worth < lowest) {
      cheapest = &player;
      lowest = worth;
    }
  });
  return cheapest;
}

void TTeam::BeforeGame(TGame& match, std::int16_t round) {
  GameState& game = Game();
  // Resuming a saved game: the clubs prepared before the save are passed over.
  if (game.ResumeTeamId > 0 && game.ResumeTeamId != Id) return;
  const TPlayer* forcedSale = nullptr;
  if (game.ResumeTeamId == 0 && Coach != nullptr && Coach->MatchesManaged > 1) {
    ClearMatchFields(*this);
    SettleSalaries(*this);
    forcedSale = SellForNegativeCash(*this);
  }
  game.ResumeTeamId = 0;
  SubstitutionsLeft = 0;
  MatchGoals = 0;
  LineStrength = {};
  AnnulledGoals = 0;
  if (Coach == nullptr)
    Ui().ShowError(ErrorMessage::Program(Attr.ShortName.str() + ": não tem treinador"_cp));
  if (Coach != nullptr && Coach->IsActiveHuman())
    HumanPreMatch(match, round);
  else
    ComputerManager(forcedSale);
  if (game.QuitGame == 0) ComputeLineStrength();
}

void TTeam::HumanPreMatch(TGame& match, std::int16_t round) {
  Ui().RunPrepareGame(match, *this, round);
}

void TTeam::ComputerManager(const TPlayer* forcedSale) {
  const std::int64_t wages = WageBill();
  AverageSkillCache = AverageSkill();
  const bool foreignQuotaFull = ForeignCount == kForeignQuota;
  if (forcedSale == nullptr && Game().CurrentRound > 1 &&
      WantsToSell(*this, wages, foreignQuotaFull)) {
    if (TPlayer* player = LeastWorthySaleable(*this, foreignQuotaFull))
      OfferForSale(*player, Round(PlayerBaseValue(*player) * EconomyFactor * kSalePriceMarkup));
  }
  ManageLoan(*this, wages);
  BuildStand(*this, wages);
  AutoSelectLineUp();
}

void TTeam::AutoSelectLineUp() {
  ShuffleList(Squad);
  SelectLineUp(1, 3, 3, 2, false);
  SelectLineUp(1, 10, 10, 10, true);
}

void TTeam::RedoAutoLineUp() {
  ForEachItem<TPlayer>(Squad, [](TPlayer& player) { player.MatchStatus = NotSelected; });
  AutoSelectLineUp();
}
