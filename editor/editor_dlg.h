#pragma once

#include <string>

#include "platform/button.h"
#include "platform/form.h"

// The base of the editor's team and player dialogs: OK accepts, Cancel does
// not, and the values are written into the edited object only on acceptance.
//
// Any other close (Escape, the close box) counts as Cancel while Cancel is
// shown; while it is hidden (the new-team wizard) only OK closes the dialog.
class TEditorDlg : public Form {
 public:
  TEditorDlg(std::string name, const std::string& caption);

  // The buttons' handlers: accept / refuse and close.
  virtual void OKBtnClick();
  virtual void CancelBtnClick();

  Button OKBtn{*this, "OKBtn"};
  Button CancelBtn{*this, "CancelBtn"};

 protected:
  // Shows the dialog modally and answers whether it was accepted.
  bool RunModal();
  void Accept();
  void Refuse();
  // Puts OK and Cancel side by side at the right of a dialog `clientWidth`
  // wide, at `top`, and gives the dialog its frame (with these border icons),
  // ending below them.
  void PlaceButtons(int clientWidth, int top, TBorderIcons icons = 0);

 private:
  bool accepted_ = false;
  int okLeft_ = 0;
};
