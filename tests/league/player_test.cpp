/*
 * Checks what a player works out about himself: traits from his name, table rows from a column
 * mask, his club from the squads, and his saved record. The first two run as tables of cases
 * against exact expected values. The record test compares bytes, writing a player, loading him and
 * writing him again, and then feeds the loader shortened and spoiled records.
 */
#include "league/player.h"

#include <gtest/gtest.h>

#include <string>

#include "league_test_support.h"
#include "platform/cp1252.h"

using namespace std::string_literals;

namespace {

class PlayerTest : public LeagueTest {};

TEST_F(PlayerTest, TraitsComeFromTheBytesOfTheDisplayedName) {
  struct Case {
    std::string name;  // Windows-1252
    int position;
    int starInFile;
    int temperament, penalty, proneness, star;
  };
  // The penalty column equals the sum of the name's codes modulo 10, plus 1, and the proneness
  // column the sum modulo 11. "Sá" is 83 + 225 = 308, giving 9 and 0; a star adds 42 for its "*",
  // so 350 gives 1 and 9. Temperament depends on the position too. A penalty ability of 9 makes a
  // star of a forward or a midfielder, not of a defender or goalkeeper.
  const Case cases[] = {
      {"", Midfielder, 0, 5, 1, 0, 0},
      {"", Defender, 0, 1, 1, 0, 0},
      {"dddddddddd", Goalkeeper, 0, 0, 1, 10, 0},  // codes summing to 1000
      {"dddddddddd", Defender, 0, 2, 1, 10, 0},
      {"João"_cp, Forward, 0, 1, 4, 6, 0},
      {"Müller"_cp, Forward, 0, 3, 1, 1, 0},
      {"Ñoño"_cp, Defender, 0, 3, 3, 1, 0},
      // The star's "*" from the file takes part in the sum.
      {"Zé"_cp, Midfielder, 0, 0, 4, 4, 0},
      {"Zé"_cp, Midfielder, 1, 3, 6, 2, 0},
      // A 20-character name shows no star, so the file's star changes nothing.
      {std::string(20, 'A'), Midfielder, 0, 3, 1, 2, 0},
      {std::string(20, 'A'), Midfielder, 1, 3, 1, 2, 0},
      // Penalty ability 9 makes a star of an attacker only.
      {"Sá"_cp, Forward, 0, 1, 9, 0, 1},
      {"Sá"_cp, Midfielder, 0, 1, 9, 0, 1},
      {"Sá"_cp, Goalkeeper, 0, 1, 9, 0, 0},
      {"Sá"_cp, Goalkeeper, 1, 0, 1, 9, 0},
      {"Sá"_cp, Defender, 0, 3, 9, 0, 0},
  };
  for (const Case& k : cases) {
    TPlayer player;
    player.Attr.SetName(k.name);
    player.Attr.Position = static_cast<std::uint8_t>(k.position);
    player.Attr.Star = static_cast<std::int8_t>(k.starInFile);
    // Name, position and the file's star all feed the result, so they are set first. The call also
    // overwrites the star: "Zé" comes in with 1 and leaves with 0.
    player.SetTraitsFromName();
    SCOPED_TRACE(k.name + " at " + std::to_string(k.position));
    EXPECT_EQ(player.Temperament, k.temperament);
    EXPECT_EQ(player.PenaltyAbility, k.penalty);
    EXPECT_EQ(player.InjuryProneness, k.proneness);
    EXPECT_EQ(player.Attr.Star, k.star);
  }
}

TEST_F(PlayerTest, RowHoldsTheCellsOfTheColumnsInTheirOwnOrder) {
  TTeam* club = MakeClub("Alfa");
  TPlayer* player = club->Players(2);
  player->Attr.SetName("Rui");
  player->Attr.Position = Defender;
  player->Attr.Country = "ESP";
  player->Nationality = 1;
  player->Skill = 25;
  player->Suspension = 1;
  player->SeasonGoals = 2;
  player->CareerGoals = 9;
  player->Salary = 1500;
  player->MovedThisSeason = 1;
  player->Temperament = 3;
  player->MatchStatus = Substitute;
  TPlayer loner;  // in no squad
  loner.Attr.SetName("Ze");

  struct Case {
    const TPlayer* player;
    std::int32_t columns;
    std::string row;
  };
  // The s suffix keeps the leading zero byte; as a plain C string the text would end before its
  // first character.
  const std::string none = "\x00 \t"s;
  // A cell is its leading bytes, the text and a tab. Literals are split after hex escapes because
  // a following digit or a letter such as D would be read as part of the escape. In the row for
  // 0x0C47 the cell of bit 0x4, the nationality, comes last, so cells do not follow the order of
  // the bits.
  const Case cases[] = {
      {player, 0, none},
      // The squad window's columns.
      {player, 0x0C47,
       none +
           "\x0F"
           "D\t" +
           "\x02\x78Rui\t" +
           "\x06\x14"
           "25\t" +
           "\x0A S\t" + "\x0A \t" + "\x19* ESP\t"},
      {player, 0x80 | 0x100, "\x14\xFE\t\x00\xFD\t"s},
      {player, 0x200 | 0x10000,
       none +
           "\x06\x14"
           "2\t" +
           "\x06\x14"
           "9\t"},
      {player, 0x20,
       none + "\x04\x8C"
              "Alfa\t"},
      {&loner, 0x20, none},
      {player, 0x4000 | 0x8000,
       none +
           "\x19"
           "ESP\t" +
           "\x14"
           "Can\t"},
      {player, 0x1000,
       none +
           "\x06\x37"
           "1500\t" +
           "\x0A+\t"},
      {player, 0x2000, none + "\x50 \t"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(k.player->DescribeEx2(k.columns, 0, 0), k.row) << std::hex << k.columns;

  // Nationality: a blank at home, "* " and the code in the group, the code abroad.
  const std::string national[] = {"\x19 \t", "\x19* ESP\t",
                                  "\x19"
                                  "ESP\t"};
  for (int nationality = 0; nationality < 3; ++nationality) {
    player->Nationality = static_cast<std::uint8_t>(nationality);
    EXPECT_EQ(player->DescribeEx2(0x4, 0, 0), none + national[nationality]);
  }
}

TEST_F(PlayerTest, TeamIsTheClubWhoseSquadHoldsHim) {
  TTeam* club = MakeClub("Alfa");
  EXPECT_EQ(club->Players(4)->Team(), club);
  TPlayer loner;
  // Membership is looked up in the squads, so a player in none of them has no club.
  EXPECT_EQ(loner.Team(), nullptr);
}

TEST_F(PlayerTest, PlayerRecordReadsBackAndRefusesDamagedValues) {
  TPlayer player;
  player.Attr.SetName("João Pinto"_cp);
  player.Attr.Position = Forward;
  player.Attr.Country = "BRA";
  player.Skill = 42;
  player.Trend = -3;
  player.SeasonGoals = 7;
  player.MovedThisSeason = 1;
  player.CareerGames = 123456;
  player.CareerRedCards = 2;
  player.Temperament = 5;
  player.PenaltyAbility = 10;
  player.Salary = 70000;
  player.Nationality = 2;
  player.BuyerId = 99;

  const std::vector<std::uint8_t> saved =
      Written([&player](BinaryFile& file) { player.SaveToFile(file); });
  // Taken after the player exists and before loading: a loaded player keeps the id from the record
  // and must not use up a new one.
  const std::int16_t nextId = Game().NextId;
  BinaryFile file = BinaryFile::FromBytes("saved.t98", saved);
  TPlayer* loaded = TPlayer::LoadFromFile(file);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(loaded->Id, player.Id);
  EXPECT_EQ(Game().NextId, nextId);
  EXPECT_EQ(loaded->Attr.PlainName(), "João Pinto"_cp);
  // Writing the loaded player again and comparing bytes covers each saved field without naming it.
  EXPECT_EQ(Written([loaded](BinaryFile& out) { loaded->SaveToFile(out); }), saved);
  // A record cut at any point must be refused, not filled up with defaults.
  ExpectEveryCutFails(saved, [](BinaryFile& cut) { TPlayer::LoadFromFile(cut); });

  // Values the game indexes with are checked.
  const auto damaged = [](auto spoil) {
    TPlayer bad;
    spoil(bad);
    BinaryFile in = BinaryFile::FromBytes(
        "saved.t98", Written([&bad](BinaryFile& out) { bad.SaveToFile(out); }));
    EXPECT_THROW(TPlayer::LoadFromFile(in), FileError);
  };
  // The bad values lie just outside the valid ranges: temperament runs from 0 to 5 and nationality
  // from 0 to 2, and an id of 0 is refused.
  damaged([](TPlayer& p) { p.Attr.Position = 4; });
  damaged([](TPlayer& p) { p.Temperament = 6; });
  damaged([](TPlayer& p) { p.Temperament = -1; });
  damaged([](TPlayer& p) { p.Nationality = 3; });
  damaged([](TPlayer& p) { p.Id = 0; });
}

}  // namespace
