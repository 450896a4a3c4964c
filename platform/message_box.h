#pragma once

#include <string>

#include "platform/form.h"

enum class MessageIcon { None, Information, Warning, Error, Question };
// The buttons: "OK"; "OK" and "Cancelar"; "Sim" and "Não".
enum class MessageButtons { Ok, OkCancel, YesNo };

// Shows a modal message box with the caption and text given (Windows-1252)
// and answers mrOk, mrCancel, mrYes or mrNo. `defaultButton` is the result of
// the button that Enter presses (0: the first). The box is a form named
// "MessageBox" with the label "Message" and the buttons "OKBtn", "CancelBtn",
// "YesBtn" and "NoBtn", so the test driver can answer it.
TModalResult MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                        MessageButtons buttons = MessageButtons::Ok,
                        TModalResult defaultButton = mrNone);
