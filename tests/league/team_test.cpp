/*
 * Follows a club from its team file through counting, description, departures and new seasons to
 * saving and loading. Reading a team file makes the club, its coach and its players together and
 * enters coach and players in the lists of Game(); from then on the squad counters have to stay in
 * step with the players. Loading a saved club instead links it to a coach the game already knows,
 * so that coach has to be there first.
 */
#include "league/team.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "league/calendar.h"
#include "league/division.h"
#include "league/fixture_tables.h"
#include "league_test_support.h"

namespace {

class TeamTest : public LeagueTest {};

// Nationality is set against the club's country: 0 for the same one, 1 for another of the same
// group, 2 for a foreigner. In this Spanish club ESP gives 0, POR 1, BRA and ANG 2, and only the
// 2s enter ForeignCount.
TEST_F(TeamTest, ReadTeamFileBuildsClubPlayersAndCoach) {
  // ESP is in the Bosman group with POR, BRA and ANG only in PLOP with POR.
  std::vector<PlayerEntry> players = FourteenPlayers("Jogador");
  players[0].country = "ESP";
  players[1].country = "POR";
  players[2].country = "BRA";
  players[3].country = "ang";  // read in upper case
  players[0].star = 1;         // a goalkeeper loses the star the file gives him
  TTeam* club = MakeClub("Alfa", "ESP", players);

  // The club, then its coach, then its players take the ids.
  EXPECT_EQ(club->Id, 1);
  EXPECT_EQ(club->Coach->Id, 2);
  EXPECT_EQ(club->Players(0)->Id, 3);
  EXPECT_EQ(club->Players(13)->Id, 16);
  // One club, one coach and 14 players have used ids 1 to 16.
  EXPECT_EQ(Game().NextId, 17);

  EXPECT_EQ(club->Attr.ShortName, "Alfa");
  EXPECT_EQ(club->Coach->Attr.Name, "Treinador");
  EXPECT_EQ(club->PriceIndex, 1.0L);
  EXPECT_EQ(club->Form.Value(), 1.0L);
  EXPECT_EQ(club->SquadSize, 14);
  EXPECT_EQ(club->PositionCounts, (std::array<std::uint8_t, 4>{2, 4, 4, 4}));
  EXPECT_EQ(club->Players(0)->Nationality, 0);
  EXPECT_EQ(club->Players(1)->Nationality, 1);
  EXPECT_EQ(club->Players(2)->Nationality, 2);
  EXPECT_EQ(club->Players(3)->Nationality, 2);
  EXPECT_EQ(club->Players(3)->Attr.Country, "ANG");
  // Every player after the first four is Portuguese, of the same group.
  EXPECT_EQ(club->ForeignCount, 2);

  ASSERT_EQ(Game().AllPlayers.Count(), 14);
  EXPECT_EQ(Game().AllPlayers.Items(0), club->Players(0));
  ASSERT_EQ(Game().Coaches.Count(), 1);
  EXPECT_EQ(Game().Coaches.Items(0), club->Coach);
  EXPECT_EQ(club->Players(0)->Attr.Star, 0);
}

// Each file breaks one rule: no players, 13 where 14 are enough, position 4 where there are
// counters for 0 to 3, and a missing last byte. The cut file breaks off at its very end, so even a
// late failure must leave no player or coach in the game's lists.
TEST_F(TeamTest, ReadTeamFileRefusesFilesUnfitForAGame) {
  std::vector<PlayerEntry> thirteen = FourteenPlayers("J");
  thirteen.pop_back();
  std::vector<PlayerEntry> badPosition = FourteenPlayers("J");
  badPosition[5].position = 4;
  std::vector<std::uint8_t> cut = TeamFileBytes("Cut", "POR", FourteenPlayers("J"));
  cut.pop_back();
  const std::vector<std::vector<std::uint8_t>> files = {
      TeamFileBytes("None", "POR", {}), TeamFileBytes("Few", "POR", thirteen),
      TeamFileBytes("Bad", "POR", badPosition), cut};
  for (const auto& bytes : files) {
    BinaryFile file = BinaryFile::FromBytes("EQUIPAS/X.tvt", bytes);
    TTeam club;
    EXPECT_THROW(club.ReadTeamFile(file), FileError);
    EXPECT_EQ(club.SquadSize, 0);
  }
  // Nothing of a refused club joined the game.
  EXPECT_EQ(Game().AllPlayers.Count(), 0);
  EXPECT_EQ(Game().Coaches.Count(), 0);
}

TEST_F(TeamTest, DescribeBuildsTheRowOfTheColumnsAsked) {
  TTeam* club = MakeClub("Alfa");
  club->Wins = 3;
  club->Draws = 2;
  club->Losses = 1;
  club->GoalsFor = 12;
  club->GoalsAgainst = 8;
  club->Points = 11;
  club->Debt = -5000;
  club->Cash = 1234567;
  // The cells that column 0x08 adds. Literals are split before digits because a hex escape would
  // take them in; the colon is no hex digit and needs no split.
  const std::string leagueRow = std::string(
                                    "\x78"
                                    "Alfa\t") +
                                "\x07\x14"
                                "3\t" +
                                "\x07\x14"
                                "2\t" +
                                "\x07\x14"
                                "1\t" +
                                "\x07\x1E"
                                "12\t" +
                                "\x07\x0A:\t" +
                                "\x07\x0F"
                                "8\t" +
                                "\x07\x1E"
                                "11\t";
  struct Case {
    std::int32_t columns;
    std::string row;
  };
  // The columns are bits that can be combined, and 0 gives an empty row. The name has two forms,
  // 0x01 with Clube in front and 0x02 without. Money is written without grouping its digits.
  const Case cases[] = {
      {0, ""},
      {0x01 | 0x08, std::string("\x02\xB4"
                                "Clube Alfa\t") +
                        leagueRow},
      {0x02 | 0x04, std::string("\x02\x78"
                                "Alfa\t") +
                        "\x06\x1E"
                        "11\t"},
      {0x10 | 0x20, std::string("\x06\x50"
                                "-5000\t") +
                        "\x06\x64"
                        "1234567\t"},
  };
  for (const Case& k : cases) EXPECT_EQ(club->Describe(k.columns), k.row) << k.columns;
  EXPECT_EQ(club->DescribeEx2(0x02, 0, 0), club->Describe(0x02));
  EXPECT_EQ(club->TextColor(), 0x000000FF);
  EXPECT_EQ(club->FillColor(), 0x00FFFF00);
}

TEST_F(TeamTest, FormHasThreeColourBandsAndTwentyLevels) {
  struct Case {
    long double form;
    std::int32_t colour;
    std::int32_t level;
  };
  // A band starts just above its limit: 1.26 is good but 1.25 fair, 0.66 fair but 0.625 bad. The
  // level is ten times the form, rounded and held between 0 and 20: 12.5 goes to the even 12, 25
  // comes down to 20 and -5 up to 0.
  const Case cases[] = {{2.5L, kFormGood, 20}, {1.26L, kFormGood, 13}, {1.25L, kFormFair, 12},
                        {0.66L, kFormFair, 7}, {0.625L, kFormBad, 6},  {0.0L, kFormBad, 0},
                        {-0.5L, kFormBad, 0}};
  TTeam club;
  for (const Case& k : cases) {
    club.Form = k.form;
    EXPECT_EQ(club.FormColor(), k.colour) << static_cast<double>(k.form);
    EXPECT_EQ(club.FormLevel(), k.level) << static_cast<double>(k.form);
  }
}

TEST_F(TeamTest, AverageSkillRoundsHalvesToEvenAndIsZeroForNoPlayers) {
  struct Case {
    std::vector<std::int16_t> skills;
    std::int16_t average;
  };
  // 1.5 goes to 2, 2.5 also to 2 and 3.5 to 4, each time the even neighbour; 5 / 3 is no half and
  // rounds up to 2. The empty squad gives 0, so its count must not be used as a divisor.
  const Case cases[] = {{{}, 0}, {{10}, 10}, {{1, 2}, 2}, {{2, 3}, 2}, {{3, 4}, 4}, {{1, 2, 2}, 2}};
  for (const Case& k : cases) {
    TTeam club;
    for (const std::int16_t skill : k.skills) {
      TPlayer* player = Game().New<TPlayer>();
      player->Skill = skill;
      club.AddPlayer(player);
    }
    EXPECT_EQ(club.AverageSkill(), k.average) << k.skills.size();
    // Asking for the average leaves the cache as it was.
    EXPECT_EQ(club.AverageSkillCache, 0);
  }
}

TEST_F(TeamTest, RemovePlayerUndoesTheCountersByTheStoredNationality) {
  TTeam* club = MakeClub("Alfa");
  TPlayer* player = club->Players(13);
  // Marked foreign after joining: leaving takes the mark, not a new relation.
  player->Nationality = 2;
  // Set by hand to match the mark. If removal compared countries afresh, the count would stay at
  // 1.
  club->ForeignCount = 1;
  club->RemovePlayer(player);
  EXPECT_EQ(club->ForeignCount, 0);
  EXPECT_EQ(club->SquadSize, 13);
  EXPECT_EQ(club->PositionCounts[Forward], 3);
  EXPECT_EQ(club->Squad.IndexOf(player), -1);
  EXPECT_EQ(Game().AllPlayers.IndexOf(player), 13);  // still in the game
}

TEST_F(TeamTest, NewSeasonRotatesAccountsAndTakesThePlaceInTheDivision) {
  TDivision division;
  for (int i = 0; i < kClubsPerDivision; ++i) division.Teams.Add(MakeClub("C" + std::to_string(i)));
  // Places count from 0, so this is the second club, and it takes row 1 of RoundSlotTable below.
  TTeam* club = division.TeamAt(1);
  club->Accounts = {1, 2, 3, 4, 5, 6, 7};
  club->LastSeasonAccounts = {10, 20, 30, 40, 50, 60, 70};
  club->Points = 30;
  club->OutOfCup = 1;

  // Last season's totals have to move to EarlierSeasonAccounts before this season's replace them,
  // or 10 to 70 would be lost. The current block then starts again from zero.
  club->NewSeason(division, club, true);
  EXPECT_EQ(club->EarlierSeasonAccounts, (AccountBlock{10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(club->LastSeasonAccounts, (AccountBlock{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(club->Accounts, AccountBlock{});
  EXPECT_EQ(club->Points, 0);
  EXPECT_EQ(club->OutOfCup, 0);
  EXPECT_EQ(club->RoundSlots, RoundSlotTable[1]);
  EXPECT_EQ(club->Calendar->Count(), kLeagueRounds);

  // With false the club gets no league place: its slots go back to 0 and its calendar is emptied
  // of the league rounds.
  club->NewSeason(division, club, false);
  EXPECT_EQ(club->RoundSlots, (std::array<std::int8_t, kLeagueRounds>{}));
  EXPECT_EQ(club->Calendar->Count(), 0);
  // A club that is not in the division has no place to take.
  TTeam stranger;
  EXPECT_THROW(stranger.NewSeason(division, &stranger, true), std::out_of_range);
}

// Many fields get values unlike those of a fresh club, so one that is skipped or read out of order
// shows up. Saving the loaded club again and comparing the bytes also covers fields that are not
// checked by name.
TEST_F(TeamTest, ClubRecordReadsBackByteForByte) {
  TTeam* club = MakeClub("Alfa");
  club->Wins = 4;
  club->RoundSlots[13] = -3;
  club->Accounts = {100, 200, 300, -400, -500, -600, -700};
  club->LineStrength = {11, 22, 33, 44};
  club->Form = 0.8L;
  club->LastSeasonAccounts[6] = -1;
  club->EarlierSeasonAccounts[0] = 7;
  club->Debt = 300000;
  club->Cash = -25000;
  club->StartingCash = 900000;
  club->PriceIndex = 1.1L;
  club->CupTitles = 2;
  club->PendingForeignArrivals = 1;
  club->Events.Add(Game().New<TTeamEvent>(LeagueTitle, 1998, club->Coach->Id));
  club->LastResults.SetResult(1998, *club, 3, 1);
  club->Calendar->AddCupGame(*club, 1);
  club->Stadium.Size = 3;
  club->Players(2)->Skill = 33;

  const std::vector<std::uint8_t> saved =
      Written([club](BinaryFile& file) { club->SaveToFile(file); });
  BinaryFile file = BinaryFile::FromBytes("saved.t98", saved);
  TTeam* loaded = TTeam::LoadFromFile(file);
  // The record must be used up exactly, or whatever follows it in a file would be read from the
  // wrong place.
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(Written([loaded](BinaryFile& out) { loaded->SaveToFile(out); }), saved);

  EXPECT_EQ(loaded->Id, club->Id);
  // The very same object: loading finds the coach in the game rather than making a second one.
  EXPECT_EQ(loaded->Coach, club->Coach);
  EXPECT_EQ(loaded->Squad.Count(), 14);
  EXPECT_EQ(loaded->Players(2)->Skill, 33);
  EXPECT_EQ(Game().AllPlayers.Count(), 28);  // the loaded squad joined the game
  EXPECT_EQ(loaded->Form.Value(), club->Form.Value());
  // Compared with the literal, so the index must come back in full precision. Form is compared
  // with what the club held, since storing 0.8 may round it.
  EXPECT_EQ(loaded->PriceIndex, 1.1L);
  EXPECT_EQ(loaded->Events.Limit, 50);
  EXPECT_EQ(Game().NextId, 17);  // loading takes no ids

  ExpectEveryCutFails(saved, [](BinaryFile& cut) { TTeam::LoadFromFile(cut); });
}

TEST_F(TeamTest, ClubRecordWithoutItsCoachIsRefused) {
  TTeam* club = MakeClub("Alfa");
  const std::vector<std::uint8_t> saved =
      Written([club](BinaryFile& file) { club->SaveToFile(file); });
  // The saved bytes are untouched, so the refusal comes from the coach missing in the game's list
  // alone.
  Game().Coaches.Remove(club->Coach);
  BinaryFile file = BinaryFile::FromBytes("saved.t98", saved);
  EXPECT_THROW(TTeam::LoadFromFile(file), FileError);
}

}  // namespace
