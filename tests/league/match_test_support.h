#pragma once

#include <cstdint>
#include <string>

#include "foundation/settings.h"
#include "league/calendar.h"
#include "league/fresh_game.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "league_test_support.h"
#include "platform/random.h"

// A game with a match day, the scripted windows and a fixed seed; the options
// the match day reads are put back afterwards.
class MatchTest : public LeagueTest {
 protected:
  MatchTest() : savedPenaltiesShown_(viewComputerPenalties), savedHalfTime_(halfTimeSubstitutions) {
    GameRandom().Seed(20240601);
    Game().DayGames = Game().New<TListOfGames>();
    Game().SeasonYear = 1998;
    Game().CurrentRound = 3;
    viewComputerPenalties = false;
    halfTimeSubstitutions = true;
  }
  ~MatchTest() override {
    viewComputerPenalties = savedPenaltiesShown_;
    halfTimeSubstitutions = savedHalfTime_;
  }

  // A computer club of sixteen: a goalkeeper, four defenders, four
  // midfielders and two forwards on the pitch, then on the bench a
  // goalkeeper and one of each outfield position; three substitutions left
  // and a fixture waiting for the result.
  static TTeam* Club(const std::string& name, std::int16_t skill = 20) {
    TTeam* club = FreshGame::NewClub(name);
    const std::uint8_t positions[16] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 2, 3, 3};
    for (int i = 0; i < 16; ++i) {
      TPlayer* player = FreshGame::NewPlayer(*club, positions[i], skill);
      player->PenaltyAbility = 5;
      player->Temperament = 2;
      player->InjuryProneness = 3;
      player->MatchStatus = i < 11 ? OnPitch : Substitute;
    }
    club->SubstitutionsLeft = 3;
    club->ComputeLineStrength();
    club->Calendar->Add(Game().New<TCalendarEntry>());
    return club;
  }

  // A match of the day, without a referee.
  static TGame* Match(TTeam* home, TTeam* away, GameKind kind = LeagueGame) {
    TGame* game = Game().New<TGame>(kind, home, away, "Jogo", 10.0L);
    Game().DayGames->Add(game);
    return game;
  }

  static TPlayer* PlayerOf(const TTeam& club, int index) { return club.Players(index); }

  static void MakeHuman(TTeam& club) { club.Coach->Human = 1; }

  // The club cannot score from open play: only its goalkeeper plays, and
  // nobody is sent off or injured.
  static void Blunt(TTeam& club) {
    for (int i = 0; i < club.Squad.Count(); ++i) {
      TPlayer* player = club.Players(i);
      player->Temperament = 0;
      player->InjuryProneness = 0;
      if (i > 0) player->MatchStatus = NotSelected;
    }
    club.ComputeLineStrength();
  }

  // The club scores from open play in every minute from 45 on: overwhelming
  // strength and form, and the whole squad on the pitch, so that the scorer
  // is always found; nobody is sent off or injured.
  static void Irresistible(TTeam& club) {
    for (int i = 0; i < club.Squad.Count(); ++i) {
      TPlayer* player = club.Players(i);
      player->MatchStatus = OnPitch;
      player->Temperament = 0;
      player->InjuryProneness = 0;
    }
    club.LineStrength = {0, 0, 0, 10000};
    club.Form = 2.0e6L;
  }

  static int CountEvents(const TGame& game, std::int16_t side, std::int16_t kind) {
    int count = 0;
    for (const Handle item : game.Events.Handles()) {
      const auto* event = static_cast<const TGameEvent*>(item);
      if (event->Side == side && event->Kind == kind) ++count;
    }
    return count;
  }

  FreshGame fresh;

 private:
  bool savedPenaltiesShown_;
  bool savedHalfTime_;
};
