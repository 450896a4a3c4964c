#pragma once

// Leagues of the default data folder played headless, for the benchmarks and
// for the seeded-games check: every club run by the computer (or by a human
// coach on holiday, which the computer runs too), every match day on its
// clock, every auction run to its end.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/headless_ui.h"
#include "league/match_day_clock.h"

// The headless windows of the benchmarks: nobody is asked anything, every
// auction runs to its end as its window runs it, and the matches and the
// auctions are counted.
class BenchUi : public HeadlessUi {
 public:
  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) override;
  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override;

  std::int64_t Matches = 0;
  std::int64_t Auctions = 0;
  std::int64_t Sales = 0;
};

// The shape of a seeded league.
struct LeagueSetup {
  int Clubs = 128;
  std::uint64_t Seed = 1998;
  // Human coaches who take a club and go on holiday at once.
  int HumansOnHoliday = 0;
};

// The process's part of a headless game: settings in a temporary file, the
// default data folder beside the program, its countries, and the interface
// registered. One at a time.
class HeadlessSession {
 public:
  explicit HeadlessSession(GameUi& ui);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // The default data folder was found.
  bool HasData() const { return !teamFiles_.empty(); }
  int MaxClubs() const;

  // Replaces the running game by a new league of `setup`: Portuguese clubs
  // first, then the other countries in the order of the country list, until
  // the number of clubs is reached. The first season year is fixed, so the
  // same setup gives the same game. False when it could not be built.
  bool NewLeague(const LeagueSetup& setup);

 private:
  void SelectCountries(int clubs);

  GameUi& ui_;
  std::filesystem::path settings_;
  std::map<std::string, int> teamFiles_;  // team files by country code
};

// The running game as its saved-game file, under a fixed description.
std::vector<std::uint8_t> SavedGameBytes();
