#pragma once

#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

class TCoach;
class TPlayer;
class TTeam;

// The players a human coach observes, with their clubs and the prices asked
// of his club. It removes them from his list directly, and keeps him here
// until he observes 15 players or fewer.
class TObservedPlayersDlg : public Form {
 public:
  TObservedPlayersDlg();

  // Answers the player whose club the coach wants to see, or nil.
  TPlayer* Run(TCoach& coach);

  void ListBoxObservedPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void ListBoxObservedPlayersClick();
  void removeBtnClick();
  void teamBtnClick();
  void clearBtnClick();
  void closeBtnClick();
  void FormCloseQuery(bool& canClose);

  ListBox ListBoxObservedPlayers{*this, "ListBoxObservedPlayers"};
  Label Memo1{*this, "Memo1"};
  Button removeBtn{*this, "removeBtn"};
  Button teamBtn{*this, "teamBtn"};
  Button clearBtn{*this, "clearBtn"};
  Button closeBtn{*this, "closeBtn"};

 private:
  void UpdateButtons();
  bool OverTheLimit() const;
  TPlayer* PlayerAt(int index) const;

  TCoach* coach_ = nullptr;
  TTeam* club_ = nullptr;
  TPlayer* result_ = nullptr;
};

extern std::unique_ptr<TObservedPlayersDlg> ObservedPlayersDlg;
