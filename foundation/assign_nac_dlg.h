#pragma once

#include <memory>
#include <string>

#include "foundation/nationality.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"

// Asks which country an unknown country code of a team file stands for, or
// adds a new country for it. It cannot be left without an answer: it has no
// cancel button, and Escape and the window's close do nothing.
class TassignNacDlg : public Form, public UnknownCountryResolver {
 public:
  TassignNacDlg();

  // Answers the code to use for `code`: a listed country's, or `code` itself
  // when a new country was added for it. The caller records the answer.
  std::string Run(const std::string& code, const std::string& subject);
  std::string ResolveCountry(const std::string& code, const std::string& subject) override {
    return Run(code, subject);
  }

  // Takes the selected country's code and enables OK. Named after its
  // event, since a form's Update repaints it.
  void comboBoxOfCountriesChange();
  void OKBtnClick();
  // Adds a country named by the person under the unknown code: the code must
  // be three of A-Z, 0-9, the name must be new.
  void AddBtnClick();
  void DrawFlagAndCountry(int index, const TRect& rect, TOwnerDrawState state);

  Label textDescricao{*this, "textDescricao"};
  ComboBox comboBoxOfCountries{*this, "comboBoxOfCountries"};
  Label Label2{*this, "Label2"};
  Button AddBtn{*this, "AddBtn"};
  Button OKBtn{*this, "OKBtn"};

 private:
  bool accepted_ = false;
  std::string unknownCode_;
  std::string chosenCode_;
};

extern std::unique_ptr<TassignNacDlg> assignNacDlg;
