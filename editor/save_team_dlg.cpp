/*
 * Asks in a modal form whether a team is saved and under which name, leaving the result in answer_
 * and chosenFile_. Run resets both before it shows the form, and the check box and name edit steer
 * the buttons through UpdateControls. When saving, OK passes the name through the plain-name check
 * and then MayReplace before it records the path.
 */
#include "editor/save_team_dlg.h"

#include "editor/team_file_names.h"
#include "foundation/data_folder.h"
#include "foundation/utilities.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {
constexpr int kClientWidth = 250;
constexpr int kMargin = 8;
constexpr int kEditWidth = 120;
constexpr int kEditHeight = 22;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
}  // namespace

std::unique_ptr<TSaveTeamDlg> SaveTeamDlg;

TSaveTeamDlg::TSaveTeamDlg() : Form("SaveTeamDlg") {
  SetCaption("Gravar Equipa");
  saveTheTeam.SetCaption("Gravar a equipa");
  saveTheTeam.SetBounds(kMargin, kMargin, kClientWidth - 2 * kMargin, 20);
  Label1.SetCaption("Nome do ficheiro (max. 8 letras)");
  Label1.SetLeft(kMargin);
  Label1.SetTop(38);
  teamFilename.SetCharCase(TEditCharCase::ecUpperCase);
  teamFilename.SetMaxLength(static_cast<int>(kFileNameLength));
  teamFilename.SetBounds(kMargin, 56, kEditWidth, kEditHeight);
  labelWarning.SetCaption("Nome do ficheiro inválido"_cp);
  labelWarning.SetColor(clWhite);
  labelWarning.Font().SetColor(clRed);
  labelWarning.SetLeft(kMargin);
  labelWarning.SetTop(82);
  labelWarning.SetVisible(false);
  const int buttonTop = 104;
  OKBtn.SetCaption("OK");
  OKBtn.SetDefault(true);
  // OK starts at 250 - 2 * (75 + 8) = 84 and ends at 159; Cancel starts at 167, which leaves one
  // margin between them.
  OKBtn.SetBounds(kClientWidth - 2 * (kButtonWidth + kMargin), buttonTop, kButtonWidth,
                  kButtonHeight);
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetCancel(true);
  CancelBtn.SetBounds(kClientWidth - kButtonWidth - kMargin, buttonTop, kButtonWidth,
                      kButtonHeight);
  SetDialogFrame(kClientWidth, buttonTop + kButtonHeight + kMargin, biSystemMenu);

  saveTheTeam.OnClick = [this] { UpdateControls(); };
  teamFilename.OnChange = [this] {
    labelWarning.SetVisible(false);
    UpdateControls();
  };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { CancelBtnClick(); };
}

std::int16_t TSaveTeamDlg::Run(const std::string& currentFile) {
  // Set before the form is shown, so a window closed without either button still answers "stay".
  answer_ = kSaveAnswerStay;
  currentFile_ = currentFile;
  chosenFile_.clear();
  teamFilename.SetEnabled(true);
  saveTheTeam.SetChecked(true);
  SetActiveControl(&teamFilename);
  teamFilename.SetText(ProposedTeamFileName(currentFile));
  labelWarning.SetVisible(false);
  // Comes after the check box and text are set, because OK depends on both. A team without a file
  // gets an empty proposal and so starts with OK disabled.
  UpdateControls();
  ShowModal();
  return answer_;
}

void TSaveTeamDlg::UpdateControls() {
  // With the box unticked, OK means "do not save" and needs no name.
  OKBtn.SetEnabled(!saveTheTeam.Checked() || !teamFilename.Text().empty());
  teamFilename.SetEnabled(saveTheTeam.Checked());
}

void TSaveTeamDlg::OKBtnClick() {
  // This way out skips the name checks and leaves chosenFile_ empty, as Run set it.
  if (!saveTheTeam.Checked()) {
    answer_ = kSaveAnswerDontSave;
    SetModalResult(mrOk);
    return;
  }
  const std::string name = teamFilename.Text();
  if (!IsPlainFileName(name)) {
    Beep();
    labelWarning.SetVisible(true);
    teamFilename.SetFocus();
    // With the whole name selected, the next key typed replaces it.
    teamFilename.SelectAll();
    return;
  }
  const std::string path = TeamFilePath(name);
  // A refusal sets no modal result, so the person can enter another name. chosenFile_ is written
  // only past this point.
  if (!MayReplace(path)) return;
  chosenFile_ = path;
  answer_ = kSaveAnswerSave;
  SetModalResult(mrOk);
}

void TSaveTeamDlg::CancelBtnClick() {
  answer_ = kSaveAnswerStay;
  SetModalResult(mrCancel);
}

// Another team's file is replaced only when the person agrees.
bool TSaveTeamDlg::MayReplace(const std::string& path) const {
  // A new file, or the team's own file saved again, needs no question.
  if (!FileExists(path) || SameFile(path, currentFile_)) return true;
  const std::string text = "Já existe uma equipa no ficheiro "_cp + teamFilename.Text() +
                           ".tvt.\nDeseja substituí-la?"_cp;
  // Only a Yes permits the replacement; every other result counts as a refusal.
  return MessageBox(text, "Gravar Equipa", MessageIcon::Question, MessageButtons::YesNo, mrNo) ==
         mrYes;
}
