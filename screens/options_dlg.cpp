/*
 * Edits the global game settings in combo boxes and opens lists of referees and of clubs in debt
 * or overdrawn. The constructor builds the pages and fills the boxes whose items are fixed; Run
 * fills the remaining two, selects the items that match the stored settings and blocks in the
 * modal loop. Settings are written back only after OK has set Accepted, so any other way of
 * closing leaves them as they were. The item order is part of the logic, because each setting is
 * converted to and from an item index.
 */
#include "screens/options_dlg.h"

#include <string>

#include "foundation/print_list_dlg.h"
#include "foundation/settings.h"
#include "foundation/speed_table.h"
#include "foundation/utilities.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/game_ui.h"
#include "league/rounding.h"
#include "league/team.h"
#include "platform/cp1252.h"

namespace {
constexpr int kClientWidth = 480;
constexpr int kClientHeight = 236;
constexpr int kMargin = 8;
constexpr int kNotebookWidth = 370;
constexpr int kLabelWidth = 160;
constexpr int kComboWidth = 180;
constexpr int kRow = 44;
constexpr int kButtonWidth = 86;
constexpr int kButtonHeight = 27;
constexpr std::int32_t kRefereeColumns = 0;
constexpr std::int32_t kLoanColumns = TeamColShortName | TeamColDebt;
// These clubs are picked by negative cash, not by bank debt, so the column shown is the cash; the
// loan list above shows the debt.
constexpr std::int32_t kDebtColumns = TeamColShortName | TeamColCash;

// Clears first, so a box can be filled again at each opening without doubling its items.
void Fill(ComboBox& combo, std::initializer_list<const char*> items) {
  combo.Items().Clear();
  for (const char* item : items) combo.Items().Add(item);
}

// The item of a stored option; an option outside the items selects none.
void Select(ComboBox& combo, int item) {
  combo.SetItemIndex(item >= 0 && item < combo.Items().Count() ? item : -1);
}

// The index chosen, or `kept` when nothing is selected: a stored option
// outside the items survives OK unless the person picks an item.
int Chosen(const ComboBox& combo, int kept) {
  return combo.ItemIndex() >= 0 ? combo.ItemIndex() : kept;
}

// Shows the clubs of the game that pass `test` in the object list window.
template <typename Test>
void ShowClubs(const std::string& title, std::int32_t columns, Test test) {
  TListOfTeams clubs;
  ForEachItem<TTeam>(Game().AllTeams, [&](TTeam& club) {
    if (test(club)) clubs.Add(&club);
  });
  // Called even when no club passed, with an empty list then. The list is local, so the window
  // must be done with it when this call returns.
  Ui().ShowObjectList(title, columns, 0, 0, clubs);
}
}  // namespace

std::unique_ptr<TOptionsDlg> OptionsDlg;

TOptionsDlg::TOptionsDlg() : Form("OptionsDlg") {
  SetCaption("Opções"_cp);
  SetDialogFrame(kClientWidth, kClientHeight);
  Font() = TFont("Arial", 13, false);

  TabbedNotebook1.SetTabsPerRow(4);
  TabbedNotebook1.SetBounds(kMargin, kMargin, kNotebookWidth, kClientHeight - 2 * kMargin);
  // `index` is the vertical slot: the top is 8 + 44 * index, so slot 0 is at 8 and slot 3 at 140.
  const auto row = [](Label& label, const char* caption, ComboBox& combo, int index) {
    label.SetCaption(caption);
    label.SetAutoSize(false);
    label.SetWordWrap(true);
    label.SetBounds(kMargin, kMargin + index * kRow, kLabelWidth, kRow - 6);
    combo.SetBounds(kMargin + kLabelWidth + 8, kMargin + index * kRow, kComboWidth, 22);
  };
  row(Label1, "Mostar chicotadas psicológicas"_cp, ComboViewPsichologicalLashes, 0);
  Fill(ComboViewPsichologicalLashes, {"Nunca", "Dos humanos", "Todas"});
  row(Label2, "Ver sorteio da taça"_cp, comboViewGetTeams, 1);
  row(Label3, "Gravar o jogo", comboSaveGameWhen, 2);
  // Stored counting from 1, so the first item stands for 1 and the third for 3.
  Fill(comboSaveGameWhen, {"Todas as jornadas", "De 3 em 3 jornadas", "No início da época"_cp});
  row(Label4, "Habilitar som", ComboSound, 3);
  // Yes comes first here, unlike in the other yes/no boxes, so index 0 means sound on. Run relies
  // on this order both when selecting and when storing.
  Fill(ComboSound, {"Sim", "Não"_cp});
  row(Label5, "Substituições ao intervalo"_cp, comboHalfTimeSubstitutions, 0);
  Fill(comboHalfTimeSubstitutions, {"Não"_cp, "Sim"});
  row(Label6, "Ver os desempates por penalties nos jogos sem treinadores humanos",
      comboViewComputerPenalties, 1);
  // The long caption takes two slots, 82 pixels from 52 to 134, which is why the next row uses
  // index 3 and not 2.
  Label6.SetHeight(2 * kRow - 6);
  Fill(comboViewComputerPenalties, {"Não"_cp, "Sim"});
  row(Label7, "Tempo de jogo", comboGameTimeProfile, 3);

  Label8.SetCaption("Nível de inflacção"_cp);
  Label8.SetBounds(kMargin, kMargin, kLabelWidth, 18);
  textInflationLevel.Font().SetBold(true);
  textInflationLevel.SetBounds(kMargin + kLabelWidth + 8, kMargin, 60, 18);
  int top = kMargin + 32;
  for (auto [button, caption] :
       {std::pair{&Button1, "Árbitros"_cp}, std::pair{&eqEndividadasBtn, "Equipas endividadas..."},
        std::pair{&eqEmprestimoBtn, "Equipas com empréstimos..."_cp}}) {
    button->SetCaption(caption);
    button->SetBounds(kMargin, top, 200, kButtonHeight);
    top += kButtonHeight + 8;
  }
  Button1.OnClick = [this] { Button1Click(); };
  eqEndividadasBtn.OnClick = [this] { eqEndividadasBtnClick(); };
  eqEmprestimoBtn.OnClick = [this] { eqEmprestimoBtnClick(); };

  const int buttonLeft = kClientWidth - kMargin - kButtonWidth;
  OKBtn.SetKind(TBitBtnKind::bkOK);
  OKBtn.SetBounds(buttonLeft, kMargin + 22, kButtonWidth, kButtonHeight);
  OKBtn.SetDefault(true);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.SetKind(TBitBtnKind::bkCancel);
  CancelBtn.SetCancel(true);
  CancelBtn.SetBounds(buttonLeft, kMargin + 22 + kButtonHeight + 8, kButtonWidth, kButtonHeight);
}

void TOptionsDlg::Run() {
  // OKBtnClick only ever sets this flag, so it must be cleared here or a later cancel would count
  // as OK.
  Accepted = false;
  Fill(comboViewGetTeams, {"Nunca", "Quando houver humanos", "Sempre"});
  Select(comboViewGetTeams, viewGetTeams);
  comboGameTimeProfile.Items().Clear();
  // Speeds count from 1 and items from 0, so speed 3 is item 2; the selection subtracts one and
  // the store adds it back.
  for (int speed = 1; speed <= kSpeedCount; ++speed)
    comboGameTimeProfile.Items().Add(SpeedTable[speed].Name);
  Select(comboGameTimeProfile, gameTimeProfile - 1);
  // Unlike the other boxes, a stored speed outside the table falls back to the first item, so OK
  // then stores speed 1.
  if (comboGameTimeProfile.ItemIndex() < 0) comboGameTimeProfile.SetItemIndex(0);
  Select(comboSaveGameWhen, saveGameWhen - 1);
  Select(comboViewComputerPenalties, viewComputerPenalties ? 1 : 0);
  Select(comboHalfTimeSubstitutions, halfTimeSubstitutions ? 1 : 0);
  Select(ComboViewPsichologicalLashes, viewPsychologicalLashes);
  // Shown in tenths, rounded to a whole number: a level of 1.2 reads 12.
  textInflationLevel.SetCaption(std::to_string(Round(InflationLevel * 10.0L)));
  Select(ComboSound, sound ? 0 : 1);
  ShowModal();
  if (!Accepted) return;
  gameTimeProfile =
      static_cast<std::int16_t>(Chosen(comboGameTimeProfile, gameTimeProfile - 1) + 1);
  viewGetTeams = static_cast<std::int16_t>(Chosen(comboViewGetTeams, viewGetTeams));
  // The fallback is shifted like the index, so the final + 1 restores it. A stored 7 selects no
  // item, Chosen returns 6, and 7 is written back.
  saveGameWhen = static_cast<std::int16_t>(Chosen(comboSaveGameWhen, saveGameWhen - 1) + 1);
  // The yes/no settings need no fallback, since Run always selects item 0 or 1 for them.
  halfTimeSubstitutions = comboHalfTimeSubstitutions.ItemIndex() == 1;
  viewPsychologicalLashes =
      static_cast<std::int16_t>(Chosen(ComboViewPsichologicalLashes, viewPsychologicalLashes));
  viewComputerPenalties = comboViewComputerPenalties.ItemIndex() == 1;
  sound = ComboSound.ItemIndex() == 0;
}

void TOptionsDlg::OKBtnClick() {
  Accepted = true;
  Close();
}

void TOptionsDlg::Button1Click() {
  // Without a referee list there is nothing to dereference, so the click does nothing.
  if (Game().Referees == nullptr) return;
  Ui().ShowObjectList("Árbitros"_cp, kRefereeColumns, 0, kListNumbered, *Game().Referees);
}

void TOptionsDlg::eqEmprestimoBtnClick() {
  // A club that has both borrowed and overdrawn its cash appears in this list and in the one
  // below, as the two tests are independent.
  ShowClubs("Equipas com empréstimos"_cp, kLoanColumns,
            [](const TTeam& club) { return club.Debt > 0; });
}

void TOptionsDlg::eqEndividadasBtnClick() {
  ShowClubs("Equipas endividadas", kDebtColumns, [](const TTeam& club) { return club.Cash < 0; });
}
