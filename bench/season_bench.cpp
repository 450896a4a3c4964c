// Whole seasons played headless.
#include <benchmark/benchmark.h>

#include "bench/headless_league.h"
#include "league/game_driver.h"

namespace {

void PlayOneSeason(benchmark::State& state) {
  HeadlessUi ui;
  HeadlessSession session(ui);
  if (!session.NewLeague({48})) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  for (auto _ : state) PlaySeason();
}
BENCHMARK(PlayOneSeason)->Unit(benchmark::kMillisecond);

}  // namespace
