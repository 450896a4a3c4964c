// Resident memory over many seasons of a 128-club league: the growth from
// season 10 to season 300 is what the game keeps of each season for good.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "bench/headless_league.h"
#include "league/game_driver.h"

namespace {

constexpr int kClubs = 128;
constexpr int kFirstMeasure = 10;
constexpr int kLastMeasure = 300;
constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double HeapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / kMegabyte; }

void MemoryOverSeasons(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  for (auto _ : state) {
    if (!session.NewLeague({kClubs})) {
      state.SkipWithError("the default league could not be built");
      return;
    }
    // Free memory of earlier games goes back to the system, so that what
    // the seasons take shows in the resident memory.
    malloc_trim(0);
    double resident = 0;
    double heap = 0;
    for (int season = 1; season <= kLastMeasure; ++season) {
      PlaySeason();
      if (season != kFirstMeasure) continue;
      resident = ResidentMegabytes();
      heap = HeapMegabytes();
    }
    state.counters["rss_10_mb"] = resident;
    state.counters["rss_300_mb"] = ResidentMegabytes();
    state.counters["rss_growth_mb"] = ResidentMegabytes() - resident;
    state.counters["heap_growth_mb"] = HeapMegabytes() - heap;
  }
}
BENCHMARK(MemoryOverSeasons)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
