#include "platform/event.h"

#include <exception>
#include <string>

#include "platform/application.h"
#include "platform/message_box.h"

namespace {
void ShowErrorBox(const std::string& text) {
  try {
    MessageBox(text + ".", Application::Title(), MessageIcon::Error);
  } catch (...) {
    // The error box itself failed; nothing more can be shown, and nothing may
    // cross into Qt.
  }
}
}  // namespace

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
