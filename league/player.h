#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/team_file_records.h"
#include "foundation/tor_object.h"

class BinaryFile;
class TTeam;

enum PlayerPosition : std::uint8_t { Goalkeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };
// The letter of a position; a blank for a value that is no position.
inline char PositionLetter(std::uint8_t position) {
  return position < kPositions ? PositionLetters[position] : ' ';
}

// A player's country relative to his club's.
enum NationalityKind : std::uint8_t { SameCountry = 0, SameGroup = 1, Foreign = 2 };

// Match status of a player.
enum MatchStatusKind : std::int16_t { NotSelected = 0, OnPitch = 1, Substitute = 2 };

// The temperaments 0 to 5 by name and by their short codes.
extern const std::array<const char*, 6> TemperamentNames;
extern const std::array<const char*, 6> TemperamentCodes;

// Columns of the player's row.
enum PlayerColumn : std::int32_t {
  PlayerColPosition = 0x1,
  PlayerColName = 0x2,
  PlayerColNationality = 0x4,
  PlayerColClub = 0x20,
  PlayerColSkill = 0x40,
  PlayerColMatchStatus = 0x80,
  PlayerColRule = 0x100,
  PlayerColSeasonGoals = 0x200,
  PlayerColSuspended = 0x400,
  PlayerColInjured = 0x800,
  PlayerColSalary = 0x1000,
  PlayerColAskingPrice = 0x2000,
  PlayerColCountry = 0x4000,
  PlayerColTemperament = 0x8000,
  PlayerColCareerGoals = 0x10000,
};

// A footballer of a running game.
class TPlayer : public TTorObject {
 public:
  // Takes the next object id.
  TPlayer();
  // Reads a player record of a saved game into a new player of the game; keeps
  // the stored id. Throws FileError on a short file or a position outside 0..3.
  static TPlayer* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Temperament, penalty ability, injury proneness and the star flag, all from
  // the bytes of the displayed name.
  void SetTraitsFromName();

  // Extra is unused; Extra2 is the id of the buying club for the price cell,
  // or 0.
  std::string DescribeEx2(std::int32_t columns, std::int32_t extra,
                          std::int32_t extra2) const override;

  // The club whose squad holds the player, or nil.
  TTeam* Team() const;
  // Neither suspended nor injured.
  bool IsFit() const { return Suspension == 0 && Injury == 0; }
  bool IsGoalkeeper() const { return Attr.Position == Goalkeeper; }
  // Fit and not sold: he may play for the club whose squad lists him.
  bool MayPlay() const { return IsFit() && BuyerId == 0; }

  // How well he takes a penalty: position, skill and penalty ability.
  std::int16_t PenaltyRating() const;

  // His contract at a new club: the salary, no match status, moved this season.
  void SetContract(std::int32_t salary);

  std::int16_t Id = 0;
  TPlayerAttr Attr;
  std::int16_t Skill = 0;  // 1 to 50
  std::int16_t Trend = 0;
  std::int16_t MatchGoals = 0;
  std::int16_t MatchStatus = NotSelected;
  std::int16_t SaleTried = 0;
  std::int16_t SeasonGoals = 0;
  std::uint8_t MovedThisSeason = 0;
  std::int32_t CareerGames = 0;
  std::int32_t CareerGoals = 0;
  std::int32_t CareerInjuries = 0;
  std::int32_t CareerRedCards = 0;
  std::int16_t Suspension = 0;
  std::int16_t Injury = 0;
  std::int16_t PenaltyAbility = 0;         // 1 to 10
  std::int16_t Temperament = 0;            // 0 to 5
  std::int16_t InjuryProneness = 0;        // 0 to 10
  std::int32_t Salary = 0;                 // per match
  std::uint8_t Nationality = SameCountry;  // set when he joins a club
  std::int16_t BuyerId = 0;                // the club he joins at the end of the match day

 private:
  struct LoadTag {};
  explicit TPlayer(LoadTag) {}
};
