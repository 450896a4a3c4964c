/*
 * Pins the byte layout of a saved team by comparing what SaveToFile writes with hand-written hex,
 * and checks what loading makes of such bytes. Bytes and Read are the two directions: one saves
 * into a BinaryFile and hands back its content, the other loads a byte vector and insists that it
 * is used up. TwoPlayerTeam and kTwoPlayerFile are the same team as object and as file, so a
 * change to one needs the matching change to the other. Team loads take their country answers from
 * the fixture's world, which also records the questions asked.
 */
#include "foundation/team_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "country_test_support.h"
#include "foundation/coded_string.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace {

// "TV", 0x61 and 47 zero bytes.
std::string HeaderHex() {
  std::string hex = "54 56 61";
  for (int i = 0; i < 47; ++i) hex += " 00";
  return hex;
}
// Must stay above kTwoPlayerFile, whose initialiser reads it: globals of one source file are
// initialised from top to bottom.
const std::string kHeader = HeaderHex();

std::vector<std::uint8_t> Bytes(const TTeamFile& team) {
  BinaryFile file = BinaryFile::CreateWrite("team.tvt");
  team.SaveToFile(file);
  return file.Bytes();
}

// Fails the test when the load leaves bytes unread, which a check of the fields alone could miss.
// It has to be an EXPECT, because the ASSERT macros return without a value and do not compile in a
// function that has a result.
TTeamFile Read(std::vector<std::uint8_t> bytes) {
  BinaryFile file = BinaryFile::FromBytes("team.tvt", std::move(bytes));
  TTeamFile team;
  team.LoadFromFile(file);
  EXPECT_TRUE(file.AtEnd());
  return team;
}

TPlayerAttr Player(const std::string& country, const std::string& name, int position, int star) {
  TPlayerAttr player;
  player.Country = country;
  player.SetName(name);
  player.Position = static_cast<std::uint8_t>(position);
  player.Star = static_cast<std::int8_t>(star);
  return player;
}

// Two players, one with an accented name, one starred with a name of 20
// characters.
TTeamFile TwoPlayerTeam() {
  TTeamFile team;
  team.Team.LongName = "Clube do Teste";
  team.Team.ShortName = "Teste";
  team.Team.ForeColor = 0x000000FF;
  team.Team.Country = "POR";
  team.Team.Level = 12;
  team.Players = {Player("POR", "João"_cp, 0, 0), Player("ESP", "Tomás Aranguren Solé"_cp, 3, 1)};
  team.Coach.Name = "Rui";
  return team;
}

// A text is its length followed by its characters, each stored as the character plus the byte
// before it, modulo 256. For Rui the length is 03, then 52 + 03 = 55, 75 + 55 = CA and 69 + CA =
// 133, kept as 33. Numbers have their low byte first, so a count of 2 is 02 00.
const std::vector<std::uint8_t> kTwoPlayerFile =
    Hex(kHeader +
        " 0E 51 BD 32 94 F9 19 7D EC 0C 60 C5 38 AC 11"  // Clube do Teste
        " 05 59 BE 31 A5 0A"                             // Teste
        " FF 00 00 00  FF FF FF 00"                      // colours
        " 03 53 A2 F4  0C  02 00"                        // POR, level 12, 2 players
        " 03 53 A2 F4  04 4E BD A0 0F  00 00"            // POR, João, goalkeeper
        " 03 48 9B EB  14 68 D7 44 25 98 B8 F9 6B CC 3A A1 16 88 ED 5B 7B CE 3D A9 92"
        " 03 01"          // ESP, Tomás Aranguren Solé, forward, star
        " 03 55 CA 33");  // Rui

class TeamFileTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test sets its own answers and counts
  // only its own questions.
  CountryWorld world;
};

TEST_F(TeamFileTest, TheSmallestFileHas65BytesAndItsHeaderIsNotChecked) {
  const std::vector<std::uint8_t> smallest =
      Hex(kHeader + " 00 00  00 00 00 00  FF FF FF 00  00  0A  00 00  00");
  // Header 50, two empty texts 2, two colours 8, country 1, level 1, player count 2 and coach 1
  // add up to 65.
  ASSERT_EQ(smallest.size(), 65u);
  EXPECT_EQ(Bytes(TTeamFile()), smallest);

  std::vector<std::uint8_t> otherHeader = smallest;
  // Overwrites all 50 header bytes with A0 to D1; the load must skip them and still find the
  // fields behind.
  for (int i = 0; i < 50; ++i) otherHeader[i] = static_cast<std::uint8_t>(0xA0 + i);
  world.resolver.answers = {"POR"};  // the empty country is asked for once
  const TTeamFile team = Read(otherHeader);
  EXPECT_EQ(team.Team.LongName, "");
  EXPECT_EQ(team.Team.BackColor, 0x00FFFFFF);
  EXPECT_EQ(team.Team.Level, 10);
  EXPECT_EQ(team.Team.Country, "POR");
  EXPECT_TRUE(team.Players.empty());
  using Asked = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(world.resolver.asked, (Asked{{"", ""}}));
}

TEST_F(TeamFileTest, TwoPlayersAreWrittenCountryFirstAndReadBack) {
  EXPECT_EQ(Bytes(TwoPlayerTeam()), kTwoPlayerFile);

  const TTeamFile team = Read(kTwoPlayerFile);
  EXPECT_EQ(team.Team.LongName, "Clube do Teste");
  EXPECT_EQ(team.Team.ShortName, "Teste");
  EXPECT_EQ(team.Team.ForeColor, 0xFF);
  EXPECT_EQ(team.Team.Level, 12);
  ASSERT_EQ(team.Players.size(), 2u);
  EXPECT_EQ(team.Players[0].PlainName(), "João"_cp);
  EXPECT_EQ(team.Players[1].Country, "ESP");
  EXPECT_EQ(team.Players[1].Position, 3);
  EXPECT_EQ(team.Players[1].Star, 1);
  EXPECT_EQ(team.Players[1].DisplayName(), "Tomás Aranguren Solé"_cp);
  EXPECT_EQ(team.Coach.Name, "Rui");
  // Saving the loaded team again also covers fields not compared above, such as BackColor and the
  // first player's star.
  EXPECT_EQ(Bytes(team), kTwoPlayerFile);
  EXPECT_TRUE(world.resolver.asked.empty());
}

TEST(PlayerAttr, DisplayNameShowsTheStarWithinTwentyCharacters) {
  const std::string twenty = "Tomás Aranguren Solé"_cp;
  struct Case {
    std::string name;
    int star;
    std::string shown;
  };
  // Any star value tried other than 0 adds the asterisk, -1 included. The limit of 20 covers the
  // asterisk too: 19 characters leave room for it, 20 do not and show the name alone, and a 21st
  // character is cut.
  for (const Case& c : {Case{"Rui", 0, "Rui"}, Case{"Rui", 1, "Rui*"}, Case{"Rui", -1, "Rui*"},
                        Case{twenty.substr(0, 19), 1, twenty.substr(0, 19) + "*"},
                        Case{twenty, 1, twenty}, Case{twenty + "s", 0, twenty}}) {
    EXPECT_EQ(Player("POR", c.name, 1, c.star).DisplayName(), c.shown) << c.name;
  }
  EXPECT_EQ(Player("POR", twenty + "s", 1, 0).PlainName(), twenty);
}

TEST_F(TeamFileTest, ACountOfZeroOrLessMeansNoPlayersAndTheCoachFollows) {
  // The count is a signed 16-bit number, low byte first: 0, -1 and -32768. The coach's text
  // follows at once, so reading even one player would spoil his name.
  for (const char* count : {"00 00", "FF FF", "00 80"}) {
    const TTeamFile team = Read(
        Hex(kHeader + " 00 00 00 00 00 00 FF FF FF 00 03 53 A2 F4 0A " + count + " 03 55 CA 33"));
    EXPECT_TRUE(team.Players.empty()) << count;
    EXPECT_EQ(team.Coach.Name, "Rui") << count;
  }
}

TEST_F(TeamFileTest, LowerCaseAndUnknownCodesAreNormalisedWithTheirSubjects) {
  TTeamFile stored = TwoPlayerTeam();
  stored.Team.Country = "esp";
  stored.Players[0].Country = "por";
  stored.Players[1].Country = "qqq";
  // The star of 1 from TwoPlayerTeam stays set, which is why the question below names the player
  // as Nuno*.
  stored.Players[1].SetName("Nuno");
  world.resolver.answers = {"BRA"};
  const TTeamFile team = Read(Bytes(stored));
  EXPECT_EQ(team.Team.Country, "ESP");
  EXPECT_EQ(team.Players[0].Country, "POR");
  EXPECT_EQ(team.Players[1].Country, "BRA");
  using Asked = std::vector<std::pair<std::string, std::string>>;
  // Only the unknown code leads to a question, and it is asked in upper case; esp and por are
  // settled by changing their case.
  EXPECT_EQ(world.resolver.asked, (Asked{{"QQQ", "Nuno*"}}));
}

TEST_F(TeamFileTest, TextsLongerThanTheirFieldsAreCutAndTheFollowingFieldsStayInPlace) {
  const std::string long45(45, 'L');
  const std::string name25 = "José Maria dos Santos Lima"_cp;  // 25 characters
  // Written field by field, because the stored texts have to be longer than the fields that
  // receive them. The order must match the load: country before name for a player, and name before
  // position and star.
  BinaryFile file = BinaryFile::CreateWrite("long.tvt");
  file.WriteBytes(Hex(kHeader).data(), 50);
  WriteCodedString(file, long45);
  WriteCodedString(file, long45);
  file.WriteI32(1);
  file.WriteI32(2);
  WriteCodedString(file, "ESPANHA");
  file.WriteU8(7);
  file.WriteI16(1);
  WriteCodedString(file, "BRASIL");
  WriteCodedString(file, name25);
  file.WriteU8(2);
  file.WriteI8(0);
  WriteCodedString(file, "Treinador com um nome longo");

  // Each surplus character must be consumed, not just dropped from the field, or the numbers after
  // a long text would be read from its tail.
  const TTeamFile team = Read(file.Bytes());
  EXPECT_EQ(team.Team.LongName, long45.substr(0, 40));
  EXPECT_EQ(team.Team.ShortName, long45.substr(0, 20));
  EXPECT_EQ(team.Team.BackColor, 2);
  EXPECT_EQ(team.Team.Country, "ESP");
  EXPECT_EQ(team.Team.Level, 7);
  ASSERT_EQ(team.Players.size(), 1u);
  EXPECT_EQ(team.Players[0].Country, "BRA");
  EXPECT_EQ(team.Players[0].PlainName(), name25.substr(0, 20));
  EXPECT_EQ(team.Players[0].Position, 2);
  EXPECT_EQ(team.Coach.Name, "Treinador com um nom");
}

TEST_F(TeamFileTest, AFileThatEndsEarlyRaisesTheFileErrorAndLeavesTheTeamAsItWas) {
  // Tries every proper prefix, from the empty file to one byte short, so the end falls once at
  // each position inside and between the fields.
  for (std::size_t size = 0; size < kTwoPlayerFile.size(); ++size) {
    BinaryFile file = BinaryFile::FromBytes(
        "cut.tvt",
        std::vector<std::uint8_t>(kTwoPlayerFile.begin(), kTwoPlayerFile.begin() + size));
    TTeamFile team;
    EXPECT_THROW(team.LoadFromFile(file), FileError) << size;
  }

  const std::string path = world.folder / "TESTE.tvt";
  TwoPlayerTeam().SaveToPath(path);
  EXPECT_EQ(ReadWholeFile(path), kTwoPlayerFile);
  // With only the last byte missing, everything up to the coach's final letter can be read before
  // the error. A load that filled the team as it went would by then have replaced its players.
  AtomicWriteFile(path,
                  std::vector<std::uint8_t>(kTwoPlayerFile.begin(), kTwoPlayerFile.end() - 1));
  TTeamFile team = TwoPlayerTeam();
  team.Coach.Name = "Outro";
  EXPECT_THROW(team.LoadFromPath(path), FileError);
  EXPECT_EQ(team.Coach.Name, "Outro");
  EXPECT_EQ(team.Players.size(), 2u);
}

TEST(RefereeAttr, IsNameThenCountryCodedOnceAndCutToItsFields) {
  BinaryFile file = BinaryFile::CreateWrite("referee");
  TRefereeAttr("Árbitro Silva"_cp, "POR").SaveToFile(file);
  // Name first and country second, the reverse of a player's order. The bytes follow the same
  // running sum as the team's texts: 0D + C1 = CE for the first letter.
  EXPECT_EQ(file.Bytes(), Hex("0D CE 40 A2 0B 7F F1 60 80 D3 3C A8 1E 7F  03 53 A2 F4"));

  BinaryFile in = BinaryFile::FromBytes("referee", file.Bytes());
  const TRefereeAttr read(in);
  EXPECT_EQ(read.Name, "Árbitro Silva"_cp);
  EXPECT_EQ(read.Country, "POR");

  const TRefereeAttr cut(std::string(41, 'x'), "PORT");
  EXPECT_EQ(cut.Name.size(), 40u);
  EXPECT_EQ(cut.Country, "POR");
}

}  // namespace
