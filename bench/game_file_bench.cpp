// A new game of 128 clubs, and its saved game written and read, in memory and
// on disk, at the start of the third season.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench/headless_league.h"
#include "league/game_driver.h"
#include "league/game_state.h"
#include "league/saved_game.h"
#include "platform/binary_file.h"
#include "platform/files.h"

namespace {

constexpr int kClubs = 128;
constexpr int kSeasonsBeforeSaving = 2;
constexpr const char* kSavedGameName = "BENCH";

void NewGame128(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  for (auto _ : state)
    if (!session.NewLeague({kClubs})) state.SkipWithError("the default league could not be built");
}
BENCHMARK(NewGame128)->Unit(benchmark::kMillisecond);

// A league at the start of its third season, to save; false (and the
// benchmark skipped) when it cannot be built.
bool PlayedLeague(benchmark::State& state, HeadlessSession& session) {
  if (!session.NewLeague({kClubs})) {
    state.SkipWithError("the default league could not be built");
    return false;
  }
  for (int season = 0; season < kSeasonsBeforeSaving; ++season) PlaySeason();
  // A game is saved during a round.
  Game().CurrentRound = 1;
  Game().SavedGameName = kSavedGameName;
  return true;
}

void SaveInMemory(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  if (!PlayedLeague(state, session)) return;
  for (auto _ : state) benchmark::DoNotOptimize(SavedGameBytes().size());
  state.counters["bytes"] = static_cast<double>(SavedGameBytes().size());
}
BENCHMARK(SaveInMemory)->Unit(benchmark::kMillisecond);

void LoadFromMemory(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  if (!PlayedLeague(state, session)) return;
  const std::vector<std::uint8_t> bytes = SavedGameBytes();
  for (auto _ : state) {
    BinaryFile file = BinaryFile::FromBytes("bench.t98", bytes);
    ReplaceGame(std::make_unique<GameState>());
    ReadSavedGame(file);
  }
}
BENCHMARK(LoadFromMemory)->Unit(benchmark::kMillisecond);

// As SaveGame writes, without its pause: the bytes to a temporary file, synced
// and renamed over the saved game.
void WriteSavedGameFile(const std::string& path) {
  BinaryFile file = BinaryFile::CreateWrite(path);
  WriteSavedGame(file, "Bench");
  file.Commit();
}

void SaveToDisk(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  if (!PlayedLeague(state, session)) return;
  const std::string path = SavedGamePath(kSavedGameName);
  for (auto _ : state) WriteSavedGameFile(path);
  std::filesystem::remove(path);
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

void LoadFromDisk(benchmark::State& state) {
  BenchUi ui;
  HeadlessSession session(ui);
  if (!PlayedLeague(state, session)) return;
  const std::string path = SavedGamePath(kSavedGameName);
  WriteSavedGameFile(path);
  for (auto _ : state) LoadSavedGame(kSavedGameName);
  std::filesystem::remove(path);
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
