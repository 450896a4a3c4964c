#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "league/player_search.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

class TPlayer;
class TTeam;

// The player search of a human coach: players of every club by name, skill,
// position, nationality, asking price and club, with the prices their clubs
// ask of his. The filters and the rows found stay while the same coach comes
// back, and are cleared for another.
class TcheckPlayerDlg : public Form {
 public:
  TcheckPlayerDlg();

  // Answers the player whose club the coach wants to see, or nil.
  TPlayer* Run(TTeam& viewer);

  // The filters as the controls set them.
  TPlayerSearch Search() const;

  void FormCreate();
  void findBtnClick();
  void ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void comboCountryDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void OKBtnClick();
  void teamBtnClick();
  void ListBoxOfPlayersClick();
  void clearNameBtnClick();
  void clearPriceBtnClick();
  void myCountryBtnClick();
  void textNameChange();

  Label labelName{*this, "labelName"};
  Edit textName{*this, "textName"};
  BitBtn clearNameBtn{*this, "clearNameBtn"};
  Label labelSkill{*this, "labelSkill"};
  ComboBox comboSkill{*this, "comboSkill"};
  BitBtn clearSkillBtn{*this, "clearSkillBtn"};
  Label labelPosition{*this, "labelPosition"};
  ComboBox comboPosition{*this, "comboPosition"};
  BitBtn clearPositionBtn{*this, "clearPositionBtn"};
  Label labelCountry{*this, "labelCountry"};
  ComboBox comboCountry{*this, "comboCountry"};
  BitBtn clearCountryBtn{*this, "clearCountryBtn"};
  Button myCountryBtn{*this, "myCountryBtn"};
  Label labelPrice{*this, "labelPrice"};
  ComboBox comboPrice{*this, "comboPrice"};
  BitBtn clearPriceBtn{*this, "clearPriceBtn"};
  CheckBox checkBoxNotMyTeam{*this, "checkBoxNotMyTeam"};
  Label labelMoney{*this, "labelMoney"};
  Label textMoney{*this, "textMoney"};
  ListBox ListBoxOfPlayers{*this, "ListBoxOfPlayers"};
  Button findBtn{*this, "findBtn"};
  Button teamBtn{*this, "teamBtn"};
  Button OKBtn{*this, "OKBtn"};

  // The players of the rows, in row order.
  const std::vector<TPlayer*>& Rows() const { return rows_; }

 private:
  void FillChoices();
  void ForgetSearch();
  void ClearOnDelete(ComboBox& box);
  TPlayer* PlayerAt(int index) const;

  TPlayer* result_ = nullptr;
  TTeam* viewer_ = nullptr;
  std::int16_t lastCoachId_ = 0;
  std::array<SearchRange, kPriceRanges> priceRanges_{};
  // Each row's player itself, never read back from the row's text.
  std::vector<TPlayer*> rows_;
};

extern std::unique_ptr<TcheckPlayerDlg> checkPlayerDlg;
