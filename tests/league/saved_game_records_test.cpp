// The records of the saved game against bytes written out by hand from their
// layouts: a writer that puts two fields in each other's place fails here,
// where a round trip through a reader that does the same would pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/settings.h"
#include "league/calendar.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/game.h"
#include "league/history.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/saved_game.h"
#include "league/stadium.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "platform/file_error.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fields of a record in file order, each written out by hand.
Bytes Join(std::initializer_list<Bytes> fields) {
  Bytes bytes;
  for (const Bytes& field : fields) bytes.insert(bytes.end(), field.begin(), field.end());
  return bytes;
}

Bytes Zeros(std::size_t count) { return Bytes(count, 0); }

// A fixed text: its length byte, its characters, zeros up to `capacity`.
Bytes Text(std::string_view text, std::size_t capacity) {
  Bytes bytes(1 + capacity, 0);
  bytes[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  return bytes;
}

class SavedGameRecordsTest : public LeagueTest {
 protected:
  static BinaryFile Reading(const Bytes& bytes) {
    return BinaryFile::FromBytes("saved.t98", bytes);
  }
};

TEST_F(SavedGameRecordsTest, PlayerRecord) {
  TPlayer player;
  player.Id = 0x0201;
  player.Attr.Country = "BRA";
  player.Attr.SetName("Rui");
  player.Attr.Position = Forward;
  player.Attr.Star = -2;
  player.Skill = 42;
  player.Trend = -3;
  player.MatchGoals = 2;
  player.MatchStatus = OnPitch;
  player.SaleTried = 4;
  player.SeasonGoals = 7;
  player.MovedThisSeason = 1;
  player.Suspension = 5;
  player.Temperament = 3;
  player.Injury = 6;
  player.InjuryProneness = 8;
  player.PenaltyAbility = 9;
  player.Salary = 70000;
  player.Nationality = Foreign;
  player.BuyerId = 0x0163;
  player.CareerGames = 123456;
  player.CareerGoals = 300;
  player.CareerInjuries = 11;
  player.CareerRedCards = 12;

  const Bytes golden = Join({
      {0x01, 0x02},              // Id
      {0x03, 0x45, 0x97, 0xD8},  // Country "BRA", coded
      {0x03, 0x55, 0xCA, 0x33},  // Name "Rui", held coded
      {0x03},                    // Position
      {0xFE},                    // Star
      {0x2A, 0x00},              // Skill
      {0xFD, 0xFF},              // Trend
      {0x02, 0x00},              // MatchGoals
      {0x01, 0x00},              // MatchStatus
      {0x04, 0x00},              // SaleTried
      {0x07, 0x00},              // SeasonGoals
      {0x01},                    // MovedThisSeason
      {0x05, 0x00},              // Suspension
      {0x03, 0x00},              // Temperament
      {0x06, 0x00},              // Injury
      {0x08, 0x00},              // InjuryProneness
      {0x09, 0x00},              // PenaltyAbility
      {0x70, 0x11, 0x01, 0x00},  // Salary
      {0x02},                    // Nationality
      {0x63, 0x01},              // BuyerId
      {0x40, 0xE2, 0x01, 0x00},  // CareerGames
      {0x2C, 0x01, 0x00, 0x00},  // CareerGoals
      {0x0B, 0x00, 0x00, 0x00},  // CareerInjuries
      {0x0C, 0x00, 0x00, 0x00},  // CareerRedCards
  });
  EXPECT_EQ(Written([&player](BinaryFile& file) { player.SaveToFile(file); }), golden);

  const auto fields = [](const TPlayer& p) {
    return std::tuple(p.Id, p.Attr.Country.str(), p.Attr.PlainName(), p.Attr.Position, p.Attr.Star,
                      p.Skill, p.Trend, p.MatchGoals, p.MatchStatus, p.SaleTried, p.SeasonGoals,
                      p.MovedThisSeason, p.Suspension, p.Temperament, p.Injury, p.InjuryProneness,
                      p.PenaltyAbility, p.Salary, p.Nationality, p.BuyerId, p.CareerGames,
                      p.CareerGoals, p.CareerInjuries, p.CareerRedCards);
  };
  BinaryFile file = Reading(golden);
  EXPECT_EQ(fields(*TPlayer::LoadFromFile(file)), fields(player));
  EXPECT_TRUE(file.AtEnd());
}

TEST_F(SavedGameRecordsTest, CoachRecord) {
  TCoach coach;
  coach.Id = 0x0122;
  coach.Attr.Name = "Rosa";
  coach.Human = 1;
  coach.OnHoliday = 0;
  coach.MatchesManaged = 0x0203;
  coach.Points = -12;
  coach.LeagueTitles = 3;
  coach.CupTitles = 4;
  coach.Options = {1, 0, 1, 2, 1};
  coach.History.Add(Game().New<TCoachEvent>(ExchangedUp, 1998, 0x0105));
  coach.History.Add(Game().New<TCoachEvent>(CupWinner, 1999, 0));

  const Bytes golden = Join({
      {0x22, 0x01},                                // Id
      {0x04, 0x56, 0xC5, 0x38, 0x99},              // Name "Rosa", coded
      {0x01},                                      // Human
      {0x00},                                      // OnHoliday
      {0x03, 0x02},                                // MatchesManaged
      {0xF4, 0xFF, 0xFF, 0xFF},                    // Points
      {0x03, 0x00},                                // LeagueTitles
      {0x04, 0x00},                                // CupTitles
      {0x01, 0x00, 0x01, 0x02, 0x01},              // Options
      {0x02, 0x00},                                // career lines, oldest first
      {0x07, 0xCE, 0x07, 0x00, 0x00, 0x05, 0x01},  // kind, year, club
      {0x04, 0xCF, 0x07, 0x00, 0x00, 0x00, 0x00},
  });
  EXPECT_EQ(Written([&coach](BinaryFile& file) { coach.SaveToFile(file); }), golden);

  BinaryFile file = Reading(golden);
  const TCoach& loaded = *TCoach::LoadFromFile(file);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(std::tuple(loaded.Id, loaded.Attr.Name.str(), loaded.Human, loaded.OnHoliday,
                       loaded.MatchesManaged, loaded.Points, loaded.LeagueTitles, loaded.CupTitles,
                       loaded.Options),
            std::tuple(coach.Id, coach.Attr.Name.str(), coach.Human, coach.OnHoliday,
                       coach.MatchesManaged, coach.Points, coach.LeagueTitles, coach.CupTitles,
                       coach.Options));
  ASSERT_EQ(loaded.History.Count(), 2);
  const auto& first = *static_cast<const TCoachEvent*>(loaded.History.Items(0));
  EXPECT_EQ(std::tuple(first.Kind, first.Year, first.TeamId),
            std::tuple(ExchangedUp, 1998, std::int16_t{0x0105}));
}

// A club with no players (their record is the player's above), one line of
// each history list and one cup game (the fixture record has bytes of its
// own in the calendar's test).
TEST_F(SavedGameRecordsTest, ClubRecord) {
  TTeam& club = *Game().New<TTeam>();
  club.Id = 0x0111;
  club.Coach->Id = 0x0122;
  Game().Coaches.Add(club.Coach);
  club.Attr.LongName = "Alfa";
  club.Attr.ShortName = "AF";
  club.Attr.ForeColor = 0x00112233;
  club.Attr.BackColor = 0x00445566;
  club.Attr.Country = "POR";
  club.Attr.Level = 12;
  club.Wins = 1;
  club.Draws = 2;
  club.Losses = 3;
  club.GoalsFor = 4;
  club.GoalsAgainst = 5;
  club.Points = 6;
  club.RoundSlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -3};
  club.OutOfCup = 1;
  club.Accounts = {100, 200, 300, -400, -500, -600, -700};
  club.SubstitutionsLeft = 3;
  club.MatchGoals = 2;
  club.LineStrength = {11, 22, 33, 44};
  club.AnnulledGoals = 1;
  club.Form = 1.5L;
  club.LastSeasonAccounts[6] = -1;
  club.EarlierSeasonAccounts[0] = 7;
  club.Debt = 300000;
  club.Cash = -25000;
  club.StartingCash = 900000;
  club.PriceIndex = 1.5L;
  club.PositionCounts = {1, 2, 3, 4};
  club.ForeignCount = 5;
  club.SquadSize = 6;
  club.LeagueTitles = 7;
  club.CupTitles = 8;
  club.PendingArrivals = 9;
  club.PendingForeignArrivals = 10;
  club.Events.Add(Game().New<TTeamEvent>(LeagueTitle, 1998, 0x0122));
  club.LastResults.Add(Game().New<TLastResult>(1997, 0x0133, 3, 1));
  club.Calendar->AddCupGame(club, kVenueAway);
  club.Stadium.Size = 3;
  club.Stadium.Occupancy = 0.75L;

  const Bytes golden = Join({
      {0x11, 0x01},                                       // Id
      {'T', 'V', 0x61},                                   // the team-file header,
      Zeros(47),                                          // 50 bytes
      {0x04, 0x45, 0xB1, 0x17, 0x78},                     // LongName "Alfa", coded
      {0x02, 0x43, 0x89},                                 // ShortName "AF", coded
      {0x33, 0x22, 0x11, 0x00},                           // ForeColor
      {0x66, 0x55, 0x44, 0x00},                           // BackColor
      {0x03, 0x53, 0xA2, 0xF4},                           // Country "POR", coded
      {0x0C},                                             // Level
      {0x01, 0x00, 0x02, 0x00, 0x03, 0x00},               // Wins, Draws, Losses
      {0x04, 0x00, 0x05, 0x00, 0x06, 0x00},               // GoalsFor, GoalsAgainst, Points
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0xFD},  // RoundSlots
      {0x01},                                             // OutOfCup
      {0x64, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00},   // Accounts
      {0x2C, 0x01, 0x00, 0x00, 0x70, 0xFE, 0xFF, 0xFF},
      {0x0C, 0xFE, 0xFF, 0xFF, 0xA8, 0xFD, 0xFF, 0xFF},
      {0x44, 0xFD, 0xFF, 0xFF},
      {0x03, 0x00},                                      // SubstitutionsLeft
      {0x02, 0x00},                                      // MatchGoals
      {0x0B, 0x00, 0x16, 0x00, 0x21, 0x00, 0x2C, 0x00},  // LineStrength
      {0x01, 0x00},                                      // AnnulledGoals
      {0x81, 0x00, 0x00, 0x00, 0x00, 0x40},              // Form 1.5, real48
      {0x22, 0x01},                                      // the coach's id
      Zeros(24),                                         // LastSeasonAccounts
      {0xFF, 0xFF, 0xFF, 0xFF},
      {0x07, 0x00, 0x00, 0x00},  // EarlierSeasonAccounts
      Zeros(24),
      {0xE0, 0x93, 0x04, 0x00},                                      // Debt
      {0x58, 0x9E, 0xFF, 0xFF},                                      // Cash
      {0xA0, 0xBB, 0x0D, 0x00},                                      // StartingCash
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF, 0x3F},  // PriceIndex 1.5, ext80
      {0x01, 0x02, 0x03, 0x04},                                      // PositionCounts
      {0x05},                                                        // ForeignCount
      {0x06},                                                        // SquadSize
      {0x07, 0x00},                                                  // LeagueTitles
      {0x08, 0x00},                                                  // CupTitles
      {0x09, 0x00},                                                  // PendingArrivals
      {0x0A, 0x00},                                                  // PendingForeignArrivals
      {0x00, 0x00},                                                  // squad: no players
      {0x01, 0x00},                                                  // honours: one,
      {0x01, 0xCE, 0x07, 0x00, 0x00, 0x22, 0x01},                    // kind, year, coach
      {0x01, 0x00},                                                  // last results: one,
      {0xCD, 0x07, 0x00, 0x00, 0x33, 0x01, 0x03, 0x01},              // year, opponent, goals
      {0x01, 0x00},                                                  // calendar: one cup game,
      {0x11, 0x01, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF},              // opponent, venue, goals,
      {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00},  // attendance, cup, decision, round
      {0x03},                                            // stadium: Size
      {0x80, 0x00, 0x00, 0x00, 0x00, 0x40},              // Occupancy 0.75, real48
  });
  EXPECT_EQ(Written([&club](BinaryFile& file) { club.SaveToFile(file); }), golden);

  const auto fields = [](const TTeam& c) {
    return std::tuple(
        c.Id, c.Coach, c.Attr.LongName.str(), c.Attr.ShortName.str(), c.Attr.ForeColor,
        c.Attr.BackColor, c.Attr.Country.str(), c.Attr.Level, c.Wins, c.Draws, c.Losses, c.GoalsFor,
        c.GoalsAgainst, c.Points, c.RoundSlots, c.OutOfCup, c.Accounts, c.SubstitutionsLeft,
        c.MatchGoals, c.LineStrength, c.AnnulledGoals, c.Form.Value(), c.LastSeasonAccounts,
        c.EarlierSeasonAccounts, c.Debt, c.Cash, c.StartingCash, c.PriceIndex, c.PositionCounts,
        c.ForeignCount, c.SquadSize, c.LeagueTitles, c.CupTitles, c.PendingArrivals,
        c.PendingForeignArrivals, c.Stadium.Size, c.Stadium.Occupancy.Value());
  };
  BinaryFile file = Reading(golden);
  const TTeam& loaded = *TTeam::LoadFromFile(file);
  EXPECT_TRUE(file.AtEnd());
  EXPECT_EQ(fields(loaded), fields(club));
  ASSERT_EQ(loaded.Calendar->Count(), 1);
  EXPECT_EQ(loaded.Calendar->Entries(0)->OpponentId, club.Id);
}

// Paths are UTF-8 on disk; the error of a refused record names its file in
// the Windows-1252 of every text shown.
TEST_F(SavedGameRecordsTest, ARefusedRecordNamesItsFileInWindows1252) {
  TPlayer player;
  player.Attr.Position = 7;
  TCalendarEntry fixture;
  fixture.Venue = 5;
  const std::pair<const char*, std::function<void(BinaryFile&)>> readers[] = {
      {"the player", [](BinaryFile& file) { TPlayer::LoadFromFile(file); }},
      {"the fixture", [](BinaryFile& file) { TCalendarEntry::LoadFromFile(file); }},
      {"the match", [](BinaryFile& file) { TGame::LoadFromFile(file); }},
      {"the stadium", [](BinaryFile& file) { TStadium{file}; }},
      {"the divisions", [](BinaryFile& file) { TListOfDivisions().LoadFromFile(file); }},
  };
  const Bytes damaged[] = {
      Written([&player](BinaryFile& file) { player.SaveToFile(file); }),
      Written([&fixture](BinaryFile& file) { fixture.SaveToFile(file); }),
      {0xFF},  // no kind of match
      {0x00},  // a stadium without a stand
      {0x04, 0x00},
  };
  for (std::size_t i = 0; i < std::size(readers); ++i) {
    BinaryFile file = BinaryFile::FromBytes("JOGOS/Época.t98", damaged[i]);
    try {
      readers[i].second(file);
      ADD_FAILURE() << readers[i].first << " was read";
    } catch (const FileError& error) {
      EXPECT_TRUE(std::string_view(error.what()).ends_with(" JOGOS/Época.t98"_cp))
          << readers[i].first << ": " << error.what();
    }
  }
}

// The header of a game with nothing in it, then the empty sections in their
// order: coaches, referees, clubs, cup, divisions, match day, observed
// players (its closing 0), past winners, last transfers.
TEST_F(SavedGameRecordsTest, HeaderAndSectionOrder) {
  const long double inflation = InflationLevel;
  const long double economy = EconomyFactor;
  GameState& game = Game();
  game.Referees = game.New<TListOfReferees>();
  game.Divisions = game.New<TListOfDivisions>();
  game.DayGames = game.New<TListOfGames>();
  game.CurrentRound = 5;
  game.ResumeTeamId = 0x0203;
  game.LeagueDayDone = 1;
  game.NextId = 300;
  game.SeasonYear = 1998;
  game.CurrentCurrency = CurrencyTable[1];
  InflationLevel = 2.5L;
  EconomyFactor = 1.0L;

  const Bytes golden = Join({
      {0x05, 0x70, 0x44, 0x90, 0x41, 0x56},                          // "fixed", coded twice
      {0x05, 0x00},                                                  // CurrentRound
      {0x03, 0x02},                                                  // ResumeTeamId
      {0x01},                                                        // LeagueDayDone
      {0x2C, 0x01},                                                  // NextId
      {0xCE, 0x07, 0x00, 0x00},                                      // SeasonYear
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x00, 0x40},  // InflationLevel 2.5
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F},  // EconomyFactor 1.0
      Text("Euros", 20),                                             // the currency, uncoded
      Text(" euros", 20),
      Text("", 20),
      {0x20, 0xA1, 0x07, 0x00},                                      // LoanStep 500000
      {0x04, 0x00, 0x00, 0x00},                                      // SearchPriceUnit
      {0x04, 0x00, 0x00, 0x00},                                      // MoneyUnit
      {0x01, 0x00, 0x00, 0x00},                                      // DisplayFactor
      {0xC0, 0xE1, 0xE4, 0x00},                                      // LeaguePrize 15000000
      {0x40, 0x4B, 0x4C, 0x00},                                      // CupPrize 5000000
      {0xC0, 0xC6, 0x2D, 0x00},                                      // TopScorerPrize 3000000
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x40},  // TicketStep 2.0
      Zeros(9 * 2),                                                  // the nine empty sections
  });
  EXPECT_EQ(Written([](BinaryFile& file) { WriteSavedGame(file, "fixed"); }), golden);
  InflationLevel = inflation;
  EconomyFactor = economy;
}

}  // namespace
