#include "platform/event.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/message_box.h"

void ShowErrorBox(const std::string& text) {
  try {
    MessageBox(text + ".", Application::Title(), MessageIcon::Error);
  } catch (...) {
    // The error box itself failed; nothing more can be shown, and nothing may
    // cross into Qt.
  }
}

void ShowErrorBox(const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  std::string joined = texts.front();
  for (std::size_t i = 1; i < texts.size(); ++i) joined += ".\n" + texts[i];
  ShowErrorBox(joined);
}

bool RunHandler(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Erro desconhecido");
  }
  return false;
}
