#pragma once

#include <array>
#include <cstdint>

class TPlayer;
class TTeam;

// The rules of the transfer market and of salaries. The club's side of them
// are methods of TTeam (SaleBlock, OfferForSale, ValueToBuyer, Worth, MaxBid,
// MayBuy, AskingPrice, HandleRaiseRequest) and the contract is
// TPlayer::SetContract; these are the rules' tables and free routines.

// A row of the squad a club wants: players per position (goalkeepers,
// defenders, midfielders, forwards) and the target squad size.
struct SquadComposition {
  std::array<std::uint8_t, 4> Wanted;
  std::uint8_t TargetSize;
};
// Indexed by the club's average skill div 10.
extern const std::array<SquadComposition, 6> SquadCompositionTable;
// The row of a club of that average skill; skills beyond the table take its
// nearest row.
const SquadComposition& SquadCompositionFor(std::int16_t averageSkill);

// Why a club cannot sell a player (TTeam::SaleBlock); 0 he may be sold.
enum SaleBlockCode : std::int16_t {
  SaleAllowed = 0,
  SquadTooSmall = 1,
  AlreadySold = 2,
  MovedThisSeasonBlock = 3,
  SaleTriedBlock = 4,
  LastGoalkeeper = 5,
  TooFewOutfieldPlayers = 6,
};
// The texts of the codes, shown when a sale is refused; entry 0 is empty.
extern const std::array<const char*, 7> SaleBlockMessages;

// An asking price cut down to the step of its size: 100000 from 2000000 on,
// 50000 from 1000000, 25000 above 500000, 10000 above 100000, else 1000.
std::int32_t RoundAskingPrice(std::int32_t price);

// Salaries are whole multiples of kSalaryStepUnits money units, from one
// step up to kMaxSalaryUnits units.
inline constexpr std::int32_t kSalaryStepUnits = 50;
inline constexpr std::int32_t kMaxSalaryUnits = 50000;
// `amount` on the salary grid: rounded to whole steps and kept within 32
// bits; 0 while no currency is chosen.
std::int32_t RoundSalary(long double amount);

// The salary the player asks of a club with that price index: a multiple of
// 50 money units within 50 to 50000 units; an injured player keeps a higher
// salary he already earns.
std::int32_t WageDemand(long double priceIndex, const TPlayer& player);

// The salary window's cases: a raise asked by the player, or the amount he
// demands after refusing the coach's contract offer. Each has a forced
// variant (the value + 1) for a player the club cannot sell.
enum SalaryDemandKind : std::uint8_t {
  RaiseRequest = 0,
  ForcedRaise = 1,
  ContractRefused = 2,
  ForcedContract = 3,
};
// Asks the club's coach to pay the player `amount` (kind RaiseRequest or
// ContractRefused); when the club cannot sell him the coach must accept.
// On acceptance the player earns `amount` and counts as moved this season.
// Answers whether the salary was raised.
bool SettleSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount, SalaryDemandKind kind);
// The kind put to the coach: its forced variant when the club cannot sell
// the player now.
SalaryDemandKind ShownSalaryDemandKind(const TTeam& club, const TPlayer& player,
                                       SalaryDemandKind kind);
// The player earns `amount` from now on and counts as moved this season.
void PaySalaryDemand(TPlayer& player, std::int32_t amount);
