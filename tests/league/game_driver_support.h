#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/settings.h"
#include "league/coach.h"
#include "league/league_test_support.h"
#include "platform/temp_folder.h"

constexpr std::size_t kPesetas = 2;

// The windows of a whole game: a new game of the Portuguese clubs, one
// human coach who declines every job offer and kicks his penalties as the
// computer would, and hooks at each preparation and match day.
class DriverUi : public ScriptedUi {
 public:
  void ShowAbout() override { ++aboutBoxes; }
  bool RunSelectGame(std::string& name) override {
    ++selectGameDialogs;
    name = gameName;
    if (cancelStart) StartAborted = true;
    return continueGame;
  }
  bool SelectCountries() override {
    ++countrySelections;
    if (!countriesChosen) return false;
    SelectPortugueseTeamFiles();
    return true;
  }
  std::size_t ChooseCurrency() override {
    ++currencyDialogs;
    return kPesetas;
  }
  // Draws the clubs and notes the computer coaches the people replaced.
  void GetHumanPlayers() override {
    std::vector<TCoach*> before;
    ForEachItem<TTeam>(Game().AllTeams, [&](TTeam& club) { before.push_back(club.Coach); });
    ScriptedUi::GetHumanPlayers();
    for (int i = 0; i < Game().AllTeams.Count(); ++i)
      if (Game().AllTeams.Teams(i)->Coach != before[static_cast<std::size_t>(i)])
        replacedCoaches.push_back(before[static_cast<std::size_t>(i)]);
    ForEachItem<TTeam>(Game().AllTeams,
                       [&](TTeam& club) { startCoaches.emplace_back(&club, club.Coach); });
  }
  bool RunJobOffer(TCoach& /*coach*/, TTeam& /*club*/) override { return false; }
  PenaltyOutcome RunPenaltyKick(TTeam& shooter, TTeam& defender, TPlayer*& taker) override {
    return HeadlessUi::RunPenaltyKick(shooter, defender, taker);
  }
  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override {
    ScriptedUi::RunPrepareGame(game, club, round);
    if (onPreparation) onPreparation(game, club);
  }

  struct Day {
    std::int32_t year;
    std::int16_t round;
    std::string caption;
  };
  std::vector<Day> Days() const {
    std::vector<Day> days;
    for (std::size_t i = 0; i < matchDays.size(); ++i)
      days.push_back({dayYears[i], dayRounds[i], matchDays[i]});
    return days;
  }

  int aboutBoxes = 0;
  int selectGameDialogs = 0;
  int countrySelections = 0;
  int currencyDialogs = 0;
  std::string gameName = "TESTE";
  bool continueGame = false;
  bool cancelStart = false;
  bool countriesChosen = true;
  std::function<void(TGame&, TTeam&)> onPreparation;
  std::vector<TCoach*> replacedCoaches;
  std::vector<std::pair<TTeam*, TCoach*>> startCoaches;  // as the new game began
  std::vector<std::int32_t> dayYears;
  std::vector<std::int16_t> dayRounds;
};

// A data folder of its own beside the default one: its country list and
// groups, referees and team files, and an empty JOGOS for saved games; the
// options put back afterwards.
class GameDriverTest : public LeagueTest {
 protected:
  GameDriverTest() {
    SetGameUi(&driverUi);
    CopyDefaultData(data.Path());
    DataDirectory = data.Path();
    ::setenv("TORVALO_SEED", "1998", 1);
    driverUi.onMatchDay = [this] {
      driverUi.dayYears.push_back(Game().SeasonYear);
      driverUi.dayRounds.push_back(Game().CurrentRound);
    };
  }
  ~GameDriverTest() override {
    ::unsetenv("TORVALO_SEED");
    gameTimeProfile = savedProfile_;
    saveGameWhen = savedSaveWhen_;
    SetGameUi(&ui);
  }

  std::string Setting(const std::string& section, const std::string& key) const {
    return SettingsIni->ReadString(section, key, "(none)");
  }

  TempFolder data;
  DriverUi driverUi;

 private:
  std::int16_t savedProfile_ = gameTimeProfile;
  std::int16_t savedSaveWhen_ = saveGameWhen;
};
