#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/list_box.h"

// Tells why a team cannot be saved.
class TCantSaveTeamDlg : public Form {
 public:
  TCantSaveTeamDlg();

  // Lists the reasons, in the order given, until OK.
  void Run(const std::vector<std::string>& reasons);

  Label Label1{*this, "Label1"};
  ListBox listOfReasons{*this, "listOfReasons"};
  Button OKBtn{*this, "OKBtn"};
};

extern std::unique_ptr<TCantSaveTeamDlg> CantSaveTeamDlg;
