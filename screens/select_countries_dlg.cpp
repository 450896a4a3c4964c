/*
 * Lets the person pick the countries of a new game and keeps OK disabled until enough clubs are
 * chosen. Run fills the list from the team files and resets the captions before the window opens
 * modally. Each click on a row or on the select-all button changes Selection, and ShowSelection
 * then copies its totals to the labels and the OK button. OKBtnClick trims the choice to the club
 * limit before it lets the window close. The list holds only names, so the handlers look each
 * country up again by name.
 */
#include "screens/select_countries_dlg.h"

#include <string>
#include <vector>

#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/data_folder.h"
#include "league/new_game.h"
#include "platform/caption_rows.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/error_message.h"
#include "platform/event.h"
#include "platform/random.h"

namespace {
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 360;
constexpr int kMargin = 10;
constexpr int kRowHeight = 31;
constexpr int kListWidth = 330;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
// Left edge of the column beside the list: 10 + 330 + 16 = 356.
constexpr int kRight = kMargin + kListWidth + 16;
}  // namespace

std::unique_ptr<TselectCountriesDlg> selectCountriesDlg;

TselectCountriesDlg::TselectCountriesDlg() : Form("selectCountriesDlg") {
  SetCaption("Selecção de Países"_cp);
  SetDialogFrame(kClientWidth, kClientHeight);
  SetColor(clGreen);
  Font() = TFont("Arial", 13, true);
  Font().SetColor(clYellow);

  // Ten full rows of 31 pixels plus 4 spare give a height of 314, so the list ends at 324, just
  // above the buttons at 325.
  ListBoxOfCountries.SetBounds(kMargin, kMargin, kListWidth, kRowHeight * 10 + 4);
  ListBoxOfCountries.SetSorted(true);
  ListBoxOfCountries.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfCountries.SetItemHeight(kRowHeight);
  ListBoxOfCountries.SetColor(clWhite);
  ListBoxOfCountries.Font().SetColor(clBlack);
  ListBoxOfCountries.OnClick = [this] { ListBoxOfCountriesClick(); };
  ListBoxOfCountries.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    DrawCountry(index, rect, state);
  };

  const char* captions[] = {"Equipas existentes", "Equipas seleccionadas", "Países existentes"_cp,
                            "Países seleccionados"_cp};
  Label* names[] = {&Label1, &Label2, &Label3, &Label4};
  Label* counts[] = {&textAvailableTeams, &textSelectedTeams, &textAvailableCountries,
                     &textSelectedCountries};
  // The values are right-aligned between 536 and 596, so numbers of different lengths line up at
  // their last digit.
  constexpr CaptionRowLayout kCounts{.left = kRight,
                                     .valueLeft = kRight + 180,
                                     .right = kRight + 240,
                                     .height = 18,
                                     .gap = 10,
                                     .valueAlignment = TAlignment::taRightJustify};
  // names, captions and counts are parallel arrays: entry i of each belongs to the same row. The
  // rows start at 10, 36, 62 and 88, which keeps them above labelSelect at 124.
  for (int i = 0; i < 4; ++i) {
    kCounts.Place(kMargin + i * 26, *names[i], captions[i], *counts[i]);
    counts[i]->Font().SetColor(clWhite);
  }
  for (Label* label : {&labelSelect, &labelWarning}) {
    label->SetAutoSize(false);
    label->SetWordWrap(true);
  }
  labelSelect.SetBounds(kRight, 124, kClientWidth - kRight - kMargin, 64);
  labelWarning.SetBounds(kRight, 196, kClientWidth - kRight - kMargin, 80);
  labelWarning.Font().SetColor(clWhite);

  const int buttonsTop = kClientHeight - kMargin - kButtonHeight;
  OKBtn.SetKind(TBitBtnKind::bkOK);
  // The button's own result is switched off so that OKBtnClick can trim the selection before it
  // sets mrOk itself.
  OKBtn.SetModalResult(mrNone);
  OKBtn.SetBounds(kRight, buttonsTop, 80, kButtonHeight);
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.SetKind(TBitBtnKind::bkCancel);
  CancelBtn.SetCaption("Cancelar");
  CancelBtn.SetBounds(kRight + 90, buttonsTop, kButtonWidth, kButtonHeight);
  selectAllBtn.SetCaption("Todas");
  selectAllBtn.SetBounds(kMargin + (kListWidth - 80) / 2, buttonsTop, 80, kButtonHeight);
  selectAllBtn.OnClick = [this] { selectAllBtnClick(); };
}

bool TselectCountriesDlg::Run() {
  ListBoxOfCountries.Items().Clear();
  // This call comes first because the lines below read the refused files and the available totals
  // from the same Selection.
  for (TCountry* country : Selection.CountTeamFiles())
    ListBoxOfCountries.Items().Add(country->Name.str());
  if (!Selection.RefusedFiles.empty()) ShowError(ErrorMessage::RunTime(Selection.RefusedFiles));
  textAvailableTeams.SetCaption(std::to_string(Selection.AvailableTeams));
  textAvailableCountries.SetCaption(std::to_string(Selection.AvailableCountries));
  const std::string minimum = std::to_string(kMinClubs);
  labelSelect.SetCaption("");
  labelWarning.SetCaption("");
  // Only one of the two labels gets text: the instruction when enough teams exist, otherwise the
  // warning that no choice can reach the minimum.
  if (Selection.AvailableTeams >= kMinClubs)
    labelSelect.SetCaption(
        "Seleccione os países com que pretende jogar, de modo a totalizar pelo menos "_cp +
        minimum + " equipas.");
  else
    labelWarning.SetCaption("São necessárias "_cp + minimum + " equipas para poder jogar.\n" +
                            "Verifique a directoria " + kTeamFolder +
                            " ou utilize o Editor de Equipas para criar mais equipas.");
  // The zeros are written directly because ShowSelection would also clear the warning that may
  // just have been set.
  textSelectedTeams.SetCaption("0");
  textSelectedCountries.SetCaption("0");
  OKBtn.SetEnabled(false);
  // Playable is asked only after an OK, so a cancelled window gives false whatever was selected.
  return ShowModal() == mrOk && Selection.Playable();
}

void TselectCountriesDlg::DrawCountry(int index, const TRect& rect, TOwnerDrawState) {
  DrawCountryItem(ListBoxOfCountries.Canvas(), ListBoxOfCountries.Items()[index], true, rect);
}

void TselectCountriesDlg::ListBoxOfCountriesClick() {
  const int index = ListBoxOfCountries.ItemIndex();
  // The index is negative when no row is selected, and it must not be used to read Items.
  if (index < 0) return;
  TCountry* country = FindCountry(FindBy::Name, ListBoxOfCountries.Items()[index]);
  if (country == nullptr) return;
  Selection.Toggle(*country);
  // The rows are drawn by DrawCountry, so the list has to be repainted after Selection changes.
  ListBoxOfCountries.Invalidate();
  ShowSelection();
}

void TselectCountriesDlg::selectAllBtnClick() {
  Selection.SelectAll();
  ListBoxOfCountries.Invalidate();
  ShowSelection();
}

void TselectCountriesDlg::ShowSelection() {
  textSelectedTeams.SetCaption(std::to_string(Selection.SelectedTeams));
  textSelectedCountries.SetCaption(std::to_string(Selection.SelectedCountries));
  // Too many teams do not disable OK, since OKBtnClick trims them. With limits of 34 and 128, 33
  // teams leave OK disabled, 34 enable it, and 130 enable it and show the warning.
  OKBtn.SetEnabled(Selection.SelectedTeams >= kMinClubs);
  if (Selection.SelectedTeams <= kMaxClubs)
    labelWarning.SetCaption("");
  else
    labelWarning.SetCaption("O Torvalo só comporta "_cp + std::to_string(kMaxClubs) +
                            " equipas.\nAlgumas das equipas dos países seleccionados não "
                            "farão parte deste jogo."_cp);
}

void TselectCountriesDlg::OKBtnClick() {
  RandomizeUnlessSeeded();
  // The countries are collected in the order the list shows them, which is sorted by name. A name
  // that finds no country is left out.
  std::vector<TCountry*> rows;
  for (const std::string& name : ListBoxOfCountries.Items().Texts())
    if (TCountry* country = FindCountry(FindBy::Name, name)) rows.push_back(country);
  Selection.TrimToMaximum(rows);
  SetModalResult(mrOk);
}
