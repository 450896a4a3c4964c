// referee.txe on arbitrary bytes, read into a fresh game each time. Besides
// FileError, a list too long for the game's object ids is refused with the
// game's own error when the ids run out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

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
  } catch (const std::overflow_error&) {
  }
  return 0;
}
