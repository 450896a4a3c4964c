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

#include "league/game_ui.h"

// Nobody is asked anything: no club has a person in charge, so only the
// windows that everyone sees are opened, and they close at once. Counts the
// matches played and the auctions held.
class HeadlessUi : public GameUi {
 public:
  TTorObject* ShowObjectList(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                             TTorList&) override {
    return nullptr;
  }
  bool RunCoachProfile(TCoach&) override { return false; }
  TPlayer* ShowObservedPlayers(TCoach&) override { return nullptr; }
  void ShowStadium(TTeam&, TStadium&, bool) override {}
  // The auction runs tick by tick to its end, as its window runs it.
  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) override;
  bool RunSalaryDemand(TTeam&, TPlayer&, std::int32_t, std::uint8_t) override { return false; }
  bool RunJobOffer(TCoach&, TTeam&) override { return false; }
  void PauseMatchClock() override {}
  void ResumeMatchClock() override {}
  void RunSubstitution(std::int16_t, TTeam&, TGame&) override {}
  void RunForcedSubstitution(TPlayer&, TTeam&, TGame&) override {}
  std::uint8_t RunPenaltyKick(TTeam&, TTeam&, TPlayer*& taker) override {
    taker = nullptr;
    return 0;
  }
  void ShowShootOut(TShootOut& shootOut) override;
  void ShowAbout() override {}
  bool RunSelectGame(std::string&) override { return false; }
  bool SelectCountries() override { return false; }
  std::size_t ChooseCurrency() override { return 0; }
  void RunPrepareGame(TGame&, TTeam&, std::int32_t) override {}
  // Counts the day's matches, then ticks the day's clock to its end.
  bool RunMatchDay(std::uint8_t mode, const std::string& caption) override;
  void ShowLeagueTable(std::int16_t, bool, TTeam*) override {}
  void ShowCupDraw() override {}
  void RepaintMainWindow() override {}
  void ShowEndOfSeason(TTeam&, TTeam&) override {}
  void SetProgress(std::int32_t) override {}
  void OpenProgress(const std::string&, std::int32_t) override {}
  void CloseProgress() override {}
  void ShowError(const std::string&) override {}
  void GetHumanPlayers() override {}

  std::int64_t Matches = 0;
  std::int64_t Auctions = 0;
  std::int64_t Sales = 0;

 protected:
  // The day's matches on their clock; a window of the game overrides it.
  virtual void PlayMatchDay(std::uint8_t mode);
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
  explicit HeadlessSession(HeadlessUi& ui);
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

  HeadlessUi& ui_;
  std::filesystem::path settings_;
  std::map<std::string, int> teamFiles_;  // team files by country code
};

// The running game as its saved-game file, under a fixed description.
std::vector<std::uint8_t> SavedGameBytes();
