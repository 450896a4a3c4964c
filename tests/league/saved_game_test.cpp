/*
 * Saves whole games, loads them back and checks that a good file comes back unchanged while a bad
 * one is refused without touching the game being played. The fixtures build a game in the global
 * Game(), and SavedBytes() turns it into bytes that stand for its full state in comparisons. Tests
 * that read a second game swap the running one out with ReplaceGame and must put it back, also
 * when the read throws. The price levels live outside GameState, so SavedGameTest keeps and
 * restores them separately.
 */
#include "league/saved_game.h"
#include "foundation/data_folder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/settings.h"
#include "league/coach.h"
#include "league/division.h"
#include "league/game.h"
#include "league/history.h"
#include "league/league_test_support.h"
#include "league/player.h"
#include "league/referee.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/random.h"

namespace {

// A normal description carries the time of saving, so a fixed text takes its place: two calls on
// an unchanged game then give equal bytes.
std::vector<std::uint8_t> SavedBytes() {
  return Written([](BinaryFile& file) { WriteSavedGame(file, "fixed"); });
}

// Keeps the price levels a load or a match day changes.
class SavedGameTest : public LeagueTest {
 protected:
  // The levels are read before a derived fixture builds its game, so the destructor puts back what
  // was there before the test.
  SavedGameTest() : inflation_(InflationLevel), economy_(EconomyFactor) {}
  ~SavedGameTest() override {
    InflationLevel = inflation_;
    EconomyFactor = economy_;
  }

  std::string SaveFolder() const { return countries.folder / "JOGOS"; }

 private:
  long double inflation_;
  long double economy_;
};

// A league of the default data folder's Portuguese clubs after round 1, with
// one human coach about to prepare round 2 and the day's games made.
class DefaultGameSave : public SavedGameTest {
 protected:
  DefaultGameSave() {
    // The default data is needed only while countries and clubs are read. The last line of this
    // constructor points DataDirectory at the fixture's own folder, so that saves go there.
    DataDirectory = TORVALO_DATA_DIR;
    LoadCountries();
    SelectPortugueseTeamFiles();
    Game().CurrentCurrency = CurrencyTable[1];
    // The seed has to be set before anything is drawn, or clubs, coach and results would differ
    // from run to run.
    GameRandom().Seed(1998);
    BuildNewGame();
    human = DrawHumanTeams({"Ana"})[0];
    for (int i = 0; i < 100; ++i) ui.jobAnswers.push_back(false);
    StartTheSeason();
    Game().CurrentRound = 1;
    PlayLeagueDay();

    // Round 1 has been played, so the league divisions move on to round 2. The day's games looked
    // through below are those of this round.
    Game().CurrentRound = 2;
    for (int i = 0; i < TListOfDivisions::kLeagueDivisions; ++i)
      Game().Divisions->Divisions(i)->PrepareRound(2);
    // A caption row among the games has no clubs; comparing pointers passes over it as long as
    // human is not null, which the round-trip test asserts first.
    ForEachItem<TGame>(*Game().DayGames, [this](TGame& game) {
      if (game.Home == human || game.Away == human) humanMatch = &game;
    });
    human->Coach->Observed.Add(Game().AllTeams.Teams(0)->Squad.Items(0));
    human->Coach->Observed.Add(Game().AllTeams.Teams(1)->Squad.Items(2));
    auto* winners = Game().New<TLastWinners>();
    winners->Year = 1997;
    winners->ChampionId = Game().AllTeams.Teams(0)->Id;
    Game().LastWinners.Add(winners);
    // SaveGame sets this mark itself for the write. Setting it here lets SavedBytes() give the
    // same bytes without going through SaveGame.
    Game().ResumeTeamId = human->Id;
    Game().SavedGameName = "Jogo1";
    DataDirectory = countries.folder.Path();
  }

  // Every club enters the cup. NewSeason gets true for the league divisions and false for the ones
  // after them, such as the pool at index 4.
  static void StartTheSeason() {
    ForEachItem<TTeam>(Game().AllTeams, [](TTeam& club) { Game().CupTeams.Add(&club); });
    for (int i = 0; i < TListOfDivisions::kDivisions; ++i)
      Game().Divisions->Divisions(i)->NewSeason(i < TListOfDivisions::kLeagueDivisions);
  }

  TTeam* human = nullptr;
  TGame* humanMatch = nullptr;
};

TEST_F(DefaultGameSave, LoadsBackWhatItSavedAndSavesTheSameBytes) {
  ASSERT_EQ(Game().QuitGame, 0) << (ui.errors.empty() ? "" : ui.errors.front().text);
  ASSERT_NE(human, nullptr);
  ASSERT_NE(humanMatch, nullptr);
  const std::vector<std::uint8_t> before = SavedBytes();
  const long double inflation = InflationLevel;
  const std::int16_t nextId = Game().NextId;
  // The ids are copied because human and humanMatch belong to the game that the load replaces, and
  // must not be used after it.
  const std::int16_t humanId = human->Id;

  SaveGame(*human, *humanMatch);
  EXPECT_EQ(ui.pauses, std::vector<std::int32_t>{1}) << "the pause before a save";
  EXPECT_EQ(Game().SavedThisRound, 1);
  // The mark is set only for the write: the file holds the club's id, as the load below shows,
  // while the running game goes on with 0.
  EXPECT_EQ(Game().ResumeTeamId, 0);
  ASSERT_TRUE(FileExists(SaveFolder() + "/Jogo1.t98"));
  EXPECT_EQ(ListSavedGames(), std::vector<std::string>{"Jogo1"});
  const std::optional<std::string> description = ReadSavedGameDescription("Jogo1");
  ASSERT_TRUE(description.has_value());
  // What follows the carriage return depends on the clock, so only the names are compared.
  EXPECT_EQ(description->substr(0, 4), "Ana\r");

  const GameState* old = &Game();
  // A wrong level is set on purpose; without it the check after the load would pass even if the
  // file's value were never applied.
  InflationLevel = 9.0L;
  ui.progressWindows.clear();
  LoadSavedGame("Jogo1");
  EXPECT_NE(&Game(), old);
  EXPECT_EQ(ui.progressWindows.back().first, "A carregar o jogo...");
  // The progress window's range is the size of the file in bytes.
  EXPECT_EQ(ui.progressWindows.back().second,
            static_cast<std::int32_t>(ReadWholeFile(SaveFolder() + "/Jogo1.t98").size()));
  EXPECT_EQ(InflationLevel, inflation);
  EXPECT_EQ(Game().FirstRound, 2);
  EXPECT_EQ(Game().ResumeTeamId, humanId);
  EXPECT_EQ(Game().SavedThisRound, 1);
  EXPECT_EQ(Game().SavedGameName, "Jogo1");
  TCoach* coach = FindTeam(LookUp::ById, humanId)->Coach;
  ASSERT_EQ(coach->Observed.Count(), 2);
  // This compares addresses: the observed player must be the very object in the loaded squad, not
  // a second one with equal fields.
  EXPECT_EQ(static_cast<TPlayer*>(coach->Observed.Items(0)),
            Game().AllTeams.Teams(0)->Squad.Items(0));
  EXPECT_EQ(Game().NextObjectId(), nextId) << "new objects go on from the saved counter";
  // Asking for an id moved the counter on, and the counter is part of the header, so it is put
  // back before the bytes are compared.
  Game().NextId = nextId;
  EXPECT_EQ(SavedBytes(), before);
}

TEST_F(DefaultGameSave, FailedWriteLeavesTheOldFileAndIsReported) {
  SaveGame(*human, *humanMatch);
  const std::string path = SaveFolder() + "/Jogo1.t98";
  const std::vector<std::uint8_t> old = ReadWholeFile(path);
  Game().SeasonYear += 1;  // the new save would differ

  {
    // The limit is confined to this block, so that it covers the failing save and not the checks
    // after it.
    const FileSizeLimit failing;
    EXPECT_THROW(SaveGame(*human, *humanMatch), FileError);
  }

  EXPECT_EQ(ReadWholeFile(path), old);
  EXPECT_EQ(ListFolder(SaveFolder(), "*"), std::vector<std::string>{"Jogo1.t98"})
      << "no temporary file is left";
  EXPECT_EQ(ui.progressCloses, static_cast<int>(ui.progressWindows.size()))
      << "the progress window closes after the failure too";
}

// A caller that tells the person and plays on finds the marks as they were.
TEST_F(DefaultGameSave, AFailedSavePutsTheResumeMarksBack) {
  // An ordinary file now holds the folder's name, so the save fails before any game file can be
  // made.
  std::ofstream(SaveFolder()) << "JOGOS is a file: no game can be saved in it";
  TTeam* other = humanMatch->Home == human ? humanMatch->Away : humanMatch->Home;
  const TGame cupMatch(CupGameKind, human, other, "Jogo", 0.0L);
  for (const TGame* match : {static_cast<const TGame*>(humanMatch), &cupMatch}) {
    SCOPED_TRACE(match->Kind);
    Game().ResumeTeamId = 0;
    // Each kind starts from the value its own save would not write: a league match is stored with
    // 0, so it starts at 1, and the cup match the other way round. A mark left behind by the
    // failed save therefore shows.
    Game().LeagueDayDone = match->Kind == LeagueGame ? 1 : 0;
    EXPECT_THROW(SaveGame(*human, *match), FileError);
    EXPECT_EQ(Game().ResumeTeamId, 0);
    EXPECT_EQ(Game().LeagueDayDone, match->Kind == LeagueGame ? 1 : 0);
    EXPECT_EQ(Game().SavedThisRound, 0);
  }
}

// A game that breaks a rule every game keeps is refused like a cut file,
// and the running game stays as it was.
TEST_F(DefaultGameSave, AGameThatBreaksTheModelsRulesIsRefused) {
  const std::vector<std::uint8_t> sound = SavedBytes();
  // Reads `bytes` into a new game, runs `then` on it and puts the running
  // game back.
  const auto inNewGame = [](const std::vector<std::uint8_t>& bytes,
                            const std::function<void()>& then) {
    // ReadSavedGame fills whatever Game() returns, so an empty game is put there first. This local
    // owns the running game meanwhile, and both ways out must hand it back.
    auto running = ReplaceGame(std::make_unique<GameState>());
    try {
      BinaryFile file = BinaryFile::FromBytes("copy.t98", bytes);
      ReadSavedGame(file);
      then();
    } catch (...) {
      ReplaceGame(std::move(running));
      throw;
    }
    ReplaceGame(std::move(running));
  };
  // The saved game `sound` after `damage` was done to a loaded copy of it.
  const auto damaged = [&](const std::function<void(GameState&)>& damage) {
    // The damage is done to a loaded game, which is then written out normally. The layout stays
    // valid and only the rule under test is broken.
    std::vector<std::uint8_t> bytes;
    inNewGame(sound, [&] {
      damage(Game());
      bytes = SavedBytes();
    });
    return bytes;
  };
  // HasClubs() is asked first because a caption row has no Home or Away to read an id from. The
  // result is null if the club plays no match.
  const auto resumedMatch = [](GameState& game) {
    TGame* found = nullptr;
    ForEachItem<TGame>(*game.DayGames, [&](TGame& match) {
      if (match.HasClubs() &&
          (match.Home->Id == game.ResumeTeamId || match.Away->Id == game.ResumeTeamId))
        found = &match;
    });
    return found;
  };
  const auto division = [](GameState& game, int index) { return game.Divisions->Divisions(index); };
  const struct {
    const char* what;
    // It works on the loaded copy, so clubs and matches must be looked up through its argument;
    // the fixture's pointers lead into the running game.
    std::function<void(GameState&)> damage;
  } cases[] = {
      {"a pool club resumes",
       [&](GameState& game) { game.ResumeTeamId = division(game, 4)->TeamAt(0)->Id; }},
      {"the resumed club plays no match of the day",
       [&](GameState& game) { game.DayGames->Remove(resumedMatch(game)); }},
      {"no resume club with a stored day", [](GameState& game) { game.ResumeTeamId = 0; }},
      {"a league day saved as a cup day", [](GameState& game) { game.LeagueDayDone = 1; }},
      {"a club twice in the cup",
       [](GameState& game) { game.CupTeams.Add(game.AllTeams.Teams(5)); }},
      {"a club twice in a division",
       [&](GameState& game) { division(game, 1)->Teams.Put(1, division(game, 1)->TeamAt(0)); }},
      {"a club in two divisions",
       [&](GameState& game) { division(game, 4)->Teams.Add(division(game, 2)->TeamAt(3)); }},
      {"a club against itself",
       [&](GameState& game) { resumedMatch(game)->Away = resumedMatch(game)->Home; }},
      {"a club in two matches of the day",
       [&](GameState& game) {
         TGame* match = resumedMatch(game);
         // Row 0 is a caption row, so the other match is row 1, or row 2 when row 1 is the resumed
         // match itself.
         TGame* other =
             game.DayGames->Games(1) == match ? game.DayGames->Games(2) : game.DayGames->Games(1);
         other->Away = match->Away;
       }},
      {"a league match against a pool club",
       [&](GameState& game) { resumedMatch(game)->Away = division(game, 4)->TeamAt(0); }},
      {"a caption row with a club",
       [](GameState& game) { game.DayGames->Games(0)->Home = game.AllTeams.Teams(0); }},
  };
  // Shows that loading and writing again does no harm by itself, so each refusal below comes from
  // its damage.
  ASSERT_NO_THROW(inNewGame(damaged([](GameState&) {}), [] {})) << "an undamaged copy loads";

  const GameState* running = &Game();
  MakeFolder(SaveFolder());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint8_t> bytes = damaged(c.damage);
    BinaryFile file = BinaryFile::CreateWrite(SaveFolder() + "/Jogo1.t98");
    file.WriteBytes(bytes.data(), bytes.size());
    file.Commit();
    EXPECT_THROW(LoadSavedGame("Jogo1"), FileError);
    EXPECT_EQ(&Game(), running);
  }
  // The same address is not enough: the contents must also have come through all the refused loads
  // unchanged.
  EXPECT_EQ(SavedBytes(), sound);
}

// Thirty-four clubs with no players but one, a referee, a caption row, one
// observed player and one past season: every section has content.
class SmallGameSave : public SavedGameTest {
 protected:
  SmallGameSave() {
    GameState& game = Game();
    game.Referees = game.New<TListOfReferees>();
    game.Referees->Add(game.New<TReferee>("Arbitro", "POR"));
    game.Divisions = game.New<TListOfDivisions>();
    game.Divisions->CreateDefault();
    game.DayGames = game.New<TListOfGames>();
    for (int i = 0; i < 34; ++i) {
      TTeam* club = game.New<TTeam>();
      club->Attr.Country = "POR";
      game.AllTeams.Add(club);
      game.Coaches.Add(club->Coach);
      // Clubs 0 to 31 fill divisions 0 to 3 with eight each; 32 / 8 gives 4, so clubs 32 and 33 go
      // to the pool.
      game.Divisions->Divisions(std::min(i / 8, 4))->Teams.Add(club);
      if (i % 2 == 0) game.CupTeams.Add(club);
    }
    // One player object is shared by the squad, the list of all players and the coach's observed
    // list.
    TPlayer* player = game.New<TPlayer>();
    player->Attr.Country = "POR";
    game.AllTeams.Teams(3)->AddPlayer(player);
    game.AllPlayers.Add(player);
    game.Coaches.Coaches(0)->Human = 1;
    game.Coaches.Coaches(0)->Observed.Add(player);
    game.LastWinners.Add(game.New<TLastWinners>());
    game.CurrentRound = 5;
    game.SavedGameName = "small";
    MakeFolder(SaveFolder());
  }
};

TEST_F(SmallGameSave, EveryTruncationIsRefused) {
  const std::vector<std::uint8_t> bytes = SavedBytes();
  ExpectEveryCutFails(bytes, [](BinaryFile& file) {
    // A cut read can stop with a game half filled, so each try gets a fresh one. The exception is
    // passed on because the helper has to see the failure.
    auto running = ReplaceGame(std::make_unique<GameState>());
    try {
      ReadSavedGame(file);
    } catch (...) {
      ReplaceGame(std::move(running));
      throw;
    }
    ReplaceGame(std::move(running));
  });
}

TEST_F(SmallGameSave, RefusedLoadLeavesTheRunningGame) {
  const std::vector<std::uint8_t> saved = SavedBytes();
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } damaged[] = {
      {"cut short", {saved.begin(), saved.end() - 1}},
      {"trailing byte",
       [&] {
         auto b = saved;
         b.push_back(0);
         return b;
       }()},
      {"round 0",
       [&] {
         auto b = saved;
         // Byte 0 is the length of the description, 5 for "fixed", so b[6] is the low byte of the
         // round. The high byte is already 0, which turns round 5 into 0.
         b[b[0] + 1] = 0;  // the round follows the description
         return b;
       }()},
  };
  const GameState* running = &Game();
  const long double inflation = InflationLevel;
  for (const auto& entry : damaged) {
    SCOPED_TRACE(entry.what);
    BinaryFile file = BinaryFile::CreateWrite(SaveFolder() + "/small.t98");
    file.WriteBytes(entry.bytes.data(), entry.bytes.size());
    file.Commit();
    EXPECT_THROW(LoadSavedGame("small"), FileError);
    EXPECT_EQ(&Game(), running);
    // The cut and the extra byte are both at the very end, so even a load that fails that late
    // must leave the price level alone.
    EXPECT_EQ(InflationLevel, inflation);
    EXPECT_EQ(SavedBytes(), saved);
  }
}

TEST_F(SmallGameSave, UnsafeNamesAreRefused) {
  TTeam* club = Game().AllTeams.Teams(0);
  const TGame match(LeagueGame, club, Game().AllTeams.Teams(1), "Jogo", 0.0L);
  // "Jogo1998" passes below with eight characters and the added x makes nine. The others are empty
  // or hold a dot, a slash, a space or an accented letter.
  for (const char* name : {"", "../jogo", "Jogo1998x", "a.b", "a/b", "jogo 1", "João"_cp}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsPlainFileName(name));
    Game().SavedGameName = name;
    EXPECT_THROW(SaveGame(*club, match), FileError);
    EXPECT_THROW(LoadSavedGame(name), FileError);
  }
  EXPECT_TRUE(ListFolder(SaveFolder(), "*").empty());
  // "../jogo" would land one folder above the saves, so that folder is searched too.
  EXPECT_TRUE(ListFolder(countries.folder.Path(), "*.t98").empty());
  for (const char* name : {"A", "Jogo1998", "z9"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST(SavedGameDescription, NamesTheHumanCoachesThenTheDateAndTime) {
  // This test has no fixture, so it supplies the game that New<TCoach>() needs and puts the
  // earlier one back at the end.
  auto running = ReplaceGame(std::make_unique<GameState>());
  std::tm afternoon{};
  // tm_year counts from 1900 and tm_mon from 0, so 98 is 1998 and 2 is March, while tm_mday counts
  // from 1.
  afternoon.tm_year = 98;
  afternoon.tm_mon = 2;
  afternoon.tm_mday = 5;
  afternoon.tm_hour = 14;
  afternoon.tm_min = 7;
  std::tm midnight = afternoon;
  // With hour and minute both 0 the description leaves out the time and ends with the date.
  midnight.tm_hour = midnight.tm_min = 0;

  const struct {
    std::vector<std::string> humans;
    std::string names;
  } cases[] = {{{}, ""},
               {{"Ana"}, "Ana"},
               {{"Ana", "Rui"}, "Ana e Rui"},
               {{"Ana", "Rui", "Eva"}, "Ana, Rui e Eva"}};
  for (const auto& c : cases) {
    TListOfCoaches coaches;
    coaches.Add(Game().New<TCoach>());  // a computer coach is never named
    for (const std::string& name : c.humans) {
      TCoach* coach = Game().New<TCoach>();
      coach->Human = 1;
      coach->Attr.Name = name;
      coaches.Add(coach);
    }
    EXPECT_EQ(SavedGameDescription(coaches, afternoon), c.names + "\r05-03-1998 14:07");
    EXPECT_EQ(SavedGameDescription(coaches, midnight), c.names + "\r05-03-1998");
  }
  ReplaceGame(std::move(running));
}

}  // namespace
