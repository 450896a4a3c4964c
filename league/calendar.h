#pragma once

#include <cstdint>
#include <string>

#include "foundation/tor_object.h"

class BinaryFile;
class TListOfTeams;
class TTeam;

// How a cup tie was decided.
enum CupDecision : std::uint8_t {
  DecidedInNormalTime = 0,
  AfterExtraTime = 1,
  WonOnPenalties = 2,
  LostOnPenalties = 3,
};

// "C" at home, "F" away, "N" at a neutral venue, indexed by Venue.
inline constexpr char VenueLetters[] = "CFN";
inline constexpr std::int16_t kVenueHome = 0, kVenueAway = 1;

// One fixture of a club: a league round or a cup game, and its result once
// played.
class TCalendarEntry : public TTorObject {
 public:
  TCalendarEntry() = default;
  // Reads a 16-byte fixture record into a new entry of the game. Throws
  // FileError on a short file or a venue other than 0, 1, 2.
  static TCalendarEntry* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Round, opponent and venue; the score, decision and attendance once
  // played. Empty when no club has the opponent's id.
  std::string Describe(std::int32_t columns) const override;
  // Home games are white on red (cup) or blue (league); away games the
  // other way round on white.
  std::int32_t TextColor() const override;
  std::int32_t FillColor() const override;

  bool Played() const { return GoalsFor >= 0; }

  std::int16_t Round = 0;  // league round 1 to 14; 0 for a cup game
  std::uint8_t Decision = DecidedInNormalTime;
  std::uint8_t CupGame = 0;
  std::int16_t OpponentId = 0;
  std::int16_t GoalsFor = -1;  // -1 while not played
  std::int16_t GoalsAgainst = -1;
  std::int16_t Venue = kVenueHome;
  std::int32_t Attendance = -1;
};

// A club's fixtures in playing order: its 14 league rounds, with the cup
// games inserted between them as they are drawn. The entries belong to the
// game; the calendar only holds them.
class TCalendar : public TTorList {
 public:
  // The calendar of a saved club record: a signed 16-bit count, then the
  // fixtures. Throws FileError on a short or damaged file.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // The 14 league fixtures of the club at `index` (0 to 7) of its division.
  void BuildLeague(const TListOfTeams& divisionTeams, int index);
  // A cup game against `opponent`, placed before the first unplayed fixture
  // (appended when every fixture is played).
  void AddCupGame(const TTeam& opponent, std::uint8_t venue);
  // The fixture the next result goes to, or nil.
  TCalendarEntry* FirstUnplayed() const;
  TCalendarEntry* Entries(int index) const;
};
