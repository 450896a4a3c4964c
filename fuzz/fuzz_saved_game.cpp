// The saved-game reader on arbitrary bytes, into a fresh game. It may refuse,
// never crash, and a game it accepts saves to bytes that read back and save
// the same again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/saved_game.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {
// Reading only moves the progress window; any other window is a finding.
class ProgressOnlyUi : public GameUi {
 public:
  TTorObject* ShowObjectList(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                             TTorList&) override {
    std::abort();
  }
  bool RunCoachProfile(TCoach&) override { std::abort(); }
  TPlayer* ShowObservedPlayers(TCoach&) override { std::abort(); }
  void ShowStadium(TTeam&, TStadium&, bool) override { std::abort(); }
  bool RunPlayerAuction(TTeam&, TPlayer&, std::int32_t) override { std::abort(); }
  bool RunSalaryDemand(TTeam&, TPlayer&, std::int32_t, std::uint8_t) override { std::abort(); }
  bool RunJobOffer(TCoach&, TTeam&) override { std::abort(); }
  void PauseMatchClock() override { std::abort(); }
  void ResumeMatchClock() override { std::abort(); }
  void ShowMatchRow(TGame& /*game*/) override { std::abort(); }
  void RunSubstitution(std::int16_t, TTeam&, TGame&) override { std::abort(); }
  void RunForcedSubstitution(TPlayer&, TTeam&, TGame&) override { std::abort(); }
  std::uint8_t RunPenaltyKick(TTeam&, TTeam&, TPlayer*&) override { std::abort(); }
  void ShowShootOut(TShootOut&) override { std::abort(); }
  void ShowAbout() override { std::abort(); }
  bool RunSelectGame(std::string&) override { std::abort(); }
  bool SelectCountries() override { std::abort(); }
  std::size_t ChooseCurrency() override { std::abort(); }
  void RunPrepareGame(TGame&, TTeam&, std::int32_t) override { std::abort(); }
  bool RunMatchDay(std::uint8_t, const std::string&) override { std::abort(); }
  void ShowLeagueTable(std::int16_t, bool, TTeam*) override { std::abort(); }
  void ShowCupDraw() override { std::abort(); }
  void RepaintMainWindow() override { std::abort(); }
  void ShowEndOfSeason(TTeam&, TTeam&) override { std::abort(); }
  void SetProgress(std::int32_t) override {}
  void OpenProgress(const std::string&, std::int32_t) override {}
  void CloseProgress() override {}
  void ShowError(const std::string&) override { std::abort(); }
  void GetHumanPlayers() override { std::abort(); }
};

// The game `bytes` hold, saved again; nothing when they are refused.
std::optional<std::vector<std::uint8_t>> Resaved(std::vector<std::uint8_t> bytes) {
  ReplaceGame(std::make_unique<GameState>());
  BinaryFile file = BinaryFile::FromBytes("fuzz.t98", std::move(bytes));
  try {
    ReadSavedGame(file);
  } catch (const FileError&) {
    return std::nullopt;
  }
  BinaryFile out = BinaryFile::CreateWrite("fuzz.t98");
  WriteSavedGame(out, "fuzz");
  return out.Bytes();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzCountries countries;
  static ProgressOnlyUi ui;
  SetGameUi(&ui);
  countries.Reset();
  const std::optional<std::vector<std::uint8_t>> first = Resaved(FuzzBytes(data, size));
  if (!first) return 0;
  const std::optional<std::vector<std::uint8_t>> second = Resaved(*first);
  FuzzRequire(second.has_value() && *second == *first);
  return 0;
}
