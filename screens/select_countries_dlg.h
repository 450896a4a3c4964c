#pragma once

#include <memory>

#include "league/country_selection.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

// The countries whose team files make up a new game, 34 to 128 clubs.
class TselectCountriesDlg : public Form {
 public:
  TselectCountriesDlg();

  // True when closed by OK with 34 to 128 teams chosen; the countries'
  // Selected and TeamCount then say which files the game loads. The team
  // files a game could not field are not counted and are told in one box.
  bool Run();

  void ListBoxOfCountriesClick();
  void OKBtnClick();
  void selectAllBtnClick();
  void DrawCountry(int index, const TRect& rect, TOwnerDrawState state);

  ListBox ListBoxOfCountries{*this, "ListBoxOfCountries"};
  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};
  Label Label4{*this, "Label4"};
  Label textAvailableTeams{*this, "textAvailableTeams"};
  Label textSelectedTeams{*this, "textSelectedTeams"};
  Label textAvailableCountries{*this, "textAvailableCountries"};
  Label textSelectedCountries{*this, "textSelectedCountries"};
  Label labelSelect{*this, "labelSelect"};
  Label labelWarning{*this, "labelWarning"};
  BitBtn OKBtn{*this, "OKBtn"};
  BitBtn CancelBtn{*this, "CancelBtn"};
  Button selectAllBtn{*this, "selectAllBtn"};

  TCountrySelection Selection;

 private:
  void ShowSelection();
};

extern std::unique_ptr<TselectCountriesDlg> selectCountriesDlg;
