/*
 * Tests the days of a season at three levels: the plain rules for cup rounds and inflation, single
 * league and cup days with a few handmade clubs, and a full league of 65 clubs built from files.
 * The day functions take no arguments and work on the global Game(), so each test sets the round,
 * the clubs in the cup and, for a resumed day, ResumeTeamId before the call. Windows are not
 * opened but recorded in `ui`, from which the tests read what was shown and in which order.
 */
#include "league/match_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/nationality.h"
#include "foundation/settings.h"
#include "foundation/team_file.h"
#include "league/currency.h"
#include "league/division.h"
#include "league/game.h"
#include "league/match_test_support.h"
#include "league/new_game.h"
#include "league/player.h"
#include "league/team.h"
#include "league/transfers.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

TEST(CupDayDue, AfterAnEvenRoundWhenTheGameHasMoreClubsThanTheCupKeeps) {
  struct Case {
    std::int16_t round;
    std::int32_t clubs;
    bool due;
  };
  // The cup keeps 64 clubs after round 2 and half as many every second round: 32 after 4, 16 after
  // 6, 8 after 8, 4 after 10, 2 after 12, 1 after 14. A day is due only above that number, so 65
  // clubs play in round 2 and 64 do not.
  const Case cases[] = {{2, 64, false}, {2, 65, true},  {4, 34, true},  {4, 32, false},
                        {6, 17, true},  {12, 2, false}, {12, 3, true},  {14, 2, true},
                        {14, 1, false}, {2, 128, true}, {10, 34, true}, {8, 8, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CupDayDue(c.round, c.clubs), c.due) << "round " << c.round << ", " << c.clubs;
}

TEST(CupRoundOf, TiesLeaveAPowerOfTwoAndTheRoundIsNamedByIt) {
  struct Case {
    std::int32_t clubs, remaining, ties;
    std::string name;
  };
  // Remaining is the largest power of two strictly below the number of clubs, and each tie removes
  // one club. 100 clubs play 36 ties with 72 of them, and 28 go through without playing; 64 clubs
  // give 32, not 64.
  const Case cases[] = {{100, 64, 36, "64 avos de final"}, {65, 64, 1, "64 avos de final"},
                        {64, 32, 32, "32 avos de final"},  {34, 32, 2, "32 avos de final"},
                        {32, 16, 16, "16 avos de final"},  {16, 8, 8, "Oitavos de final"},
                        {9, 8, 1, "Oitavos de final"},     {8, 4, 4, "Quartos de final"},
                        {5, 4, 1, "Quartos de final"},     {4, 2, 2, "Meias-finais"},
                        {3, 2, 1, "Meias-finais"},         {2, 1, 1, "FINAL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clubs);
    const CupRound round = CupRoundOf(c.clubs);
    EXPECT_EQ(round.Remaining, c.remaining);
    EXPECT_EQ(round.Ties, c.ties);
    EXPECT_EQ(CupRoundName(round.Remaining), c.name);
  }
}

class InflationDrift : public testing::Test {
 protected:
  FreshGame fresh;
};

TEST_F(InflationDrift, RisesInACenturysFirstHalfAndFallsInItsSecond) {
  for (const std::int32_t year : {1998, 2049, 2050, 2099}) {
    SCOPED_TRACE(year);
    Game().SeasonYear = year;
    // The same seed is set twice: the test draws its three numbers first, then DriftInflation gets
    // the very same ones.
    GameRandom().Seed(77);
    const long double r1 = RandomReal(), r2 = RandomReal(), r3 = RandomReal();
    // The order of the draws counts, since only the second changes its sign. In 2049 the step is
    // r1 + r2 - r3, in 2050 r1 - r2 - r3.
    const long double step = year % 100 < 50 ? r1 + r2 - r3 : r1 - r2 - r3;
    InflationLevel = 2.0L;
    GameRandom().Seed(77);
    DriftInflation();
    // One step moves the level by less than 0.02, so from 2.0 neither bound interferes. The
    // comparison is exact and holds only while both sides calculate alike in long double.
    EXPECT_EQ(InflationLevel, 2.0L + step * 0.01L);
  }
}

TEST_F(InflationDrift, StopsAtHalfAndAtTen) {
  struct Case {
    std::int32_t year;
    long double start;
  };
  // By the rule above both years lie in a falling half. At 0.5 the usual step presses against the
  // bound; at 10 only a day with r1 above r2 + r3 does, which is why several seeds are tried.
  for (const Case c : {Case{2070, 0.5L}, Case{1970, 10.0L}}) {
    SCOPED_TRACE(c.year);
    Game().SeasonYear = c.year;
    int daysAtTheBound = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      GameRandom().Seed(seed);
      InflationLevel = c.start;
      DriftInflation();
      EXPECT_GE(InflationLevel, 0.5L);
      EXPECT_LE(InflationLevel, 10.0L);
      // A step that is cut off ends exactly on the starting value, so equality counts the days on
      // which the bound took hold.
      daysAtTheBound += InflationLevel == c.start;
    }
    EXPECT_GT(daysAtTheBound, 0);
  }
}

// The squad window's direct purchase: the player is sold, off the seller's
// counts, but stays listed in his squad until the end of the match day.
void MarkAsBought(TPlayer& player, TTeam& seller, TTeam& buyer) {
  player.BuyerId = buyer.Id;
  // RemovePlayer lowers the seller's counts and takes him off the list; the plain Add lists him
  // again without raising them. He may get a new index, so callers keep the pointer.
  seller.RemovePlayer(&player);
  seller.Squad.Add(&player);
  ++buyer.PendingArrivals;
  // Foreign is judged from the buyer's country, not the seller's.
  if (NationalityRelation(player.Attr.Country, buyer.Attr.Country) == Foreign)
    ++buyer.PendingForeignArrivals;
}

class MatchDays : public MatchTest {
 protected:
  // `count` clubs in AllTeams, every one of them in the cup.
  std::vector<TTeam*> CupClubs(int count) {
    std::vector<TTeam*> clubs;
    for (int i = 0; i < count; ++i) {
      clubs.push_back(Club("C" + std::to_string(i)));
      Game().CupTeams.Add(clubs.back());
    }
    return clubs;
  }
};

TEST_F(MatchDays, SettleDayGamesFinishesEveryRowAndEmptiesTheDay) {
  TTeam* home = Club("Casa");
  TTeam* away = Club("Fora");
  // A row without clubs, as it heads a round in the day's list: settling must cope with its null
  // teams.
  Game().DayGames->Add(Game().New<TGame>(CaptionRow, nullptr, nullptr, "1ª Jornada"_cp, 0.0L));
  Match(home, away);
  // No clock runs here, so the 2:0 is set by hand before it is settled.
  home->MatchGoals = 2;
  SettleDayGames();
  EXPECT_EQ(Game().DayGames->Count(), 0);
  EXPECT_EQ(home->Points, 3);
  EXPECT_EQ(away->Losses, 1);
}

TEST_F(MatchDays, CompleteTransfersMovesABoughtPlayerToHisBuyer) {
  TTeam* seller = Club("Venda");
  TTeam* buyer = Club("Compra", 20);
  buyer->Attr.Country = "BRA";
  buyer->PriceIndex = 1.5L;
  TPlayer* bought = PlayerOf(*seller, 3);
  TPlayer* stays = PlayerOf(*seller, 4);
  bought->Attr.Country = "FRA";
  bought->Nationality = Foreign;
  // Changing his country does not touch the seller's count, so it is raised by hand; after the
  // transfer it has to be back at 0.
  ++seller->ForeignCount;
  MarkAsBought(*bought, *seller, *buyer);
  // Taken after the purchase, which has already lowered the counts. CompleteTransfers must not
  // lower them a second time.
  const auto counts = seller->PositionCounts;
  CompleteTransfers();
  EXPECT_EQ(bought->Team(), buyer);
  EXPECT_EQ(seller->Squad.IndexOf(bought), -1);
  EXPECT_EQ(seller->SquadSize, 15) << "lowered once, by the purchase";
  EXPECT_EQ(seller->PositionCounts, counts);
  EXPECT_EQ(seller->ForeignCount, 0);
  // The new wage follows the buyer's price index of 1.5.
  EXPECT_EQ(bought->Salary, WageDemand(1.5L, *bought));
  EXPECT_EQ(bought->MatchStatus, NotSelected);
  EXPECT_EQ(bought->BuyerId, 0);
  EXPECT_EQ(buyer->PendingArrivals, 0);
  EXPECT_EQ(buyer->PendingForeignArrivals, 0) << "FRA is foreign to BRA";
  EXPECT_EQ(stays->Team(), seller);
}

TEST_F(MatchDays, APlayerWhoseBuyerIsGoneStaysWithHisClub) {
  TTeam* seller = Club("Venda");
  TPlayer* player = PlayerOf(*seller, 3);
  // No club has this id. The mark is cleared all the same, or the player would stay reserved for a
  // buyer who never comes.
  player->BuyerId = 999;
  CompleteTransfers();
  EXPECT_EQ(player->Team(), seller);
  EXPECT_EQ(player->BuyerId, 0);
}

TEST_F(MatchDays, SixtyFiveClubsPlayOneTieInRoundTwoAndSixtyFourNone) {
  std::vector<TTeam*> clubs = CupClubs(64);
  Game().CurrentRound = 2;
  PlayCupDay();
  // 64 clubs are what round 2 keeps, so the call returns without a match day and nobody drops out.
  EXPECT_TRUE(ui.matchDays.empty());
  EXPECT_EQ(Game().CupTeams.Count(), 64);

  // The new club also joins the local list, so that the sum of OutOfCup below covers it if it
  // loses the single tie.
  clubs.push_back(Club("Extra"));
  Game().CupTeams.Add(clubs.back());
  PlayCupDay();
  EXPECT_EQ(ui.matchDays, std::vector<std::string>{"Taça - 64 avos de final - 1998"_cp});
  EXPECT_EQ(Game().CupTeams.Count(), 64);
  int out = 0;
  for (const TTeam* club : clubs) out += club->OutOfCup;
  EXPECT_EQ(out, 1);
  EXPECT_EQ(Game().DayGames->Count(), 0);
  ForEachItem<TPlayer>(Game().AllPlayers,
                       [](const TPlayer& player) { EXPECT_EQ(player.MatchStatus, NotSelected); });
  EXPECT_TRUE(ui.leagueTables.empty()) << "a cup day shows no league table";
}

TEST_F(MatchDays, TheCupDrawIsShownByTheOptionAndNeverForTheFinal) {
  struct Case {
    std::int16_t option;
    bool humanInCup;
    int clubs;
    bool shown;
  };
  // Option 0 never shows the draw, 1 only with a person's club in the cup, 2 without one too. The
  // last case has two clubs, the final, and stays hidden even with option 2.
  const Case cases[] = {{0, true, 4, false},
                        {1, false, 4, false},
                        {1, true, 4, true},
                        {2, false, 4, true},
                        {2, true, 2, false}};
  // The option is global and outlives the test, so it is put back at the end.
  const std::int16_t savedOption = viewGetTeams;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " " << c.humanInCup << " " << c.clubs);
    Game().CupTeams.Clear();
    ui.cupDraws.clear();
    std::vector<TTeam*> clubs = CupClubs(c.clubs);
    if (c.humanInCup) MakeHuman(*clubs[1]);
    viewGetTeams = c.option;
    // Round 14 keeps a single club, so a cup day is due with four clubs as well as with two.
    Game().CurrentRound = 14;
    // Quitting leaves the rows of the day in place, so those of the previous case are removed
    // first.
    Game().DayGames->Clear();
    // Only the draw is looked at: the day stops before any match.
    Game().QuitGame = 1;
    PlayCupDay();
    Game().QuitGame = 0;
    EXPECT_EQ(ui.cupDraws.size(), c.shown ? 1u : 0u);
  }
  viewGetTeams = savedOption;
}

TEST_F(MatchDays, AResumedCupDayPlaysTheStoredTiesUnderTheRoundsOwnName) {
  std::vector<TTeam*> clubs = CupClubs(10);
  MakeHuman(*clubs[1]);
  TGame* tie = Match(clubs[0], clubs[1], CupGameKind);
  // Ten clubs would be named \"Oitavos de final\" by their number. The expected title takes the
  // round from this caption instead, which shows that a resumed day does not work it out again.
  tie->Caption = "TAÇA - Quartos de final"_cp;
  Game().CurrentRound = 8;
  // A club's id here marks the day as resumed. A fresh draw would make two ties and leave 8 clubs;
  // the stored one leaves 9.
  Game().ResumeTeamId = clubs[1]->Id;
  PlayCupDay();
  EXPECT_EQ(ui.matchDays, std::vector<std::string>{"Taça - Quartos de final - 1998"_cp});
  EXPECT_EQ(Game().CupTeams.Count(), 9) << "only the stored tie was played";
}

// A league of 65 Portuguese clubs built from team files, a fixed seed and
// no human coach.
class BuiltLeague : public LeagueTest {
 protected:
  // The order matters: the folder must exist before the club files are written, and files, country
  // and seed must be ready before BuildNewGame uses them. The fixed seed makes league and results
  // repeatable. Inflation is global, so its value is kept for the destructor and replaced by 2.0,
  // which the tests compare against.
  BuiltLeague() {
    MakeFolder(countries.folder / "EQUIPAS");
    TCountry& portugal = *FindCountry(FindBy::Code, "POR");
    portugal.Selected = true;
    // Four clubs share each level: T100 to T103 get 20, the next four 19, and T164 alone gets 20 -
    // 64 / 4 = 4.
    for (int i = 0; i < kClubs; ++i) WriteClub("T" + std::to_string(100 + i), 20 - i / 4);
    portugal.TeamCount = kClubs;
    std::vector<std::string> referees = {"Referee"};
    for (int i = 0; i < kClubs; ++i) referees.push_back("POR Arbitro " + std::to_string(i));
    WriteListFile(countries.folder / "referee.txe", referees);
    Game().CurrentCurrency = CurrencyTable[1];
    GameRandom().Seed(2024);
    BuildNewGame();
    savedInflation_ = InflationLevel;
    InflationLevel = 2.0L;
  }
  ~BuiltLeague() override { InflationLevel = savedInflation_; }

  void WriteClub(const std::string& name, int level) {
    TTeamFile team;
    team.Team.ShortName = name;
    team.Team.Country = "POR";
    team.Team.Level = static_cast<std::uint8_t>(level);
    for (const PlayerEntry& entry : FourteenPlayers(name)) {
      TPlayerAttr& player = team.Players.emplace_back();
      player.SetName(entry.name);
      player.Position = static_cast<std::uint8_t>(entry.position);
      player.Country = "POR";
    }
    team.SaveToPath(countries.folder / ("EQUIPAS/" + name + ".tvt"));
  }

  // The season's start: everybody in the cup, the divisions' calendars.
  static void StartTheSeason() {
    // Emptied first so that no club is entered twice. Clearing OutOfCup as well lets the sum at
    // the season's end count this season's losers only.
    Game().CupTeams.Clear();
    ForEachItem<TTeam>(Game().AllTeams, [](TTeam& club) {
      Game().CupTeams.Add(&club);
      club.OutOfCup = 0;
    });
    for (int i = 0; i < TListOfDivisions::kDivisions; ++i)
      Game().Divisions->Divisions(i)->NewSeason(i < TListOfDivisions::kLeagueDivisions);
  }

  // One more than round 2 keeps, so that all seven cup days take place: 65, 64, 32, 16, 8, 4, 2
  // and finally 1 club.
  static constexpr int kClubs = 65;

 private:
  long double savedInflation_ = 0;
};

TEST_F(BuiltLeague, PlaysTheFourteenRoundsWithTheCupToItsFinal) {
  // Stops at once if the league could not be built and prints the first recorded error, as
  // everything below depends on it.
  ASSERT_EQ(Game().QuitGame, 0) << (ui.errors.empty() ? "" : ui.errors.front().text);
  ASSERT_EQ(Game().AllTeams.Count(), kClubs);
  StartTheSeason();
  for (std::int16_t round = 1; round <= 14; ++round) {
    Game().CurrentRound = round;
    PlayLeagueDay();
    if (round % 2 == 0) PlayCupDay();
  }

  const std::string year = std::to_string(Game().SeasonYear);
  // 14 league days and 7 cup days.
  ASSERT_EQ(ui.matchDays.size(), 21u);
  EXPECT_EQ(ui.matchDays[0], "1ª Jornada - "_cp + year);
  EXPECT_EQ(ui.matchDays[19], "14ª Jornada - "_cp + year);
  const char* cupRounds[] = {"64 avos de final",
                             "32 avos de final",
                             "16 avos de final",
                             "Oitavos de final",
                             "Quartos de final",
                             "Meias-finais",
                             "FINAL"};
  // The titles come in threes, two league days and then a cup day, so the cup stands at 2, 5, 8
  // and so on up to 20.
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(ui.matchDays[static_cast<std::size_t>(3 * i + 2)],
              std::string("Taça - "_cp) + cupRounds[i] + " - " + year);

  for (int division = 0; division < TListOfDivisions::kLeagueDivisions; ++division)
    ForEachItem<TTeam>(Game().Divisions->Divisions(division)->Teams, [](const TTeam& club) {
      EXPECT_EQ(club.Wins + club.Draws + club.Losses, 14) << club.Attr.ShortName.str();
    });
  ASSERT_EQ(Game().CupTeams.Count(), 1);
  int out = 0;
  ForEachItem<TTeam>(Game().AllTeams, [&](const TTeam& club) { out += club.OutOfCup; });
  // Each tie puts out one club, so everyone but the winner carries the mark exactly once.
  EXPECT_EQ(out, kClubs - 1);
  EXPECT_EQ(Game().DayGames->Count(), 0);

  ASSERT_EQ(ui.leagueTables.size(), 1u) << "only round 14 shows the table without a human";
  EXPECT_EQ(ui.leagueTables[0].round, 14);
  EXPECT_TRUE(ui.leagueTables[0].autoClose);
  EXPECT_EQ(ui.leagueTables[0].viewer, nullptr);
  // Inflation drifts with the days; the untouched starting value would mean that it never did.
  EXPECT_NE(InflationLevel, 2.0L);
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(BuiltLeague, ABoughtPlayerJoinsBeforeTheLeagueMatchesButOnlyAfterTheCupMatches) {
  StartTheSeason();
  Game().CurrentRound = 2;
  for (const bool cupDay : {false, true}) {
    SCOPED_TRACE(cupDay ? "cup day" : "league day");
    // The second day uses another pair of clubs, so the first transfer does not affect it.
    TTeam* seller = Game().AllTeams.Teams(cupDay ? 40 : 10);
    TTeam* buyer = Game().AllTeams.Teams(cupDay ? 41 : 11);
    TPlayer* player = seller->Players(5);
    MarkAsBought(*player, *seller, *buyer);
    TTeam* clubWhilePlaying = nullptr;
    // Called while the match day is on, it notes the player's club at that moment; after the call
    // both days look alike. It refers to locals of this pass and is replaced in the next one
    // before a day is played.
    ui.onMatchDay = [&] { clubWhilePlaying = player->Team(); };
    cupDay ? PlayCupDay() : PlayLeagueDay();
    EXPECT_EQ(clubWhilePlaying, cupDay ? seller : buyer);
    EXPECT_EQ(player->Team(), buyer);
  }
}

TEST_F(BuiltLeague, AHumanCoachsClubSeesTheTableAfterItsLeagueDay) {
  StartTheSeason();
  Game().CurrentRound = 3;
  // Round 3 would show no table in a league without a person, so the one recorded below is due to
  // this club.
  TTeam* human = Game().Divisions->Divisions(3)->TeamAt(4);
  human->Coach->Human = 1;
  PlayLeagueDay();
  ASSERT_EQ(ui.leagueTables.size(), 1u);
  EXPECT_EQ(ui.leagueTables[0].round, 3);
  EXPECT_EQ(ui.mainRepaints, 2);
}

TEST_F(BuiltLeague, QuittingInThePreparationPlaysAndMovesNothing) {
  StartTheSeason();
  Game().CurrentRound = 1;
  // A person's club brings up the preparation, in which `ui` then quits.
  Game().Divisions->Divisions(3)->TeamAt(4)->Coach->Human = 1;
  ui.quitOnPreparation = true;
  TTeam* seller = Game().AllTeams.Teams(10);
  TPlayer* player = seller->Players(5);
  MarkAsBought(*player, *seller, *Game().AllTeams.Teams(11));
  PlayLeagueDay();
  EXPECT_TRUE(ui.matchDays.empty());
  EXPECT_EQ(Game().DayGames->Count(), 4 * 5) << "the day's rows stay for the save";
  // Quitting comes before transfers, matches and inflation, so the purchase stays pending and the
  // level stays at 2.0.
  EXPECT_EQ(player->Team(), seller);
  EXPECT_EQ(InflationLevel, 2.0L);
  EXPECT_TRUE(ui.leagueTables.empty());
}

// A resumed league day plays the matches read from the saved game and
// makes none again.
TEST_F(BuiltLeague, AResumedLeagueDayPlaysOnlyTheStoredMatches) {
  StartTheSeason();
  Game().CurrentRound = 3;
  const TDivision& division = *Game().Divisions->Divisions(3);
  TTeam* home = division.TeamAt(0);
  TTeam* away = division.TeamAt(1);
  // The only match in the day, although the calendar holds a full round for this date.
  Game().DayGames->Add(Game().New<TGame>(LeagueGame, home, away, "Jogo", 10.0L));
  Game().ResumeTeamId = away->Id;
  PlayLeagueDay();
  int played = 0;
  ForEachItem<TTeam>(Game().AllTeams, [&played](const TTeam& club) {
    played += club.Wins + club.Draws + club.Losses;
  });
  // A match counts once for each of its two clubs, so 2 means a single match in the whole league.
  // Had the round been made again, the sum would be higher.
  EXPECT_EQ(played, 2);
  EXPECT_EQ(home->Wins + home->Draws + home->Losses, 1);
}

}  // namespace
