// The file work of a new game and of the editor: every default team file read,
// and one written again, through the same readers and writers the programs use.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/data_folder.h"
#include "foundation/team_file.h"
#include "platform/binary_file.h"
#include "platform/files.h"

namespace {

std::vector<BinaryFile> DefaultTeamFiles() {
  std::vector<BinaryFile> files;
  for (const std::string& path : TeamFilePaths(ProgramFolder()))
    files.push_back(BinaryFile::OpenRead(path));
  return files;
}

void ReadEveryDefaultTeamFile(benchmark::State& state) {
  const std::vector<BinaryFile> files = DefaultTeamFiles();
  for (auto _ : state) {
    for (const BinaryFile& source : files) {
      BinaryFile file = BinaryFile::FromBytes(source.Path(), source.Bytes());
      TTeamFile team;
      team.LoadFromFile(file);
      benchmark::DoNotOptimize(team.Players.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(ReadEveryDefaultTeamFile);

void WriteOneTeamFileInMemory(benchmark::State& state) {
  const std::vector<BinaryFile> files = DefaultTeamFiles();
  if (files.empty()) {
    state.SkipWithError("no default team files beside the program");
    return;
  }
  BinaryFile source = BinaryFile::FromBytes(files.front().Path(), files.front().Bytes());
  TTeamFile team;
  team.LoadFromFile(source);
  for (auto _ : state) {
    BinaryFile out = BinaryFile::CreateWrite("bench.tvt");
    team.SaveToFile(out);
    benchmark::DoNotOptimize(out.Bytes().data());
  }
}
BENCHMARK(WriteOneTeamFileInMemory);

}  // namespace
