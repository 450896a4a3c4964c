// Plays seeded leagues of 34, 64 and 128 clubs for 30 seasons each and writes
// the saved game after every season to <folder>/<clubs>-<season>.t98, so two
// builds can be compared byte for byte (scripts/check_seeded_games.sh).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/headless_league.h"
#include "league/game_driver.h"

namespace {
constexpr int kSeasons = 30;
constexpr int kLeagueSizes[] = {34, 64, 128};
// Two clubs with human coaches on holiday bring the rules about human
// coaches into play without anybody being asked.
constexpr int kHumansOnHoliday = 2;

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  BenchUi ui;
  HeadlessSession session(ui);
  for (const int clubs : kLeagueSizes) {
    if (!session.NewLeague({clubs, 1998, kHumansOnHoliday})) {
      std::fprintf(stderr, "no league of %d clubs could be built\n", clubs);
      return 1;
    }
    for (int season = 1; season <= kSeasons; ++season) {
      PlaySeason();
      WriteFile(folder / (std::to_string(clubs) + "-" + std::to_string(season) + ".t98"),
                SavedGameBytes());
    }
    std::printf("%d clubs: %lld matches, %lld auctions, %lld players sold\n", clubs,
                static_cast<long long>(ui.Matches), static_cast<long long>(ui.Auctions),
                static_cast<long long>(ui.Sales));
    ui.Matches = ui.Auctions = ui.Sales = 0;
  }
  return 0;
}
