#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TPlayer;
class TTeam;

// One auction of a player, stepped by its window's timer (or by a test). The
// clubs of AllTeams, shuffled anew, are considered in turn: a computer club
// makes its sealed offer, an active human coach is asked for his and the walk
// waits for the answer. The best offer at or above the base price wins; the
// player then moves to the buyer at once.
class TPlayerAuction {
 public:
  // Ticks after the end of the auction before its window may close.
  static constexpr std::int32_t kClosingTicks = 51;

  // Shuffles AllTeams. The new salary is the demand at the seller's prices.
  TPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice);

  // One tick: the first two only prepare; later ones consider clubs until a
  // club with a human coach has been considered, then end the auction once
  // every club is done. Does nothing while a human offer is awaited.
  void Tick();
  // The club whose coach is being asked for an offer, or nil.
  TTeam* AskedClub() const { return humanPending_ ? currentTeam_ : nullptr; }
  // The asked coach offers that many thousands. False, and he is still asked,
  // when the offer is above his club's cash.
  bool AnswerOffer(std::int64_t thousands);

  bool Ended() const { return endedAtTick_ >= 0; }
  bool MayClose() const { return Ended() && ticks_ >= endedAtTick_ + kClosingTicks; }
  bool Sold() const { return bestBidder_ != nullptr && Ended(); }

  TTeam& Seller() const { return seller_; }
  TPlayer& Player() const { return player_; }
  std::int32_t BasePrice() const { return basePrice_; }
  std::int32_t Salary() const { return salary_; }
  std::int32_t BestOffer() const { return bestOffer_; }
  TTeam* BestBidder() const { return bestBidder_; }

 private:
  void ConsiderTeam(TTeam& club);
  // NationalityRelation of the player's country to the club's, looked up
  // once for each country in the auction.
  int RelationTo(const TTeam& club);
  bool AsksCoach(const TTeam& club) const;
  void AcceptOffer(std::int32_t offer);
  void EndAuction();
  void SellToBestBidder();

  TTeam& seller_;
  TPlayer& player_;
  std::int32_t basePrice_;
  std::int32_t salary_;
  std::int32_t ticks_ = 0;
  std::int32_t endedAtTick_ = -1;
  int teamIndex_ = 0;
  TTeam* currentTeam_ = nullptr;
  std::int32_t bestOffer_ = 0;
  TTeam* bestBidder_ = nullptr;
  bool humanPending_ = false;
  std::vector<std::pair<std::string, int>> relations_;  // by the club's country
};
