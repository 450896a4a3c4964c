/*
 * Fills the list of referees from the data folder or a saved game, hands them out to matches and
 * measures how each leans toward a club. The list holds plain pointers to objects the game owns,
 * so every new referee goes through Game().New or Game().Adopt before it is added. ChooseReferee
 * takes the first match in list order and clears his Free mark, which must be 1 again before he
 * can be given another match.
 */
#include "league/referee.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "foundation/coded_string.h"
#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/file_reports.h"
#include "foundation/list_row.h"
#include "foundation/settings.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/record_io.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

constexpr char kRefereeFileHeader[] = "Referee";
constexpr std::size_t kCodeLength = 3;
// Every referee takes one of the 16-bit object ids, and each entry is a
// string of at most 255 characters after the header.
constexpr std::size_t kMaxRefereeFileSize = 256 * 32768;

// A character of a name, 0 past its end.
int CharacterAt(const std::string& text, std::size_t index) {
  // The cast makes accented characters count as 128 to 255 even where char is signed, so a favour
  // is the same on every platform.
  return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

}  // namespace

TReferee::TReferee(std::string_view name, std::string_view code)
    : Id(NextObjectId()), Attr(name, code) {}

TReferee* TReferee::LoadFromFile(BinaryFile& file) {
  // The LoadTag constructor takes no new object id, since the stored one follows. Until Adopt, the
  // unique_ptr frees the referee if a read throws.
  auto referee = std::unique_ptr<TReferee>(new TReferee(LoadTag{}));
  referee->Id = file.ReadI16();
  referee->Free = file.ReadU8();
  referee->Attr.LoadFromFile(file);
  return Game().Adopt(std::move(referee));
}

void TReferee::SaveToFile(BinaryFile& file) const {
  file.WriteI16(Id);
  file.WriteU8(Free);
  Attr.SaveToFile(file);
}

std::string TReferee::Describe(std::int32_t) const {
  std::string row;
  AppendCell(row, 0, NameWithCountry());
  return row;
}

std::string TReferee::NameWithCountry() const {
  const TCountry* country = FindCountry(FindBy::Code, Attr.Country.str());
  if (country == nullptr) return Attr.Name;
  return Attr.Name.str() + " (" + country->Name.str() + ")";
}

bool TListOfReferees::LoadFromRefereeFile() {
  return LoadFromRefereeFile(DataFilePath(kRefereeListFile));
}

bool TListOfReferees::LoadFromRefereeFile(const std::string& path) {
  // Cleared before the file is opened, so both failures below leave an empty list and not the
  // previous one.
  Clear();
  auto file = BinaryFile::TryOpenRead(path, kMaxRefereeFileSize);
  if (!file) {
    StartAborted = true;
    ReportFileNotFound(path);
    return false;
  }
  if (ReadListFileHeader(*file) != kRefereeFileHeader) {
    StartAborted = true;
    ReportInvalidFile(path);
    return false;
  }
  while (!file->AtEnd()) {
    const std::string entry = ReadDoublyCodedString(*file);
    // The character after the three of the code is skipped whatever it is: "POR Silva" gives "POR"
    // and "Silva". An entry of four characters or fewer gives an empty name.
    const std::string code = entry.substr(0, kCodeLength);
    const std::string name = entry.size() > kCodeLength + 1 ? entry.substr(kCodeLength + 1) : "";
    // A blank entry is passed over before a referee is made, so it uses up no object id.
    if (!code.empty()) Add(Game().New<TReferee>(name, code));
  }
  return true;
}

void TListOfReferees::LoadFromFile(BinaryFile& file) {
  Clear();
  const std::int16_t count = file.ReadI16();
  // A count of zero or below reads no record. The progress display moves after each referee.
  for (std::int16_t i = 0; i < count; ++i) {
    Add(TReferee::LoadFromFile(file));
    ShowFilePosition(file);
  }
}

void TListOfReferees::SaveToFile(BinaryFile& file) const { WriteRecords<TReferee>(file, *this); }

TReferee* TListOfReferees::ChooseReferee(const TTeam& home, const TTeam& away) {
  const std::string& homeCountry = home.Attr.Country;
  const std::string& awayCountry = away.Attr.Country;
  const auto firstFree = [this](auto suits) -> TReferee* {
    for (Handle item : items_) {
      auto* referee = static_cast<TReferee*>(item);
      if (referee != nullptr && referee->Free == 1 && suits(referee->Attr.Country.str()))
        return referee;
    }
    return nullptr;
  };
  // Only clubs of one country can have a referee of their own country.
  TReferee* chosen = nullptr;
  if (SameText(homeCountry, awayCountry))
    chosen = firstFree([&](const std::string& country) { return SameText(country, homeCountry); });
  // Also reached when the clubs share a country but none of its referees is free; both tests then
  // exclude that same country.
  if (chosen == nullptr)
    chosen = firstFree([&](const std::string& country) {
      return !SameText(country, homeCountry) && !SameText(country, awayCountry);
    });
  // Reserves him, so the next match of the day passes him over.
  if (chosen != nullptr) chosen->Free = 0;
  return chosen;
}

TReferee* TListOfReferees::Referees(int index) const {
  return static_cast<TReferee*>(Items(index));
}

std::int16_t RefereeFavour(const TReferee& referee, const TTeam& club) {
  const std::string& name = referee.Attr.Name;
  const std::string& shortName = club.Attr.ShortName;
  const std::size_t length = std::max(name.size(), shortName.size());
  int sum = 0;
  // The shorter name is padded with zeros. "Rui" against "Rio" gives 0 + 12 - 6 = 6, so the favour
  // is 6, or 9 when the countries match. The remainder by 11 keeps the first part within 0 to 10.
  for (std::size_t i = 0; i < length; ++i) sum += CharacterAt(name, i) - CharacterAt(shortName, i);
  const int favour = std::abs(sum) % 11;
  return static_cast<std::int16_t>(referee.Attr.Country == club.Attr.Country.str() ? favour + 3
                                                                                   : favour);
}
