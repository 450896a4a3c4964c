#pragma once

#include <memory>

#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/notebook.h"

// The game options a coach may change while he plays, the inflation level,
// and the lists of referees, of clubs with a loan and of clubs in debt. The
// options change in memory, and only when the window closes with OK.
class TOptionsDlg : public Form {
 public:
  TOptionsDlg();

  void Run();

  void OKBtnClick();
  void Button1Click();
  void eqEmprestimoBtnClick();
  void eqEndividadasBtnClick();

  TabbedNotebook TabbedNotebook1{*this, "TabbedNotebook1"};
  NotebookPage& PageGeral{TabbedNotebook1.AddPage("PageGeral", "Geral")};
  NotebookPage& PageJogo{TabbedNotebook1.AddPage("PageJogo", "Jogo")};
  NotebookPage& PageControle{TabbedNotebook1.AddPage("PageControle", "Controle")};
  Label Label1{PageGeral, "Label1"};
  ComboBox ComboViewPsichologicalLashes{PageGeral, "ComboViewPsichologicalLashes"};
  Label Label2{PageGeral, "Label2"};
  ComboBox comboViewGetTeams{PageGeral, "comboViewGetTeams"};
  Label Label3{PageGeral, "Label3"};
  ComboBox comboSaveGameWhen{PageGeral, "comboSaveGameWhen"};
  Label Label4{PageGeral, "Label4"};
  ComboBox ComboSound{PageGeral, "ComboSound"};
  Label Label5{PageJogo, "Label5"};
  ComboBox comboHalfTimeSubstitutions{PageJogo, "comboHalfTimeSubstitutions"};
  Label Label6{PageJogo, "Label6"};
  ComboBox comboViewComputerPenalties{PageJogo, "comboViewComputerPenalties"};
  Label Label7{PageJogo, "Label7"};
  ComboBox comboGameTimeProfile{PageJogo, "comboGameTimeProfile"};
  Label Label8{PageControle, "Label8"};
  Label textInflationLevel{PageControle, "textInflationLevel"};
  Button Button1{PageControle, "Button1"};
  Button eqEndividadasBtn{PageControle, "eqEndividadasBtn"};
  Button eqEmprestimoBtn{PageControle, "eqEmprestimoBtn"};
  BitBtn OKBtn{*this, "OKBtn"};
  BitBtn CancelBtn{*this, "CancelBtn"};

  bool Accepted = false;
};

extern std::unique_ptr<TOptionsDlg> OptionsDlg;
