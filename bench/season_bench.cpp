// Whole seasons played headless, every auction run to its end: the first
// season of a new game and a later one, at 34, 64, 96 and 128 clubs. Each
// season of a larger league alternates with one of a 34-club league, so that
// the cost per match of both, and how it grows, come from the same moments of
// the machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>

#include "bench/headless_league.h"
#include "foundation/settings.h"
#include "league/game_driver.h"
#include "league/game_state.h"

namespace {

using BenchClock = std::chrono::steady_clock;

// Seasons played before a later season is timed.
constexpr int kEarlierSeasons = 10;
constexpr int kSmallestLeague = 34;

// A league waiting while another one plays: its game and the price levels,
// which live with the settings rather than in the game.
struct ParkedLeague {
  std::unique_ptr<GameState> Game = std::make_unique<GameState>();
  long double Inflation = 2.0L;
  long double Economy = 1.0L;
};

// The parked league plays and the running one waits, or back.
void SwapWithRunning(ParkedLeague& league) {
  league.Game = ReplaceGame(std::move(league.Game));
  std::swap(league.Inflation, InflationLevel);
  std::swap(league.Economy, EconomyFactor);
}

// Seasons of one league and their matches, timed.
struct SeasonsPlayed {
  double Seconds = 0;
  std::int64_t Matches = 0;
  double MicrosecondsPerMatch() const { return Seconds / static_cast<double>(Matches) * 1e6; }
};

// Plays a season of the parked league and parks it again; answers its time.
double PlayParkedSeason(ParkedLeague& league, BenchUi& ui, SeasonsPlayed& played) {
  SwapWithRunning(league);
  const std::int64_t matchesBefore = ui.Matches;
  const auto start = BenchClock::now();
  PlaySeason();
  const double seconds = std::chrono::duration<double>(BenchClock::now() - start).count();
  SwapWithRunning(league);
  played.Seconds += seconds;
  played.Matches += ui.Matches - matchesBefore;
  return seconds;
}

// A new league of `clubs`, parked, after `seasons` seasons; false when it
// cannot be built.
bool ParkNewLeague(HeadlessSession& session, int clubs, int seasons, ParkedLeague& league) {
  SwapWithRunning(league);
  const bool built = session.NewLeague({clubs});
  for (int season = 0; built && season < seasons; ++season) PlaySeason();
  SwapWithRunning(league);
  return built;
}

// Times one season of the league per iteration (a new league before each
// when `fresh`), next to a season of the 34-club league.
void RunSeasons(benchmark::State& state, bool fresh) {
  const int clubs = static_cast<int>(state.range(0));
  const int earlier = fresh ? 0 : kEarlierSeasons;
  BenchUi ui;
  HeadlessSession session(ui);
  ParkedLeague league;
  ParkedLeague smallest;
  const bool compared = clubs != kSmallestLeague;
  if (!ParkNewLeague(session, clubs, earlier, league) ||
      (compared && !ParkNewLeague(session, kSmallestLeague, earlier, smallest))) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  ui.Auctions = ui.Sales = 0;
  SeasonsPlayed played;
  SeasonsPlayed playedSmallest;
  bool first = true;
  for (auto _ : state) {
    if (fresh && !first) {
      ParkNewLeague(session, clubs, 0, league);
      if (compared) ParkNewLeague(session, kSmallestLeague, 0, smallest);
    }
    first = false;
    const std::int64_t auctions = ui.Auctions;
    const std::int64_t sales = ui.Sales;
    if (compared) PlayParkedSeason(smallest, ui, playedSmallest);
    ui.Auctions = auctions;
    ui.Sales = sales;
    state.SetIterationTime(PlayParkedSeason(league, ui, played));
  }
  const auto seasons = static_cast<double>(state.iterations());
  state.counters["matches"] = static_cast<double>(played.Matches) / seasons;
  state.counters["auctions"] = static_cast<double>(ui.Auctions) / seasons;
  state.counters["sold"] = static_cast<double>(ui.Sales) / seasons;
  state.counters["us_per_match"] = played.MicrosecondsPerMatch();
  state.counters["per_match_vs_34"] =
      compared ? played.MicrosecondsPerMatch() / playedSmallest.MicrosecondsPerMatch() : 1.0;
}

void FirstSeason(benchmark::State& state) { RunSeasons(state, true); }
void LaterSeason(benchmark::State& state) { RunSeasons(state, false); }

void LeagueSizes(benchmark::internal::Benchmark* benchmark) {
  for (const int clubs : {34, 64, 96, 128}) benchmark->Arg(clubs);
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstSeason)->Apply(LeagueSizes);
BENCHMARK(LaterSeason)->Apply(LeagueSizes);

}  // namespace
