#pragma once

#include <cstdint>
#include <memory>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"

class TStadium;
class TTeam;

// A club's stadium as rings of stands around the pitch; where the caller
// allows it, the coach builds stands and takes loans here.
class TstadiumDlg : public Form {
 public:
  TstadiumDlg();

  void Run(TTeam& team, TStadium& stadium, bool mayBuild);

  void PaintBoxStadiumPaint();
  void ConstructBtnClick();
  void loanBtnClick();

  PaintBox PaintBoxStadium{*this, "PaintBoxStadium"};
  Label textCapacity{*this, "textCapacity"};
  Label labelBenchPrice{*this, "labelBenchPrice"};
  Label labelWarning{*this, "labelWarning"};
  BitBtn BitBtn1{*this, "BitBtn1"};
  BitBtn loanBtn{*this, "loanBtn"};
  BitBtn constructBtn{*this, "constructBtn"};

  TStadium* Stadium = nullptr;
  TTeam* Team = nullptr;
  std::uint8_t MayBuild = 0;

 private:
  void UpdateLabels();
  // Built of Segments stands of the ring, growing from the top to both sides.
  void DrawStandRing(int ring, int segments, int built);
};

extern std::unique_ptr<TstadiumDlg> stadiumDlg;
