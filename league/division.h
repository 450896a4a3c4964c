#pragma once

#include <cstdint>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"
#include "league/game_lists.h"

class BinaryFile;

// A league division of eight clubs, or the pool of all other clubs. Its list
// holds the clubs' handles; the clubs belong to the game.
class TDivision : public TTorObject {
 public:
  TDivision() = default;
  // Reads a division record of the saved game into a new division of the
  // game; club ids that name no club are skipped. Throws FileError on a
  // short file.
  static TDivision* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // The season start of every club: a league club takes the round slots and
  // calendar of its present place, any other club's calendar is emptied.
  void NewSeason(bool inLeague);
  // Moves the clubs' price indexes toward the computer clubs' money, sorts
  // the clubs into the round's pairing order and appends the caption row
  // and the four games of the round to the day's games.
  void PrepareRound(std::int16_t round);
  // Each club's players drift toward Level - 2 x its place; the caller has
  // just sorted the clubs into league-table order.
  void DevelopPlayers();
  TTeam* TeamAt(int index) const { return Teams.Teams(index); }
  // The sum of the clubs' cash, the yardstick of the price indexes.
  void ComputeMoneyReference();
  // Detaches every club.
  void Done() { Teams.Clear(); }

  std::int16_t Level = 0;
  BoundedText<20> Name;
  TListOfTeams Teams;
  std::int32_t MoneyReference = 0;
};

// The five divisions: "1ª Divisão" to "4ª Divisão", then "Distrital", the pool.
class TListOfDivisions : public TTorList {
 public:
  static constexpr int kDivisions = 5;
  static constexpr int kLeagueDivisions = 4;

  // Fills an empty list with the five default divisions, without clubs.
  void CreateDefault();
  // The division section of the saved game: the count (5) and the records.
  // Throws FileError on a short file, another count or a league division
  // without eight known clubs.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // Divisions 1 to 4 in order; the pool is not developed.
  void DevelopPlayers();
  // Throws std::out_of_range outside 0 to 4.
  TDivision* Divisions(int index) const;
};
