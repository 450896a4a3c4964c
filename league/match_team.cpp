// The club's and the squad's side of the match minute model.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "foundation/utilities.h"
#include "league/game_lists.h"
#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/random.h"

namespace {
constexpr std::int16_t kMaxSuspension = 4;
constexpr std::int16_t kInjuryDraw = 20;
constexpr std::int16_t kInjurySkillLoss = 10;
constexpr std::int16_t kHomeCountryBonus = 3;

// 64 bits wide, so that no skill read from a file overflows a sum.
std::int64_t Weight(const TPlayer& player, PickWeight mode) {
  switch (mode) {
    case SkillWeight:
      return player.Skill;
    case ScorerWeight: {
      const std::int64_t position = player.Attr.Position;
      return position * position * player.Skill * player.PenaltyAbility;
    }
    case TemperamentWeight:
      return player.Temperament;
    case InjuryPronenessWeight:
      return player.InjuryProneness;
    default:
      return 0;
  }
}

bool PassesFilter(const TPlayer& player, PickFilter filter) {
  return filter == OnPitchOnly && player.MatchStatus == OnPitch;
}

// The four line strengths compared in one go.
bool SameLines(const std::array<std::int16_t, 4>& a, const std::array<std::int16_t, 4>& b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// How well each line of the club gets the ball past the opponent's lines,
// times the club's form.
long double OpenPlayChanceOf(const std::array<std::int16_t, 4>& own,
                             const std::array<std::int16_t, 4>& other, long double form) {
  long double a = 1.0L;
  long double b = 1.0L;
  long double reach = 0.0L;
  a += own[Defender];
  b += other[Forward];
  reach += a / (a + b + 1.0L);
  a += own[Midfielder];
  b += other[Midfielder];
  reach += 2.0L * a / (a + b + 1.0L);
  a += own[Forward];
  b += 3.0L * other[Goalkeeper] + other[Defender];
  reach += a / (a + b + 1.0L);
  const long double attack = own[Forward] + own[Midfielder] / 2.0L;
  const long double defence = 3.0L * other[Goalkeeper] + other[Defender] + other[Midfielder] / 2.0L;
  return reach * std::log(1.0L + 4.0L * attack / (defence + 1.0L)) *
         std::sqrt(std::sqrt(form / 2.0L));
}
}  // namespace

TPlayer* TListOfPlayers::PickWeighted(PickWeight mode, PickFilter filter) const {
  std::int64_t total = 0;
  ForEachItem<const TPlayer>(*this, [&](const TPlayer& player) { total += Weight(player, mode); });
  // The whole total bounds the draw: cut to 16 bits, a squad weighing more
  // would hand every goal to its first player on the pitch. Only weights
  // no game makes (stored values out of their ranges) reach the 32-bit cap.
  const std::int64_t drawn =
      Random(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX)));
  std::int64_t sum = 0;
  for (const Handle item : Handles()) {
    auto* player = static_cast<TPlayer*>(item);
    if (player == nullptr || !PassesFilter(*player, filter)) continue;
    sum += Weight(*player, mode);
    if (sum > drawn) return player;
  }
  return nullptr;
}

long double TTeam::ChanceFromOpenPlay(const TTeam& opponent) {
  OpenPlayChance& last = openPlay_;
  const long double form = Form.Value();
  if (!last.Known || !SameLines(last.Own, LineStrength) ||
      !SameLines(last.Opponent, opponent.LineStrength) || last.Form != form) {
    last = {true, LineStrength, opponent.LineStrength, form,
            OpenPlayChanceOf(LineStrength, opponent.LineStrength, form)};
  }
  return last.Chance;
}

bool TTeam::GoalChance(std::int16_t minute, const TTeam& opponent, TPlayer*& scorer,
                       GameSide side) {
  const long double chance = ChanceFromOpenPlay(opponent);
  // Goals already scored, annulled ones too, make the next one harder.
  const std::int32_t scored = MatchGoals + AnnulledGoals;
  const bool home = side == HomeSide;
  bool goal = chance - scored > Random(home ? 90 : 120);
  if (!goal) goal = Random(home ? 180 : 270) == 0;
  // Early in a match fewer chances count.
  if (goal) goal = minute > Random(45);
  if (goal) {
    scorer = Squad.PickWeighted(ScorerWeight, OnPitchOnly);
    goal = scorer != nullptr;
  }
  if (goal && (IsActiveHumanTeam(this) || IsActiveHumanTeam(&opponent))) Beep();
  return goal;
}

bool TTeam::SendOff(TPlayer*& player) {
  player = Squad.PickWeighted(TemperamentWeight, OnPitchOnly);
  if (player == nullptr || player->Temperament <= 0) return false;
  player->MatchStatus = NotSelected;
  player->Suspension = static_cast<std::int16_t>(Random(kMaxSuspension) + 1);
  ++player->CareerRedCards;
  return true;
}

bool TTeam::Injure(TPlayer*& player) {
  player = Squad.PickWeighted(InjuryPronenessWeight, OnPitchOnly);
  if (player == nullptr || player->InjuryProneness <= 0) return false;
  player->MatchStatus = NotSelected;
  // Short injuries are much more likely than long ones.
  const std::int32_t longest = Random(kInjuryDraw);
  player->Injury = static_cast<std::int16_t>(Random(longest) + 1);
  ++player->CareerInjuries;
  player->Skill = static_cast<std::int16_t>(std::max(player->Skill - kInjurySkillLoss, 1));
  return true;
}

void TTeam::NudgeTrend() {
  const std::int32_t index = Random(Squad.Count());
  TPlayer* player = Squad.Players(index);
  if (player == nullptr) return;
  player->Trend =
      static_cast<std::int16_t>(player->Trend + (player->MatchStatus == OnPitch ? -1 : 1));
}

void TTeam::ComputeLineStrength() {
  std::array<std::int32_t, kPositions> sums{};
  ForEachItem<const TPlayer>(Squad, [&](const TPlayer& player) {
    if (player.MatchStatus != OnPitch) return;
    std::int32_t value = player.Skill + 2 * player.Attr.Star;
    if (player.Attr.Country == Attr.Country) value += kHomeCountryBonus;
    sums[player.Attr.Position] += value;
  });
  for (int line = 0; line < kPositions; ++line)
    LineStrength[static_cast<std::size_t>(line)] =
        static_cast<std::int16_t>(sums[static_cast<std::size_t>(line)]);
}

TPlayer* TTeam::PenaltyGoalkeeper() const {
  return static_cast<TPlayer*>(BestOf(Squad, BetterGoalkeeper));
}
