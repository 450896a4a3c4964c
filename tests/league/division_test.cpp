/*
 * Checks a season's structure on a small league built in memory: rounds made from the fixture
 * table, each club's calendar, price indexes, player development, cup games and the saved records.
 * The fixture fills the divisions, fixes their money references and starts the season; a test then
 * prepares a round and reads the result from the shared `Game().DayGames` list, which holds just
 * the latest round. The calendar tests at the end build entries by hand and need only a
 * `FreshGame`. Because clubs keep the order they were made in, a club's index gives its division
 * (index / 8) and its place (index % 8).
 */
#include "league/division.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "league/calendar.h"
#include "league/coach.h"
#include "league/fixture_tables.h"
#include "league/fresh_game.h"
#include "league/game.h"
#include "league/price_formulas.h"
#include "league/referee.h"
#include "league_test_support.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

// A new game of 34 clubs: eight in each league division, two in the pool,
// in the order they were made, with their money yardsticks and the season
// started.
class League : public ::testing::Test {
 protected:
  // Order matters here. The clubs need their cash before `ComputeMoneyReference` adds it up (8 x 1
  // 000 000 = 8 000 000), and a division needs all its clubs before `NewSeason` can fill their
  // calendars. Club i has players of skill 40 - i, so the clubs run from 40 down to 7 and no two
  // have the same mean. The 20 referees cover the 16 games of a full round.
  League() {
    Game().Divisions = Game().New<TListOfDivisions>();
    Game().Divisions->CreateDefault();
    Game().DayGames = Game().New<TListOfGames>();
    Game().Referees = Game().New<TListOfReferees>();
    for (int i = 0; i < 20; ++i) Game().Referees->Add(Game().New<TReferee>("Juiz", "POR"));
    for (int i = 0; i < 34; ++i) {
      TTeam* club = FreshGame::NewClub("Clube " + std::to_string(i));
      for (int p = 0; p < 14; ++p)
        FreshGame::NewPlayer(*club, static_cast<std::uint8_t>(p % 4),
                             static_cast<std::int16_t>(40 - i));
      club->Cash = 1000000;
      club->PriceIndex = 1.0L;
      clubs.push_back(club);
      // Clubs 0 to 31 fill divisions 0 to 3 by eights; 32 and 33 give 4, the pool.
      Division(std::min(i / 8, 4)).Teams.Add(club);
    }
    for (int d = 0; d < TListOfDivisions::kDivisions; ++d) {
      Division(d).ComputeMoneyReference();
      Division(d).NewSeason(d < TListOfDivisions::kLeagueDivisions);
    }
  }

  static TDivision& Division(int index) { return *Game().Divisions->Divisions(index); }
  static TGame& DayGame(int index) { return *Game().DayGames->Games(index); }
  // The place club `club` had in its division when the season started.
  int StartPlace(const TTeam* club) const {
    for (std::size_t i = 0; i < clubs.size(); ++i)
      if (clubs[i] == club) return static_cast<int>(i % 8);
    return -1;
  }
  // Prepares a round's games but plays none of them: the calendar entries stay unplayed until a
  // test writes the goals. Passing 1 for `divisions` leaves only the first division's caption and
  // four games in the list.
  void PlayRound(std::int16_t round, int divisions = TListOfDivisions::kLeagueDivisions) {
    Game().DayGames->Clear();
    // Every referee is made available again, so the games of one round do not use up the referees
    // of the next when a test runs through many rounds.
    for (Handle item : Game().Referees->Handles()) static_cast<TReferee*>(item)->Free = 1;
    Game().CurrentRound = round;
    for (int d = 0; d < divisions; ++d) Division(d).PrepareRound(round);
  }

  // Members are built before the constructor's body runs, so the game already exists when that
  // body calls `Game()` and makes the clubs.
  FreshGame game;
  std::vector<TTeam*> clubs;
};

TEST_F(League, HasFiveDefaultDivisions) {
  const char* names[] = {"1ª Divisão"_cp, "2ª Divisão"_cp, "3ª Divisão"_cp, "4ª Divisão"_cp,
                         "Distrital"};
  const std::int16_t levels[] = {52, 38, 24, 10, -4};
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(Division(d).Name, names[d]);
    EXPECT_EQ(Division(d).Level, levels[d]);
  }
  EXPECT_EQ(Division(4).Teams.Count(), 2);
  EXPECT_EQ(Division(0).MoneyReference, 8000000);
}

TEST_F(League, ARoundHoldsEachDivisionsCaptionAndFourGamesOfTheTable) {
  PlayRound(1);
  ASSERT_EQ(Game().DayGames->Count(), 20);
  for (int d = 0; d < 4; ++d) {
    // Each division takes five rows, its caption and then four games, so the captions stand at 0,
    // 5, 10 and 15 and 4 x 5 = 20 rows in all.
    const TGame& caption = DayGame(5 * d);
    EXPECT_EQ(caption.Kind, CaptionRow);
    EXPECT_EQ(caption.Caption, Division(d).Name);
    EXPECT_EQ(caption.Home, nullptr);
    EXPECT_EQ(caption.Referee, nullptr);
    EXPECT_EQ(caption.Attendance, 0);
    for (int g = 1; g <= 4; ++g) {
      const TGame& match = DayGame(5 * d + g);
      EXPECT_EQ(match.Kind, LeagueGame);
      EXPECT_EQ(match.Caption, "1ª Jornada"_cp);
      EXPECT_EQ(match.TicketPrice, caption.TicketPrice);
      EXPECT_NE(match.Referee, nullptr);
      EXPECT_GE(match.HomeFavour, 2);
      EXPECT_GT(match.Attendance, 0);
      EXPECT_LE(match.Attendance, match.Home->Stadium.Capacity());
      const int home = StartPlace(match.Home), away = StartPlace(match.Away);
      // A table value holds two facts: its sign is the venue, positive for home, and
      // `OpponentIndex` turns it into the opponent's place from 0. Column 0 is round 1. Looking up
      // the home club must therefore give the away club's place with a positive sign.
      EXPECT_EQ(OpponentIndex(OpponentTable[home][0]), away);
      EXPECT_GT(OpponentTable[home][0], 0) << "the home club is first";
    }
  }
}

TEST_F(League, TheSecondClubOpensEveryRoundAlternatingVenues) {
  for (std::int16_t round = 1; round <= kLeagueRounds; ++round) {
    PlayRound(round, 1);
    const TGame& first = DayGame(1);
    const bool odd = round % 2 == 1;
    // No results are entered between rounds, so `clubs[1]` keeps its place in the table and the
    // venue depends on the round alone: home in odd rounds, away in even ones.
    EXPECT_EQ(odd ? first.Home : first.Away, clubs[1]) << "round " << round;
  }
}

TEST_F(League, RoundEightRepeatsRoundOneWithVenuesExchanged) {
  const auto pairs = [this](std::int16_t round) {
    PlayRound(round);
    // The map keeps team pointers rather than games, because the next `PlayRound` clears the list
    // the games come from.
    std::map<const TTeam*, const TTeam*> homeToAway;
    for (Handle item : Game().DayGames->Handles()) {
      const auto* match = static_cast<const TGame*>(item);
      if (match->Kind != CaptionRow) homeToAway[match->Home] = match->Away;
    }
    return homeToAway;
  };
  const auto first = pairs(1);
  const auto eighth = pairs(8);
  ASSERT_EQ(first.size(), 16u);
  // Eight clubs meet seven opponents each, so round 8 opens the second half. `at` throws if the
  // away club of round 1 is not at home in round 8, which fails the test as a wrong opponent
  // would.
  for (const auto& [home, away] : first) EXPECT_EQ(eighth.at(away), home);
}

TEST_F(League, CalendarsListTheFourteenRoundsOfTheTable) {
  const TCalendar& calendar = *clubs[10]->Calendar;  // place 2 of the second division
  ASSERT_EQ(calendar.Count(), 14);
  for (int r = 0; r < 14; ++r) {
    const TCalendarEntry& entry = *calendar.Entries(r);
    const std::int8_t v = OpponentTable[2][r];
    EXPECT_EQ(entry.Round, r + 1);
    // The table knows places within a division only, so the 8 clubs of the first division have to
    // be added to reach the second division's clubs.
    EXPECT_EQ(entry.OpponentId, clubs[8 + OpponentIndex(v)]->Id);
    EXPECT_EQ(entry.Venue, v < 0 ? kVenueAway : kVenueHome);
    EXPECT_FALSE(entry.Played());
  }
  EXPECT_EQ(clubs[33]->Calendar->Count(), 0);  // the pool plays no league
}

TEST_F(League, PriceIndexesFollowTheComputerClubsMoney) {
  clubs[0]->Coach->Human = 1;
  clubs[0]->Cash = 50000000;  // a human club's money does not count
  for (int i = 1; i < 8; ++i) clubs[i]->Cash = 2000000;
  // The new index is 0.9 of the old one plus 0.1 of the ratio between the computer clubs' cash and
  // the reference: 0.9 x 1.0 + 0.1 x 1.75 = 1.075. The human club's 50 000 000 stays out of the
  // sum, yet that club gets the same index as the others.
  PlayRound(1, 1);
  // 14 000 000 / 8 000 000 = 1.75.
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(clubs[i]->PriceIndex, 0.9 + 0.1 * 1.75) << i;

  for (int i = 1; i < 8; ++i) clubs[i]->Cash = -3000000;  // all spent: toward 0.1, not below
  // Each round builds on the index before it, so the 1.075 of round 1 must be reset for the
  // expected 0.91 to hold.
  for (int i = 0; i < 8; ++i) clubs[i]->PriceIndex = 1.0L;
  PlayRound(2, 1);
  for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(clubs[i]->PriceIndex, 0.9 + 0.1 * 0.1) << i;

  Division(0).MoneyReference = 0;  // no yardstick: nothing to divide by
  PlayRound(3, 1);
  // The index stays at the 0.91 of round 2: with a zero reference the round leaves it alone
  // instead of moving it toward some default.
  EXPECT_DOUBLE_EQ(clubs[0]->PriceIndex, 0.9 + 0.1 * 0.1);
}

TEST_F(League, MoneyReferenceAddsInSixtyFourBits) {
  // Two clubs with 2 000 000 000 and six with 1 000 000 make 4 006 000 000. A 32-bit sum would
  // wrap, so the total is taken wider and then capped at the largest 32-bit value.
  for (TTeam* club : {clubs[0], clubs[1]}) club->Cash = 2000000000;
  Division(0).ComputeMoneyReference();
  EXPECT_EQ(Division(0).MoneyReference, std::numeric_limits<std::int32_t>::max());
}

TEST_F(League, PlayersDevelopTowardTheirDivisionsLevelByPlace) {
  for (TTeam* club : clubs)
    for (Handle item : club->Squad.Handles()) {
      auto* player = static_cast<TPlayer*>(item);
      player->Skill = 43;
      player->Trend = player->Attr.Position == Goalkeeper ? 0 : 1;
    }
  // The target drops by 2 for each place, from 52 to 38 in the first division, so its last club
  // and the second division's first share a target. All players start at 43: with target 40 a
  // player still gains a point, with target 38 he does not, so the target is not a hard ceiling.
  Game().Divisions->DevelopPlayers();
  const auto skillOf = [](const TTeam* club) { return club->Players(1)->Skill; };  // a defender
  EXPECT_EQ(skillOf(clubs[0]), 44);                                                // target 52
  EXPECT_EQ(skillOf(clubs[6]), 44);                                                // target 40
  EXPECT_EQ(skillOf(clubs[7]), 43);                                                // target 38
  EXPECT_EQ(skillOf(clubs[8]), 43);   // target 38 in the second division
  EXPECT_EQ(skillOf(clubs[32]), 43);  // the pool does not develop
}

TEST_F(League, DivisionRecordReadsBackAndSkipsUnknownClubs) {
  BinaryFile out = BinaryFile::CreateWrite("jogo.t98");
  Division(1).SaveToFile(out);
  const std::vector<std::uint8_t> bytes = out.Bytes();
  // The money reference and the level take the first 6 bytes, then come the name (21), the club
  // count (2) and eight club ids of 2 bytes each, 45 in all. The first id therefore starts at 6 +
  // 21 + 2 = 29.
  ASSERT_EQ(bytes.size(), 4u + 2 + 21 + 2 + 8 * 2);
  EXPECT_EQ(bytes[6], 10);  // the name's length, then 20 bytes of text and zeros
  EXPECT_EQ(bytes[7], '2');
  EXPECT_EQ(bytes[26], 0);

  BinaryFile in = BinaryFile::FromBytes("jogo.t98", bytes);
  const TDivision* read = TDivision::LoadFromFile(in);
  EXPECT_EQ(read->Name, Division(1).Name);
  EXPECT_EQ(read->Level, 38);
  EXPECT_EQ(read->MoneyReference, Division(1).MoneyReference);
  // The record holds ids only. Reading looks them up in the current game, so the same club objects
  // come back, not copies.
  EXPECT_EQ(read->Teams.Handles(), Division(1).Teams.Handles());

  std::vector<std::uint8_t> unknown = bytes;
  unknown[29] = 0xFF;  // the first club's id, 32767, names no club
  unknown[30] = 0x7F;
  BinaryFile damaged = BinaryFile::FromBytes("jogo.t98", unknown);
  EXPECT_EQ(TDivision::LoadFromFile(damaged)->Teams.Count(), 7);

  ScriptedUi ui;  // the reader moves the progress window
  // The window is a local object, so the pointer has to be cleared before the test ends. Keep to
  // `EXPECT_` checks from here on: a failing `ASSERT_` would return early and leave it dangling.
  SetGameUi(&ui);
  TListOfDivisions divisions;
  // The section starts with the number of divisions; 4 is refused because the list needs five.
  BinaryFile wrongCount = BinaryFile::FromBytes("jogo.t98", {4, 0});
  EXPECT_THROW(divisions.LoadFromFile(wrongCount), FileError);

  // A league division short of a club could not be paired.
  BinaryFile section = BinaryFile::CreateWrite("jogo.t98");
  Game().Divisions->SaveToFile(section);
  std::vector<std::uint8_t> sectionBytes = section.Bytes();
  BinaryFile whole = BinaryFile::FromBytes("jogo.t98", sectionBytes);
  divisions.LoadFromFile(whole);
  EXPECT_EQ(divisions.Divisions(4)->Teams.Count(), 2);
  // The section's own count takes 2 bytes before the first record, so every offset within that
  // record moves by 2. Dropping one unknown club is accepted for a lone division, but the whole
  // section then fails, as seven clubs leave one without an opponent. The pool is free of this
  // rule and loads with 2.
  sectionBytes[2 + 29] = 0xFF;  // the first division's first club, 32767
  sectionBytes[2 + 30] = 0x7F;
  BinaryFile shortOfAClub = BinaryFile::FromBytes("jogo.t98", sectionBytes);
  EXPECT_THROW(divisions.LoadFromFile(shortOfAClub), FileError);
  SetGameUi(nullptr);
}

TEST_F(League, CupGamesAreMadeWithoutCaptionAndEnterTheCalendars) {
  PlayRound(1);
  for (TTeam* club : {clubs[0], clubs[9]}) {
    // Writing a score is what marks a fixture as played. Without it the cup game would not be
    // placed after round 1.
    TCalendarEntry* played = club->Calendar->FirstUnplayed();
    played->GoalsFor = 1;
    played->GoalsAgainst = 0;
  }
  Game().DayGames->Clear();
  TListOfTeams cup;
  // Clubs are paired in list order, the first of each pair at home. Two games use only the first
  // four entries, 0 with 9 and 32 with 17; 25 and 33 get no game.
  for (int i : {0, 9, 32, 17, 25, 33}) cup.Add(clubs[static_cast<std::size_t>(i)]);
  cup.MakeGames(CupGameKind, "TAÇA - 1/16"_cp, "", 2);
  ASSERT_EQ(Game().DayGames->Count(), 2);
  const TGame& tie = DayGame(0);
  EXPECT_EQ(tie.Home, clubs[0]);
  EXPECT_EQ(tie.Away, clubs[9]);
  EXPECT_EQ(DayGame(1).Home, clubs[32]);

  // The cup game stands between round 1, played, and round 2.
  const TCalendar& calendar = *clubs[0]->Calendar;
  ASSERT_EQ(calendar.Count(), 15);
  EXPECT_EQ(calendar.Entries(1)->CupGame, 1);
  // Round 0 marks an entry that belongs to no league round.
  EXPECT_EQ(calendar.Entries(1)->Round, 0);
  EXPECT_EQ(calendar.Entries(1)->OpponentId, clubs[9]->Id);
  EXPECT_EQ(calendar.Entries(1)->Venue, kVenueHome);
  EXPECT_EQ(clubs[9]->Calendar->Entries(1)->Venue, kVenueAway);
  EXPECT_EQ(calendar.FirstUnplayed(), calendar.Entries(1));
  // The pool's clubs have no league fixtures: their cup game is all they have.
  EXPECT_EQ(clubs[32]->Calendar->Count(), 1);
}

TEST_F(League, TicketPriceTakesTheMeansOfTheWholeList) {
  TListOfTeams cup;
  for (int i : {0, 1, 30, 31}) cup.Add(clubs[static_cast<std::size_t>(i)]);
  // The empty entry must count neither as a club to pair nor in the mean: 98 / 4 = 24.5, whereas
  // dividing by five would give 19.6. Only one game is made, from clubs 0 and 1, but their own
  // mean of 39.5 would give a different skill, so the price has to come from the whole list.
  cup.Insert(2, nullptr);  // an id of a damaged saved game that named no club
  cup.MakeGames(CupGameKind, "TAÇA"_cp, "", 1);
  // Skills 40, 39, 10, 9: mean 24.5 rounds to the even 24.
  EXPECT_EQ(DayGame(0).TicketPrice, TicketPrice(24, 1, 1.0L));
  // Guards the check above: if 24 and 25 cost the same, it could not tell which way 24.5 was
  // rounded.
  EXPECT_NE(TicketPrice(24, 1, 1.0L), TicketPrice(25, 1, 1.0L));
}

TEST(Calendar, AppendsACupGameWhenEveryFixtureIsPlayed) {
  FreshGame game;
  TTeam* other = FreshGame::NewClub("Braga");
  TCalendar calendar;
  calendar.AddCupGame(*other, kVenueAway);
  // A score of 0 already counts as played, so an unplayed fixture cannot be recognised by zero
  // goals.
  calendar.Entries(0)->GoalsFor = 0;
  calendar.AddCupGame(*other, kVenueHome);
  EXPECT_EQ(calendar.Count(), 2);
  EXPECT_EQ(calendar.Entries(1)->Venue, kVenueHome);
  EXPECT_EQ(calendar.FirstUnplayed(), calendar.Entries(1));
}

TEST(Calendar, RowsShowTheFixtureAndItsResult) {
  FreshGame game;
  TTeam* opponent = FreshGame::NewClub("Alvorada");
  TCalendarEntry entry;
  entry.OpponentId = opponent->Id;
  entry.Round = 3;
  entry.Venue = kVenueAway;
  // Without a score the row stops after the venue cell; the result, decision and attendance cells
  // appear once goals are set. The literals are split because a hex escape takes in every hex
  // digit after it: `\x14` followed directly by `3` would be read as one number.
  EXPECT_EQ(entry.Describe(0),
            "\x06\x14"
            "3\t\x78"
            "Alvorada\t\x0F"
            "F\t");
  entry.GoalsFor = 2;
  entry.GoalsAgainst = 1;
  entry.Attendance = 45000;
  entry.Decision = WonOnPenalties;
  EXPECT_EQ(entry.Describe(0),
            "\x06\x14"
            "3\t\x78"
            "Alvorada\t\x0F"
            "F\t\x07\x0F"
            "2\t\x07\x0A:\t\x07\x0F"
            "1\t"
            "\x1E  v. pen.\t\x06\x46"
            "45000\t");
  entry.Round = 0;
  entry.Decision = DecidedInNormalTime;
  // A cup game's round 0 is shown as a blank, not as a digit, and a win in normal time likewise
  // leaves the decision cell blank.
  EXPECT_EQ(entry.Describe(0).substr(0, 4), "\x06\x14 \t");
  EXPECT_NE(entry.Describe(0).find("\x1E \t"), std::string::npos);
  entry.Decision = AfterExtraTime;
  EXPECT_NE(entry.Describe(0).find("\x1E  a. p.\t"), std::string::npos);
  entry.Decision = LostOnPenalties;
  EXPECT_NE(entry.Describe(0).find("\x1E  d. pen.\t"), std::string::npos);

  // No club has this id, so there is no name to show and the whole row is empty.
  entry.OpponentId = 999;
  EXPECT_EQ(entry.Describe(0), "");
}

TEST(Calendar, ColoursTellHomeAwayAndCup) {
  const struct {
    std::int16_t venue;
    std::uint8_t cup;
    std::int32_t text, fill;
  } cases[] = {{kVenueHome, 1, 0xFFFFFF, 0x0000FF},
               {kVenueHome, 0, 0xFFFFFF, 0xFF0000},
               {kVenueAway, 1, 0x0000FF, 0xFFFFFF},
               {kVenueAway, 0, 0xFF0000, 0xFFFFFF}};
  // The venue decides which side is white: text at home, fill away. The cup flag picks the other
  // colour, 0x0000FF for the cup and 0xFF0000 for the league.
  for (const auto& c : cases) {
    TCalendarEntry entry;
    entry.Venue = c.venue;
    entry.CupGame = c.cup;
    EXPECT_EQ(entry.TextColor(), c.text);
    EXPECT_EQ(entry.FillColor(), c.fill);
  }
}

TEST(Calendar, FixtureRecordIsSixteenBytesAndRefusesAnUnknownVenue) {
  FreshGame game;
  TCalendar calendar;
  TCalendarEntry* entry = Game().New<TCalendarEntry>();
  entry->OpponentId = 0x0102;
  entry->Venue = kVenueAway;
  entry->GoalsFor = 3;
  entry->GoalsAgainst = 2;
  entry->Attendance = 0x01020304;
  entry->CupGame = 1;
  entry->Decision = AfterExtraTime;
  entry->Round = 0;
  calendar.Add(entry);
  BinaryFile out = BinaryFile::CreateWrite("jogo.t98");
  calendar.SaveToFile(out);
  // Two bytes of count, then the 16-byte record, low byte first: opponent 2, venue 2, goals 2 + 2,
  // attendance 4, one byte each for `CupGame` and `Decision`, round 2. Values such as 0x0102 and
  // 0x01020304 have different bytes, so a swapped byte order would show.
  const std::vector<std::uint8_t> expected = {1, 0, 2, 1, 1, 0, 3, 0, 2, 0, 4, 3, 2, 1, 1, 1, 0, 0};
  EXPECT_EQ(out.Bytes(), expected);

  TCalendar read;
  BinaryFile in = BinaryFile::FromBytes("jogo.t98", expected);
  read.LoadFromFile(in);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Entries(0)->Attendance, 0x01020304);
  EXPECT_EQ(read.Entries(0)->Decision, AfterExtraTime);

  std::vector<std::uint8_t> damaged = expected;
  // Byte 4 is the low byte of the venue, after the count and the opponent's id. 3 is no known
  // venue, and the reader throws rather than keep an entry that is neither home nor away.
  damaged[4] = 3;
  BinaryFile bad = BinaryFile::FromBytes("jogo.t98", damaged);
  EXPECT_THROW(read.LoadFromFile(bad), FileError);
}

}  // namespace
