#pragma once

#include <cstdint>
#include <string>

#include "foundation/tor_object.h"

class BinaryFile;
class TPlayer;
class TTeam;

// Small records of what has happened in a game. Each owns nothing: the clubs,
// coaches and players it names are looked up by id when it is shown.

// One row of the match day's list of coach changes (never saved).
class TLash : public TTorObject {
 public:
  TLash(std::int16_t coachId, std::int16_t teamId, std::uint8_t sacked)
      : CoachId(coachId), TeamId(teamId), Sacked(sacked) {}
  std::string Describe(std::int32_t columns) const override;

  std::int16_t CoachId;  // 0 for a blank row
  std::int16_t TeamId;   // 0 when the row names no club
  std::uint8_t Sacked;   // 1 when the club sacked the coach
};

// Kinds of a coach's career lines.
enum CoachEventKind : std::uint8_t {
  HiredAfterSacking = 1,
  SackedWithoutClub = 2,
  LeagueChampion = 3,
  CupWinner = 4,
  JoinedAsHuman = 5,
  ExchangedDown = 6,
  ExchangedUp = 7,
  LeagueAndCup = 8,
  SecondPlace = 9,
  ThirdPlace = 10,
};

// One line of a coach's career; saved with the coach (7 bytes).
class TCoachEvent : public TTorObject {
 public:
  TCoachEvent(CoachEventKind kind, std::int32_t year, std::int16_t teamId)
      : Kind(kind), Year(year), TeamId(teamId) {}
  // Creates the record in the game; throws FileError on a short file.
  static TCoachEvent* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;
  std::string Describe(std::int32_t columns) const override;

  CoachEventKind Kind;  // a u8 in the saved game
  std::int32_t Year;
  std::int16_t TeamId;  // 0 when none
};

// Kinds of a club's honours lines.
enum TeamEventKind : std::uint8_t {
  LeagueTitle = 1,
  CupTitle = 2,
  Double = 3,
  LeagueSecond = 4,
  LeagueThird = 5,
};

// One line of a club's honours; saved with the club (7 bytes).
class TTeamEvent : public TTorObject {
 public:
  TTeamEvent(TeamEventKind kind, std::int32_t year, std::int16_t coachId)
      : Kind(kind), Year(year), CoachId(coachId) {}
  static TTeamEvent* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;
  std::string Describe(std::int32_t columns) const override;

  TeamEventKind Kind;  // a u8 in the saved game
  std::int32_t Year;
  std::int16_t CoachId;  // the club's coach at the time
};

// The last result of a game at a club's home against one opponent (8 bytes).
class TLastResult : public TTorObject {
 public:
  TLastResult(std::int32_t year, std::int16_t opponentId, std::uint8_t goalsFor,
              std::uint8_t goalsAgainst)
      : GoalsFor(goalsFor), GoalsAgainst(goalsAgainst), Year(year), OpponentId(opponentId) {}
  static TLastResult* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  std::uint8_t GoalsFor;
  std::uint8_t GoalsAgainst;
  std::int32_t Year;
  std::int16_t OpponentId;
};

// A club's last home result against each opponent, at most one per opponent.
class TListOfLastResults : public TTorList {
 public:
  TLastResult* FindByOpponent(const TTeam& opponent) const;
  // Overwrites the entry of this opponent, or appends a new one.
  void SetResult(std::int32_t year, const TTeam& opponent, std::uint8_t goalsFor,
                 std::uint8_t goalsAgainst);
};

// The champion and the cup winner of one season (10 bytes).
class TLastWinners : public TTorObject {
 public:
  TLastWinners() = default;
  // Throws FileError on a short file, like every other record reader.
  static TLastWinners* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;
  std::string Describe(std::int32_t columns) const override;

  std::int16_t Year = 0;  // the low 16 bits of the season year
  std::int16_t ChampionId = 0;
  std::int16_t ChampionCoachId = 0;
  std::int16_t CupWinnerId = 0;
  std::int16_t CupWinnerCoachId = 0;
};

// One completed transfer (12 bytes); the seller or the buyer fills it.
class TLastTransfer : public TTorObject {
 public:
  TLastTransfer() = default;
  static TLastTransfer* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;
  std::string Describe(std::int32_t columns) const override;

  std::uint8_t DirectPurchase = 0;  // bought from the squad window (drawn in blue)
  std::uint8_t HumanBuyer = 0;      // the buyer is run by an active human coach
  std::int16_t PlayerId = 0;
  std::int16_t Skill = 0;  // at the time of the transfer
  std::int16_t BuyerId = 0;
  std::int32_t Price = 0;
};

// Appends the transfer of `player` to `buyer` at `price` to LastTransfers
// (the oldest dropped beyond 50); `directPurchase` for a purchase from the
// squad window.
void RecordTransfer(const TPlayer& player, const TTeam& buyer, std::int32_t price,
                    bool directPurchase);

// The saved game's sections of past winners and last transfers: a signed
// 16-bit count, then the records oldest first. Reading appends through the
// list's limit and throws FileError on a short file.
void ReadLastWinners(BinaryFile& file, TTorLimitedList& winners);
void WriteLastWinners(BinaryFile& file, const TTorLimitedList& winners);
void ReadLastTransfers(BinaryFile& file, TTorLimitedList& transfers);
void WriteLastTransfers(BinaryFile& file, const TTorLimitedList& transfers);
