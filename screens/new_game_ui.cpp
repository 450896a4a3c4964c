#include "screens/new_game_ui.h"

#include <memory>
#include <utility>

#include "screens/currency_dlg.h"
#include "screens/get_teams_dlg.h"
#include "screens/select_countries_dlg.h"
#include "screens/select_game_dlg.h"

namespace {
// The name a saved game is kept under in the game.
constexpr std::size_t kSavedGameNameLength = 20;

// Runs a window that serves once, then destroys it.
template <typename T>
auto RunOnce(std::unique_ptr<T>& window) {
  const std::unique_ptr<T> used = std::move(window);
  return used->Run();
}
}  // namespace

bool NewGameUi::RunSelectGame(std::string& name) {
  return selectGameDlg->Run(name, kSavedGameNameLength);
}

bool NewGameUi::SelectCountries() { return RunOnce(selectCountriesDlg); }

std::size_t NewGameUi::ChooseCurrency() { return RunOnce(currencyDlg); }

void NewGameUi::GetHumanPlayers() { getTeamsDlg->Run(); }
