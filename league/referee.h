#pragma once

#include <cstdint>
#include <string>

#include "foundation/team_file_records.h"
#include "foundation/tor_object.h"

class BinaryFile;
class TTeam;

// A match official: a name and a country. A referee who has a game of the
// current match day is not free.
class TReferee : public TTorObject {
 public:
  // Takes the next object id; free.
  TReferee(std::string_view name, std::string_view code);
  // Reads a referee record of a saved game into a new referee of the game,
  // keeping the stored id. Throws FileError on a short file.
  static TReferee* LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // One cell of width 0: NameWithCountry.
  std::string Describe(std::int32_t columns) const override;
  // The name followed by " (country name)" when the country is known.
  std::string NameWithCountry() const;

  std::int16_t Id = 0;
  std::uint8_t Free = 1;
  TRefereeAttr Attr;

 private:
  struct LoadTag {};
  explicit TReferee(LoadTag) {}
};

// The referees of a game. It owns none of them (the game does); its order is
// shuffled before each batch of games is made, so the first suitable referee
// is a random one.
class TListOfReferees : public TTorList {
 public:
  // Reads referee.txe of the data folder: after the header "Referee", one
  // entry per referee, the country code in characters 1 to 3 and the name
  // from character 5. A missing file or a wrong header is told to the person
  // ("Ficheiro não encontrado" / "Ficheiro inválido" with the file name),
  // sets StartAborted and leaves the list empty; answers whether the list was
  // read. A file that ends inside an entry throws FileError.
  bool LoadFromRefereeFile();
  bool LoadFromRefereeFile(const std::string& path);

  // The referee section of the saved game: a signed 16-bit count, then one
  // referee record each (new referees of the game).
  void LoadFromFile(BinaryFile& file);
  void SaveToFile(BinaryFile& file) const;

  // The first free referee of the clubs' own country when both share one,
  // else the first free referee of a third country; nil when there is none.
  // The referee chosen is no longer free.
  TReferee* ChooseReferee(const TTeam& home, const TTeam& away);

  // Throws std::out_of_range outside the list.
  TReferee* Referees(int index) const;
};

// The referee's favour toward a club, 0 to 13, fixed for the whole game:
// drawn from the characters of his name and the club's short name, 3 more
// when they share a country.
std::int16_t RefereeFavour(const TReferee& referee, const TTeam& club);
