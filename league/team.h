#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/team_file.h"
#include "foundation/team_file_records.h"
#include "foundation/tor_object.h"
#include "league/coach_market.h"
#include "league/fixture_tables.h"
#include "league/game_event.h"
#include "league/game_lists.h"
#include "league/history.h"
#include "league/stadium.h"
#include "platform/real48.h"

class BinaryFile;
class TCalendar;
class TCoach;
class TDivision;
class TGame;
class TPlayer;

// The modes of TTeam::AutoSubstitute.
enum AutoSubstituteMode : std::int16_t { ReplaceInjured = 0, ReplaceSentOff = 1 };

// The account categories of Book; every other value changes the cash only.
enum AccountCategory : std::int16_t {
  GateReceipts = 1,
  PlayerSales = 2,
  Prizes = 3,
  PlayerPurchases = 21,
  Wages = 22,
  StandBuilding = 23,
  LoanInterest = 24,
};
inline constexpr int kAccounts = 7;
// One season's totals, by the index of their category (incomes positive,
// expenses negative).
using AccountBlock = std::array<std::int32_t, kAccounts>;
// The index of a category in an account block; -1 for any other value.
int AccountIndex(std::int16_t category);

// A team file for a game must name at least this many players.
inline constexpr int kMinSquadFromTeamFile = 14;
// The levels a new game loads, weakest to strongest.
inline constexpr int kLowestTeamLevel = 1;
inline constexpr int kHighestTeamLevel = 20;

// Reads a whole team file that a new game can field: 14 to 255 players, each
// in one of the four positions, and a level of 1 to 20. Throws FileError
// naming the file for any other.
TTeamFile ReadGameTeamFile(BinaryFile& file);

// Columns of the club's row.
enum TeamColumn : std::int32_t {
  TeamColLongName = 0x01,
  TeamColShortName = 0x02,
  TeamColPoints = 0x04,
  TeamColLeagueRow = 0x08,
  TeamColDebt = 0x10,
  TeamColCash = 0x20,
};

// The form colours (TColor values).
inline constexpr std::int32_t kFormGood = 0x0000FF00;
inline constexpr std::int32_t kFormBad = 0x000000FF;
inline constexpr std::int32_t kFormFair = 0x0000FFFF;

// A club of a running game.
class TTeam : public TTorObject {
 public:
  // Takes the next object id; its new computer coach takes the following one
  // and is not yet in the list of coaches.
  TTeam();
  ~TTeam() override;
  TTeam(const TTeam&) = delete;
  TTeam& operator=(const TTeam&) = delete;

  // Reads a club record of a saved game into a new club of the game, adding
  // its players to the squad and to the list of all players and resolving its
  // coach by id (so the coaches load first). Keeps the stored id; throws
  // FileError on a short or damaged file.
  static TTeam* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Fills a club just created from a team file at its start: attributes,
  // players (added to the squad and to the list of all players) and coach
  // (added to the list of coaches). Throws FileError for a file that
  // ReadGameTeamFile refuses.
  void ReadTeamFile(BinaryFile& file);

  std::string Describe(std::int32_t columns) const override;
  std::int32_t TextColor() const override { return Attr.ForeColor; }
  std::int32_t FillColor() const override { return Attr.BackColor; }

  // Squad bookkeeping: the counters change only through these two.
  void AddPlayer(TPlayer* player);
  void RemovePlayer(TPlayer* player);

  // The start of a season: rotates the account blocks, clears the league row;
  // a league club takes its round slots and calendar from its place in the
  // division, any other club's calendar is emptied.
  void NewSeason(TDivision& division, TTeam* ownHandle, bool inLeague);
  // Rounded mean skill of the squad; 0 for an empty squad. Does not refresh
  // AverageSkillCache.
  std::int16_t AverageSkill() const;
  // Throws std::out_of_range outside the squad.
  TPlayer* Players(int index) const;
  void BuildCalendar(int index, TListOfTeams& divisionTeams);
  // The form as the morale gauges show it, ten levels to a point of form
  // from 0 to kHighestFormLevel, and the colour they show it in.
  static constexpr std::int32_t kHighestFormLevel = 20;
  std::int32_t FormLevel() const;
  std::int32_t FormColor() const;
  // A human coach leaves the club to the computer: salaries are capped at the
  // players' demands and a negative cash becomes 0.
  void ResetFinances();
  // The club is run by a person (its coach is human and not on holiday).
  static bool IsActiveHumanTeam(const TTeam* club);

  // Line-up. SelectLineUp completes the selection from wanted numbers per
  // position (goalkeepers, defenders, midfielders, forwards), counting the
  // players already on the pitch or on the bench; with `bench` it also fills
  // the bench. Sets SubstitutionsLeft; answers true.
  bool SelectLineUp(std::int16_t goalkeepers, std::int16_t defenders, std::int16_t midfielders,
                    std::int16_t forwards, bool bench);
  // The squad has that many fit players in each position.
  bool HasFitPlayers(std::int16_t goalkeepers, std::int16_t defenders, std::int16_t midfielders,
                     std::int16_t forwards) const;
  // One match less of suspension and injury for every squad player.
  void CountDownAbsences();
  // Each player's skill drifts one point toward the band target - 5 to
  // target + 5, in the direction of his trend.
  void DevelopPlayers(std::int16_t target);

  // The match model on the club's side of a match.
  // A goal from open play in `minute` against `opponent`, the club playing on
  // `side` (0 home, 1 away); the scorer is answered in `scorer`.
  bool GoalChance(std::int16_t minute, const TTeam& opponent, TPlayer*& scorer, GameSide side);
  // A player on the pitch is sent off (and suspended) or injured; the player
  // drawn is answered either way.
  bool SendOff(TPlayer*& player);
  bool Injure(TPlayer*& player);
  // One squad player drawn: his trend falls on the pitch and rises off it.
  void NudgeTrend();
  // The four line sums of the players on the pitch.
  void ComputeLineStrength();
  // A computer club replaces `player`, lost by injury or, when he is the
  // goalkeeper, by a sending-off; true when a substitution was made
  // (league/substitution.cpp).
  bool AutoSubstitute(TPlayer& player, AutoSubstituteMode mode);
  // The player on the pitch who faces a penalty (lowest position, then
  // highest skill); the first squad player when nobody plays; nil for an
  // empty squad.
  TPlayer* PenaltyGoalkeeper() const;

  // Money. Every booking changes the cash and, for the seven categories, this
  // season's total of the category.
  void Book(std::int16_t category, std::int32_t amount);
  // Salaries of the squad players not yet sold to another club.
  std::int32_t WageBill() const;
  void PayWages();
  void PayInterest();
  // One loan step more or less, in cash and debt alike; the callers decide
  // whether the step may be taken.
  void Borrow();
  void Repay();

  // Transfers and salaries; the club is the seller, or the buyer where said.
  // Why the club cannot sell the player now: a SaleBlockCode, 0 when it can.
  std::int16_t SaleBlock(const TPlayer& player) const;
  // Auctions the player from the price cut to whole thousands; true when he
  // was sold.
  bool OfferForSale(TPlayer& player, std::int32_t price);
  // How much the club, as a buyer, wants the player.
  long double ValueToBuyer(const TPlayer& player) const;
  // How much the player of this club means to it, by AverageSkillCache.
  long double Worth(const TPlayer& player) const;
  // The most the club, as a computer buyer, offers in an auction for the
  // player, who would earn `salary`; never negative.
  std::int32_t MaxBid(const TPlayer& player, std::int32_t salary) const;
  // The same, given the NationalityRelation of the player's country to the
  // club's (an auction looks it up once for each country).
  std::int32_t MaxBid(const TPlayer& player, std::int32_t salary, int relation) const;
  // The club, as a buyer, may take the player from `seller`.
  bool MayBuy(const TPlayer& player, const TTeam& seller) const;
  // The price the club, as a computer seller, asks of `buyer` (or of nobody
  // in particular); 0 when the player is not for sale.
  std::int32_t AskingPrice(const TPlayer& player, const TTeam* buyer) const;
  // The player asks the club's coach for a raise; true when it was granted.
  bool HandleRaiseRequest(TPlayer& player);

  // The pre-match step. Reviews salaries, sells when the cash is negative,
  // then the human coach prepares the club on his screen, or the computer
  // manages it; `match` and `round` are for the preparation screen.
  void BeforeGame(TGame& match, std::int16_t round);
  // The computer's line-up: a random draw among equals, 1-3-3-2 first, then
  // the rest of the pitch and the bench.
  void AutoSelectLineUp();
  // Clears the line-up and lets the computer pick it again.
  void RedoAutoLineUp();

  // Coach changes. Replaces the coach when someone accepts the job.
  void ChangeCoach(CoachSearchFlags flags);
  // The coach who accepted the club's job offer, or nil.
  TCoach* FindNewCoach(CoachSearchFlags flags);
  // This club's successful coach may be hired away by the stronger club,
  // given by its club or by its average skill.
  bool IsCoachCandidate(const TTeam& hiringClub) const;
  bool IsCoachCandidate(std::int16_t hiringAverageSkill) const;
  // The club plays in the pool division.
  bool InLowestDivision() const;

  TTeamAttr Attr;
  std::int16_t Id = 0;
  TListOfPlayers Squad;
  TCoach* Coach = nullptr;
  TStadium Stadium;
  std::int16_t Wins = 0, Draws = 0, Losses = 0;
  std::int16_t GoalsFor = 0, GoalsAgainst = 0;
  std::int16_t Points = 0;
  std::array<std::int8_t, kLeagueRounds> RoundSlots{};
  std::uint8_t OutOfCup = 0;
  AccountBlock Accounts{};
  std::int16_t SubstitutionsLeft = 0;
  std::int16_t MatchGoals = 0;
  std::array<std::int16_t, 4> LineStrength{};  // goalkeeper, defence, midfield, attack
  std::int16_t AnnulledGoals = 0;
  Real48 Form = 1.0L;
  TTorLimitedList Events{50};  // TTeamEvent honours, oldest dropped
  TListOfLastResults LastResults;
  std::unique_ptr<TCalendar> Calendar;
  std::int32_t Debt = 0;
  std::int32_t Cash = 0;
  std::int32_t StartingCash = 0;
  long double PriceIndex = 0;
  std::array<std::uint8_t, 4> PositionCounts{};
  std::uint8_t ForeignCount = 0;
  std::uint8_t SquadSize = 0;
  AccountBlock LastSeasonAccounts{};
  AccountBlock EarlierSeasonAccounts{};
  std::int16_t LeagueTitles = 0;
  std::int16_t CupTitles = 0;
  std::int16_t AverageSkillCache = 0;  // not saved
  std::int16_t PendingArrivals = 0;
  std::int16_t PendingForeignArrivals = 0;

 private:
  // The chance from open play that GoalChance last worked out, with the line
  // strengths and form it came from: it is worked out again only when one of
  // them differs, so every minute without an event reuses it.
  struct OpenPlayChance {
    bool Known = false;
    std::array<std::int16_t, 4> Own{};
    std::array<std::int16_t, 4> Opponent{};
    long double Form = 0;
    long double Chance = 0;
  };
  long double ChanceFromOpenPlay(const TTeam& opponent);

  // ValueToBuyer with the club's average skill and the NationalityRelation of
  // the player's country to the club's already worked out.
  long double ValueToBuyer(const TPlayer& player, std::int16_t average, int relation) const;
  int RelationOf(const TPlayer& player) const;

  // The branches of BeforeGame; `forcedSale` is the player it offered
  // because of negative cash, or nil.
  void HumanPreMatch(TGame& match, std::int16_t round);
  void ComputerManager(const TPlayer* forcedSale);

  OpenPlayChance openPlay_;

  struct LoadTag {};
  explicit TTeam(LoadTag);
};

// The club's short name, or `none` when there is no club.
inline std::string ShortNameOr(const TTeam* club, std::string_view none) {
  return club != nullptr ? club->Attr.ShortName.str() : std::string(none);
}
