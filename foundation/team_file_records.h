#pragma once

#include <cstdint>
#include <string>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"

class BinaryFile;

// The base of the classes stored in team files.
class TTorvaloObject : public TTorObject {};

// The four positions of a player record and their letters (G goalkeeper,
// D defender, M midfielder, A forward).
inline constexpr int kPositions = 4;
inline constexpr char PositionLetters[] = "GDMA";

// A player as a team file holds him. The name is kept coded in memory, as
// it is on the file; everything outside reads it through PlainName or
// DisplayName.
//
// Position is kept as read (a damaged file may hold any byte): whoever
// indexes with it checks it first.
class TPlayerAttr : public TTorvaloObject {
 public:
  static constexpr std::size_t kNameCapacity = 20;

  TPlayerAttr();

  void SetName(std::string_view plain);
  std::string PlainName() const;
  // The plain name with "*" behind it for a starred player, cut to 20
  // characters (so a 20-character name shows no star).
  std::string DisplayName() const;

  // The player record of a team file: Country, Name, Position, Star. The
  // country read is normalised (upper case, known to the country list).
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  std::uint8_t Position = 0;  // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
  std::int8_t Star = 0;       // non-zero marks a star
  BoundedText<3> Country{"POR"};

 private:
  std::string name_;  // coded
};

// A team's own attributes, the first record of its team file.
// Level is kept as read; the game takes only teams of level 1 to 20.
class TTeamAttr : public TTorvaloObject {
 public:
  // The 50-byte header in front, then the names, colours, country, level.
  // The header read is not checked; the country read is normalised.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  BoundedText<40> LongName;
  BoundedText<20> ShortName;
  std::int32_t ForeColor = 0;           // $00BBGGRR
  std::int32_t BackColor = 0x00FFFFFF;  // $00BBGGRR
  BoundedText<3> Country;
  std::uint8_t Level = 10;  // 1 weakest .. 20 strongest
};

class TCoachAttr : public TTorvaloObject {
 public:
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  BoundedText<20> Name;
};

class TRefereeAttr : public TTorvaloObject {
 public:
  TRefereeAttr() = default;
  TRefereeAttr(std::string_view name, std::string_view code) : Name(name), Country(code) {}
  explicit TRefereeAttr(BinaryFile& file) { LoadFromFile(file); }

  // Name, then Country, each a coded string.
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  BoundedText<40> Name;
  BoundedText<3> Country;
};
