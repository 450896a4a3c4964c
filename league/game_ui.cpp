/*
 * Keeps the one registered window interface in a plain pointer, so it must be set before the first
 * window call and outlive the last.
 */
#include "league/game_ui.h"

#include <stdexcept>

#include "platform/binary_file.h"
#include "platform/cp1252.h"

namespace {
GameUi* registered = nullptr;
}  // namespace

GameUi& Ui() {
  if (registered == nullptr) throw std::logic_error("Não há interface do jogo registada"_cp);
  return *registered;
}

void SetGameUi(GameUi* ui) { registered = ui; }

void ShowFilePosition(const BinaryFile& file) {
  Ui().SetProgress(static_cast<std::int32_t>(file.Position()));
}
