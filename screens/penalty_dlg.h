#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "league/game_lists.h"
#include "league/penalty_kick.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/panel.h"
#include "platform/system.h"
#include "platform/timer.h"

class TPlayer;
class TTeam;

// A penalty of a match in which a person's club shoots or defends. A human
// shooter picks the taker; the kick comes two seconds after "Chutar" (a
// computer taker is named after one second and kicks after three), and the
// window closes by itself two seconds after the kick.
class TpenaltyDlg : public Form {
 public:
  TpenaltyDlg();

  // Answers the outcome of the kick and its taker in `taker`.
  PenaltyOutcome Run(TTeam& shooter, TTeam& defender, TPlayer*& taker);

  void FormCloseQuery(bool& canClose);
  void shootBtnClick();
  void Timer1Timer();
  void ListBoxOfPlayersClick();
  void ListBoxOfPlayersDrawItem(int index, const TRect& rect, TOwnerDrawState state);

  Label Label1{*this, "Label1"};
  Label LabelChoose{*this, "LabelChoose"};
  Label labelResult{*this, "labelResult"};
  Bevel Bevel1{*this, "Bevel1"};
  ListBox ListBoxOfPlayers{*this, "ListBoxOfPlayers"};
  BitBtn shootBtn{*this, "shootBtn"};
  Timer Timer1;

  bool MayClose = false;
  std::int16_t Ticks = 0;
  PenaltyOutcome Outcome = NoPenaltyKick;
  // The shooting club's players on the pitch, for a person's choice.
  TListOfPlayers Candidates;
  TTeam* Shooter = nullptr;
  TTeam* Defender = nullptr;
  TPlayer* Taker = nullptr;

 private:
  void PrepareHumanShooter();
  void PrepareComputerShooter();
  void ShowChoice(bool shown);
  void ApplyClubColours(const TTeam& club);

  std::optional<HourglassCursor> hourglass_;
};

extern std::unique_ptr<TpenaltyDlg> penaltyDlg;
