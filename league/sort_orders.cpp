/*
 * Ranks players, clubs, coaches and matches two at a time for the game's lists. Each order casts
 * its two handles to the type its list holds and, where it has several keys, goes on to the next
 * only when the one before is level. None changes an item, and RoundSlotOrder alone also reads the
 * state of the running game. Several answer true both ways round on equal keys, so they fit
 * SortList and BestOf but not std::sort, which demands a strict ordering.
 */
#include "league/sort_orders.h"

#include "league/coach.h"
#include "league/game.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"

namespace {

// The cast checks nothing: an order must only be given to a list that holds its own type and no
// empty entries.
const TPlayer& PlayerOf(Handle item) { return *static_cast<const TPlayer*>(item); }
const TTeam& TeamOf(Handle item) { return *static_cast<const TTeam*>(item); }
const TCoach& CoachOf(Handle item) { return *static_cast<const TCoach*>(item); }

bool OnThePitch(const TPlayer& player) { return player.MatchStatus == OnPitch; }

// More goals first; on equal goals the higher skill, true when level on both.
bool MoreGoalsThenSkill(std::int32_t xGoals, std::int32_t yGoals, const TPlayer& x,
                        const TPlayer& y) {
  if (xGoals != yGoals) return xGoals > yGoals;
  return x.Skill >= y.Skill;
}

// With Human at 1, an active human coach weighs 4, one on holiday 3 and an active computer coach
// 1. A match of two active humans thus scores 8, human against computer 5 and two computers 2.
int ClubWeight(const TTeam* club) {
  if (club == nullptr || club->Coach == nullptr) return 0;
  return (club->Coach->OnHoliday == 0 ? 1 : 0) + 3 * club->Coach->Human;
}

int GameWeight(Handle item) {
  const auto& game = *static_cast<const TGame*>(item);
  return ClubWeight(game.Home) + ClubWeight(game.Away);
}

}  // namespace

bool PlayerOrder(Handle a, Handle b) {
  const TPlayer& x = PlayerOf(a);
  const TPlayer& y = PlayerOf(b);
  if (x.Attr.Position != y.Attr.Position) return x.Attr.Position < y.Attr.Position;
  return x.Attr.DisplayName() < y.Attr.DisplayName();
}

bool SeasonScorerOrder(Handle a, Handle b) {
  const TPlayer& x = PlayerOf(a);
  const TPlayer& y = PlayerOf(b);
  return MoreGoalsThenSkill(x.SeasonGoals, y.SeasonGoals, x, y);
}

bool LineUpOrder(Handle a, Handle b) {
  const TPlayer& x = PlayerOf(a);
  const TPlayer& y = PlayerOf(b);
  return x.Skill + x.SeasonGoals >= y.Skill + y.SeasonGoals;
}

bool CareerScorerOrder(Handle a, Handle b) {
  const TPlayer& x = PlayerOf(a);
  const TPlayer& y = PlayerOf(b);
  return MoreGoalsThenSkill(x.CareerGoals, y.CareerGoals, x, y);
}

bool RoundSlotOrder(Handle a, Handle b) {
  // Rounds count from 1 and slots from 0. Before the first round the index would wrap to a huge
  // value, and at() throws.
  const auto round = static_cast<std::size_t>(Game().CurrentRound - 1);
  return TeamOf(a).RoundSlots.at(round) < TeamOf(b).RoundSlots.at(round);
}

bool LeagueTableOrder(Handle a, Handle b) {
  const TTeam& x = TeamOf(a);
  const TTeam& y = TeamOf(b);
  if (x.Points != y.Points) return x.Points > y.Points;
  const int xDifference = x.GoalsFor - x.GoalsAgainst;
  const int yDifference = y.GoalsFor - y.GoalsAgainst;
  if (xDifference != yDifference) return xDifference > yDifference;
  // Reached when points and difference are level: 40:30 and 35:25 are both +10, and the 40 goals
  // go first.
  return x.GoalsFor >= y.GoalsFor;
}

bool TeamNameOrder(Handle a, Handle b) {
  return TeamOf(a).Attr.ShortName.str() <= TeamOf(b).Attr.ShortName.str();
}

bool HumanGamesFirstOrder(Handle a, Handle b) { return GameWeight(a) >= GameWeight(b); }

bool CoachRankingOrder(Handle a, Handle b) {
  const TCoach& x = CoachOf(a);
  const TCoach& y = CoachOf(b);
  if (x.LeagueTitles != y.LeagueTitles) return x.LeagueTitles > y.LeagueTitles;
  if (x.CupTitles != y.CupTitles) return x.CupTitles > y.CupTitles;
  return x.Points >= y.Points;
}

bool HumanCoachFirstOrder(Handle a, Handle b) {
  const bool xHuman = CoachOf(a).Human != 0;
  const bool yHuman = CoachOf(b).Human != 0;
  if (xHuman != yHuman) return xHuman;
  return CoachOf(a).Points >= CoachOf(b).Points;
}

bool CoachNameOrder(Handle a, Handle b) {
  return CoachOf(a).Attr.Name.str() < CoachOf(b).Attr.Name.str();
}

bool PenaltyTakerOrder(Handle a, Handle b) {
  const TPlayer& x = PlayerOf(a);
  const TPlayer& y = PlayerOf(b);
  // This test comes first so that two players off the pitch are never exchanged, and so that
  // BestOf gives up a best player who is off the pitch for the next candidate.
  if (!OnThePitch(y)) return true;
  return OnThePitch(x) && x.PenaltyRating() >= y.PenaltyRating();
}

bool BetterGoalkeeper(Handle candidate, Handle best) {
  const TPlayer& x = PlayerOf(candidate);
  const TPlayer& y = PlayerOf(best);
  // The candidate is tested first: when neither is on the pitch the answer is false and the
  // earlier player stays the best.
  if (!OnThePitch(x)) return false;
  if (!OnThePitch(y)) return true;
  if (x.Attr.Position != y.Attr.Position) return x.Attr.Position < y.Attr.Position;
  return x.Skill > y.Skill;
}
