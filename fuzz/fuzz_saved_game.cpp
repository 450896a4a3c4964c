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
#include "league/headless_ui.h"
#include "league/saved_game.h"
#include "platform/binary_file.h"
#include "platform/file_error.h"

namespace {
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
  static HeadlessUi ui;  // reading only moves the progress window
  SetGameUi(&ui);
  countries.Reset();
  const std::optional<std::vector<std::uint8_t>> first = Resaved(FuzzBytes(data, size));
  if (!first) return 0;
  const std::optional<std::vector<std::uint8_t>> second = Resaved(*first);
  FuzzRequire(second.has_value() && *second == *first);
  return 0;
}
