#pragma once

#include <memory>

#include "league/game_lists.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/list_box.h"

class TCoach;

// The human coaches of the game: the people add one, remove one (his club
// gets a computer coach) or send one on holiday (the computer runs his club
// meanwhile).
class TcoachManagerDlg : public Form {
 public:
  TcoachManagerDlg();

  void Run();

  void ListBoxOfCoachesDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxOfCoachesClick();
  void addBtnClick();
  void removeBtnClick();
  void CheckBoxOnHolidayClick();
  void closeBtnClick();

  ListBox ListBoxOfCoaches{*this, "ListBoxOfCoaches"};
  Button addBtn{*this, "addBtn"};
  Button removeBtn{*this, "removeBtn"};
  CheckBox CheckBoxOnHoliday{*this, "CheckBoxOnHoliday"};
  BitBtn closeBtn{*this, "closeBtn"};

 private:
  void FillList();
  void UpdateButtons();
  TCoach* CoachAt(int index) const;
  TCoach* SelectedCoach() const { return CoachAt(ListBoxOfCoaches.ItemIndex()); }

  TListOfCoaches coaches_;  // the human coaches, shared with Coaches
  TCoach* selected_ = nullptr;
  bool showing_ = false;  // the holiday box is being set, not clicked
};

extern std::unique_ptr<TcoachManagerDlg> coachManagerDlg;
