#pragma once

#include <cstdint>
#include <memory>

#include "league/game.h"
#include "league/game_lists.h"
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"

class TGame;
class TPlayer;
class TTeam;

// One club's side of a match: the score, the referee, the match's events,
// and the players on the pitch and on the bench. A person whose club has
// substitutions left swaps one for the other here.
class TsubstitutionDlg : public Form {
 public:
  TsubstitutionDlg();

  // Returns when the person continues.
  void Run(SubstitutionReason reason, TTeam& club, TGame& game);

  void ListEvents();
  void UpdateSubstituteButton();
  void ListBoxOfSelectedPlayersClick();
  void listBoxOfSubstitutePlayersClick();
  void substituteBtnClick();
  void checkViewRedCardsMouseUp();
  void checkViewInjuriesMouseUp();
  void textRefereeClick();
  void DrawSelectedPlayers(int index, const TRect& rect, TOwnerDrawState state);
  void DrawSubstitutePlayers(int index, const TRect& rect, TOwnerDrawState state);

  ListBox ListBoxOfEvents{*this, "ListBoxOfEvents"};
  CheckBox checkViewRedCards{*this, "checkViewRedCards"};
  CheckBox checkViewInjuries{*this, "checkViewInjuries"};
  GroupBox GroupBox1{*this, "GroupBox1"};
  Label textReferee{GroupBox1, "textReferee"};
  BitBtn OKBtn{*this, "OKBtn"};
  GroupBox groupBoxSubstitution{*this, "groupBoxSubstitution"};
  BitBtn substituteBtn{groupBoxSubstitution, "substituteBtn"};
  ListBox ListBoxOfSelectedPlayers{groupBoxSubstitution, "ListBoxOfSelectedPlayers"};
  ListBox listBoxOfSubstitutePlayers{groupBoxSubstitution, "listBoxOfSubstitutePlayers"};

  SubstitutionReason Reason = ClubClicked;
  TGame* Game = nullptr;

 private:
  void FillPlayerLists();
  void ShowPlayerLists(bool shown);
  TPlayer* SelectedPitchPlayer() const;
  TPlayer* SelectedBenchPlayer() const;

  TTeam* club_ = nullptr;
  // Share the squad's handles; own nothing.
  TListOfPlayers pitchPlayers_;
  TListOfPlayers benchPlayers_;
};

extern std::unique_ptr<TsubstitutionDlg> substitutionDlg;
