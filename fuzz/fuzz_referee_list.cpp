// referee.txe on arbitrary bytes, read into a fresh game each time.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "league/game_state.h"
#include "league/referee.h"
#include "platform/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzScratch scratch;
  ReplaceGame(std::make_unique<GameState>());
  TListOfReferees referees;
  try {
    referees.LoadFromRefereeFile(scratch.Write("referee.txe", data, size));
  } catch (const FileError&) {
  }
  return 0;
}
