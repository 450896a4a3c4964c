/*
 * Tests the editor's team: the rules it must meet before saving, the rows that describe its
 * players, and its file format. A small file written out byte by byte is the fixed point: saving
 * must produce it, and both the game's reader and the editor's must accept it. Cut or altered
 * copies of it test loading. Most other tests start from a team that just meets the saving rules
 * and change one thing, so that the outcome can be traced to that change.
 */
#include "foundation/editor_team.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "country_test_support.h"
#include "foundation/team_file.h"
#include "foundation/utilities.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

// "TV", 0x61 and 47 zero bytes.
std::string HeaderHex() {
  // The header is 50 bytes long. In the one-player file below, the names take 8 more, the colours
  // 8, the country 4 and the level 1, which puts the player count at offset 71. Later tests cut
  // the file by these offsets.
  std::string hex = "54 56 61";
  for (int i = 0; i < 47; ++i) hex += " 00";
  return hex;
}

// Azul / Az, red on white, POR, level 12; Rui, a defender of POR; coach Ze.
const std::vector<std::uint8_t> kOnePlayerFile =
    Hex(HeaderHex() +
        " 04 45 BF 34 A0  02 43 BD"         // Azul, Az
        " FF 00 00 00  FF FF FF 00"         // colours
        " 03 53 A2 F4  0C  01 00"           // POR, level 12, 1 player
        " 03 53 A2 F4  03 55 CA 33  01 00"  // POR, Rui, defender, no star
        " 02 5C C1");                       // Ze

TEditorPlayer& AddPlayer(TEditorTeam& team, const std::string& name, int position,
                         const std::string& country) {
  // The list takes over the player, and the reference returned is to the object it now owns. It is
  // good for as long as the player stays alive, even after TakeOut has handed it to someone else.
  auto player = std::make_unique<TEditorPlayer>();
  player->Attr.SetName(name);
  player->Attr.Position = static_cast<std::uint8_t>(position);
  player->Attr.Country = country;
  return team.Players.Append(std::move(player));
}

// Takes the team by non-const reference because saving may change it: empty entries are dropped
// from the player list first.
std::vector<std::uint8_t> Saved(TEditorTeam& team) {
  BinaryFile file = BinaryFile::CreateWrite("team.tvt");
  team.SaveToFile(file);
  return file.Bytes();
}

class EditorTeamTest : public ::testing::Test {
 protected:
  CountryWorld world;  // Bosman: ESP, POR, FRA; PLOP: POR, BRA, ANG
};

// A team of Spain that may be saved: a goalkeeper and 13 outfield players.
void MakeSaveable(TEditorTeam& team) {
  team.Attr.LongName = "Clube Azul de Teste";
  team.Attr.ShortName = "Azul";
  team.Attr.Country = "ESP";
  team.Attr.Level = 12;
  team.Coach.Attr.Name = "Treinador";
  // Player 0 is the goalkeeper; the rest cycle through positions 2, 3 and 1, giving 4, 5 and 4
  // players in positions 1, 2 and 3. The total of 14 is the smallest allowed, so losing one player
  // already gives a reason.
  for (int i = 0; i < 14; ++i)
    AddPlayer(team, "Jogador " + std::to_string(i), i == 0 ? 0 : 1 + i % 3, "ESP");
}

TEST_F(EditorTeamTest, ANewTeamGivesSixReasonsInAscendingOrder) {
  // An untouched team gives no reason about its level, so the level it starts with is already
  // within range.
  TEditorTeam team;
  EXPECT_EQ(team.CheckTeam(),
            (std::vector<std::string>{
                "Não está definido o nome da equipa"_cp, "Não está definido o país da equipa"_cp,
                "Não tem jogadores suficientes"_cp, "Não tem guarda-redes"_cp,
                "Não tem jogadores de campo suficientes"_cp, "Não está definido o treinador"_cp}));
}

TEST_F(EditorTeamTest, EveryReasonIsFoundAndNoOtherOne) {
  // One change to a team that could be saved, and the exact set of reasons it must cause. The
  // reasons are bits, so several can be joined with |, and 0 means that the team may be saved.
  struct Case {
    const char* what;
    std::function<void(TEditorTeam&)> change;
    std::int32_t reasons;
  };
  const auto setForeign = [](int count) {
    // The count is captured by value because the returned function runs long after setForeign has
    // ended. It starts at player 1 and leaves the goalkeeper Spanish.
    return [count](TEditorTeam& team) {
      for (int i = 1; i <= count; ++i) team.Players.Player(i).Attr.Country = "BRA";
    };
  };
  // Some changes cause two reasons. With the team's country set to "XYZ", the country is unknown
  // and all 14 Spanish players become foreign as well. The limits are tried from both sides: 5 and
  // 6 foreign players, 20 and 21 players, levels 0, 1, 20 and 21.
  const std::vector<Case> cases{
      {"saveable", [](TEditorTeam&) {}, 0},
      {"five foreign", setForeign(5), 0},
      {"six foreign", setForeign(6), CantSaveTooManyForeign},
      {"group players are not foreign",
       [](TEditorTeam& team) {
         for (int i = 0; i < 14; ++i) team.Players.Player(i).Attr.Country = i % 2 ? "FRA" : "POR";
       },
       0},
      {"unknown codes are foreign",
       [](TEditorTeam& team) {
         for (int i = 0; i < 6; ++i) team.Players.Player(i).Attr.Country = "XYZ";
       },
       CantSaveTooManyForeign},
      {"two goalkeepers, nine outfield",
       [](TEditorTeam& team) {
         team.Players.Player(1).Attr.Position = 0;
         // Deletes index 2 three times, since the later players move down after each deletion. Of
         // 14 players 11 are left, two goalkeepers and nine outfield, which is below both 14 and
         // 10.
         for (int i = 0; i < 3; ++i) team.Players.Delete(team.Players.Player(2));
       },
       CantSaveTooFewPlayers | CantSaveTooFewOutfield},
      {"no goalkeeper", [](TEditorTeam& team) { team.Players.Player(0).Attr.Position = 1; },
       CantSaveNoGoalkeeper},
      {"21 players",
       [](TEditorTeam& team) {
         for (int i = 0; i < 7; ++i) AddPlayer(team, "Extra", 2, "ESP");
       },
       CantSaveTooManyPlayers},
      {"20 players",
       [](TEditorTeam& team) {
         for (int i = 0; i < 6; ++i) AddPlayer(team, "Extra", 2, "ESP");
       },
       0},
      {"a position of a damaged file counts nowhere",
       [](TEditorTeam& team) { team.Players.Player(5).Attr.Position = 9; }, CantSaveTooFewPlayers},
      {"no long name", [](TEditorTeam& team) { team.Attr.LongName = ""; }, CantSaveNoName},
      {"no short name", [](TEditorTeam& team) { team.Attr.ShortName = ""; }, CantSaveNoName},
      {"unknown country", [](TEditorTeam& team) { team.Attr.Country = "XYZ"; },
       CantSaveNoCountry | CantSaveTooManyForeign},
      {"level 0", [](TEditorTeam& team) { team.Attr.Level = 0; }, CantSaveNoLevel},
      {"level 21", [](TEditorTeam& team) { team.Attr.Level = 21; }, CantSaveNoLevel},
      {"level 1", [](TEditorTeam& team) { team.Attr.Level = 1; }, 0},
      {"level 20", [](TEditorTeam& team) { team.Attr.Level = 20; }, 0},
      {"no coach", [](TEditorTeam& team) { team.Coach.Attr.Name = ""; }, CantSaveNoCoach},
  };
  for (const Case& c : cases) {
    // A new team for each case, so that no change carries over into the next.
    TEditorTeam team;
    MakeSaveable(team);
    c.change(team);
    EXPECT_EQ(team.CantSaveReasons(), c.reasons) << c.what;
    EXPECT_EQ(team.CheckTeam(), CantSaveReasonList(c.reasons)) << c.what;
  }
  // The reasons are joined here in the opposite order to the texts expected, as the bits carry no
  // order and the list sets its own.
  EXPECT_EQ(CantSaveReasonList(CantSaveTooManyForeign | CantSaveNoName),
            (std::vector<std::string>{"Não está definido o nome da equipa"_cp,
                                      "Tem demasiados jogadores estrangeiros"}));
}

TEST_F(EditorTeamTest, ThePlayerRowHasItsCellsByteForByte) {
  TEditorTeam team;
  // The first argument of DescribeEx is a sum of column bits. 31 asks for all five: position
  // letter 1, name 2, country code 4, nationality 8 and position name 16. 26 is 16 + 8 + 2, so the
  // letter and the code are left out. In the expected text the literal is split after \x19 because
  // the E of ESP would otherwise be read as another hex digit.
  TEditorPlayer& player = AddPlayer(team, "Rui", 2, "ESP");
  player.Attr.Star = 1;
  // Every column, for a team of Portugal: ESP is of its group.
  EXPECT_EQ(player.DescribeEx(31, CountryExtra("POR")),
            "\x0FM\t\x02\x78Rui*\t\x19"
            "ESP\t\x64* Espanha\t\x64Médio\t"_cp);
  // The editor's main list.
  EXPECT_EQ(player.DescribeEx(26, CountryExtra("POR")),
            "\x02\x78Rui*\t\x64* Espanha\t\x64Médio\t"_cp);

  // The nationality cell depends on both countries: blank for the team's own, a star for one in a
  // shared group, the bare name for a foreigner. An unknown code is shown in brackets, and with no
  // team country the name stands alone.
  struct Case {
    const char* player;
    const char* team;
    const char* nationality;
  };
  for (const Case& c : std::vector<Case>{{"POR", "POR", ""},
                                         {"BRA", "POR", "* Brasil"},
                                         {"BRA", "ESP", "Brasil"},
                                         {"XYZ", "POR", "(XYZ)"},
                                         {"POR", "", "Portugal"}}) {
    player.Attr.Country = c.player;
    EXPECT_EQ(player.DescribeEx(EditorColNationality, CountryExtra(c.team)),
              std::string("\x64") + c.nationality + "\t")
        << c.player << " in " << c.team;
  }
}

TEST_F(EditorTeamTest, APositionNoTableHoldsShowsAsAQuestionMark) {
  TEditorTeam team;
  // The position is stored in one byte, so a damaged file can hold values far beyond the known
  // ones. Describing such a player must not fail.
  TEditorPlayer& player = AddPlayer(team, "Rui", 200, "POR");
  EXPECT_EQ(player.DescribeEx(EditorColPositionLetter | EditorColPositionName, 0),
            "\x0F?\t\x64?\t");
}

TEST(CountryExtra, EveryCodeComesBackAsItWas) {
  // The code travels inside a single integer. The length has to survive too, or "AB" and the code
  // with a zero byte in the middle would not come back unchanged. Only three characters fit, so
  // "PORT" returns as "POR".
  for (const std::string& code : std::vector<std::string>{"", "POR", "AB", std::string("A\0B", 3)})
    EXPECT_EQ(CountryOfExtra(CountryExtra(code)), code);
  EXPECT_EQ(CountryExtra(""), 0);
  EXPECT_EQ(CountryOfExtra(CountryExtra("PORT")), "POR");
}

TEST_F(EditorTeamTest, ASavedTeamIsTheTeamFileTheGameReads) {
  TEditorTeam team;
  team.Attr.LongName = "Azul";
  team.Attr.ShortName = "Az";
  // The background colour is not set, so the white found in the saved bytes is what a new team
  // starts with.
  team.Attr.ForeColor = 0xFF;
  team.Attr.Country = "POR";
  team.Attr.Level = 12;
  AddPlayer(team, "Rui", 1, "POR");
  team.Coach.Attr.Name = "Ze";
  ASSERT_EQ(Saved(team), kOnePlayerFile);

  BinaryFile file = BinaryFile::FromBytes("team.tvt", kOnePlayerFile);
  TTeamFile game;
  game.LoadFromFile(file);
  // Reaching the end shows that the game's reader takes exactly as many bytes as the editor wrote.
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(game.Team.LongName, "Azul");
  EXPECT_EQ(game.Team.ShortName, "Az");
  EXPECT_EQ(game.Team.ForeColor, 0xFF);
  EXPECT_EQ(game.Team.BackColor, 0xFFFFFF);
  EXPECT_EQ(game.Team.Country, "POR");
  EXPECT_EQ(game.Team.Level, 12);
  ASSERT_EQ(game.Players.size(), 1u);
  EXPECT_EQ(game.Players[0].PlainName(), "Rui");
  EXPECT_EQ(game.Players[0].Position, 1);
  EXPECT_EQ(game.Coach.Name, "Ze");

  // Read by the editor, it saves the same bytes again.
  BinaryFile again = BinaryFile::FromBytes("team.tvt", kOnePlayerFile);
  TEditorTeam read;
  read.LoadFromFile(again);
  EXPECT_EQ(Saved(read), kOnePlayerFile);
}

// Loading is all or nothing. Each cut fails at a later point, the last one after the player has
// been read, and still the old name, the 14 players and the coach must be there.
TEST_F(EditorTeamTest, AFileThatFailsLeavesTheTeamAsItWas) {
  // Cut inside the count, inside the player, before the coach, inside him.
  for (const std::size_t size : {72u, 78u, 83u, 84u}) {
    std::vector<std::uint8_t> bytes = kOnePlayerFile;
    bytes.resize(size);
    BinaryFile file = BinaryFile::FromBytes("team.tvt", bytes);
    TEditorTeam team;
    MakeSaveable(team);
    EXPECT_THROW(team.LoadFromFile(file), FileError) << size;
    EXPECT_EQ(team.Attr.ShortName, "Azul") << size;
    EXPECT_EQ(team.Players.Count(), 14) << size;
    EXPECT_EQ(team.Coach.Attr.Name, "Treinador") << size;
  }
}

TEST_F(EditorTeamTest, ACountOfZeroOrLessMeansNoPlayers) {
  for (const std::uint8_t high : {0x00, 0x80}) {  // 0 and -32768
    // The first 71 bytes end just before the count. The two count bytes and then the coach follow
    // directly, so the coach is read correctly only if no player is looked for.
    std::vector<std::uint8_t> bytes(kOnePlayerFile.begin(), kOnePlayerFile.begin() + 71);
    bytes.insert(bytes.end(), {0x00, high, 0x02, 0x5C, 0xC1});
    BinaryFile file = BinaryFile::FromBytes("team.tvt", bytes);
    TEditorTeam team;
    team.LoadFromFile(file);
    EXPECT_EQ(team.Players.Count(), 0);
    EXPECT_EQ(team.Coach.Attr.Name, "Ze");
  }
}

TEST_F(EditorTeamTest, NilEntriesAreDroppedBeforeTheCountIsWritten) {
  TEditorTeam team;
  team.Attr.LongName = "Azul";
  team.Attr.ShortName = "Az";
  team.Attr.ForeColor = 0xFF;
  team.Attr.Country = "POR";
  team.Attr.Level = 12;
  AddPlayer(team, "Rui", 1, "POR");
  // One empty entry goes at each end of the list. Counting them would write 3 in front of a single
  // player and shift everything the reader expects after him.
  team.Players.Add(nullptr);
  team.Players.Insert(0, nullptr);
  team.Coach.Attr.Name = "Ze";
  EXPECT_EQ(Saved(team), kOnePlayerFile);
}

TEST_F(EditorTeamTest, APlayerTakenOutNoLongerBelongsToTheTeam) {
  TEditorTeam team;
  AddPlayer(team, "Ana", 0, "POR");
  TEditorPlayer& moved = AddPlayer(team, "Rui", 1, "POR");
  // Ownership passes to the caller without a copy: the pointer is still the same object. Since the
  // list no longer holds it, taking it out again throws.
  std::unique_ptr<TEditorPlayer> taken = team.Players.TakeOut(moved);
  EXPECT_EQ(taken.get(), &moved);
  ASSERT_EQ(team.Players.Count(), 1);
  EXPECT_EQ(team.Players.Player(0).Attr.PlainName(), "Ana");
  EXPECT_THROW(team.Players.TakeOut(*taken), std::invalid_argument);
}

TEST_F(EditorTeamTest, TheSquadIsSortedByPositionThenByName) {
  TEditorTeam team;
  AddPlayer(team, "Rui", 3, "POR");
  AddPlayer(team, "Zeca", 1, "POR");
  AddPlayer(team, "Álvaro"_cp, 1, "POR");  // above every ASCII letter, byte for byte
  AddPlayer(team, "Bento", 1, "POR");
  AddPlayer(team, "Vitor", 0, "POR");
  // Index 3 is the first Bento, as nothing has been sorted yet. He was added before the other
  // Bento but must come after him once starred, so the result cannot come from the order of
  // adding.
  team.Players.Player(3).Attr.Star = 1;  // Bento*
  AddPlayer(team, "Bento", 1, "POR");
  SortList(team.Players, PlayerOrderEditor);
  std::vector<std::string> names;
  for (int i = 0; i < team.Players.Count(); ++i)
    names.push_back(team.Players.Player(i).Attr.DisplayName());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Vitor", "Bento", "Bento*", "Zeca", "Álvaro"_cp, "Rui"}));
}

}  // namespace
