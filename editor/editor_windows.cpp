/*
 * Creates and frees the editor's forms through one shared set. The windows shared with the game
 * are made after the editor's own and freed before them.
 */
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

namespace {
// The set is built on the first call and the same one is returned afterwards, so freeing acts on
// the windows that were created.
FormSet& EditorWindows() {
  static FormSet windows;
  return windows;
}
}  // namespace

void CreateEditorWindows() {
  FormSet& windows = EditorWindows();
  windows.Create(Editor_Main);
  windows.Create(SaveTeamDlg);
  windows.Create(transferPlayerDlg);
  windows.Create(OpenTeamDlg);
  windows.Create(SetTeamNameDlg);
  windows.Create(TeamColorDlg);
  windows.Create(CoachNameDlg);
  windows.Create(TeamSkillDlg);
  windows.Create(EditPlayerDlg);
  CreateSharedWindows(SharedWindowsOf::Editor);
}

void FreeEditorWindows() {
  FreeSharedWindows();
  EditorWindows().Free();
}
