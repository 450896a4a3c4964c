#include "league/game_ui.h"

#include <stdexcept>

namespace {
GameUi* registered = nullptr;
}  // namespace

GameUi& Ui() {
  if (registered == nullptr) throw std::logic_error("No GameUi is registered");
  return *registered;
}

void SetGameUi(GameUi* ui) { registered = ui; }
