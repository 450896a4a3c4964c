/*
 * Builds error messages and hands each to the registered sink or, without one, to the message box.
 * The sink gets the message as built; for the box, Shown adds the closing stop.
 */
#include "platform/error_message.h"

#include <utility>

#include "platform/application.h"
#include "platform/message_box.h"

namespace {
// Not owned: a sink must outlive its registration.
ErrorSink* registered = nullptr;
}  // namespace

ErrorMessage ErrorMessage::Program(std::string text) { return {kErrorCaption, std::move(text)}; }

ErrorMessage ErrorMessage::RunTime(std::string text) {
  return {Application::Title(), std::move(text)};
}

ErrorMessage ErrorMessage::RunTime(const std::exception& error) { return RunTime(error.what()); }

ErrorMessage ErrorMessage::RunTime(const std::vector<std::string>& texts) {
  std::string joined = texts.empty() ? std::string() : texts.front();
  // "A" and "B" become "A.\nB"; the last stop is left to Shown.
  for (std::size_t i = 1; i < texts.size(); ++i) joined += ".\n" + texts[i];
  return RunTime(std::move(joined));
}

ErrorMessage ErrorMessage::Notice(std::string caption, std::string fileName) {
  return {std::move(caption), std::move(fileName), true};
}

void SetErrorSink(ErrorSink* sink) { registered = sink; }

void ShowError(const ErrorMessage& error) {
  // The sink is called inside the try as well, so an exception from it is swallowed too.
  try {
    if (registered != nullptr) {
      registered->Show(error);
      return;
    }
    MessageBox(error.Shown(), error.caption,
               error.notice ? MessageIcon::Information : MessageIcon::Error);
  } catch (...) {
    // Nothing may cross into Qt from here, the trampoline's last resort.
  }
}
