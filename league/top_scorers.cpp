#include "league/top_scorers.h"

#include <algorithm>
#include <string>

#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/player.h"
#include "league/rounding.h"
#include "league/sort_orders.h"
#include "platform/cp1252.h"
#include "platform/system.h"

namespace {

// The lists reach down to these percentages of the best total.
constexpr std::int32_t kCareerReach = 85;
constexpr std::int32_t kSeasonReach = 70;
constexpr std::int32_t kExtendedReach = 51;
// A shorter list reaches down further.
constexpr int kShortList = 6;

constexpr std::int32_t kListNumbered = 2;
constexpr std::int32_t kListDoubleClick = 4;

std::int32_t MostGoals(bool allTime) {
  std::int32_t most = 0;
  ForEachItem<const TPlayer>(Game().AllPlayers, [&most, allTime](const TPlayer& player) {
    most = std::max(most, PlayerGoals(player, allTime));
  });
  return most;
}

// At least one goal, however small the best total. The product is exact and
// the quotient correctly rounded, so a true half stays a half.
std::int32_t LowestGoals(std::int32_t most, std::int32_t percent) {
  return std::max<std::int32_t>(1, Round(static_cast<long double>(most) * percent / 100));
}

// Appends the players with `from` down to `to` goals, by goals, each total
// in the order of the list of all players.
void AppendScorers(bool allTime, std::int32_t from, std::int32_t to, TListOfPlayers& list) {
  for (std::int32_t goals = from; goals >= to; --goals)
    ForEachItem<TPlayer>(Game().AllPlayers, [&](TPlayer& player) {
      if (PlayerGoals(player, allTime) == goals) list.Add(&player);
    });
}

}  // namespace

std::int32_t PlayerGoals(const TPlayer& player, bool allTime) {
  return allTime ? player.CareerGoals : player.SeasonGoals;
}

void CollectTopScorers(bool allTime, TListOfPlayers& list) {
  const std::int32_t most = MostGoals(allTime);
  if (most > 0) {
    const std::int32_t lowest = LowestGoals(most, allTime ? kCareerReach : kSeasonReach);
    AppendScorers(allTime, most, lowest, list);
    if (list.Count() < kShortList)
      AppendScorers(allTime, lowest - 1, LowestGoals(most, kExtendedReach), list);
  }
  SortList(list, allTime ? CareerScorerOrder : SeasonScorerOrder);
}

TPlayer* ShowTopScorers(bool allTime) {
  TListOfPlayers scorers;
  {
    HourglassCursor hourglass;
    CollectTopScorers(allTime, scorers);
  }
  const std::string title =
      allTime ? "Melhores marcadores de sempre" : "Melhores marcadores desta época"_cp;
  const std::int32_t columns =
      PlayerColName | PlayerColClub | (allTime ? PlayerColCareerGoals : PlayerColSeasonGoals);
  return static_cast<TPlayer*>(
      Ui().ShowObjectList(title, columns, 0, kListNumbered | kListDoubleClick, scorers));
}

std::int32_t BestSeasonGoals() { return MostGoals(false); }

void CollectBestSeasonScorers(TListOfPlayers& list) {
  const std::int32_t best = BestSeasonGoals();
  // Without a goal nobody is a best scorer.
  if (best > 0) AppendScorers(false, best, best, list);
}
