#include "editor/editor_windows.h"

#include "editor/coach_name_dlg.h"
#include "editor/edit_player_dlg.h"
#include "editor/editor_main.h"
#include "editor/open_team_dlg.h"
#include "editor/save_team_dlg.h"
#include "editor/set_team_name_dlg.h"
#include "editor/team_color_dlg.h"
#include "editor/team_skill_dlg.h"
#include "editor/transfer_player_dlg.h"
#include "foundation/shared_windows.h"

void CreateEditorWindows() {
  Editor_Main = CreateForm<TEditor_Main>();
  SaveTeamDlg = CreateForm<TSaveTeamDlg>();
  transferPlayerDlg = CreateForm<TtransferPlayerDlg>();
  OpenTeamDlg = CreateForm<TOpenTeamDlg>();
  SetTeamNameDlg = CreateForm<TSetTeamNameDlg>();
  TeamColorDlg = CreateForm<TTeamColorDlg>();
  CoachNameDlg = CreateForm<TCoachNameDlg>();
  TeamSkillDlg = CreateForm<TTeamSkillDlg>();
  EditPlayerDlg = CreateForm<TEditPlayerDlg>();
  CreateSharedWindows(SharedWindowsOf::Editor);
}

void FreeEditorWindows() {
  FreeSharedWindows();
  EditPlayerDlg.reset();
  TeamSkillDlg.reset();
  CoachNameDlg.reset();
  TeamColorDlg.reset();
  SetTeamNameDlg.reset();
  OpenTeamDlg.reset();
  transferPlayerDlg.reset();
  SaveTeamDlg.reset();
  Editor_Main.reset();
}
