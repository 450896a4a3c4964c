#include "league/game_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "league/calendar.h"
#include "league/division.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/history.h"
#include "league/referee.h"
#include "league/saved_game.h"
#include "league_test_support.h"
#include "platform/cp1252.h"

namespace {

class GameStateTest : public LeagueTest {};

TEST_F(GameStateTest, IdCounterStopsBeforePassing32767) {
  Game().NextId = 32766;
  EXPECT_EQ(NextObjectId(), 32766);
  EXPECT_THROW(NextObjectId(), std::overflow_error);
  EXPECT_EQ(Game().NextId, 32767);  // still fits the saved game's 16 bits
  // A counter read from a damaged file never hands out 0 or less.
  Game().NextId = 0;
  EXPECT_THROW(NextObjectId(), std::overflow_error);
}

TEST_F(GameStateTest, LookUpsFindByIdAndKind) {
  TTeam* alfa = MakeClub("Alfa");
  TTeam* beta = MakeClub("Beta");
  TCoach jobless;
  Game().Coaches.Add(&jobless);
  TListOfReferees referees;
  TReferee* referee = Game().New<TReferee>("Pedro Proença"_cp, "POR");
  referees.Add(referee);
  Game().Referees = &referees;
  TListOfDivisions divisions;
  divisions.CreateDefault();
  divisions.Divisions(4)->Teams.Add(beta);
  Game().Divisions = &divisions;

  const std::int32_t player = beta->Players(5)->Id;
  EXPECT_EQ(FindTeam(LookUp::ById, beta->Id), beta);
  EXPECT_EQ(FindTeam(LookUp::ByCoachId, alfa->Coach->Id), alfa);
  EXPECT_EQ(FindTeam(LookUp::ByCoachId, jobless.Id), nullptr);
  EXPECT_EQ(FindTeam(LookUp::ByPlayerId, player), beta);
  EXPECT_EQ(FindTeam(LookUp::ByPlayerId, alfa->Id), nullptr);
  EXPECT_EQ(FindTeam(static_cast<LookUp>(4), beta->Id), nullptr);
  EXPECT_EQ(FindPlayer(LookUp::ById, player), beta->Players(5));
  EXPECT_EQ(FindCoach(LookUp::ById, jobless.Id), &jobless);
  EXPECT_EQ(FindReferee(LookUp::ById, referee->Id), referee);
  EXPECT_EQ(FindDivisionOfTeam(LookUp::ById, beta->Id), divisions.Divisions(4));
  EXPECT_EQ(FindDivisionOfTeam(LookUp::ById, alfa->Id), nullptr);
  // The other look-ups know only their objects' own ids.
  EXPECT_EQ(FindPlayer(LookUp::ByCoachId, player), nullptr);
  EXPECT_EQ(FindCoach(static_cast<LookUp>(0), jobless.Id), nullptr);
  EXPECT_EQ(FindReferee(LookUp::ByCoachId, referee->Id), nullptr);
  EXPECT_EQ(FindDivisionOfTeam(LookUp::ByPlayerId, beta->Id), nullptr);
  // A 16-bit id matches its value widened with its sign.
  beta->Id = -2;
  EXPECT_EQ(FindTeam(LookUp::ById, -2), beta);
  EXPECT_EQ(FindTeam(LookUp::ById, 65534), nullptr);

  Game().Referees = nullptr;
  Game().Divisions = nullptr;
  Game().Coaches.Remove(&jobless);
}

TEST_F(GameStateTest, PlayersClubFollowsEveryMove) {
  TTeam* alfa = MakeClub("Alfa");
  TTeam* beta = MakeClub("Beta");
  TPlayer* player = alfa->Players(7);
  EXPECT_EQ(player->Team(), alfa);

  // Sold from the squad window but not yet moved: the seller still holds him.
  player->BuyerId = beta->Id;
  EXPECT_EQ(player->Team(), alfa);
  alfa->RemovePlayer(player);
  EXPECT_EQ(player->Team(), nullptr);
  beta->AddPlayer(player);
  EXPECT_EQ(player->Team(), beta);

  // Held by two squads at once, the first club of the list answers.
  alfa->AddPlayer(player);
  EXPECT_EQ(player->Team(), alfa);
  // A squad changed behind the clubs' backs is noticed too.
  alfa->Squad.Remove(player);
  EXPECT_EQ(player->Team(), beta);
  alfa->Squad.Add(player);
  EXPECT_EQ(player->Team(), alfa);
}

// Every record that some list still holds stays, whoever holds it; those the
// lists dropped are freed, and the saved game does not change.
TEST_F(GameStateTest, FreeDroppedRecordsFreesOnlyWhatNoListHolds) {
  GameState& game = Game();
  game.Divisions = game.New<TListOfDivisions>();
  game.Divisions->CreateDefault();
  game.Referees = game.New<TListOfReferees>();
  game.DayGames = game.New<TListOfGames>();
  TTeam* alfa = MakeClub("Alfa");
  TTeam* beta = MakeClub("Beta");
  const auto line = [&game](std::int32_t year) {
    return game.New<TCoachEvent>(HiredAfterSacking, year, 0);
  };

  // Held: the day's match and its event, a fixture, honours filling their
  // list, a full career, a coach-change row, the past winners and transfers,
  // and the career of a coach whom no list holds.
  auto* playing = game.New<TGame>(LeagueGame, alfa, beta, "Jogo", 0.0L);
  game.DayGames->Add(playing);
  playing->Events.Add(game.New<TGameEvent>(HomeSide, 10, GoalEvent, *alfa->Players(9)));
  alfa->Calendar->Add(game.New<TCalendarEntry>());
  for (int i = 0; i <= alfa->Events.Limit; ++i)
    alfa->Events.Add(game.New<TTeamEvent>(LeagueTitle, 1990 + i, 0));
  for (int i = 0; i <= beta->Coach->History.Limit; ++i) beta->Coach->History.Add(line(1990 + i));
  game.Lashes.Add(game.New<TLash>(0, 0, 0));
  for (int i = 0; i <= game.LastWinners.Limit; ++i) game.LastWinners.Add(game.New<TLastWinners>());
  for (int i = 0; i <= game.LastTransfers.Limit; ++i)
    game.LastTransfers.Add(game.New<TLastTransfer>());
  TCoach* loner = game.New<TCoach>();
  loner->History.Add(line(2001));
  // Dropped besides the oldest of each limited list: a finished match with
  // its event, a fixture of a calendar built anew, a coach-change row shown.
  auto* finished = game.New<TGame>(LeagueGame, beta, alfa, "Jogo", 0.0L);
  finished->Events.Add(game.New<TGameEvent>(AwaySide, 20, GoalEvent, *alfa->Players(9)));
  game.New<TCalendarEntry>();
  game.New<TLash>(1, 2, 1);

  const auto saved = [] { return Written([](BinaryFile& file) { WriteSavedGame(file, "x"); }); };
  const std::vector<std::uint8_t> before = saved();
  EXPECT_EQ(game.FreeDroppedRecords(), 8u);
  EXPECT_EQ(game.FreeDroppedRecords(), 0u);
  EXPECT_EQ(saved(), before);
  // What the lists hold is still there (the sanitizer build checks each read).
  EXPECT_EQ(static_cast<const TGameEvent*>(playing->Events.Items(0))->Minute, 10);
  EXPECT_EQ(alfa->Calendar->Entries(0)->GoalsFor, -1);
  EXPECT_EQ(static_cast<const TTeamEvent*>(alfa->Events.Items(0))->Year, 1991);
  EXPECT_EQ(static_cast<const TCoachEvent*>(beta->Coach->History.Items(0))->Year, 1991);
  EXPECT_EQ(static_cast<const TCoachEvent*>(loner->History.Items(0))->Year, 2001);
  EXPECT_EQ(static_cast<const TLash*>(game.Lashes.Items(0))->CoachId, 0);
  EXPECT_EQ(static_cast<const TLastWinners*>(game.LastWinners.Items(0))->Year, 0);
  EXPECT_EQ(static_cast<const TLastTransfer*>(game.LastTransfers.Items(0))->Price, 0);
}

TEST_F(GameStateTest, ReplaceGameSwapsTheWholeState) {
  MakeClub("Alfa");
  auto fresh = std::make_unique<GameState>();
  GameState* freshGame = fresh.get();
  auto old = ReplaceGame(std::move(fresh));
  EXPECT_EQ(&Game(), freshGame);
  EXPECT_EQ(Game().AllTeams.Count(), 0);
  EXPECT_EQ(Game().NextId, 1);
  EXPECT_EQ(Game().LastWinners.Limit, 20);
  EXPECT_EQ(Game().LastTransfers.Limit, 50);
  EXPECT_EQ(FindTeam(LookUp::ById, 1), nullptr);
  ReplaceGame(std::move(old));
  EXPECT_EQ(Game().AllTeams.Count(), 1);
  EXPECT_THROW(ReplaceGame(nullptr), std::invalid_argument);
}

}  // namespace
