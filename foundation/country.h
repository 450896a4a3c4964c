#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bounded_text.h"
#include "foundation/tor_object.h"

class BinaryFile;

// A known country. Its row text is its name, so a list control filled from
// a country list shows the names.
class TCountry : public TTorObject {
 public:
  TCountry(std::string_view name, std::string_view code) : Name(name), Code(code) {}
  std::string Describe(std::int32_t columns) const override;

  BoundedText<20> Name;
  BoundedText<3> Code;
  bool Selected = false;        // chosen for the new game
  std::uint16_t TeamCount = 0;  // team files of this country
};

enum class FindBy { Name = 1, Code = 2 };

// The list of all known countries, read from country.txe. It owns the
// countries it creates; other lists hold the same handles.
class TListOfCountries : public TTorList {
 public:
  TListOfCountries() = default;
  TListOfCountries(const TListOfCountries&) = delete;
  TListOfCountries& operator=(const TListOfCountries&) = delete;

  // Reads the country list. A missing file, one that does not begin with
  // "Country", and one cut inside an entry (told to the person as an invalid
  // file) give a list without its countries, set StartAborted and are never
  // written over. PORTUGAL/POR is added when no country has the code POR, so
  // the list always offers a country.
  static std::unique_ptr<TListOfCountries> LoadFromFile(const std::string& path);

  // The bytes of country.txe: the header, then "CODE NAME" for every
  // country in list order, each coded twice. A code shorter than three
  // characters is padded with blanks so that it reads back as it was.
  void WriteTo(BinaryFile& file) const;
  // Writes country.txe atomically (throws FileError and keeps the old file
  // when that fails). Answers false, writing nothing, when this list was
  // read from a file that exists but could not be read: the countries it
  // held would be lost.
  bool SaveToFile(const std::string& path) const;

  TCountry* Country(int index) const;
  // Whether a country has this code (cut to 3).
  bool Exists(std::string_view code) const;
  // The first country whose name or code equals `text` exactly, or nil.
  TCountry* Find(FindBy kind, std::string_view text) const;

  // Creates a country owned by this list and appends it.
  TCountry* AddNew(std::string_view name, std::string_view code);
  // A country the person adds for an unknown code: its code is three of
  // A-Z, 0-9 (what the files keep unchanged) that no country has, and its
  // name is not empty and not the name of a listed country.
  bool CanAddCountry(std::string_view name, std::string_view code) const;
  // AddNew when CanAddCountry agrees; nil otherwise.
  TCountry* AddCountry(std::string_view name, std::string_view code);

  // The substitutes the person chose for unknown codes in this run (also those
  // the settings file could not keep); they name countries of this list and
  // last as long as it does.
  const std::string* RunSubstitute(const std::string& code) const;
  void SetRunSubstitute(const std::string& code, const std::string& substitute);

 private:
  // Adds the entries after the header; false when the file ends inside one.
  bool ReadEntries(BinaryFile& file);

  std::vector<std::unique_ptr<TCountry>> owned_;
  std::map<std::string, std::string> runSubstitutes_;
  std::string unreadablePath_;  // a file that exists but could not be read
};

// One country group (bosman.txe, plop.txe). Its items are handles of the
// list of all countries; it owns nothing.
class TListOfBosmanCountries : public TListOfCountries {
 public:
  // Reads a group file: the header, then one member per entry, named by its
  // first three characters and taken from `all`; unknown codes are skipped.
  // A missing file, a wrong header, a file cut inside an entry or too large
  // is told to the person (caption "Ficheiro não encontrado" or "Ficheiro
  // inválido", the file name as the text) and leaves the group empty.
  TListOfBosmanCountries(const std::string& path, std::string_view header,
                         const TListOfCountries& all);

 private:
  // False when the header is wrong or the file ends inside an entry.
  bool ReadMembers(BinaryFile& file, std::string_view header, const TListOfCountries& all);
};

// A list file (the country list, a group) as the programs write it has its
// header and at most one entry for each of the 36^3 codes; with every string
// as long as a string can be, it is never larger than this.
inline constexpr std::size_t kMaxListFileSize = 256 * (36 * 36 * 36 + 1);

// The paths of the country list and of a group file in the data folder,
// found case-insensitively.
std::string CountryListPath();
std::string CountryGroupPath(std::string_view fileName);

extern std::unique_ptr<TListOfCountries> Countries;
extern std::unique_ptr<TListOfBosmanCountries> BosmanCountries;
extern std::unique_ptr<TListOfBosmanCountries> PlopCountries;
// Set when the country list is unusable (also by the referee list and the
// new-game dialogs).
extern bool StartAborted;

// Reads country.txe and the two groups from the data folder.
void LoadCountries();
// Find on Countries; nil when there is no list.
TCountry* FindCountry(FindBy kind, std::string_view text);
