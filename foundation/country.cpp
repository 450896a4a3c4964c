/*
 * Holds the known countries and two groups drawn from them, reads all three from the data folder
 * and writes the country list back. An entry of these files is one text: the code in the first
 * three characters, the name from the fifth on. LoadCountries reads the main list first, because
 * the groups look up their members there and keep handles to its countries. When a country list
 * exists but cannot be read, its path is remembered and SaveToFile refuses to write over it.
 */
#include "foundation/country.h"

#include <algorithm>
#include <optional>

#include "foundation/coded_string.h"
#include "foundation/data_folder.h"
#include "foundation/file_reports.h"
#include "foundation/settings.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

std::unique_ptr<TListOfCountries> Countries;
std::unique_ptr<TListOfBosmanCountries> BosmanCountries;
std::unique_ptr<TListOfBosmanCountries> PlopCountries;
bool StartAborted = false;

namespace {

constexpr char kCountryListHeader[] = "Country";
constexpr std::size_t kCodeLength = 3;

// Characters 1 to 3 of an entry. Trailing blanks are the writer's padding
// of a short code.
std::string EntryCode(const std::string& entry) {
  // "AB  Name" gives "AB " and, without the blank, "AB". An entry that starts with three blanks
  // gives an empty code, which ReadEntries skips.
  std::string code = entry.substr(0, kCodeLength);
  while (!code.empty() && code.back() == ' ') code.pop_back();
  return code;
}

// Characters 5 onward; character 4 separates, whatever it is.
std::string EntryName(const std::string& entry) {
  // substr throws when the start lies beyond the end, so the length is tested first; four
  // characters or fewer give an empty name.
  return entry.size() > kCodeLength + 1 ? entry.substr(kCodeLength + 1) : std::string();
}

}  // namespace

std::string TCountry::Describe(std::int32_t) const { return Name; }

std::unique_ptr<TListOfCountries> TListOfCountries::LoadFromFile(const std::string& path) {
  auto list = std::make_unique<TListOfCountries>();
  auto file = BinaryFile::TryOpenRead(path, kMaxListFileSize);
  // An unopened file, one that ends inside the header and one with another header all end up as
  // false here, since an empty optional equals no text.
  bool read = file && ReadListFileHeader(*file) == kCountryListHeader;
  if (read && !list->ReadEntries(*file)) {
    // A list cut inside an entry counts as no list at all, so the countries
    // before the cut are not written back as the whole list.
    ReportInvalidFile(path);
    list = std::make_unique<TListOfCountries>();
    read = false;
  }
  if (!read) {
    StartAborted = true;
    // Remembered only for a file that is there. When it is missing there is nothing to lose, and
    // SaveToFile may create it.
    if (FileExists(path)) list->unreadablePath_ = path;
  }
  if (!list->Exists("POR")) list->AddNew("PORTUGAL", "POR");
  return list;
}

bool TListOfCountries::ReadEntries(BinaryFile& file) {
  try {
    while (!file.AtEnd()) {
      const std::string entry = ReadDoublyCodedString(file);
      const std::string code = EntryCode(entry);
      // AddNew makes none of the checks of AddCountry, so repeated codes or names in the file are
      // kept; Find then answers the first in list order.
      if (!code.empty()) AddNew(EntryName(entry), code);
    }
  } catch (const FileError&) {
    return false;
  }
  return true;
}

void TListOfCountries::WriteTo(BinaryFile& file) const {
  WriteDoublyCodedString(file, kCountryListHeader);
  for (Handle item : items_) {
    if (item == nullptr) continue;
    const auto& country = static_cast<const TCountry&>(*item);
    std::string code = country.Code;
    // With the code filled up to three characters and one blank after it, the name starts at the
    // fifth, where EntryName looks for it: "AB" and "Name" give "AB  Name".
    code.resize(kCodeLength, ' ');
    WriteDoublyCodedString(file, code + " " + country.Name.str());
  }
}

bool TListOfCountries::SaveToFile(const std::string& path) const {
  // The refusal holds only while the file exists; once it is gone, the path can be written.
  if (path == unreadablePath_ && FileExists(path)) return false;
  BinaryFile file = BinaryFile::CreateWrite(path);
  WriteTo(file);
  file.Commit();
  return true;
}

TCountry* TListOfCountries::Country(int index) const {
  return static_cast<TCountry*>(Items(index));
}

bool TListOfCountries::Exists(std::string_view code) const {
  return Find(FindBy::Code, code.substr(0, kCodeLength)) != nullptr;
}

TCountry* TListOfCountries::Find(FindBy kind, std::string_view text) const {
  for (Handle item : items_) {
    auto* country = static_cast<TCountry*>(item);
    if (country == nullptr) continue;
    const std::string& key = kind == FindBy::Name ? country->Name.str() : country->Code.str();
    if (SameText(key, text)) return country;
  }
  return nullptr;
}

TCountry* TListOfCountries::AddNew(std::string_view name, std::string_view code) {
  // owned_ keeps the country alive while the base list gets a bare handle. When the vector grows
  // it moves the pointers, not the countries, so handles given out earlier stay valid.
  owned_.push_back(std::make_unique<TCountry>(name, code));
  TTorList::Add(owned_.back().get());
  return owned_.back().get();
}

bool TListOfCountries::CanAddCountry(std::string_view name, std::string_view code) const {
  // Cut as TCountry will store it, so two long names that differ only after the 20th character
  // count as the same.
  const std::string listedName = CutToCapacity(name, decltype(TCountry::Name)::kCapacity);
  return IsPlainCountryCode(code) && !Exists(code) && !listedName.empty() &&
         Find(FindBy::Name, listedName) == nullptr;
}

TCountry* TListOfCountries::AddCountry(std::string_view name, std::string_view code) {
  return CanAddCountry(name, code) ? AddNew(name, code) : nullptr;
}

// The pointer leads into the map, so it must not outlive the list, and a later SetRunSubstitute
// for the same code changes the text behind it.
const std::string* TListOfCountries::RunSubstitute(const std::string& code) const {
  const auto found = runSubstitutes_.find(code);
  return found == runSubstitutes_.end() ? nullptr : &found->second;
}

void TListOfCountries::SetRunSubstitute(const std::string& code, const std::string& substitute) {
  runSubstitutes_[code] = substitute;
}

TListOfBosmanCountries::TListOfBosmanCountries(const std::string& path, std::string_view header,
                                               const TListOfCountries& all) {
  auto file = BinaryFile::TryOpenRead(path, kMaxListFileSize);
  // TryOpenRead answers nothing for a missing file and also for one it does not open, so
  // FileExists decides which report is made.
  if (!file && FileExists(path)) {
    ReportInvalidFile(path);
  } else if (!file) {
    ReportFileNotFound(path);
  } else if (!ReadMembers(*file, header, all)) {
    // Members may already have been added when the file ends inside an entry; clearing keeps a
    // partial group out of use.
    Clear();
    ReportInvalidFile(path);
  }
}

bool TListOfBosmanCountries::ReadMembers(BinaryFile& file, std::string_view header,
                                         const TListOfCountries& all) {
  if (ReadListFileHeader(file) != header) return false;
  try {
    while (!file.AtEnd()) {
      // Add takes the country object of `all` itself, not a copy, so Selected and TeamCount are
      // the same seen from the group or from the main list.
      if (TCountry* member = all.Find(FindBy::Code, EntryCode(ReadDoublyCodedString(file))))
        Add(member);
    }
  } catch (const FileError&) {
    return false;
  }
  return true;
}

std::string CountryListPath() { return DataFilePath(kCountryListFile); }

std::string CountryGroupPath(std::string_view fileName) {
  return DataFilePath(JoinPath(kCountryGroupFolder, fileName));
}

// Everything is read before anything is replaced, so a country list cut
// inside an entry leaves the lists loaded before as they were.
void LoadCountries() {
  auto countries = TListOfCountries::LoadFromFile(CountryListPath());
  auto bosman = std::make_unique<TListOfBosmanCountries>(CountryGroupPath(kBosmanGroupFile),
                                                         "Bosman", *countries);
  auto plop = std::make_unique<TListOfBosmanCountries>(CountryGroupPath(kPlopGroupFile), "PLOP",
                                                       *countries);
  // The old groups hold handles of the old list, so they are replaced first.
  PlopCountries = std::move(plop);
  BosmanCountries = std::move(bosman);
  // Moving the pointer leaves the list object where it is, so the handles the new groups took from
  // it remain valid.
  Countries = std::move(countries);
}

TCountry* FindCountry(FindBy kind, std::string_view text) {
  return Countries ? Countries->Find(kind, text) : nullptr;
}
