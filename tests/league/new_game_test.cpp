/*
 * Builds whole leagues through BuildNewGame and checks the state left in Game(), Countries and the
 * recording ui. One fixture runs on the real data folder, the other on team files it writes
 * itself, so that quotas, missing referees and broken files can be set exactly. Both choose the
 * currency and seed the random numbers before a start, because cash and random draws depend on
 * them. Country quotas live outside the game state and are used up by a start, so a test reads or
 * resets them before building. Clubs are addressed by place: 0 to 31 fill four divisions of eight,
 * and 32 onwards form a pool at division index 4.
 */
#include "league/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/application.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

// Row of CurrencyTable. The fixtures and the cash check in ExpectPlayableLeague have to use the
// same row, since expected cash is multiplied by its MoneyUnit.
constexpr int kEuros = 1;

int ClubsIn(int division) { return Game().Divisions->Divisions(division)->Teams.Count(); }

// Sums only selected countries; a deselected one may keep a nonzero TeamCount without affecting
// the result.
int SelectedQuota() {
  int quota = 0;
  for (int i = 0; i < Countries->Count(); ++i)
    if (Countries->Country(i)->Selected) quota += Countries->Country(i)->TeamCount;
  return quota;
}

// The country selection's trim to 128: the largest quotas lose files first.
void TrimQuotasTo(int total) {
  // Each pass takes one file from the largest quota and then looks again, so large countries
  // shrink towards each other: quotas 5, 4, 1 trimmed to 8 go to 4, 4, 1 and then 3, 4, 1. The
  // strict comparison makes the earliest country pay in a tie. The total must not be negative, or
  // no country would be left to reduce.
  while (SelectedQuota() > total) {
    TCountry* largest = nullptr;
    for (int i = 0; i < Countries->Count(); ++i) {
      TCountry* country = Countries->Country(i);
      if (country->Selected && (largest == nullptr || country->TeamCount > largest->TeamCount))
        largest = country;
    }
    --largest->TeamCount;
  }
}

TEST(StrengthOfPlace, FallsFrom49To5AndIs1BeyondTheFirstPoolClub) {
  // Places 28 to 32 share the floor of 5. Place 32 is the first club after the four divisions, and
  // the drop to 1 comes at place 33.
  const int expected[] = {49, 47, 46, 44, 43, 41, 40, 38, 37, 35, 33, 32, 30, 29, 27, 26, 24,
                          22, 21, 19, 18, 16, 15, 13, 11, 10, 8,  7,  5,  5,  5,  5,  5,  1};
  for (int place = 0; place < 34; ++place)
    EXPECT_EQ(StrengthOfPlace(place), expected[place]) << "place " << place;
  EXPECT_EQ(StrengthOfPlace(127), 1);
}

// A new game on the default data folder, with a fixed seed.
class DefaultDataNewGame : public LeagueTest {
 protected:
  DefaultDataNewGame() {
    DataDirectory = TORVALO_DATA_DIR;
    LoadCountries();
    // Has to precede BuildNewGame, whose starting cash is checked against this currency's unit.
    Game().CurrentCurrency = CurrencyTable[kEuros];
    GameRandom().Seed(1998);
  }

  // The checks every new game must pass, whatever its countries.
  void ExpectPlayableLeague(int clubs) {
    // A failed ASSERT leaves only this helper, not the calling test. These come first because the
    // loop below indexes divisions and clubs that an aborted start may not have made.
    ASSERT_FALSE(StartAborted);
    ASSERT_EQ(Game().QuitGame, 0) << (ui.errors.empty() ? "" : ui.errors.front().text);
    EXPECT_TRUE(ui.errors.empty());
    ASSERT_EQ(Game().AllTeams.Count(), clubs);
    for (int division = 0; division < 4; ++division) EXPECT_EQ(ClubsIn(division), 8);
    EXPECT_EQ(ClubsIn(4), clubs - 32);
    // One referee for each pair of clubs and one spare: 34 clubs need 18, 128 need 65.
    EXPECT_GE(Game().Referees->Count(), clubs / 2 + 1);

    int squadPlayers = 0;
    // Starting at 20 also makes 20 the highest level accepted for the first club.
    int lastLevel = 20;
    for (int place = 0; place < clubs; ++place) {
      const TTeam& club = *Game().AllTeams.Teams(place);
      SCOPED_TRACE("place " + std::to_string(place));
      EXPECT_LE(club.Attr.Level, lastLevel) << "strongest level first";
      lastLevel = club.Attr.Level;
      // A club must sit in its division in the same order as in AllTeams: place 13 is index 5 of
      // division 1, while place 37 is capped to division 4 and is index 5 there.
      EXPECT_EQ(Game()
                    .Divisions->Divisions(std::min(place / 8, 4))
                    ->Teams.IndexOf(Game().AllTeams.Items(place)),
                place < 32 ? place % 8 : place - 32);
      const int b = StrengthOfPlace(place);
      EXPECT_EQ(club.Cash, b * StartMoneyBase * CurrencyTable[kEuros].MoneyUnit);
      EXPECT_EQ(club.StartingCash, club.Cash);
      // Only place 0 and places from 28 on have a fixed size. For places 1 to 27 the limit of 15
      // below is what counts.
      EXPECT_EQ(club.Stadium.Size, place == 0    ? 15
                                   : place >= 33 ? 1
                                   : place >= 28 ? 2
                                                 : club.Stadium.Size);
      EXPECT_LE(club.Stadium.Size, 15);
      ForEachItem<TPlayer>(club.Squad, [&](const TPlayer& player) {
        // Skill lies within 3 of the place's strength, cut to 1 to 50: strength 49 allows 46 to
        // 50, strength 1 allows 1 to 4.
        EXPECT_GE(player.Skill, std::max(b - 3, 1));
        EXPECT_LE(player.Skill, std::min(b + 3, 50));
        EXPECT_EQ(player.Salary, WageDemand(club.PriceIndex, player));
      });
      EXPECT_NE(Game().Coaches.IndexOf(club.Coach), -1);
      squadPlayers += club.Squad.Count();
    }
    // Equal totals show that a start leaves no surplus players outside the squads.
    EXPECT_EQ(Game().AllPlayers.Count(), squadPlayers);

    const TDivision& first = *Game().Divisions->Divisions(0);
    std::int64_t firstCash = 0;
    ForEachItem<TTeam>(first.Teams, [&](const TTeam& club) { firstCash += club.Cash; });
    EXPECT_EQ(first.MoneyReference, firstCash);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(Game().SeasonYear, local.tm_year + 1900);

    // These counts hold for a single start, so a test calls this helper after exactly one
    // BuildNewGame.
    ASSERT_EQ(ui.progressWindows.size(), 1u);
    EXPECT_EQ(ui.progressWindows[0].first, "A iniciar o jogo...");
    EXPECT_EQ(ui.progressWindows[0].second, 20);
    EXPECT_EQ(ui.progress.size(), 20u);
    EXPECT_EQ(ui.progressCloses, 1);
  }
};

TEST_F(DefaultDataNewGame, PortugalAloneGivesEveryPortugueseClub) {
  SelectTeamFilesOf({"POR"});
  // Kept before the start, which counts TeamCount down to 0 and would take the expected number of
  // clubs with it.
  const int quota = SelectedQuota();
  ASSERT_GE(quota, 34);
  ASSERT_LE(quota, 128);
  BuildNewGame();
  ExpectPlayableLeague(quota);
  ForEachItem<TTeam>(Game().AllTeams,
                     [](const TTeam& club) { EXPECT_EQ(club.Attr.Country, "POR"); });
  EXPECT_EQ(FindCountry(FindBy::Code, "POR")->TeamCount, 0) << "the quota is counted down";
}

TEST_F(DefaultDataNewGame, AllCountriesTrimmedTo128) {
  SelectTeamFilesOf({});
  // Makes sure the trim has something to remove; otherwise the upper limit would not be exercised.
  ASSERT_GT(SelectedQuota(), 128);
  TrimQuotasTo(128);
  BuildNewGame();
  ExpectPlayableLeague(128);
  EXPECT_EQ(SelectedQuota(), 0) << "every country gave its whole quota";
}

TEST_F(DefaultDataNewGame, HumanCoachesTakeDifferentClubsAmongTheFourthDivisionsLastSix) {
  SelectTeamFilesOf({"POR"});
  BuildNewGame();
  ASSERT_EQ(Game().QuitGame, 0);
  const TDivision& fourth = *Game().Divisions->Divisions(3);
  // Remembered before any human arrives, since the club's Coach pointer is replaced. Place 2 is
  // certain to be taken by the end, because six names fill the six open places whatever the draw.
  TCoach* formerCoach = fourth.TeamAt(2)->Coach;
  const int coachesBefore = Game().Coaches.Count();

  // Each name's index matches its entry in humanClubs. An empty name gets no club, and the
  // 25-letter name is expected back cut to 20.
  ui.humanNames = {"", "Ana", "", "", std::string(25, 'Z'), ""};
  ui.GetHumanPlayers();
  EXPECT_EQ(ui.humanClubs[0], nullptr);
  EXPECT_EQ(ui.humanClubs[2], nullptr);
  ASSERT_NE(ui.humanClubs[1], nullptr);
  ASSERT_NE(ui.humanClubs[4], nullptr);
  EXPECT_NE(ui.humanClubs[1], ui.humanClubs[4]);
  EXPECT_EQ(ui.humanClubs[1]->Coach->Attr.Name, "Ana");
  EXPECT_EQ(ui.humanClubs[4]->Coach->Attr.Name, std::string(20, 'Z'));
  EXPECT_EQ(Game().Coaches.Count(), coachesBefore + 2);

  // Four more names fill the other places 2 to 7; place 0 and 1 never go.
  ui.humanNames = {"B", "C", "D", "E", "", ""};
  ui.GetHumanPlayers();
  for (int place = 0; place < 8; ++place) {
    const TCoach& coach = *fourth.TeamAt(place)->Coach;
    EXPECT_EQ(coach.Human, place >= 2 ? 1 : 0) << "place " << place;
  }
  EXPECT_NE(Game().Coaches.IndexOf(formerCoach), -1)
      << "the replaced computer coach stays in the game";
  EXPECT_EQ(AssignHumanCoach("F"), nullptr) << "no place is left";
}

// A small data folder of generated team files, where the edge cases show.
class GeneratedNewGame : public LeagueTest {
 protected:
  GeneratedNewGame() {
    MakeFolder(countries.folder / "EQUIPAS");
    Game().CurrentCurrency = CurrencyTable[kEuros];
    GameRandom().Seed(7);
  }

  // Writes one team file and raises its country's quota by one, so by default every written file
  // is wanted. Tests that need a smaller quota overwrite TeamCount afterwards. An unknown country
  // code still gets its file but no quota.
  void WriteTeam(const std::string& name, const std::string& country, std::uint8_t level,
                 int players = 14) {
    TTeamFile team;
    team.Team.ShortName = name;
    team.Team.Country = country;
    team.Team.Level = level;
    for (const PlayerEntry& entry : FourteenPlayers(name)) {
      TPlayerAttr& player = team.Players.emplace_back();
      player.SetName(entry.name);
      player.Position = static_cast<std::uint8_t>(entry.position);
      player.Country = country;
    }
    // Cuts the squad after it is filled; 13 gives a file whose attributes are intact but whose
    // squad is too small to load.
    team.Players.resize(static_cast<std::size_t>(players));
    team.SaveToPath(countries.folder / ("EQUIPAS/" + name + ".tvt"));
    if (TCountry* selected = FindCountry(FindBy::Code, country)) {
      selected->Selected = true;
      ++selected->TeamCount;
    }
  }

  void WriteReferees(int count) {
    // The first entry is a heading and not counted as a referee: a count of 18 writes 19 entries.
    std::vector<std::string> entries = {"Referee"};
    for (int i = 0; i < count; ++i) entries.push_back("POR Arbitro " + std::to_string(i));
    WriteListFile(countries.folder / "referee.txe", entries);
  }

  // `count` Portuguese clubs T00, T01, ... of level 10.
  void WriteClubs(int count) {
    // Numbering from 100 gives T100 to T133 for 34 clubs; the equal width keeps name order the
    // same as writing order.
    for (int i = 0; i < count; ++i) WriteTeam("T" + std::to_string(100 + i), "POR", 10);
  }

  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> names;
    ForEachItem<TTeam>(Game().AllTeams,
                       [&](const TTeam& club) { names.push_back(club.Attr.ShortName); });
    return names;
  }
};

TEST_F(GeneratedNewGame, ThirtyFourClubsNeedEighteenReferees) {
  WriteClubs(34);
  // Tries both sides of the limit, 34 / 2 + 1 = 18. With 17 the clubs are still loaded and
  // divided, and only then is the game told to quit.
  for (const int referees : {17, 18}) {
    SCOPED_TRACE(referees);
    ReplaceGame(std::make_unique<GameState>());
    Game().CurrentCurrency = CurrencyTable[kEuros];
    // Countries outlives the replaced game, and the first pass has used the quota up, so it is set
    // again for each start.
    FindCountry(FindBy::Code, "POR")->TeamCount = 34;
    ui.errors.clear();
    WriteReferees(referees);
    BuildNewGame();
    ASSERT_EQ(Game().AllTeams.Count(), 34);
    EXPECT_EQ(ClubsIn(3), 8);
    EXPECT_EQ(ClubsIn(4), 2);
    const bool enough = referees == 18;
    EXPECT_EQ(Game().QuitGame, enough ? 0 : 1);
    EXPECT_EQ(ui.errors, enough ? std::vector<ErrorMessage>{}
                                : std::vector<ErrorMessage>{ErrorMessage::Program(
                                      "Não há árbitros suficientes (referee.txe)"_cp)});
  }
}

TEST_F(GeneratedNewGame, EachCountryGivesItsQuotaOfItsStrongestFiles) {
  WriteReferees(40);
  WriteClubs(30);
  for (const char* country : {"ESP", "FRA"}) {
    for (const char* name : {"A", "B", "C"}) WriteTeam(std::string(country) + name, country, 20);
    // Three files raised the quota to 3; lowering it to 2 leaves the C files out. Two countries
    // with 2 clubs each and 30 Portuguese clubs make exactly the minimum of 34.
    FindCountry(FindBy::Code, country)->TeamCount = 2;
  }
  WriteTeam("BRA1", "BRA", 20);
  // WriteTeam selected the country, so it is deselected here: its level 20 club would otherwise
  // stand among the first.
  FindCountry(FindBy::Code, "BRA")->Selected = false;
  BuildNewGame();
  ASSERT_EQ(Game().QuitGame, 0);
  const std::vector<std::string> names = LoadedNames();
  ASSERT_EQ(names.size(), 34u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"ESPA", "ESPB", "FRAA", "FRAB"}));
  EXPECT_EQ(names[4], "T100");
}

TEST_F(GeneratedNewGame, AnUnreadableTeamFileIsToldAndItsPlaceGoesToTheNextFile) {
  WriteReferees(40);
  WriteTeam("A13", "POR", 20, 13);  // too few players
  WriteClubs(34);
  // Writing 35 files made the quota 35. With 34, the strongest file A13 is tried first, fails, and
  // T133 is needed to complete the league.
  FindCountry(FindBy::Code, "POR")->TeamCount = 34;
  // A file too short for the team attributes is told once, not on every pass.
  WriteListFile(countries.folder / "EQUIPAS/SHORT.tvt", {"x"});
  BuildNewGame();
  ASSERT_EQ(ui.errors.size(), 2u);
  // Told as the run time tells a failed read.
  for (const ErrorMessage& error : ui.errors) EXPECT_EQ(error.caption, Application::Title());
  // The order shows two stages: SHORT.tvt already fails when attributes are read, A13.tvt only
  // when its whole squad is loaded.
  EXPECT_NE(ui.errors[0].text.find("SHORT.tvt"), std::string::npos) << ui.errors[0].text;
  EXPECT_NE(ui.errors[1].text.find("A13.tvt"), std::string::npos) << ui.errors[1].text;
  EXPECT_EQ(Game().QuitGame, 0);
  EXPECT_EQ(Game().AllTeams.Count(), 34);
  EXPECT_EQ(LoadedNames().front(), "T100");
  // 34 full squads make 476 players, so none of A13's 13 stay behind.
  EXPECT_EQ(Game().AllPlayers.Count(), 34 * 14);
}

TEST_F(GeneratedNewGame, ALeagueOutside34To128ClubsDoesNotStart) {
  WriteReferees(40);
  WriteClubs(33);
  // Brings the selected quota to 34, enough by count, while only 33 clubs can be loaded; the
  // minimum is thus checked against the loaded clubs.
  WriteTeam("LVL0", "POR", 0);  // counted by the selection, never loaded
  BuildNewGame();
  EXPECT_EQ(Game().AllTeams.Count(), 33);
  EXPECT_EQ(Game().QuitGame, 1);
  EXPECT_EQ(ui.errors, std::vector<ErrorMessage>{ErrorMessage::Program(
                           "São necessárias 34 equipas para poder jogar"_cp)});
}

TEST_F(GeneratedNewGame, AnUnreadableRefereeListAbortsTheStartBeforeAnyClub) {
  WriteClubs(34);
  // No referee list is written in this test. The sink must be in place before the start, as the
  // missing file is reported there and not through ui.errors.
  SetErrorSink(&countries.messages);
  BuildNewGame();
  EXPECT_EQ(countries.messages.shown, (std::vector<std::pair<std::string, std::string>>{
                                          {"Ficheiro não encontrado"_cp, "referee.txe"}}));
  EXPECT_TRUE(StartAborted);
  EXPECT_EQ(Game().AllTeams.Count(), 0);
  EXPECT_TRUE(ui.progressWindows.empty());
  // The end of the program frees the lists the start made before it stopped.
  ASSERT_NE(Game().Divisions, nullptr);
  EndGame();
  EXPECT_EQ(Game().Divisions, nullptr);
  EXPECT_EQ(Game().Referees, nullptr);
}

}  // namespace
