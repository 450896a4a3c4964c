#pragma once

#include <cstdint>
#include <memory>

#include "league/game_lists.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"

class TGame;
class TPlayer;
class TTeam;

// Asks a person which bench player replaces his injured player. Closed
// without a choice, the club plays on short.
class TforcedSubstitutionDlg : public Form {
 public:
  TforcedSubstitutionDlg();

  // Nothing when the club has no substitution left.
  void Run(TPlayer& injured, TTeam& club, TGame& game);

  // The choice follows the selected row. Not named Update, which repaints
  // a form.
  void UpdateChoice();
  void ListBoxOfSubstitutePlayersClick();
  void ListBoxOfSubstitutePlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);
  void OKBtnClick();

  Label Label1{*this, "Label1"};
  Bevel Bevel1{*this, "Bevel1"};
  ListBox ListBoxOfSubstitutePlayers{*this, "ListBoxOfSubstitutePlayers"};
  BitBtn OKBtn{*this, "OKBtn"};

  TPlayer* Chosen = nullptr;
  TPlayer* Injured = nullptr;
  TTeam* Team = nullptr;

 private:
  // Shares the squad's handles; owns nothing.
  TListOfPlayers substitutes_;
};

extern std::unique_ptr<TforcedSubstitutionDlg> forcedSubstitutionDlg;
