#pragma once

#include <memory>
#include <string>

#include "editor/editor_dlg.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"

class TPlayerAttr;

// One player: name, position and country.
class TEditPlayerDlg : public TEditorDlg {
 public:
  TEditPlayerDlg();

  // A player without a name opens with the position of the previous use.
  // Answers whether the person accepted; the name (with initial capitals),
  // the position and the country are stored only then. The star stays.
  bool Run(TPlayerAttr& player);

  // OK needs a position and a name (also after every click of a position).
  void UpdateControls();
  void textNameChange();
  // Shows the working country's name and flag.
  void UpdateFlag();
  // "Alterar": the country choice.
  void changeBtnClick();
  // The name gets initial capitals; a name left empty keeps the dialog open.
  void OKBtnClick() override;

  Label Label1{*this, "Label1"};
  Edit textName{*this, "textName"};
  GroupBox GroupBox1{*this, "GroupBox1"};
  RadioButton RadioKeeper{GroupBox1, "RadioKeeper"};
  RadioButton RadioDefender{GroupBox1, "RadioDefender"};
  RadioButton RadioMidfield{GroupBox1, "RadioMidfield"};
  RadioButton RadioForwarder{GroupBox1, "RadioForwarder"};
  GroupBox GroupBox2{*this, "GroupBox2"};
  Label textCountry{GroupBox2, "textCountry"};
  Image bitmapCountry{GroupBox2, "bitmapCountry"};
  Button changeBtn{GroupBox2, "changeBtn"};

 private:
  // The position of the radio button checked; -1 when none is.
  int CheckedPosition() const;

  TPlayerAttr* player_ = nullptr;
  std::string countryCode_;  // becomes the player's only on acceptance
};

extern std::unique_ptr<TEditPlayerDlg> EditPlayerDlg;
