/*
 * Turns an exception from a handler into a ShowError call and a false answer, so it cannot unwind
 * into Qt.
 */
#include "platform/event.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/error_message.h"

bool RunHandler(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    ShowError(ErrorMessage::RunTime(error));
  } catch (...) {
    ShowError(ErrorMessage::RunTime("Erro desconhecido"));
  }
  return false;
}
