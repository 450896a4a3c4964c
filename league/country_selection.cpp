/*
 * Counts the readable team files by country and keeps running totals of the teams and countries
 * chosen for a new game. CountTeamFiles has to run first: it zeroes the totals and fills the
 * country list that SelectAll uses. The other steps change the totals together with each country's
 * Selected and TeamCount, and the two must stay in step.
 */
#include "league/country_selection.h"

#include <optional>
#include <string>

#include "foundation/country.h"
#include "foundation/data_folder.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "league/new_game.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/random.h"

std::vector<TCountry*> TCountrySelection::CountTeamFiles() {
  listed_.clear();
  RefusedFiles.clear();
  AvailableTeams = 0;
  SelectedTeams = 0;
  SelectedCountries = 0;
  if (Countries != nullptr)
    for (int i = 0; i < Countries->Count(); ++i) {
      Countries->Country(i)->TeamCount = 0;
      Countries->Country(i)->Selected = false;
    }
  for (const std::string& path : TeamFilePaths()) {
    std::string code;
    try {
      BinaryFile file = BinaryFile::OpenRead(path, kMaxTeamFileSize);
      code = ReadGameTeamFile(file).Team.Country.str();
    } catch (const FileError& error) {
      RefusedFiles.emplace_back(error.what());
      continue;
    }
    ++AvailableTeams;
    TCountry* country = FindCountry(FindBy::Code, code);
    // The first file of a country lists it, later ones only raise its count. A file with an
    // unknown code is counted in AvailableTeams but belongs to no country.
    if (country != nullptr && ++country->TeamCount == 1) listed_.push_back(country);
  }
  AvailableCountries = static_cast<std::int16_t>(listed_.size());
  return listed_;
}

void TCountrySelection::Toggle(TCountry& country) {
  country.Selected = !country.Selected;
  const int sign = country.Selected ? 1 : -1;
  SelectedTeams = static_cast<std::int16_t>(SelectedTeams + sign * country.TeamCount);
  SelectedCountries = static_cast<std::int16_t>(SelectedCountries + sign);
}

void TCountrySelection::SelectAll() {
  // Counted from the countries, so that a file of no known country is not
  // taken for a team the game could load.
  SelectedTeams = 0;
  for (TCountry* country : listed_) {
    country->Selected = true;
    SelectedTeams = static_cast<std::int16_t>(SelectedTeams + country->TeamCount);
  }
  SelectedCountries = AvailableCountries;
}

bool TCountrySelection::Playable() const {
  return SelectedTeams >= kMinClubs && SelectedTeams <= kMaxClubs;
}

void TCountrySelection::TrimToMaximum(const std::vector<TCountry*>& rows) {
  if (rows.empty()) return;
  const auto count = static_cast<std::int32_t>(rows.size());
  while (SelectedTeams > kMaxClubs) {
    TCountry& country = *rows[static_cast<std::size_t>(Random(count))];
    // With 130 chosen countries of one file each, nothing could be cut at a floor of 1, so the
    // floor drops to 0 and whole countries go.
    const int floor = SelectedCountries == SelectedTeams ? 0 : 1;
    // A country gives up a file with a chance of TeamCount in 128, so 32 files mean one draw in
    // four. A failed draw changes nothing and another follows.
    if (!country.Selected || country.TeamCount <= floor || Random(kMaxClubs) >= country.TeamCount)
      continue;
    --country.TeamCount;
    --SelectedTeams;
    if (country.TeamCount == 0) --SelectedCountries;
  }
}
