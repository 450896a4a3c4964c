#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"

// Event handlers are std::function members that window classes assign; the
// platform calls every one of them through RunHandler.
using NotifyEvent = std::function<void()>;

enum class MouseButton { mbLeft, mbRight, mbMiddle };
using MouseEvent = std::function<void(MouseButton button, TShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(TShiftState shift, int x, int y)>;
// Setting `key` to 0 consumes the key.
using KeyEvent = std::function<void(Word& key, TShiftState shift)>;
// Setting `canClose` to false keeps the window open.
using CloseQueryEvent = std::function<void(bool& canClose)>;

// The handler trampoline. Runs `body`; an exception never crosses Qt: a
// FileError, or any other exception, ends the running command with the error
// of ErrorMessage::RunTime (platform/error_message.h) and the message loop goes
// on. Answers true when the body ran to its end.
bool RunHandler(const std::function<void()>& body);

// Calls `handler` (when one is assigned) with `args` through the trampoline.
template <typename... Params, typename... Args>
bool Fire(const std::function<void(Params...)>& handler, Args&&... args) {
  if (!handler) return true;
  return RunHandler([&] { handler(std::forward<Args>(args)...); });
}
