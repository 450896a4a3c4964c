/*
 * Settles a match on penalties and records the outcome in both clubs' calendar entries. ShootOut
 * either hands a TShootOut to the screen or, for matches nobody follows, compares two random
 * scores. In a TShootOut each TakeKick finds the kicker, counts the kick, asks ShootOutOver
 * whether the result stands and only then passes the turn to the other side.
 */
#include "league/shoot_out.h"

#include <algorithm>

#include "foundation/settings.h"
#include "league/calendar.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/penalty_kick.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/random.h"

namespace {
constexpr std::int16_t kFirstKicks = 5;
constexpr std::int16_t kFinalRound = 14;

// Three draws below the club's average skill.
std::int32_t ComputedShootOutScore(const TTeam& club) {
  const std::int16_t skill = club.AverageSkill();
  std::int32_t score = 0;
  // With an average skill of 30 each draw is at most 29, so the score lies between 0 and 87.
  for (int kick = 0; kick < 3; ++kick) score += Random(skill);
  return score;
}

bool HasPlayerOnPitch(const TTeam& club) {
  return std::any_of(club.Squad.Handles().begin(), club.Squad.Handles().end(), [](Handle item) {
    return item != nullptr && static_cast<const TPlayer*>(item)->MatchStatus == OnPitch;
  });
}

void SetShootOutResults(bool awayGoesThrough, TCalendarEntry* homeEntry,
                        TCalendarEntry* awayEntry) {
  // Either entry may be null and is then passed over; the two decisions are always opposite.
  if (homeEntry != nullptr)
    homeEntry->Decision = awayGoesThrough ? LostOnPenalties : WonOnPenalties;
  if (awayEntry != nullptr)
    awayEntry->Decision = awayGoesThrough ? WonOnPenalties : LostOnPenalties;
}
}  // namespace

TShootOut::TShootOut(TTeam& home, TTeam& away) {
  Sides[0].Team = &home;
  Sides[1].Team = &away;
  // This reorders the clubs' own squads. NextKicker keeps an index into them, so the order must
  // stay as it is until the shoot-out ends.
  SortList(home.Squad, PenaltyTakerOrder);
  SortList(away.Squad, PenaltyTakerOrder);
  // With nobody to kick on either side the goals would stay level for ever, so a lot decides at
  // once.
  if (!HasPlayerOnPitch(home) && !HasPlayerOnPitch(away)) {
    lotWinner_ = static_cast<std::uint8_t>(Random(2));
    decided_ = true;
  }
}

TShootOut::Kick TShootOut::TakeKick() {
  Kick kick;
  if (decided_) return kick;
  Side& side = Sides[KickingSide];
  const Side& other = Sides[1 - KickingSide];
  kick.Side = KickingSide;
  kick.Kicker = NextKicker(side);
  // A club left with nobody on the pitch misses its kicks.
  if (kick.Kicker != nullptr)
    kick.Outcome = KickPenalty(*kick.Kicker, other.Team->PenaltyGoalkeeper());
  if (kick.Outcome == PenaltyScored) ++side.Goals;
  ++side.Kicks;
  // Asked after the kick is counted but before the turn passes, as ShootOutOver needs the side
  // that has just kicked.
  decided_ = ShootOutOver(KickingSide, Sides[0], Sides[1]);
  KickingSide = static_cast<std::uint8_t>(1 - KickingSide);
  return kick;
}

TPlayer* TShootOut::NextKicker(Side& side) const {
  const TListOfPlayers& squad = side.Team->Squad;
  const int count = squad.Count();
  for (int step = 0; step < count; ++step) {
    // Searches from where this side stopped and wraps round, so nobody kicks twice before each
    // teammate on the pitch has had a turn. After the last index the search starts again at 0.
    const int index = (side.NextKicker + step) % count;
    TPlayer* player = squad.Players(index);
    if (player != nullptr && player->MatchStatus == OnPitch) {
      side.NextKicker = static_cast<std::int16_t>(index + 1 < count ? index + 1 : 0);
      return player;
    }
  }
  return nullptr;
}

bool ShootOutOver(std::uint8_t kickingSide, const TShootOut::Side& home,
                  const TShootOut::Side& away) {
  // Beyond five kicks a lead counts only once the away side, which kicks second, has answered.
  if (kickingSide == 1 && away.Kicks > kFirstKicks && home.Goals != away.Goals) return true;
  if ((kickingSide == 0 ? home : away).Kicks > kFirstKicks) return false;
  // Within the first five kicks it ends when a lead exceeds the kicks the other side has left: at
  // 3 to 0 after three each, 3 > 5 - 3.
  return home.Goals - away.Goals > kFirstKicks - away.Kicks ||
         away.Goals - home.Goals > kFirstKicks - home.Kicks;
}

bool ShootOut(TGame& game, TCalendarEntry* homeEntry, TCalendarEntry* awayEntry) {
  TTeam& home = *game.Home;
  TTeam& away = *game.Away;
  bool awayGoesThrough = false;
  // The kicks are played out on screen when the setting asks for it, when a human coach's club is
  // involved, or from round 14 on.
  if (viewComputerPenalties || TTeam::IsActiveHumanTeam(&home) || TTeam::IsActiveHumanTeam(&away) ||
      Game().CurrentRound >= kFinalRound) {
    TShootOut shootOut(home, away);
    Ui().ShowShootOut(shootOut);
    awayGoesThrough = shootOut.AwayGoesThrough();
  } else {
    // Drawn in a statement of its own, so the home side uses the random numbers first; the
    // language does not fix the order of two calls in one comparison. Equal scores send the away
    // side through.
    const std::int32_t homeScore = ComputedShootOutScore(home);
    awayGoesThrough = ComputedShootOutScore(away) >= homeScore;
  }
  SetShootOutResults(awayGoesThrough, homeEntry, awayEntry);
  return awayGoesThrough;
}
