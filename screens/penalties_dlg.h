#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tor_object.h"
#include "league/shoot_out.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/timer.h"

class TPlayer;
class TShootOut;
class TTeam;

// One row of the shoot-out window: a pair of kicks, the away half empty
// until the away club has kicked.
class TCupPenalty : public TTorObject {
 public:
  std::string Describe(std::int32_t columns) const override;

  TPlayer* HomeKicker = nullptr;
  TPlayer* AwayKicker = nullptr;
  PenaltyOutcome HomeOutcome = NoPenaltyKick;  // before the kick too
  PenaltyOutcome AwayOutcome = NoPenaltyKick;
};

// The shoot-out of a level cup tie, kick by kick on Timer1; it closes by
// itself three seconds after the deciding kick (or, for a shoot-out decided
// by lot, three seconds after the first tick, with no kick shown).
class TPenaltiesDlg : public Form {
 public:
  TPenaltiesDlg();

  // Takes the kicks of `shootOut` until it is decided.
  void Run(TShootOut& shootOut);

  void FormCloseQuery(bool& canClose);
  void Timer1Timer();
  void Timer2Timer();
  void ListBoxPenaltiesDrawItem(int index, const TRect& rect, TOwnerDrawState state);

  Label Label1{*this, "Label1"};
  Label textHomeTeamName{*this, "textHomeTeamName"};
  Label textAwayTeamName{*this, "textAwayTeamName"};
  Label textResult{*this, "textResult"};
  ListBox ListBoxPenalties{*this, "ListBoxPenalties"};
  Timer Timer1;
  Timer Timer2;

  // The pairs of kicks, one TCupPenalty each.
  TTorList Rows;
  bool MayClose = false;

 private:
  void ShowClubName(Label& label, const TTeam& club);
  // The kick's row and the score.
  void ShowKick(const TShootOut::Kick& kick);

  TShootOut* shootOut_ = nullptr;
  std::vector<std::unique_ptr<TCupPenalty>> pairs_;
};

extern std::unique_ptr<TPenaltiesDlg> PenaltiesDlg;
