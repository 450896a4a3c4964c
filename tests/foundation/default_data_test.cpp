// The default data folder that the build writes beside the programs, read
// back with the programs' own readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/coded_string.h"
#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/country_test_support.h"
#include "foundation/data_folder.h"
#include "foundation/editor_team.h"
#include "foundation/nationality.h"
#include "foundation/player_filters.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "platform/binary_file.h"
#include "platform/bitmap.h"
#include "platform/error_message.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "platform/text.h"

namespace {

const std::string kDataFolder = TORVALO_DATA_DIR;

// Stricter than the path check for country codes, which also takes digits: "A1B" fails here.
// Accented letters fail too, because only the bytes from A to Z pass.
bool IsUpperCode(const std::string& code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Keeps the file name beside the parsed team, so that a failed check can say which file it came
// from.
struct TeamOnFile {
  std::string fileName;
  TTeamFile team;
};

// The data folder's lists in the globals the readers fill, with messages and
// country questions caught; whatever the globals held before comes back after.
class DefaultDataTest : public testing::Test {
 protected:
  // The order matters. The old lists are moved out before LoadCountries fills the globals, and the
  // message sink and the resolver are in place before it runs, so that whatever the load reports
  // or asks is recorded and seen by TearDown.
  void SetUp() override {
    savedDataDirectory_ = DataDirectory;
    savedCountries_ = std::move(Countries);
    savedBosman_ = std::move(BosmanCountries);
    savedPlop_ = std::move(PlopCountries);
    savedStartAborted_ = StartAborted;
    StartAborted = false;
    DataDirectory = kDataFolder;
    SetErrorSink(&messages_);
    SetUnknownCountryResolver(&noQuestions_);
    LoadCountries();
  }

  // A test passes only if nothing was reported and no country was asked about. The text after <<
  // is evaluated only when the check fails, so front() is not called on an empty list.
  void TearDown() override {
    EXPECT_TRUE(messages_.shown.empty()) << messages_.shown.front().first;
    EXPECT_TRUE(noQuestions_.asked.empty()) << "asked about " << noQuestions_.asked.front().first;
    // Both globals point at members of this fixture, which is destroyed after the test, so they
    // must be cleared here.
    SetUnknownCountryResolver(nullptr);
    SetErrorSink(nullptr);
    PlopCountries = std::move(savedPlop_);
    BosmanCountries = std::move(savedBosman_);
    Countries = std::move(savedCountries_);
    DataDirectory = savedDataDirectory_;
    StartAborted = savedStartAborted_;
  }

  // Keeps the list's order and its duplicates, which lets a caller compare the number of codes
  // with the size of a set.
  static std::vector<std::string> Codes(const TListOfCountries& list) {
    std::vector<std::string> codes;
    for (int i = 0; i < list.Count(); ++i) codes.push_back(list.Country(i)->Code);
    return codes;
  }

  // Parses every team file afresh on each call, so tests share no team objects. The reference from
  // emplace_back stays valid because the vector grows again only in the next round.
  static std::vector<TeamOnFile> ReadTeams() {
    std::vector<TeamOnFile> teams;
    for (const std::string& path : TeamFilePaths(kDataFolder)) {
      TeamOnFile& read = teams.emplace_back();
      // With no slash in the path, find_last_of gives npos, and npos + 1 wraps to 0, so the whole
      // path is kept.
      read.fileName = path.substr(path.find_last_of('/') + 1);
      read.team.LoadFromPath(path);
    }
    return teams;
  }

  RecordedMessages messages_;
  ScriptedResolver noQuestions_;

 private:
  std::string savedDataDirectory_;
  std::unique_ptr<TListOfCountries> savedCountries_;
  std::unique_ptr<TListOfBosmanCountries> savedBosman_;
  std::unique_ptr<TListOfBosmanCountries> savedPlop_;
  bool savedStartAborted_ = false;
};

TEST_F(DefaultDataTest, CountryListNamesTheCountriesInPortuguese) {
  // SetUp cleared this flag, so a true value comes from loading the lists. Going on would then
  // check lists that may be incomplete.
  ASSERT_FALSE(StartAborted);
  EXPECT_GE(Countries->Count(), 40);
  std::set<std::string> codes, names;
  for (int i = 0; i < Countries->Count(); ++i) {
    const TCountry& country = *Countries->Country(i);
    EXPECT_TRUE(IsUpperCode(country.Code)) << country.Code.str();
    EXPECT_FALSE(country.Name.empty()) << country.Code.str();
    // insert gives false in its second part when the value is already in the set, which is how a
    // repeated code or name shows up.
    EXPECT_TRUE(codes.insert(country.Code).second) << "twice: " << country.Code.str();
    EXPECT_TRUE(names.insert(country.Name).second) << "twice: " << country.Name.str();
  }
  // The names in the lists are held in code page 1252, so expected names with accents are
  // converted from UTF-8 before the bytes are compared.
  for (const auto& [code, name] :
       std::vector<std::pair<std::string, std::string>>{{"POR", "Portugal"},
                                                        {"ESP", "Espanha"},
                                                        {"ENG", "Inglaterra"},
                                                        {"BRA", "Brasil"},
                                                        {"FRA", Utf8ToCp1252("França")},
                                                        {"SWE", Utf8ToCp1252("Suécia")}}) {
    const TCountry* country = FindCountry(FindBy::Code, code);
    ASSERT_NE(country, nullptr) << code;
    EXPECT_EQ(country->Name.str(), name);
  }
}

TEST_F(DefaultDataTest, GroupsAreTheEuropeanUnionOf1998AndThePortugueseSpeakingCountries) {
  // The United Kingdom plays as four countries.
  const std::set<std::string> europeanUnion = {"AUT", "BEL", "DEN", "FIN", "FRA", "GER",
                                               "GRE", "IRL", "ITA", "LUX", "NED", "POR",
                                               "ESP", "SWE", "ENG", "SCO", "WAL", "NIR"};
  const std::set<std::string> portugueseSpeaking = {"POR", "BRA", "ANG", "MOZ",
                                                    "CPV", "GNB", "STP"};
  // Two checks are needed for each group. Comparing as sets finds missing and extra codes in any
  // order but hides repeats; comparing the sizes finds the repeats. The Bosman list must hold 18
  // codes: 14 countries and the four British ones.
  const std::vector<std::string> bosman = Codes(*BosmanCountries);
  const std::vector<std::string> plop = Codes(*PlopCountries);
  EXPECT_EQ(std::set<std::string>(bosman.begin(), bosman.end()), europeanUnion);
  EXPECT_EQ(bosman.size(), europeanUnion.size()) << "a member listed twice";
  EXPECT_EQ(std::set<std::string>(plop.begin(), plop.end()), portugueseSpeaking);
  EXPECT_EQ(plop.size(), portugueseSpeaking.size()) << "a member listed twice";

  // Sharing either group gives 1: Spain and Portugal are both in the first, Brazil and Portugal
  // both in the second. Brazil and Spain share neither, which gives 2, counted as foreign further
  // down.
  EXPECT_EQ(NationalityRelation("ESP", "POR"), 1);
  EXPECT_EQ(NationalityRelation("BRA", "POR"), 1);
  EXPECT_EQ(NationalityRelation("BRA", "ESP"), 2);
}

TEST_F(DefaultDataTest, EveryCountryHasAFlagOfTwoColoursOrMore) {
  for (const std::string& code : Codes(*Countries)) {
    SCOPED_TRACE(code);
    const std::optional<std::string> path = FlagFileName(code);
    // Must stop the test when there is no path, because the next lines dereference it.
    ASSERT_TRUE(path.has_value());
    TBitmap flag;
    ASSERT_TRUE(flag.TryLoadFromFile(*path));
    EXPECT_EQ(flag.Width(), 40);
    EXPECT_EQ(flag.Height(), 26);
    std::set<TColor> colours;
    // Looks at every second pixel both ways, 20 by 13 or 260 samples of a 40 by 26 flag. That is
    // enough to tell a drawn flag from a plain one, but a detail one pixel wide can fall between
    // the samples.
    for (int y = 0; y < flag.Height(); y += 2)
      for (int x = 0; x < flag.Width(); x += 2) colours.insert(flag.Pixel(x, y));
    EXPECT_GE(colours.size(), 2u);
  }
}

TEST_F(DefaultDataTest, EveryTeamPassesTheTeamCheckWithABalancedSquad) {
  const std::vector<TeamOnFile> teams = ReadTeams();
  ASSERT_FALSE(teams.empty());
  std::set<std::string> shortNames;
  for (const auto& [fileName, file] : teams) {
    SCOPED_TRACE(fileName);
    const TTeamAttr& team = file.Team;
    // Cuts off the four characters of the extension, dot included.
    const std::string stem = fileName.substr(0, fileName.size() - 4);
    // Narrower than the rule for plain file names, which also allows small letters: the generated
    // files use capitals and digits only.
    EXPECT_TRUE(!stem.empty() && stem.size() <= 8 &&
                std::all_of(stem.begin(), stem.end(), [](char c) {
                  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                }));
    // The rules a team must pass before the editor saves it.
    EXPECT_FALSE(team.LongName.empty());
    EXPECT_FALSE(team.ShortName.empty());
    EXPECT_TRUE(Countries->Exists(team.Country)) << team.Country.str();
    EXPECT_TRUE(team.Level >= 1 && team.Level <= 20) << int{team.Level};
    EXPECT_FALSE(file.Coach.Name.empty());
    const auto count = [&](const auto& test) {
      return std::count_if(file.Players.begin(), file.Players.end(), test);
    };
    // Passes a filter code on to IsPlayerInPosition. Codes 0 to 3 are single positions, 0 being
    // the goalkeeper, and 21 stands for all the outfield players together.
    const auto inPosition = [&](int what) {
      return count([what](const TPlayerAttr& p) { return IsPlayerInPosition(p, what); });
    };
    // Adds up the goalkeepers and the outfield players instead of taking the size of the list, so
    // a player whose position fits neither filter does not help to reach 14.
    const auto total = inPosition(0) + inPosition(21);
    EXPECT_TRUE(total >= 14 && total <= 20) << total;
    EXPECT_GE(inPosition(0), 1);
    EXPECT_GE(inPosition(21), 10);
    // Foreign is judged against the club's own country, so the same player can count in one team
    // and not in another. Five are still allowed.
    EXPECT_LE(count([&](const TPlayerAttr& p) { return IsForeignPlayer(p, team.Country); }), 5);
    for (const TPlayerAttr& player : file.Players) {
      EXPECT_TRUE(Countries->Exists(player.Country)) << player.Country.str();
      EXPECT_FALSE(player.PlainName().empty());
    }

    // Balanced by position, as the game's line-ups want.
    EXPECT_EQ(inPosition(0), 2);
    // Together with the two goalkeepers these ranges give squads of 15 to 18 players (2 + 5 + 5 +
    // 3 up to 2 + 6 + 6 + 4), inside the 14 to 20 that a team may have.
    EXPECT_TRUE(inPosition(1) >= 5 && inPosition(1) <= 6);
    EXPECT_TRUE(inPosition(2) >= 5 && inPosition(2) <= 6);
    EXPECT_TRUE(inPosition(3) >= 3 && inPosition(3) <= 4);
    // The editor finds a team's file by its short name.
    EXPECT_TRUE(shortNames.insert(team.ShortName).second) << "short name taken twice";
  }
}

// The editor opens every team it will be asked to change, and would save it
// as it stands.
TEST_F(DefaultDataTest, TheEditorOpensEveryTeamAndFindsNothingToRefuse) {
  const std::vector<std::string> paths = TeamFilePaths(kDataFolder);
  // Without this an empty folder would pass, since the loop would check nothing.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    BinaryFile file = BinaryFile::OpenRead(path);
    TEditorTeam team;
    team.LoadFromFile(file);
    // Compared with an empty list, not tested with empty(), so that a failure prints the reasons
    // themselves.
    EXPECT_EQ(team.CheckTeam(), std::vector<std::string>{}) << path;
  }
}

// Gathers totals over all the teams first and judges them after the loop. Four divisions of eight
// take 32 clubs, so the minimum of 48 Portuguese clubs leaves at least 16 for the pool.
TEST_F(DefaultDataTest, TeamFilesLetAGameStartWithPortugalAloneOrWith128Clubs) {
  std::map<std::string, int> perCountry;
  std::set<int> portugueseLevels;
  std::set<std::pair<std::int32_t, std::int32_t>> colours;
  int sameGroup = 0, foreign = 0, stars = 0;
  for (const auto& [fileName, file] : ReadTeams()) {
    ++perCountry[file.Team.Country];
    if (file.Team.Country == "POR") portugueseLevels.insert(file.Team.Level);
    // The pair is kept in order, so red on white and white on red count as two different sets of
    // colours.
    colours.emplace(file.Team.ForeColor, file.Team.BackColor);
    for (const TPlayerAttr& player : file.Players) {
      const int relation = NationalityRelation(player.Country, file.Team.Country);
      // A comparison adds 1 when true and 0 when false. A player from the club's own country
      // should raise neither counter.
      sameGroup += relation == 1;
      foreign += relation == 2;
      stars += player.Star != 0;
    }
  }
  // Four divisions of eight and a pool from Portugal alone.
  EXPECT_GE(perCountry["POR"], 48);
  // The set drops repeats, and the team check above keeps levels between 1 and 20, so 20 different
  // values can only be all of them.
  EXPECT_EQ(portugueseLevels.size(), 20u) << "every level from 1 to 20";
  int middleSized = 0, total = 0;
  for (const auto& [country, count] : perCountry) {
    total += count;
    // Counts countries, not clubs: another country adds one if it has 16 to 24 clubs.
    middleSized += country != "POR" && count >= 16 && count <= 24;
  }
  EXPECT_GE(middleSized, 8);
  EXPECT_GE(total, 128);
  EXPECT_GT(sameGroup, 0);
  EXPECT_GT(foreign, 0);
  EXPECT_GT(stars, 0);
  EXPECT_GE(colours.size(), 20u) << "club colours should vary";
}

// The squads are drawn from name lists; no draw may hit a real person.
TEST_F(DefaultDataTest, NobodyHasTheNameOfARealPersonOrOfAnotherPlayer) {
  std::set<std::string> reserved;
  std::ifstream names(std::string(TORVALO_DATA_INPUTS) + "/reserved_names.txt");
  // A list that cannot be opened must stop the test. With an empty set no name would ever be found
  // in it, and the checks below would pass without checking anything.
  ASSERT_TRUE(names.good());
  for (std::string line; std::getline(names, line);)
    if (!line.empty() && line[0] != '#') reserved.insert(Utf8ToCp1252(line));
  ASSERT_FALSE(reserved.empty());

  // One set for all the teams, so a name may not come back even in another club. Coaches are
  // compared with the reserved names only.
  std::set<std::string> players;
  for (const auto& [fileName, file] : ReadTeams()) {
    EXPECT_FALSE(reserved.contains(file.Coach.Name)) << fileName;
    for (const TPlayerAttr& player : file.Players) {
      EXPECT_FALSE(reserved.contains(player.PlainName())) << fileName;
      EXPECT_TRUE(players.insert(player.PlainName()).second) << "twice: " << player.PlainName();
      // The star mark must still show.
      if (player.Star != 0) {
        // The mark is the last character of the display name, so a name cut to a fixed length
        // after the mark was added would lose it.
        EXPECT_EQ(player.DisplayName().back(), '*');
      }
    }
  }
  BinaryFile referees = BinaryFile::OpenRead(JoinPath(kDataFolder, "referee.txe"));
  // The first string of the file is read and dropped, since it is not a referee. It has to be read
  // all the same to bring the file to the first entry. Each entry then loses its first four
  // characters before the name is compared; a shorter entry would make substr throw and fail the
  // test.
  ReadDoublyCodedString(referees);
  while (!referees.AtEnd())
    EXPECT_FALSE(reserved.contains(ReadDoublyCodedString(referees).substr(4)));
}

TEST_F(DefaultDataTest, BackgroundPicturesFillAMaximisedWindow) {
  const std::string folder = FindPath(kDataFolder, "IMAGENS").value_or("");
  const std::vector<std::string> pictures = ListFolder(folder, "*.bmp");
  EXPECT_GE(pictures.size(), 3u);
  EXPECT_LE(pictures.size(), 5u);
  for (const std::string& name : pictures) {
    TBitmap picture;
    ASSERT_TRUE(picture.TryLoadFromFile(JoinPath(folder, name))) << name;
    EXPECT_EQ(picture.Width(), 1024) << name;
    EXPECT_EQ(picture.Height(), 768) << name;
  }
  // The folder only has to exist; its contents are not looked at.
  EXPECT_TRUE(FindPath(kDataFolder, "JOGOS").has_value());
}

// The same inputs give the same bytes on every build.
TEST_F(DefaultDataTest, GeneratorWritesTheSameBytesAgain) {
  TempFolder again;
  // Each path is quoted so that spaces survive the shell. Normal output is thrown away, while
  // error output still reaches the test log.
  const std::string command = std::string("\"") + TORVALO_MAKE_DATA + "\" \"" +
                              TORVALO_DATA_INPUTS + "\" \"" + again.Path() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* folder : {".", "CTRGROUP", "flags", "EQUIPAS", "IMAGENS"}) {
    const std::string built = JoinPath(kDataFolder, folder), made = JoinPath(again.Path(), folder);
    // The names come from the new run, and each file is compared with its namesake in the built
    // folder. Requiring at least one file per folder keeps a generator that wrote nothing from
    // passing.
    const std::vector<std::string> files = ListFolder(made, "*.*");
    EXPECT_FALSE(files.empty()) << folder;
    for (const std::string& name : files)
      EXPECT_EQ(ReadWholeFile(JoinPath(built, name)), ReadWholeFile(JoinPath(made, name)))
          << folder << "/" << name;
  }
}

}  // namespace
