#pragma once

#include <memory>
#include <optional>
#include <string>

#include "editor/team_list_dlg.h"
#include "platform/label.h"

class TPlayerAttr;

// Chooses the team file a player moves to. The open team's file is not
// offered, nor any file with its short name.
class TtransferPlayerDlg : public TTeamListDlg {
 public:
  TtransferPlayerDlg();

  // Where `player` of the team `fromTeam`, read from `currentFile` (empty
  // when it has none), is to go: the chosen team's short name and file, or
  // nothing when the person cancels.
  std::optional<TTeamRow> Run(const TPlayerAttr& player, const std::string& fromTeam,
                              const std::string& currentFile);

  Label Label1{*this, "Label1"};
  Label textPlayerName{*this, "textPlayerName"};
  Label Label2{*this, "Label2"};
  Label Label3{*this, "Label3"};

 private:
  void BrowseFiles(const std::string& fromTeam, const std::string& currentFile);
};

extern std::unique_ptr<TtransferPlayerDlg> transferPlayerDlg;
