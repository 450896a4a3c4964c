// The live match-day screen of a 128-club league: every tick of its clock
// with the repaint it causes, and a full redraw of the window. Offscreen
// unless QT_QPA_PLATFORM names another platform (xcb under Xvfb).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/headless_league.h"
#include "league/fixture_tables.h"
#include "league/game_driver.h"
#include "league/game_state.h"
#include "league/match_days.h"
#include "platform/application.h"
#include "platform/timer.h"
#include "screens/journey_dlg.h"

namespace {

using BenchClock = std::chrono::steady_clock;

// The match days run on the real screen.
class LiveScreenUi : public BenchUi {
 public:
  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override {
    return ::RunMatchDay(mode, caption);
  }
  void ShowMatchRow(TGame& game) override { ::ShowMatchRow(game); }
  void PauseMatchClock() override { ::PauseMatchClock(); }
  void ResumeMatchClock() override { ::ResumeMatchClock(); }
};

double Microseconds(BenchClock::duration elapsed) {
  return std::chrono::duration<double, std::micro>(elapsed).count();
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  return samples[index];
}

// One league day per iteration (its time the mean of its ticks), each tick of the day's clock
// measured with the painting it leaves pending. With `fullRedraw` the sample is instead a whole
// repaint of the window after each tick.
void RunLiveScreen(benchmark::State& state, bool fullRedraw) {
  LiveScreenUi ui;
  HeadlessSession session(ui);
  if (!session.NewLeague({128})) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  journeyDlg = CreateForm<TjourneyDlg>();
  std::vector<double> samples;
  journeyDlg->GameTimer.OnTimer = [&samples, fullRedraw] {
    auto start = BenchClock::now();
    journeyDlg->MinutePassed();
    Application::ProcessMessages();
    if (fullRedraw) {
      start = BenchClock::now();
      journeyDlg->Invalidate();
      Application::ProcessMessages();
    }
    samples.push_back(Microseconds(BenchClock::now() - start));
  };
  StartSeason();
  std::int16_t round = 1;
  for (auto _ : state) {
    if (round > kLeagueRounds) {
      StartSeason();
      round = 1;
    }
    Game().CurrentRound = round++;
    const std::size_t first = samples.size();
    PlayLeagueDay();
    double dayMicroseconds = 0;
    for (std::size_t i = first; i < samples.size(); ++i) dayMicroseconds += samples[i];
    state.SetIterationTime(dayMicroseconds / 1e6 / static_cast<double>(samples.size() - first));
  }
  state.counters["ticks"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.counters["max_us"] = Percentile(samples, 1.0);
  journeyDlg.reset();
}

// Time per tick: the mean over every tick of the days played.
void LiveScreenTick(benchmark::State& state) { RunLiveScreen(state, false); }
// Time per full repaint of the window.
void LiveScreenFullRedraw(benchmark::State& state) { RunLiveScreen(state, true); }

// The league days of a season, some 1300 ticks.
BENCHMARK(LiveScreenTick)
    ->UseManualTime()
    ->Iterations(kLeagueRounds)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveScreenFullRedraw)
    ->UseManualTime()
    ->Iterations(kLeagueRounds)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
