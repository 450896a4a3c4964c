/*
 * Presents the coach changes gathered in Game().Lashes, then clears that list so that none is
 * shown twice.
 */
#include "league/lashes.h"

#include <cstdint>

#include "league/game_state.h"
#include "league/game_ui.h"
#include "platform/cp1252.h"

namespace {
constexpr std::int32_t kListAutoClose = 1;
}  // namespace

void ShowLashes() {
  TTorList& lashes = Game().Lashes;
  if (lashes.Count() > 0)
    Ui().ShowObjectList("Chicotadas Psicológicas"_cp, 0, 0, kListAutoClose, lashes);
  lashes.Clear();
}
