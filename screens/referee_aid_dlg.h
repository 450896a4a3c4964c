#pragma once

#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/gauge.h"
#include "platform/label.h"
#include "platform/panel.h"

class TGame;
class TTeam;

// How much a match's referee leans towards each club: a seesaw whose home
// end sinks when he favours the home club, and the two favours as gauges.
class TRefereeAidDlg : public Form {
 public:
  TRefereeAidDlg();

  void Run(TGame& game);

  void FormPaint();

  BitBtn OKBtn{*this, "OKBtn"};
  Bevel Bevel1{*this, "Bevel1"};
  Label textHomeTeam{*this, "textHomeTeam"};
  Gauge gaugeHomeAid{*this, "gaugeHomeAid"};
  Label textAwayTeam{*this, "textAwayTeam"};
  Gauge gaugeAwayAid{*this, "gaugeAwayAid"};

  TGame* Game = nullptr;

 private:
  void PaintSeesaw();
  void DrawPan(int x, int y);
  void DrawPanName(int x, int y, const TTeam& club);
};

extern std::unique_ptr<TRefereeAidDlg> RefereeAidDlg;
