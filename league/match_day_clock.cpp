/*
 * Drives all of the day's matches minute by minute and stops for substitutions at the breaks.
 * Minute starts at -5 and the day is over at 96, so a league day takes 101 calls of Advance, or
 * 131 when extra time moves the end to 120.
 */
#include "league/match_day_clock.h"

#include "foundation/settings.h"
#include "league/game.h"
#include "league/game_event.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/team.h"

namespace {
constexpr std::int16_t kHalf = 45;
}  // namespace

TMatchDayClock::TMatchDayClock(Mode mode) : DayMode(mode) {
  ForEachItem<TPlayer>(Game().AllPlayers, [](TPlayer& player) {
    if (player.MatchStatus == OnPitch) ++player.CareerGames;
  });
}

TMatchDayClock::Tick TMatchDayClock::Advance() {
  Tick tick;
  ++Minute;
  // Idle ticks before kick-off and after the end move only the clock.
  if (Minute < 1 || Minute > EndMinute || Game().DayGames == nullptr) return tick;
  TListOfGames& games = *Game().DayGames;
  for (int i = 0; i < games.Count(); ++i) {
    TGame* game = games.Games(i);
    if (game != nullptr) game->RunMinute(Minute);
  }
  if (Minute == kHalf) {
    HalfTime();
    tick.HalfTime = true;
  }
  if (Minute == kRegularTime && DayMode == CupDay) {
    // This must run before the count, since the matches it leaves in the list are those that need
    // extra time.
    games.EndOfRegularTime();
    if (games.Count() > 0) {
      HalfTime();
      EndMinute = kExtraTimeEnd;
      tick.ExtraTimeStarted = true;
    }
  }
  return tick;
}

void TMatchDayClock::HalfTime() {
  if (!halfTimeSubstitutions) return;
  Ui().PauseMatchClock();
  TListOfGames& games = *Game().DayGames;
  for (int i = 0; i < games.Count(); ++i) {
    TGame* game = games.Games(i);
    if (game == nullptr) continue;
    if (TTeam::IsActiveHumanTeam(game->Home))
      game->NotifyHuman(HomeSide, SubstitutionBreak, nullptr);
    if (TTeam::IsActiveHumanTeam(game->Away))
      game->NotifyHuman(AwaySide, SubstitutionBreak, nullptr);
  }
  Ui().ResumeMatchClock();
}
