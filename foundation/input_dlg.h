#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"

// The flags of the text input.
inline constexpr std::int32_t kInputEmptyAllowed = 1;  // an empty text may be confirmed
inline constexpr std::int32_t kInputCancelShown = 4;
inline constexpr std::int32_t kInputUpperCase = 8;  // typed letters become upper case

// The one-line text input. Without its cancel button it closes only by OK.
class TInputDlg : public Form {
 public:
  TInputDlg();

  // Shows the window with `text` in the edit; on OK the text receives what
  // was typed, cut to `capacity`. Answers whether OK was pressed.
  bool Run(std::string& text, std::size_t capacity, const std::string& prompt,
           const std::string& caption, std::int16_t maxLength, std::int32_t flags);

  // OK is enabled when an empty text is allowed or the edit holds one.
  // Named after its event, since a form's Update repaints it.
  void inputTextChange();
  void OKBtnClick();
  void CancelBtnClick();

  Label textLabel{*this, "textLabel"};
  Edit inputText{*this, "inputText"};
  Button OKBtn{*this, "OKBtn"};
  Button CancelBtn{*this, "CancelBtn"};

 private:
  void PlaceButtons();

  bool accepted_ = false;
  std::int32_t flags_ = 0;
};

// Runs a new text input window and frees it (see TInputDlg::Run).
bool InputText(std::string& text, std::size_t capacity, const std::string& prompt,
               const std::string& caption, std::int16_t maxLength, std::int32_t flags);
