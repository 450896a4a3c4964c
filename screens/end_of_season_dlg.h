#pragma once

#include <cstdint>
#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/timer.h"

class TTeam;

// The report of a season just ended: the champion and the cup winner with
// their coaches and title counts, the best scorers and the prizes paid. It
// closes with "Fechar" or by itself at the eleventh tick of TimerCount.
class TEndOfSeasonDlg : public Form {
 public:
  TEndOfSeasonDlg();

  // Shows what the season's prizes paid; booking them is the caller's.
  void Run(TTeam& champion, TTeam& cupWinner);
  void TimerCountTimer();

  Label Label1{*this, "Label1"};
  Label textLeagueWinnerName{*this, "textLeagueWinnerName"};
  Label textLeagueWinnerTimes{*this, "textLeagueWinnerTimes"};
  Label Label7{*this, "Label7"};
  Label textLeagueWinnerCoach{*this, "textLeagueWinnerCoach"};
  Label Label2{*this, "Label2"};
  Label textCupWinnerName{*this, "textCupWinnerName"};
  Label textCupWinnerTimes{*this, "textCupWinnerTimes"};
  Label Label8{*this, "Label8"};
  Label textCupWinnerCoach{*this, "textCupWinnerCoach"};
  Label labelBestScorer{*this, "labelBestScorer"};
  ListBox ListBoxBestScorers{*this, "ListBoxBestScorers"};
  Label Label3{*this, "Label3"};
  Label Label4{*this, "Label4"};
  Label Label5{*this, "Label5"};
  Label Label6{*this, "Label6"};
  Label textPrizeLeagueWinner{*this, "textPrizeLeagueWinner"};
  Label textPrizeCupWinner{*this, "textPrizeCupWinner"};
  Label textPrizeBestScorer{*this, "textPrizeBestScorer"};
  BitBtn OKBtn{*this, "OKBtn"};
  Timer TimerCount;

  std::int16_t TickCount = 0;
};

extern std::unique_ptr<TEndOfSeasonDlg> EndOfSeasonDlg;
