/*
 * Edits the set of human coaches through a working list, coaches_, which Run fills from the game
 * and empties again when the window closes. The list box mirrors that list row for row, so a row
 * number is enough to find the coach. Adding, removing and the holiday box change the game at
 * once, then call FillList to sort and rebuild the rows and UpdateButtons to match the controls to
 * the selection. The enabled state of closeBtn doubles as the permission to close the window.
 */
#include "screens/coach_manager_dlg.h"

#include <string>

#include "foundation/formatted_item.h"
#include "foundation/input_dlg.h"
#include "league/coach.h"
#include "league/coach_manager.h"
#include "league/game_state.h"
#include "league/sort_orders.h"
#include "league/team.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace {
constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
constexpr int kListWidth = 420;
constexpr int kListRows = 8;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr std::size_t kNameCapacity = 20;
constexpr std::int16_t kNameTyped = 21;
// The flags are joined into one mask, which tells DrawFormattedItem the columns to draw for a
// coach.
constexpr std::int32_t kColumns =
    static_cast<std::int32_t>(CoachColName | CoachColClub | CoachColHoliday | CoachColNeverBold);
const char* const kRemoveCaption = "Remover treinador";
}  // namespace

std::unique_ptr<TcoachManagerDlg> coachManagerDlg;

TcoachManagerDlg::TcoachManagerDlg() : Form("coachManagerDlg") {
  SetCaption("Gestão de Treinadores"_cp);
  Font() = TFont("Arial", 13, false);

  ListBoxOfCoaches.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfCoaches.SetItemHeight(kRowHeight);
  ListBoxOfCoaches.SetBounds(kMargin, kMargin, kListWidth, kListRows * kRowHeight);
  // Height minus ClientHeight is what the list's frame takes up, measurable only once bounds are
  // set. Adding it to 8 * 16 = 128 keeps eight whole rows visible; a frame of 4 would give 132.
  const int listHeight =
      kListRows * kRowHeight + ListBoxOfCoaches.Height() - ListBoxOfCoaches.ClientHeight();
  ListBoxOfCoaches.SetHeight(listHeight);
  ListBoxOfCoaches.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxOfCoachesDrawItem(index, rect, state);
  };
  ListBoxOfCoaches.OnClick = [this] { ListBoxOfCoachesClick(); };

  const int buttonsLeft = kMargin + kListWidth + kMargin;
  addBtn.SetCaption("Adicionar...");
  addBtn.SetBounds(buttonsLeft, kMargin, kButtonWidth, kButtonHeight);
  addBtn.OnClick = [this] { addBtnClick(); };
  removeBtn.SetCaption("Remover");
  // As the form always had it, Escape presses "Remover", which asks first.
  removeBtn.SetCancel(true);
  removeBtn.SetBounds(buttonsLeft, kMargin + kButtonHeight + 6, kButtonWidth, kButtonHeight);
  removeBtn.OnClick = [this] { removeBtnClick(); };
  CheckBoxOnHoliday.SetCaption("de férias"_cp);
  CheckBoxOnHoliday.SetBounds(buttonsLeft + 4, kMargin + 2 * (kButtonHeight + 6) + 4,
                              kButtonWidth - 4, 20);
  CheckBoxOnHoliday.OnClick = [this] { CheckBoxOnHolidayClick(); };
  closeBtn.SetKind(TBitBtnKind::bkOK);
  // The bkOK kind brings a modal result of its own, so it is cleared after SetKind. Closing then
  // goes through closeBtnClick.
  closeBtn.SetModalResult(mrNone);
  closeBtn.SetBounds(buttonsLeft, kMargin + listHeight - kButtonHeight, kButtonWidth,
                     kButtonHeight);
  closeBtn.OnClick = [this] { closeBtnClick(); };
  SetDialogFrame(buttonsLeft + kButtonWidth + kMargin, kMargin + listHeight + kMargin);

  // Without a human coach the window stays until one is added.
  OnCloseQuery = [this](bool& canClose) { canClose = closeBtn.Enabled(); };
}

void TcoachManagerDlg::Run() {
  coaches_.Clear();
  ForEachItem<TCoach>(Game().Coaches, [this](TCoach& coach) {
    if (coach.Human != 0) coaches_.Add(&coach);
  });
  // With no remembered coach, FillList leaves the list unselected instead of looking for someone
  // from an earlier visit.
  selected_ = nullptr;
  ListBoxOfCoaches.SetItemIndex(-1);
  FillList();
  UpdateButtons();
  removeBtn.SetEnabled(false);
  ShowModal();
  // The form outlives this call, so the coach pointers and their rows are dropped rather than kept
  // until the next opening.
  selected_ = nullptr;
  ListBoxOfCoaches.Items().Clear();
  coaches_.Clear();
}

TCoach* TcoachManagerDlg::CoachAt(int index) const {
  return index >= 0 && index < coaches_.Count() ? coaches_.Coaches(index) : nullptr;
}

// Sorting comes before the rows are built, because CoachAt uses the row number as an index into
// coaches_. Changing one without the other would make a click act on the wrong coach.
void TcoachManagerDlg::FillList() {
  SortList(coaches_, CoachNameOrder);
  TStrings& rows = ListBoxOfCoaches.Items();
  rows.Clear();
  ForEachItem<TCoach>(coaches_, [&rows](const TCoach& coach) {
    rows.Add(coach.Attr.Name.str() + (coach.OnHoliday != 0 ? " (de férias)"_cp : ""));
  });
  // The coach chosen before stays chosen, wherever the sort put him.
  if (selected_ == nullptr) return;
  ListBoxOfCoaches.SetItemIndex(coaches_.IndexOf(selected_));
  // Called directly to bring selected_ and the buttons into line with the row just restored.
  ListBoxOfCoachesClick();
}

void TcoachManagerDlg::UpdateButtons() {
  const std::int16_t humans = CountHumanCoaches();
  addBtn.SetEnabled(MayAddHumanCoach());
  const TCoach* coach = SelectedCoach();
  if (coach == nullptr) {
    removeBtn.SetEnabled(false);
    CheckBoxOnHoliday.SetVisible(false);
    // With nobody selected, closing depends on the count of human coaches; a selected coach is
    // himself human, so the path below enables the button without counting.
    closeBtn.SetEnabled(humans > 0);
    return;
  }
  removeBtn.SetEnabled(MayRemoveHumanCoach());
  // While showing_ is set, CheckBoxOnHolidayClick returns at once, so a click event raised by
  // SetChecked can't write to the coach or rebuild the list.
  showing_ = true;
  CheckBoxOnHoliday.SetChecked(coach->OnHoliday != 0);
  showing_ = false;
  CheckBoxOnHoliday.SetEnabled(true);
  CheckBoxOnHoliday.SetVisible(true);
  closeBtn.SetEnabled(true);
}

void TcoachManagerDlg::ListBoxOfCoachesDrawItem(int index, const TRect& rect,
                                                TOwnerDrawState state) {
  TCoach* coach = CoachAt(index);
  if (coach == nullptr) return;
  DrawFormattedItem(ListBoxOfCoaches, rect, state, coach, kColumns, 0, 0, 0, 0, 0);
}

void TcoachManagerDlg::ListBoxOfCoachesClick() {
  selected_ = SelectedCoach();
  UpdateButtons();
}

void TcoachManagerDlg::CheckBoxOnHolidayClick() {
  TCoach* coach = SelectedCoach();
  if (showing_ || coach == nullptr) return;
  coach->OnHoliday = CheckBoxOnHoliday.Checked() ? 1 : 0;
  // The holiday note is part of the row text, so the rows are built again; selected_ keeps the
  // same coach chosen.
  FillList();
  UpdateButtons();
}

void TcoachManagerDlg::addBtnClick() {
  if (!MayAddHumanCoach()) return;
  std::string name;
  // The coach is made only once he has a name, so a cancel uses no id.
  if (!InputText(name, kNameCapacity, "Nome do novo treinador:", "Novo treinador", kNameTyped,
                 kInputCancelShown))
    return;
  // The newcomer is not selected: selected_ still names the coach chosen before, or nobody.
  coaches_.Add(AddHumanCoach(name));
  FillList();
  UpdateButtons();
}

void TcoachManagerDlg::removeBtnClick() {
  TCoach* coach = SelectedCoach();
  if (coach == nullptr || !MayRemoveHumanCoach()) return;
  // The answer No is the default, and anything other than Yes leaves the coach in the game.
  if (MessageBox(coach->Attr.Name.str() + " deixa de jogar?", kRemoveCaption, MessageIcon::Question,
                 MessageButtons::YesNo, mrNo) != mrYes)
    return;
  // Looked up before the removal is tried, so that the warning can name the club when no
  // replacement is found.
  const TTeam* club = FindTeam(LookUp::ByCoachId, coach->Id);
  if (!RemoveHumanCoach(*coach)) {
    MessageBox("Não há nenhum treinador livre para o "_cp + ShortNameOr(club, "") + ".",
               kRemoveCaption, MessageIcon::Warning);
    return;
  }
  // From here the pointer only serves to find the entry to drop. No gap may stay in the list,
  // since rows and entries share their numbering.
  coaches_.Remove(coach);
  coaches_.Pack();
  // Cleared before FillList, which would otherwise look for a coach no longer in the list.
  selected_ = nullptr;
  FillList();
  UpdateButtons();
}

void TcoachManagerDlg::closeBtnClick() { Close(); }
