#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/timer.h"

class TTeam;

// The four league divisions in league-table order on one green window. A
// click on a club opens its squad; a click elsewhere closes the table, and
// an automatic table closes itself after ten ticks of Timer1.
class TclassificationDlg : public Form {
 public:
  static constexpr int kDivisions = 4;
  static constexpr int kRows = 8;

  TclassificationDlg();

  // Sorts the tables first. A round of 0 or less names no round.
  void Run(std::int16_t round, bool autoClose, TTeam* viewer);

  void FormCreate();
  void GoOn();
  void ListBoxDivisionDrawItem(int division, int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxDivisionClick(int division);
  void Timer1Timer();

  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};
  Label Label4{*this, "Label4"};
  ListBox ListBoxDivision1{*this, "ListBoxDivision1"};
  ListBox ListBoxDivision2{*this, "ListBoxDivision2"};
  ListBox ListBoxDivision3{*this, "ListBoxDivision3"};
  ListBox ListBoxDivision4{*this, "ListBoxDivision4"};
  Timer Timer1;

  std::int16_t TickCount = 0;
  TTeam* Viewer = nullptr;
  bool AutoClose = false;

  // The squad window of `club` seen by `viewer`.
  std::function<void(TTeam& club, TTeam* viewer)> RunSquad;

 private:
  ListBox& Division(int division);
  Label& Title(int division);
};

extern std::unique_ptr<TclassificationDlg> classificationDlg;
