#pragma once

#include <memory>

#include "editor/editor_dlg.h"
#include "platform/button.h"
#include "platform/color_grid.h"
#include "platform/label.h"

class TTeamAttr;

// The team's two colours from the 16-colour grid: the left mouse button
// picks the text colour (T), the right one the fill colour (F).
class TTeamColorDlg : public TEditorDlg {
 public:
  TTeamColorDlg();

  // Opens with the team's colours (white for a colour not in the grid);
  // answers whether the person accepted, and stores the colours only then.
  bool Run(TTeamAttr& team);

  void Setup();
  // "Trocar": the text and fill colours change places.
  void ChangeBtnClick();
  // The example shows the colours; OK needs two different ones.
  void UpdateControls();
  void OKBtnClick() override;

  ColorGrid ColorMatrix{*this, "ColorMatrix"};
  Label Example{*this, "Example"};
  BitBtn BitBtn1{*this, "BitBtn1"};

 private:
  TTeamAttr* team_ = nullptr;
};

extern std::unique_ptr<TTeamColorDlg> TeamColorDlg;
