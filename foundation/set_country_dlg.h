#pragma once

#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"

// The country choice of a team or a player: flags and names of every known
// country.
class TSetCountryDlg : public Form {
 public:
  TSetCountryDlg();

  // Answers the code of the country chosen, or `code` when the person
  // cancels. `subject` ends the prompt ("... nacionalidade do <subject>").
  std::string Run(const std::string& code, const std::string& subject);

  // Fills the list and selects the country of the code (on activation).
  void Start();
  // OK is enabled exactly when a known country is selected. Named after its
  // event, since a form's Update repaints it.
  void countryListChange();
  void OKBtnClick();
  void CancelBtnClick();
  void DrawFlagAndCountry(int index, const TRect& rect, TOwnerDrawState state);

  Label Label1{*this, "Label1"};
  ComboBox countryList{*this, "countryList"};
  Button OKBtn{*this, "OKBtn"};
  Button CancelBtn{*this, "CancelBtn"};

 private:
  bool accepted_ = false;
  std::string code_;
};

extern std::unique_ptr<TSetCountryDlg> SetCountryDlg;
