/*
 * Keeps rows_ and the list box in step, one item per row in the same order, so that the chosen
 * index leads to the right file.
 */
#include "editor/team_list_dlg.h"

TTeamListDlg::TTeamListDlg(std::string name, const std::string& caption)
    : TEditorDlg(std::move(name), caption) {
  listBoxOfTeams.OnClick = [this] { listBoxOfTeamsClick(); };
  listBoxOfTeams.OnDblClick = [this] { listBoxOfTeamsDblClick(); };
}

void TTeamListDlg::listBoxOfTeamsClick() { OKBtn.SetEnabled(listBoxOfTeams.ItemIndex() >= 0); }

void TTeamListDlg::listBoxOfTeamsDblClick() {
  if (listBoxOfTeams.ItemIndex() >= 0) OKBtnClick();
}

void TTeamListDlg::OKBtnClick() {
  // Checked here as well, so that a run accepted through this handler has a row for ChosenRow to
  // return.
  if (listBoxOfTeams.ItemIndex() >= 0) Accept();
}

void TTeamListDlg::ShowRows(std::vector<TTeamRow> rows) {
  rows_ = std::move(rows);
  listBoxOfTeams.Items().Clear();
  for (const TTeamRow& row : rows_) listBoxOfTeams.Items().Add(row.Name);
  OKBtn.SetEnabled(false);
}

void TTeamListDlg::ClearRows() {
  listBoxOfTeams.Items().Clear();
  rows_.clear();
}
