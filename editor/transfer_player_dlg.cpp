/*
 * Lets the person pick the team a player is to go to, from a modal list of team files. Run puts
 * the player's name in the window, has BrowseFiles fill the rows, waits for the answer and hands
 * back the chosen row or nothing. The rows last for one Run, so the same dialog can serve another
 * player later.
 */
#include "editor/transfer_player_dlg.h"

#include <algorithm>

#include "editor/team_file_names.h"
#include "foundation/team_file_records.h"
#include "platform/cp1252.h"
#include "platform/system.h"

namespace {
constexpr int kClientWidth = 340;
constexpr int kMargin = 8;
constexpr int kListTop = 50;
constexpr int kListHeight = 180;
constexpr int kNameLeft = 64;
}  // namespace

std::unique_ptr<TtransferPlayerDlg> transferPlayerDlg;

TtransferPlayerDlg::TtransferPlayerDlg() : TTeamListDlg("transferPlayerDlg", "Transferir jogador") {
  const int width = kClientWidth - 2 * kMargin;
  Label1.SetCaption("Jogador");
  Label1.SetLeft(kMargin);
  Label1.SetTop(kMargin);
  textPlayerName.Font().SetBold(true);
  textPlayerName.SetLeft(kNameLeft);
  textPlayerName.SetTop(kMargin);
  Label2.SetCaption("Seleccione a equipa para onde pretende transferir o jogador");
  Label2.SetLeft(kMargin);
  Label2.SetTop(30);
  listBoxOfTeams.SetBounds(kMargin, kListTop, width, kListHeight);
  Label3.SetAutoSize(false);
  Label3.SetWordWrap(true);
  Label3.SetCaption(
      "O jogador será colocado na sua nova equipa quando esta for aberta através do "
      "comando Abrir ou Próxima Equipa (menu Ficheiro)"_cp);
  Label3.SetBounds(kMargin, kListTop + kListHeight + kMargin, width, 44);
  // The buttons follow from the label above them: its top is 50 + 180 + 8 = 238, and 238 + 44 + 8
  // = 290. A change of the list's height thus moves everything below it.
  PlaceButtons(kClientWidth, Label3.Top() + Label3.Height() + kMargin, biSystemMenu);
}

std::optional<TTeamRow> TtransferPlayerDlg::Run(const TPlayerAttr& player,
                                                const std::string& fromTeam,
                                                const std::string& currentFile) {
  SetActiveControl(&listBoxOfTeams);
  textPlayerName.SetCaption(player.DisplayName());
  BrowseFiles(fromTeam, currentFile);
  std::optional<TTeamRow> destination;
  // The row is taken out before ClearRows empties the list it comes from.
  if (RunModal()) destination = ChosenRow();
  ClearRows();
  return destination;
}

void TtransferPlayerDlg::BrowseFiles(const std::string& fromTeam, const std::string& currentFile) {
  HourglassCursor hourglass;
  std::vector<TTeamRow> rows = ListTeams(kFormatTorvalo98);
  // A row goes when its short name or its file matches. Without a current file the name alone
  // decides, as an empty path is not compared.
  std::erase_if(rows, [&](const TTeamRow& row) {
    return row.Name == fromTeam || (!currentFile.empty() && SameFile(row.File, currentFile));
  });
  ShowRows(std::move(rows));
}
