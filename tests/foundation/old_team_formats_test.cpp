/*
 * Checks the import of teams from two older formats: .eq files made of encoded strings with a
 * length byte, and equipas.tv2, a text file of 20-line blocks whose coaches stand in treinad.tv2.
 * The helpers for strings, levels and names are tested first, then the whole imports. The .eq
 * import puts unknown country codes to the resolver, while the block import keeps a code as it
 * stands and asks nothing. Either import changes the team only once its input has been read
 * without error.
 */
#include "foundation/old_team_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "country_test_support.h"
#include "foundation/editor_team.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"
#include "platform/files.h"

namespace {

std::string ReadOld(const std::vector<std::uint8_t>& bytes) {
  BinaryFile file = BinaryFile::FromBytes("team.eq", bytes);
  // The old content must be replaced even by an empty string, and AtEnd below proves that no byte
  // of the string is left unread.
  std::string text = "stale";
  ReadOldString(file, text);
  DecodeOldString(text);
  EXPECT_TRUE(file.AtEnd());
  return text;
}

TEST(OldString, DecodesShortTextsComplementedAndLongerOnesChecked) {
  struct Case {
    const char* hex;
    std::string text;
  };
  // The first byte is the complement of the number of bytes that follow; in short texts the
  // characters are complemented too, so 0xFC is 3 and 0x9A is 0x65, the e of esp. The two rows
  // starting with FA 41 differ only in the check byte: when it does not fit, the text becomes two
  // spaces and no error is raised.
  for (const Case& c :
       std::vector<Case>{{"FF", ""},
                         {"FC 9A 8C 8F", "esp"},
                         // Five stored bytes: "A" as it is, a running difference, the check byte.
                         {"FA 41 7C 40 7B C9", "ABCD"},
                         {"FA 41 7C 40 7B C8", "  "},
                         {"F8 58 66 43 73 47 66 77", "XAVIER"}}) {
    EXPECT_EQ(ReadOld(Hex(c.hex)), c.text) << c.hex;
  }
}

TEST(OldString, AFileEndingInsideAStringIsAnError) {
  // FC promises three bytes and only one follows; the target must keep its old value when the read
  // fails.
  BinaryFile file = BinaryFile::FromBytes("team.eq", Hex("FC 9A"));
  std::string text = "stale";
  EXPECT_THROW(ReadOldString(file, text), FileError);
  EXPECT_EQ(text, "stale");
}

TEST(OldTeamLevel, IsTheNumberOutOf50ScaledTo20) {
  // The level is n * 20 / 50 to the nearest whole number: 2 gives 0.8 and so 1, 3 gives 1.2 and so
  // 1. It is not capped at 20, as 52 gives 20.8 and so 21.
  const std::vector<std::pair<int, int>> levels{{0, 0},   {1, 0},   {2, 1},   {3, 1},  {25, 10},
                                                {40, 16}, {49, 20}, {51, 20}, {52, 21}};
  for (const auto& [n, level] : levels) EXPECT_EQ(OldTeamLevel(n), level) << n;
}

TEST(DosTeamLevel, FallsWithTheBlockAndHalvesGoToEven) {
  // The values follow 20 - 0.625 * k. Block 4 gives 17.5 and goes up to 18, block 12 gives 12.5
  // and goes down to 12, each to its even neighbour.
  const std::vector<int> levels{20, 19, 19, 18, 18, 17, 16, 16, 15, 14, 14, 13, 12, 12, 11, 11,
                                10, 9,  9,  8,  8,  7,  6,  6,  5,  4,  4,  3,  2,  2,  1,  1};
  for (std::size_t k = 0; k < levels.size(); ++k)
    EXPECT_EQ(DosTeamLevel(static_cast<std::int32_t>(k)), levels[k]) << k;
  // The formula would be far below zero here; the level stops at 1.
  EXPECT_EQ(DosTeamLevel(100), 1);
}

TEST(CapitalizeName, KeepsLettersWithInitialCapitals) {
  // A space or a dot separates words, and two spaces leave one. Apostrophes, hyphens and digits
  // are dropped without ending the word, so D'GH becomes a single Dgh.
  const std::vector<std::pair<std::string, std::string>> names{
      {"AB  CD", "Ab Cd"},   {"A.BC", "A Bc"},     {"D'GH", "Dgh"}, {" KL-MN ", "Klmn"},
      {"PQ 2", "Pq"},        {"ÉÇA"_cp, "Éça"_cp}, {"", ""},        {"12 - 3", ""},
      {"joÃO"_cp, "João"_cp}};
  for (const auto& [text, name] : names) EXPECT_EQ(CapitalizeName(text), name) << text;
}

// ABCD, coach ZE MANEL, por, level 25; XAVIER of esp, a forward; a name whose
// check fails, of xyz, with the position "A".
const std::vector<std::uint8_t> kOldTeamFile =
    Hex("FB BE BD BC BB"
        " F6 5A 60 7F 33 8B 26 94 1F D2"
        " FC 8F 90 8D  FD CD CA"
        " F8 58 66 43 73 47 66 77  FC 9A 8C 8F  FE FC"
        " F8 58 66 43 73 47 66 00  FC 87 86 85  FE BE");

class OldTeamFileTest : public ::testing::Test {
 protected:
  CountryWorld world;
};

TEST_F(OldTeamFileTest, AnEqFileBecomesATeamWithKnownCodes) {
  // Only xyz needs this answer; por and esp are known once they are in upper case.
  world.resolver.answers = {"BRA"};
  BinaryFile file = BinaryFile::FromBytes("ABCD.eq", kOldTeamFile);
  TEditorTeam team;
  team.ImportOldTeamFile(file);
  EXPECT_EQ(team.Attr.ShortName, "ABCD");
  EXPECT_EQ(team.Attr.LongName, "ABCD");
  EXPECT_EQ(team.Coach.Attr.Name, "ZE MANEL");
  EXPECT_EQ(team.Attr.Country, "POR");
  EXPECT_EQ(team.Attr.Level, 10);
  EXPECT_EQ(team.Attr.ForeColor, 0);
  EXPECT_EQ(team.Attr.BackColor, 0xFFFFFF);
  ASSERT_EQ(team.Players.Count(), 2);
  const TPlayerAttr& first = team.Players.Player(0).Attr;
  EXPECT_EQ(first.PlainName(), "XAVIER");
  EXPECT_EQ(first.Country, "ESP");
  // The position is the stored byte itself, so the next player's letter A is kept as its character
  // code and not refused.
  EXPECT_EQ(first.Position, 3);
  EXPECT_EQ(first.Star, 0);
  // Kept as read; the team check counts him nowhere and his row shows "?".
  const TPlayerAttr& second = team.Players.Player(1).Attr;
  EXPECT_EQ(second.PlainName(), "  ");
  EXPECT_EQ(second.Country, "BRA");
  EXPECT_EQ(second.Position, 'A');
  // The subject of the question is the player's name, here the two spaces left by the failed
  // check.
  EXPECT_EQ(world.resolver.asked,
            (std::vector<std::pair<std::string, std::string>>{{"XYZ", "  "}}));
}

// The file must be read to its end before the first question and before the team changes, or a
// person would be asked about a file that is then refused.
TEST_F(OldTeamFileTest, AnEqFileCutShortIsRefusedWithoutAskingAnything) {
  std::vector<std::uint8_t> bytes = kOldTeamFile;
  bytes.pop_back();  // inside the last position; xyz was read whole
  BinaryFile file = BinaryFile::FromBytes("ABCD.eq", bytes);
  TEditorTeam team;
  team.Attr.ShortName = "Antes";
  // The message is checked as well as the type, since it has to carry the name given to FromBytes.
  try {
    team.ImportOldTeamFile(file);
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Erro a abrir o ficheiro ABCD.eq");
  }
  EXPECT_EQ(team.Attr.ShortName, "Antes");
  EXPECT_EQ(team.Players.Count(), 0);
  EXPECT_TRUE(world.resolver.asked.empty());
}

std::string Padded(std::string text, std::size_t width) {
  // resize cuts as well as pads, so the field is exactly width characters and the columns after it
  // stay in place.
  text.resize(width, ' ');
  return text;
}

// One block of equipas.tv2: the name line, the two colour lines, 16 players
// (each name, position field, code) and the unread 20th line.
std::string Block(const std::string& nameLine, const std::string& fore, const std::string& back,
                  const std::vector<std::string>& positions, const std::string& code = "POR",
                  int players = 16) {
  std::string text = nameLine + "\r\n" + fore + "\r\n" + back + "\r\n";
  for (int i = 0; i < players; ++i) {
    // The last entry serves the remaining players: {"g", "d"} gives one g and fifteen d.
    const std::string position = positions.at(std::min<std::size_t>(i, positions.size() - 1));
    // The name takes columns 0 to 15, the position 16 to 18 and the code 19 to 21. The second
    // player is ang whatever code says.
    text += Padded("JOGADOR " + std::string(1, static_cast<char>('A' + i)), 16) +
            Padded(position, 3) + (i == 1 ? "ang" : code) + " resto\r\n";
  }
  // A short block lacks the 20th line as well: ten players make 13 lines.
  return players < 16 ? text : text + "\r\n";
}

class DosTeamsTest : public OldTeamFileTest {
 protected:
  DosTeamsTest() { MakeFolder(world.folder / "EQUIPAS"); }

  void WriteFile(const char* name, const std::string& text) {
    AtomicWriteFile(world.folder / (std::string("EQUIPAS/") + name),
                    std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void WriteTeams(const std::string& blocks) { WriteFile("equipas.tv2", blocks); }
  void WriteStandardFiles() {
    // The team name is the first 14 characters of its line and the country code the next three.
    // The closing 0x1A must not count as a fourth block, and treinad.tv2 below has two lines for
    // three teams, so the last one gets no coach.
    WriteTeams(Block("AZUL FC       POR resto", "0", "7", {"g", "d"}) +
               Block("VILA.VERDE    esp", " 7", "13", {"g", "d", "m", "a", "G", "x", "m"}) +
               Block("RIO SECO      BRA", "15", "1", {"g", "a"}) + "\x1A");
    WriteFile("treinad.tv2", "ZE MANEL\r\nJOAO DAS COUVES E MAIS ALGUEM\r\n");
  }
};

TEST_F(DosTeamsTest, ListsTheFourteenCharacterNamesOfEveryBlock) {
  WriteStandardFiles();
  EXPECT_EQ(ListDosTeams(),
            (std::vector<std::string>{"AZUL FC       ", "VILA.VERDE    ", "RIO SECO      "}));
}

TEST_F(DosTeamsTest, ATeamIsReadFromItsBlockAndItsCoachFromItsOwnLine) {
  WriteStandardFiles();
  TEditorTeam team;
  // The block's index, 1, selects the second line of treinad.tv2 and level 19. The coach's name is
  // cut to 20 characters and capitalised.
  team.ImportDosTeam("VILA.VERDE    ");
  EXPECT_EQ(team.Attr.ShortName, "Vila Verde");
  EXPECT_EQ(team.Attr.LongName, "");
  EXPECT_EQ(team.Attr.Country, "esp");  // as it stands: the wizard asks for the country
  EXPECT_EQ(team.Attr.ForeColor, 0xFFFFFF);
  EXPECT_EQ(team.Attr.BackColor, 0x008000);
  EXPECT_EQ(team.Attr.Level, 19);
  EXPECT_EQ(team.Coach.Attr.Name, "Joao Das Couves E Ma");
  ASSERT_EQ(team.Players.Count(), 16);
  std::vector<int> positions;
  for (int i = 0; i < 7; ++i) positions.push_back(team.Players.Player(i).Attr.Position);
  // g, d, m and a give 0 to 3; x is none of them and gives 0.
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 0, 0, 2}));
  EXPECT_EQ(team.Players.Player(0).Attr.PlainName(), "Jogador A");
  EXPECT_EQ(team.Players.Player(1).Attr.Country, "ang");
  EXPECT_TRUE(world.resolver.asked.empty());

  const std::vector<std::pair<std::string, std::string>> coaches{{"AZUL FC       ", "Ze Manel"},
                                                                 {"RIO SECO      ", ""}};
  for (const auto& [name, coach] : coaches) {
    TEditorTeam other;
    other.ImportDosTeam(name);
    EXPECT_EQ(other.Coach.Attr.Name, coach) << name;
  }
}

TEST_F(DosTeamsTest, ColoursSevenAndFifteenAreWhiteAndAMissingCoachFileIsNoError) {
  WriteTeams(Block("AZUL FC       POR", "15", "7", {"g", "d"}));
  TEditorTeam team;
  team.ImportDosTeam("AZUL FC       ");
  EXPECT_EQ(team.Attr.ForeColor, 0xFFFFFF);
  EXPECT_EQ(team.Attr.BackColor, 0xFFFFFF);
  EXPECT_EQ(team.Attr.Level, 20);
  EXPECT_EQ(team.Coach.Attr.Name, "");
}

TEST_F(DosTeamsTest, OnlyTheSameFourteenCharactersFindATeam) {
  WriteStandardFiles();
  TEditorTeam team;
  // Without its trailing spaces the name matches no block, which is no error: the team stays
  // empty.
  team.ImportDosTeam("AZUL FC");
  EXPECT_EQ(team.Attr.ShortName, "");
  EXPECT_EQ(team.Players.Count(), 0);
}

TEST_F(DosTeamsTest, ADamagedBlockIsAnErrorAndLeavesTheTeamAsItWas) {
  const std::vector<std::pair<const char*, std::string>> damaged{
      {"colour 16", Block("AZUL FC       POR", "16", "7", {"g"})},
      {"colour -1", Block("AZUL FC       POR", "0", "-1", {"g"})},
      {"colour not a number", Block("AZUL FC       POR", "branco", "7", {"g"})},
      {"fewer than 16 players", Block("AZUL FC       POR", "0", "7", {"g"}, "POR", 10)},
      {"no colours", "AZUL FC       POR\r\n"}};
  // Colours run from 0 to 15. The faults come after a good name line, so ShortName keeps its old
  // value only if the whole block is read before the team is touched.
  for (const auto& [what, blocks] : damaged) {
    WriteTeams(blocks);
    TEditorTeam team;
    team.Attr.ShortName = "Antes";
    EXPECT_THROW(team.ImportDosTeam("AZUL FC       "), FileError) << what;
    EXPECT_EQ(team.Attr.ShortName, "Antes") << what;
    EXPECT_EQ(team.Players.Count(), 0) << what;
  }
}

TEST_F(DosTeamsTest, AMissingTeamsFileIsAnError) {
  TEditorTeam team;
  // Unlike treinad.tv2, this file is required, for the list as well as for the import.
  EXPECT_THROW(ListDosTeams(), FileError);
  EXPECT_THROW(team.ImportDosTeam("AZUL FC       "), FileError);
}

}  // namespace
