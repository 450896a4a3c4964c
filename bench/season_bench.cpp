// Whole seasons played headless, every auction run to its end: the first
// season of a new game and a later one, at 34, 64, 96 and 128 clubs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <map>

#include "bench/headless_league.h"
#include "league/game_driver.h"

namespace {

using BenchClock = std::chrono::steady_clock;

// Seasons played before a later season is timed.
constexpr int kEarlierSeasons = 10;
constexpr int kSmallestLeague = 34;

// The cost of a match in the smallest league, by benchmark, once measured:
// a league's cost per match over it shows how a season's cost grows.
std::map<bool, double>& CostPerMatchOfSmallest() {
  static std::map<bool, double> costs;
  return costs;
}

// Times one season per iteration; `fresh` starts a new league before each.
void RunSeasons(benchmark::State& state, bool fresh) {
  const int clubs = static_cast<int>(state.range(0));
  HeadlessUi ui;
  HeadlessSession session(ui);
  if (!session.NewLeague({clubs})) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  if (!fresh)
    for (int season = 0; season < kEarlierSeasons; ++season) PlaySeason();
  ui.Matches = ui.Auctions = ui.Sales = 0;
  double seconds = 0;
  bool first = true;
  for (auto _ : state) {
    if (fresh && !first) session.NewLeague({clubs});
    first = false;
    const auto start = BenchClock::now();
    PlaySeason();
    const double elapsed = std::chrono::duration<double>(BenchClock::now() - start).count();
    seconds += elapsed;
    state.SetIterationTime(elapsed);
  }
  const auto seasons = static_cast<double>(state.iterations());
  const double matches = static_cast<double>(ui.Matches) / seasons;
  const double perMatch = seconds / static_cast<double>(ui.Matches) * 1e6;
  state.counters["matches"] = matches;
  state.counters["auctions"] = static_cast<double>(ui.Auctions) / seasons;
  state.counters["sold"] = static_cast<double>(ui.Sales) / seasons;
  state.counters["us_per_match"] = perMatch;
  if (clubs == kSmallestLeague) CostPerMatchOfSmallest()[fresh] = perMatch;
  const auto smallest = CostPerMatchOfSmallest().find(fresh);
  if (smallest != CostPerMatchOfSmallest().end())
    state.counters["per_match_vs_34"] = perMatch / smallest->second;
}

void FirstSeason(benchmark::State& state) { RunSeasons(state, true); }
void LaterSeason(benchmark::State& state) { RunSeasons(state, false); }

BENCHMARK(FirstSeason)
    ->Arg(34)
    ->Arg(64)
    ->Arg(96)
    ->Arg(128)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LaterSeason)
    ->Arg(34)
    ->Arg(64)
    ->Arg(96)
    ->Arg(128)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
