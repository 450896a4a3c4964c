#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TCountry;

// The team files behind a new game's country choice: how many each country
// has, which countries are chosen and how many of their files the game may
// load (the countries' Selected and TeamCount).
class TCountrySelection {
 public:
  // Counts the team files of EQUIPAS by country, from zero; answers the
  // countries with at least one, in the order their first file was found.
  // Only the files a new game can field count (ReadGameTeamFile); why each
  // other one was refused is kept in RefusedFiles.
  std::vector<TCountry*> CountTeamFiles();

  // A country chosen or given up again.
  void Toggle(TCountry& country);
  // Every counted country chosen with all its files.
  void SelectAll();
  // Between 34 and 128 teams chosen.
  bool Playable() const;
  // Above 128 chosen teams, countries drawn at random give up files (those
  // with many lose more) until 128 are left; a chosen country keeps its last
  // file unless there are no more teams than countries. Each draw picks one
  // of `rows`, the counted countries in the order the person sees them.
  void TrimToMaximum(const std::vector<TCountry*>& rows);

  std::int16_t AvailableTeams = 0;
  std::int16_t AvailableCountries = 0;
  std::int16_t SelectedTeams = 0;
  std::int16_t SelectedCountries = 0;
  // The error text of every team file the last count left out, in folder order.
  std::vector<std::string> RefusedFiles;

 private:
  std::vector<TCountry*> listed_;
};
