// The match model alone: the first league day of a 128-club league, its 16
// matches replayed minute by minute from the same state again and again, next
// to the floor of the same number of bare draws of the game's generator.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/headless_league.h"
#include "league/game.h"
#include "league/game_driver.h"
#include "league/game_state.h"
#include "league/match_day_clock.h"
#include "league/match_days.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/random.h"

namespace {

using BenchClock = std::chrono::steady_clock;

constexpr std::int16_t kMinutes = 90;

// Runs `OnLeagueDay` on the first league day, before its clock starts.
class LeagueDayUi : public BenchUi {
 public:
  bool RunMatchDay(TMatchDayClock::Mode mode, const std::string& caption) override {
    if (mode == TMatchDayClock::LeagueDay && OnLeagueDay) std::exchange(OnLeagueDay, nullptr)();
    return BenchUi::RunMatchDay(mode, caption);
  }

  std::function<void()> OnLeagueDay;
};

// Everything the minutes of a match change, kept so the same minutes can be
// played again: the players of both clubs, the clubs' match fields, the
// events and the generator.
class DaySnapshot {
 public:
  explicit DaySnapshot(const std::vector<TGame*>& games) : games_(games), random_(GameRandom()) {
    for (TGame* game : games_) {
      for (TTeam* club : {game->Home, game->Away}) {
        clubs_.push_back({club, club->SubstitutionsLeft, club->MatchGoals, club->LineStrength,
                          club->AnnulledGoals});
        ForEachItem<TPlayer>(club->Squad, [this](TPlayer& player) {
          players_.push_back({&player, player});
        });
      }
    }
  }

  void Restore() {
    for (TGame* game : games_) game->Events.Clear();
    // The events of the replays are dropped records; they are freed now and
    // then, as the end of a season would free them.
    if (++restores_ % kRestoresBetweenFreeing == 0) Game().FreeDroppedRecords();
    for (const ClubFields& fields : clubs_) {
      fields.Club->SubstitutionsLeft = fields.SubstitutionsLeft;
      fields.Club->MatchGoals = fields.MatchGoals;
      fields.Club->LineStrength = fields.LineStrength;
      fields.Club->AnnulledGoals = fields.AnnulledGoals;
    }
    for (const auto& [player, saved] : players_) *player = saved;
    GameRandom() = random_;
  }

  const RandomGenerator& Random() const { return random_; }

 private:
  struct ClubFields {
    TTeam* Club;
    std::int16_t SubstitutionsLeft, MatchGoals;
    std::array<std::int16_t, 4> LineStrength;
    std::int16_t AnnulledGoals;
  };
  static constexpr int kRestoresBetweenFreeing = 256;

  std::vector<TGame*> games_;
  RandomGenerator random_;
  int restores_ = 0;
  std::vector<ClubFields> clubs_;
  std::vector<std::pair<TPlayer*, TPlayer>> players_;
};

void PlayDay(const std::vector<TGame*>& games) {
  for (std::int16_t minute = 1; minute <= kMinutes; ++minute)
    for (TGame* game : games) game->RunMinute(minute);
}

bool SameSequence(RandomGenerator a, RandomGenerator b) {
  for (int i = 0; i < 4; ++i)
    if (a.NextU64() != b.NextU64()) return false;
  return true;
}

// The draws from `from` to `to`, one step of the generator each.
std::int64_t DrawsBetween(RandomGenerator from, const RandomGenerator& to) {
  constexpr std::int64_t kMostDraws = 1 << 24;
  std::int64_t draws = 0;
  while (!SameSequence(from, to) && draws < kMostDraws) {
    from.NextU64();
    ++draws;
  }
  return draws;
}

double Seconds(BenchClock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

void RunMatches(benchmark::State& state, const std::vector<TGame*>& games) {
  DaySnapshot snapshot(games);
  PlayDay(games);
  const std::int64_t draws = DrawsBetween(snapshot.Random(), GameRandom());
  const auto matches = static_cast<double>(games.size());
  double matchSeconds = 0;
  double floorSeconds = 0;
  for (auto _ : state) {
    snapshot.Restore();
    const auto start = BenchClock::now();
    PlayDay(games);
    const auto played = BenchClock::now();
    for (std::int64_t i = 0; i < draws; ++i) benchmark::DoNotOptimize(Random(1000));
    const auto drawn = BenchClock::now();
    matchSeconds += Seconds(played - start);
    floorSeconds += Seconds(drawn - played);
    state.SetIterationTime(Seconds(played - start) / matches);
  }
  snapshot.Restore();
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["draws"] = static_cast<double>(draws) / matches;
  state.counters["floor_us"] = floorSeconds / iterations / matches * 1e6;
  state.counters["vs_draws"] = matchSeconds / floorSeconds;
}

// Time per match: the mean of the day's 16 matches. vs_draws is the cost of a
// match over the cost of its own draws alone (floor_us).
void LeagueMatch(benchmark::State& state) {
  LeagueDayUi ui;
  HeadlessSession session(ui);
  if (!session.NewLeague({128})) {
    state.SkipWithError("the default league could not be built");
    return;
  }
  ui.OnLeagueDay = [&state] {
    std::vector<TGame*> games;
    ForEachItem<TGame>(*Game().DayGames, [&games](TGame& game) {
      if (game.HasClubs()) games.push_back(&game);
    });
    RunMatches(state, games);
  };
  StartSeason();
  Game().CurrentRound = 1;
  PlayLeagueDay();
}
BENCHMARK(LeagueMatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
