/*
 * Runs a dialog in which the format chosen in a drop-down decides which teams are listed. Run and
 * a change of format both go through UpdateControls, which gathers the teams anew. An accepted row
 * is copied into a TOpenChoice, and the rows are then cleared.
 */
#include "editor/open_team_dlg.h"

#include "platform/system.h"

namespace {
constexpr int kClientWidth = 300;
constexpr int kMargin = 8;
constexpr int kListTop = 30;
constexpr int kListHeight = 200;
constexpr int kFormatsLeft = 64;
}  // namespace

std::unique_ptr<TOpenTeamDlg> OpenTeamDlg;

std::string TFileFormat::Describe(std::int32_t /*columns*/) const { return Name; }

const std::vector<TFileFormat>& FileFormats() {
  static const std::vector<TFileFormat> formats{{"Torvalo 98", kFormatTorvalo98},
                                                {"Torvalo Windows 1.x", kFormatWindows1x},
                                                {"Torvalo II DOS", kFormatTorvaloIIDos}};
  return formats;
}

TOpenTeamDlg::TOpenTeamDlg() : TTeamListDlg("OpenTeamDlg", "Abrir") {
  Label1.SetCaption("Equipa");
  Label1.SetLeft(kMargin);
  Label1.SetTop(kMargin + 2);
  textTeamName.SetLeft(kFormatsLeft);
  textTeamName.SetTop(kMargin + 2);
  listBoxOfTeams.SetBounds(kMargin, kListTop, kClientWidth - 2 * kMargin, kListHeight);
  // 30 + 200 + 8 = 238, one margin below the list of teams.
  const int formatsTop = kListTop + kListHeight + kMargin;
  Label2.SetCaption("Formato");
  Label2.SetLeft(kMargin);
  Label2.SetTop(formatsTop + 3);
  listBoxOfFormats.SetBounds(kFormatsLeft, formatsTop, kClientWidth - kFormatsLeft - kMargin,
                             listBoxOfFormats.Height());
  OKBtn.SetCaption("Abrir");
  PlaceButtons(kClientWidth, formatsTop + listBoxOfFormats.Height() + 2 * kMargin);
  listBoxOfFormats.OnChange = [this] { UpdateControls(); };
}

TOpenChoice TOpenTeamDlg::Run() {
  // A negative index means that no format is chosen yet, so the drop-down is filled once and later
  // runs find the earlier choice.
  if (listBoxOfFormats.ItemIndex() < 0) {
    listBoxOfFormats.Items().Clear();
    for (const TFileFormat& format : FileFormats()) format.AddPlainTo(listBoxOfFormats, 0);
    listBoxOfFormats.SetItemIndex(0);
  }
  UpdateControls();
  SetActiveControl(&listBoxOfTeams);
  TOpenChoice choice;
  // The row must be copied before ClearRows empties the rows it refers to. A refused run leaves
  // the default choice, with Format 0.
  if (RunModal()) choice = {GetSelectedFileFormat(), ChosenRow().File, ChosenRow().Name};
  ClearRows();
  return choice;
}

void TOpenTeamDlg::UpdateControls() {
  HourglassCursor hourglass;
  // ShowRows disables OK, so after a change of format a team has to be chosen again.
  ShowRows(ListTeams(GetSelectedFileFormat()));
}

std::int16_t TOpenTeamDlg::GetSelectedFileFormat() const {
  std::int16_t chosen = 0;
  // The match is by the text shown, not by position. Without a match the result stays 0, for which
  // ListTeams gives no rows.
  for (const TFileFormat& format : FileFormats())
    if (format.Name.str() == listBoxOfFormats.Text()) chosen = format.Id;
  return chosen;
}
