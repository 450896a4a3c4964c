#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/country.h"
#include "foundation/country_test_support.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "foundation/team_file_records.h"
#include "league/coach.h"
#include "league/country_selection.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/headless_ui.h"
#include "league/match_day_clock.h"
#include "league/match_days.h"
#include "league/new_game.h"
#include "league/player.h"
#include "league/shoot_out.h"
#include "league/team.h"
#include "platform/binary_file.h"
#include "platform/error_message.h"
#include "platform/file_error.h"
#include "platform/files.h"

// Answers the engine's windows from a script and records what was shown.
class ScriptedUi : public HeadlessUi {
 public:
  struct ObjectList {
    std::string title;
    std::int32_t columns, extra, flags;
    int rows;
  };

  // Answers row `chosenRow`, as a double click would, or nil.
  TTorObject* ShowObjectList(const std::string& title, std::int32_t columns, std::int32_t extra,
                             std::int32_t flags, TTorList& list) override {
    objectLists.push_back({title, columns, extra, flags, list.Count()});
    return chosenRow >= 0 && chosenRow < list.Count() ? list.Items(chosenRow) : nullptr;
  }
  bool RunCoachProfile(TCoach& /*coach*/) override {
    ++profiles;
    return profileAnswer;
  }
  TPlayer* ShowObservedPlayers(TCoach& coach) override {
    observedWindows.push_back(coach.Observed.Count());
    return observedAnswer;
  }
  void ShowStadium(TTeam& /*club*/, TStadium& /*stadium*/, bool /*mayBuild*/) override {
    ADD_FAILURE() << "unexpected stadium window";
  }

  struct Auction {
    TTeam* seller;
    TPlayer* player;
    std::int32_t basePrice;
  };
  bool RunPlayerAuction(TTeam& seller, TPlayer& player, std::int32_t basePrice) override {
    auctions.push_back({&seller, &player, basePrice});
    return auctionAnswer;
  }
  struct SalaryDemand {
    TTeam* club;
    TPlayer* player;
    std::int32_t amount;
    std::uint8_t kind;
  };
  bool RunSalaryDemand(TTeam& club, TPlayer& player, std::int32_t amount,
                       SalaryDemandKind kind) override {
    salaryDemands.push_back({&club, &player, amount, kind});
    return salaryAnswer;
  }
  // Answers from jobAnswers in turn; a job offer nobody scripted fails.
  bool RunJobOffer(TCoach& coach, TTeam& club) override {
    jobOffers.push_back({&coach, &club});
    if (jobAnswers.empty()) {
      ADD_FAILURE() << "unexpected job offer";
      return false;
    }
    const bool answer = jobAnswers.front();
    jobAnswers.pop_front();
    return answer;
  }

  std::vector<Auction> auctions;
  bool auctionAnswer = false;
  std::vector<SalaryDemand> salaryDemands;
  bool salaryAnswer = false;
  std::vector<std::pair<TCoach*, TTeam*>> jobOffers;
  std::deque<bool> jobAnswers;

  void SetProgress(std::int32_t position) override { progress.push_back(position); }
  void OpenProgress(const std::string& caption, std::int32_t maximum) override {
    progressWindows.emplace_back(caption, maximum);
  }
  void CloseProgress() override { ++progressCloses; }
  void Pause(std::int32_t tenths) override { pauses.push_back(tenths); }
  void ShowError(const ErrorMessage& error) override { errors.push_back(error); }
  // Draws the clubs of humanNames.
  void GetHumanPlayers() override { humanClubs = DrawHumanTeams(humanNames); }

  // The start of a game is scripted only where a test plays it.
  void ShowAbout() override { ADD_FAILURE() << "unexpected about box"; }
  bool RunSelectGame(std::string& /*name*/) override {
    ADD_FAILURE() << "unexpected saved-game dialog";
    return false;
  }
  bool SelectCountries() override {
    ADD_FAILURE() << "unexpected country selection";
    return false;
  }
  std::size_t ChooseCurrency() override {
    ADD_FAILURE() << "unexpected currency dialog";
    return 0;
  }

  std::vector<std::pair<std::string, std::int32_t>> progressWindows;  // caption, maximum
  int progressCloses = 0;
  std::vector<std::int32_t> pauses;  // in tenths of a second
  std::vector<ErrorMessage> errors;
  std::array<std::string, kHumanPlayers> humanNames;
  std::array<TTeam*, kHumanPlayers> humanClubs{};
  void ShowEndOfSeason(TTeam& champion, TTeam& cupWinner) override {
    endOfSeasonReports.push_back({&champion, &cupWinner});
  }
  std::vector<std::pair<TTeam*, TTeam*>> endOfSeasonReports;  // champion, cup winner

  void PauseMatchClock() override { ++clockPauses; }
  void ResumeMatchClock() override { ++clockResumes; }
  void ShowMatchRow(TGame& game) override { eventsShown = game.Events.Count(); }
  void RunSubstitution(SubstitutionReason reason, TTeam& club, TGame& /*game*/) override {
    substitutions.push_back({reason, &club});
    eventsShownAtWindows.push_back(eventsShown);
  }
  void RunForcedSubstitution(TPlayer& injured, TTeam& club, TGame& /*game*/) override {
    forcedSubstitutions.push_back({&injured, &club});
    eventsShownAtWindows.push_back(eventsShown);
  }
  // The scripted taker kicks with the scripted outcome.
  PenaltyOutcome RunPenaltyKick(TTeam& /*shooter*/, TTeam& /*defender*/, TPlayer*& taker) override {
    ++penaltyWindows;
    taker = penaltyTaker;
    return penaltyOutcome;
  }
  // Watches every kick until the shoot-out is decided.
  void ShowShootOut(TShootOut& shootOut) override {
    ++shootOutWindows;
    HeadlessUi::ShowShootOut(shootOut);
  }

  // Records the club prepared; quits there when quitOnPreparation is set.
  void RunPrepareGame(TGame& game, TTeam& club, std::int32_t round) override {
    preparations.push_back({&club, &game, round});
    if (quitOnPreparation) Game().QuitGame = 1;
  }
  struct Preparation {
    TTeam* club;
    TGame* game;
    std::int32_t round;
  };
  std::vector<Preparation> preparations;
  bool quitOnPreparation = false;

  // Records the day, then plays it on its clock.
  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override {
    matchDays.push_back(caption);
    if (onMatchDay) onMatchDay();
    return HeadlessUi::RunMatchDay(mode, caption);
  }
  void ShowLeagueTable(std::int16_t round, bool autoClose, TTeam* viewer) override {
    leagueTables.push_back({round, autoClose, viewer});
  }
  void ShowCupDraw() override { cupDraws.push_back(Game().CupTeams.Count()); }
  void RepaintMainWindow() override { ++mainRepaints; }

  struct LeagueTable {
    std::int16_t round;
    bool autoClose;
    TTeam* viewer;
  };
  std::function<void()> onMatchDay;    // runs as the match day opens
  std::vector<std::string> matchDays;  // the captions
  std::vector<LeagueTable> leagueTables;
  std::vector<int> cupDraws;  // the clubs in the cup each time
  int mainRepaints = 0;

  std::vector<ObjectList> objectLists;
  int chosenRow = -1;
  int profiles = 0;
  bool profileAnswer = true;
  std::vector<int> observedWindows;  // the observed count each time the window opened
  TPlayer* observedAnswer = nullptr;
  std::vector<std::int32_t> progress;
  int clockPauses = 0;
  int clockResumes = 0;
  std::vector<std::pair<SubstitutionReason, TTeam*>> substitutions;  // reason, club
  std::vector<std::pair<TPlayer*, TTeam*>> forcedSubstitutions;
  int eventsShown = 0;  // the events of the last match row shown
  // eventsShown as each substitution window opened.
  std::vector<int> eventsShownAtWindows;
  int penaltyWindows = 0;
  TPlayer* penaltyTaker = nullptr;
  PenaltyOutcome penaltyOutcome = PenaltyScored;
  int shootOutWindows = 0;
};

// A fresh game with the countries of CountryWorld (Bosman: ESP, POR, FRA;
// PLOP: POR, BRA, ANG) and the scripted windows; put back afterwards. Once
// the countries are read, an error shows its box, as the person sees it.
class LeagueTest : public testing::Test {
 protected:
  LeagueTest() : previous_(ReplaceGame(std::make_unique<GameState>())) {
    SetGameUi(&ui);
    SetErrorSink(nullptr);
  }
  ~LeagueTest() override {
    SetGameUi(nullptr);
    ReplaceGame(std::move(previous_));
  }

  CountryWorld countries;
  ScriptedUi ui;

 private:
  std::unique_ptr<GameState> previous_;
};

// Makes `folder` a data folder like the default one beside the programs:
// its country list and groups, referees, team files, flags and background
// pictures, and an empty JOGOS for saved games.
inline void CopyDefaultData(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path defaults = TORVALO_DATA_DIR;
  const fs::path to = folder;
  for (const char* name : {"country.txe", "referee.txe"}) fs::copy_file(defaults / name, to / name);
  fs::copy(defaults / "CTRGROUP", to / "CTRGROUP");
  for (const char* name : {"EQUIPAS", "flags", "IMAGENS"})
    fs::create_directory_symlink(defaults / name, to / name);
  fs::create_directory(to / "JOGOS");
}

struct PlayerEntry {
  std::string name;
  int position;
  std::string country = "POR";
  int star = 0;
};

// The bytes of a team file with these players and coach.
inline std::vector<std::uint8_t> TeamFileBytes(const std::string& shortName,
                                               const std::string& country,
                                               const std::vector<PlayerEntry>& players,
                                               const std::string& coach = "Treinador") {
  TTeamFile team;
  team.Team.LongName = "Clube " + shortName;
  team.Team.ShortName = shortName;
  team.Team.Country = country;
  team.Team.ForeColor = 0x000000FF;
  team.Team.BackColor = 0x00FFFF00;
  for (const PlayerEntry& entry : players) {
    TPlayerAttr& player = team.Players.emplace_back();
    player.SetName(entry.name);
    player.Position = static_cast<std::uint8_t>(entry.position);
    player.Country = entry.country;
    player.Star = static_cast<std::int8_t>(entry.star);
  }
  team.Coach.Name = coach;
  BinaryFile file = BinaryFile::CreateWrite(shortName + ".tvt");
  team.SaveToFile(file);
  return file.Bytes();
}

// Fourteen Portuguese players: 2 goalkeepers, 4 defenders, 4 midfielders, 4 forwards.
inline std::vector<PlayerEntry> FourteenPlayers(const std::string& prefix) {
  std::vector<PlayerEntry> players;
  const int positions[14] = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  for (int i = 0; i < 14; ++i) players.push_back({prefix + std::to_string(i), positions[i]});
  return players;
}

// A club of the game read from a team file, in AllTeams.
inline TTeam* MakeClub(const std::string& shortName, const std::string& country = "POR",
                       std::vector<PlayerEntry> players = {}) {
  if (players.empty()) players = FourteenPlayers(shortName);
  BinaryFile file =
      BinaryFile::FromBytes(shortName + ".tvt", TeamFileBytes(shortName, country, players));
  TTeam* club = Game().New<TTeam>();
  club->ReadTeamFile(file);
  Game().AllTeams.Add(club);
  return club;
}

// Chooses the countries of `codes` for a new game (every country with team
// files when none is given), each with all its files, as the country choice
// does.
inline void SelectTeamFilesOf(const std::set<std::string>& codes) {
  TCountrySelection selection;
  for (TCountry* country : selection.CountTeamFiles())
    if (codes.empty() || codes.contains(country->Code.str())) selection.Toggle(*country);
}

// Portugal alone, with as many teams as the data folder has Portuguese files.
inline void SelectPortugueseTeamFiles() { SelectTeamFilesOf({"POR"}); }

// The bytes `save` writes.
template <class Save>
std::vector<std::uint8_t> Written(Save save) {
  BinaryFile file = BinaryFile::CreateWrite("saved.t98");
  save(file);
  return file.Bytes();
}

// Every proper prefix of `bytes` makes `load` throw FileError.
template <class Load>
void ExpectEveryCutFails(const std::vector<std::uint8_t>& bytes, Load load) {
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    BinaryFile file = BinaryFile::FromBytes(
        "cut.t98", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size));
    EXPECT_THROW(load(file), FileError) << "cut at " << size << " of " << bytes.size();
  }
}
