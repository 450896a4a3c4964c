#include <algorithm>
#include <array>
#include <vector>

#include "league/player.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/random.h"

namespace {

constexpr int kMaxOutfieldStarters = 10;
constexpr int kMaxBench = 5;
// A spare outfield player sits on the bench only while it holds fewer than
// four, so a place stays free for a spare goalkeeper.
constexpr int kMaxBenchBeforeOutfieldSpare = 4;
constexpr int kMaxSubstitutions = 3;
constexpr int kMaxSkill = 50;
constexpr int kMinSkill = 1;
constexpr int kDevelopmentBand = 5;

// Every pair of neighbours in line-up order: sorting then exchanges none, as
// each comparison of the sort finds such a pair.
bool InLineUpOrder(const TListOfPlayers& squad) {
  const std::vector<Handle>& players = squad.Handles();
  return std::adjacent_find(players.begin(), players.end(), [](Handle earlier, Handle later) {
           return !LineUpOrder(earlier, later);
         }) == players.end();
}

}  // namespace

bool TTeam::SelectLineUp(std::int16_t goalkeepers, std::int16_t defenders, std::int16_t midfielders,
                         std::int16_t forwards, bool bench) {
  std::array<int, kPositions> wanted = {goalkeepers, defenders, midfielders, forwards};
  std::array<int, kPositions> available{};
  std::array<int, kPositions> benchWanted{};
  int outfield = 0;
  int benchCount = 0;

  ForEachItem<TPlayer>(Squad, [&](const TPlayer& player) {
    if (!player.MayPlay()) return;
    const int position = player.Attr.Position;
    if (player.MatchStatus == NotSelected) {
      ++available[position];
    } else if (player.MatchStatus == OnPitch) {
      --wanted[position];
      if (position != Goalkeeper) ++outfield;
    } else if (player.MatchStatus == Substitute) {
      --benchWanted[position];
      ++benchCount;
    }
  });
  // One spare of a position may sit on the bench when more are fit than wanted.
  for (int k = 0; k < kPositions; ++k)
    if (available[k] > wanted[k]) benchWanted[k] = 1;

  // A squad already in line-up order (the second selection of a match) would
  // come out of the sort unchanged, without a single exchange.
  if (!InLineUpOrder(Squad)) SortList(Squad, LineUpOrder);

  ForEachItem<TPlayer>(Squad, [&](TPlayer& player) {
    if (!player.MayPlay() || player.MatchStatus != NotSelected) return;
    const int position = player.Attr.Position;
    if (wanted[position] > 0) {
      if (position != Goalkeeper && outfield >= kMaxOutfieldStarters) return;
      player.MatchStatus = OnPitch;
      --wanted[position];
      if (position != Goalkeeper) ++outfield;
    } else if (bench && benchWanted[position] > 0 &&
               benchCount < (position == Goalkeeper ? kMaxBench : kMaxBenchBeforeOutfieldSpare)) {
      player.MatchStatus = Substitute;
      --benchWanted[position];
      ++benchCount;
    }
  });

  if (bench) {
    ForEachItem<TPlayer>(Squad, [&](TPlayer& player) {
      if (!player.MayPlay() || player.MatchStatus != NotSelected ||
          player.Attr.Position == Goalkeeper || benchCount >= kMaxBench)
        return;
      player.MatchStatus = Substitute;
      ++benchCount;
    });
  }
  SubstitutionsLeft = static_cast<std::int16_t>(std::min(benchCount, kMaxSubstitutions));
  return true;
}

bool TTeam::HasFitPlayers(std::int16_t goalkeepers, std::int16_t defenders,
                          std::int16_t midfielders, std::int16_t forwards) const {
  return Squad.HasFitPlayers(goalkeepers, defenders, midfielders, forwards);
}

void TTeam::CountDownAbsences() {
  ForEachItem<TPlayer>(Squad, [](TPlayer& player) {
    player.Suspension = static_cast<std::int16_t>(std::max(player.Suspension - 1, 0));
    player.Injury = static_cast<std::int16_t>(std::max(player.Injury - 1, 0));
  });
}

void TTeam::DevelopPlayers(std::int16_t target) {
  ForEachItem<TPlayer>(Squad, [target](TPlayer& player) {
    if (player.Trend > 0) {
      // Goalkeepers improve half as often; only they draw.
      if (player.Attr.Position == Goalkeeper && Random(2) != 0) return;
      if (player.Skill < kMaxSkill && player.Skill + 1 <= target + kDevelopmentBand) ++player.Skill;
    } else if (player.Trend < 0) {
      if (Random(2) != 0) return;
      if (player.Skill > kMinSkill && player.Skill - 1 >= target - kDevelopmentBand) --player.Skill;
    }
  });
}
