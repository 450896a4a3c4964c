#pragma once

#include <string>
#include <vector>

#include "editor/editor_dlg.h"
#include "editor/team_listing.h"
#include "platform/list_box.h"

// A dialog that offers a list of teams, each row with its own file: OK needs
// a chosen row, and a double click on a row is OK.
class TTeamListDlg : public TEditorDlg {
 public:
  TTeamListDlg(std::string name, const std::string& caption);

  void listBoxOfTeamsClick();
  // Does nothing while no row is chosen.
  void listBoxOfTeamsDblClick();
  void OKBtnClick() override;

  ListBox listBoxOfTeams{*this, "listBoxOfTeams"};

 protected:
  // Shows the rows (OK disabled until one is chosen).
  void ShowRows(std::vector<TTeamRow> rows);
  // The row chosen; only after an accepted run.
  const TTeamRow& ChosenRow() const { return rows_.at(listBoxOfTeams.ItemIndex()); }
  void ClearRows();

 private:
  std::vector<TTeamRow> rows_;  // one per row of listBoxOfTeams
};
