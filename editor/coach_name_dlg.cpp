/*
 * Edits a coach's name in a modal dialog. Run fills the field first, and UpdateControls then keeps
 * OK disabled while the text is empty.
 */
#include "editor/coach_name_dlg.h"

#include "foundation/settings.h"
#include "foundation/team_file_records.h"

namespace {
constexpr int kClientWidth = 260;
constexpr int kMargin = 8;
}  // namespace

std::unique_ptr<TCoachNameDlg> CoachNameDlg;

TCoachNameDlg::TCoachNameDlg() : TEditorDlg("CoachNameDlg", "Treinador") {
  Label1.SetCaption("Nome do treinador da equipa");
  Label1.SetLeft(kMargin);
  Label1.SetTop(kMargin);
  coachName.SetBounds(kMargin, 26, kClientWidth - 2 * kMargin, 22);
  PlaceButtons(kClientWidth, 60);
  coachName.OnChange = [this] { UpdateControls(); };
}

bool TCoachNameDlg::Run(TCoachAttr& coach) {
  // Limits the field to the capacity of the stored name.
  coachName.SetMaxLength(static_cast<int>(coach.Name.kCapacity));
  coachName.SetText(coach.Name);
  SetActiveControl(&coachName);
  CancelBtn.SetVisible(!WizardRunning);
  // Needed at each opening, as OK may still reflect the name edited before.
  UpdateControls();
  const bool accepted = RunModal();
  if (accepted) coach.Name = coachName.Text();
  return accepted;
}

void TCoachNameDlg::UpdateControls() { OKBtn.SetEnabled(!coachName.Text().empty()); }
