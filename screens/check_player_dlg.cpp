/*
 * Lets a coach search players by several filters and pick one whose club he wants to see. Run
 * prepares the window for the viewer and blocks until it closes; meanwhile findBtnClick turns the
 * controls into a TPlayerSearch, keeps the sorted result in rows_ and adds one list item per
 * player. From then on a list index is also an index into rows_, which drawing and picking rely
 * on. The find button is enabled when a filter changes and disabled by a search, and the handlers
 * that close the window leave their answer in result_ for Run to return.
 */
#include "screens/check_player_dlg.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>

#include "foundation/country.h"
#include "foundation/country_flag.h"
#include "foundation/editor_team.h"
#include "foundation/formatted_item.h"
#include "foundation/utilities.h"
#include "league/coach.h"
#include "league/currency.h"
#include "league/game_lists.h"
#include "league/game_state.h"
#include "league/player.h"
#include "league/team.h"
#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/keys.h"
#include "platform/system.h"

namespace {
constexpr int kMargin = 8;
constexpr int kRowHeight = 16;
constexpr int kCountryRowHeight = 31;
constexpr int kLabelWidth = 92;
constexpr int kFieldLeft = kMargin + kLabelWidth;
constexpr int kFieldWidth = 150;
constexpr int kSmallButton = 23;
constexpr int kCodeButton = 36;
// Margin and label 100, field 150, the clear button 23, the country button 36 and two gaps of 4
// make 317, so the list starts at 325.
constexpr int kFiltersWidth = kFieldLeft + kFieldWidth + kSmallButton + kCodeButton + 2 * 4;
constexpr int kListLeft = kFiltersWidth + kMargin;
constexpr int kListWidth = 500;
constexpr int kListRows = 22;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kNameLength = 20;
constexpr std::int32_t kColumns = PlayerColPosition | PlayerColName | PlayerColClub |
                                  PlayerColSkill | PlayerColAskingPrice | PlayerColCountry |
                                  PlayerColTemperament;

std::string Amount(std::int32_t value) { return FormatThousands(value, ' '); }
}  // namespace

std::unique_ptr<TcheckPlayerDlg> checkPlayerDlg;

TcheckPlayerDlg::TcheckPlayerDlg() : Form("checkPlayerDlg") {
  SetCaption("Lista de Jogadores");
  SetColor(clYellow);
  Font() = TFont("Arial", 13, false);

  int top = kMargin;
  // Lays out one filter line and moves top, captured by reference, below it, so the calls must run
  // in screen order. The step uses the height the field really has, not the one asked for: a field
  // of 24 at top 8 puts the next line at 8 + 24 + 8 = 40.
  const auto row = [&top](Label& label, const char* caption, Control& field, int height) {
    label.SetCaption(caption);
    label.SetTransparent(true);
    label.SetBounds(kMargin, top + 4, kLabelWidth, 18);
    field.SetBounds(kFieldLeft, top, kFieldWidth, height);
    top += std::max(field.Height(), kSmallButton) + 8;
  };
  textName.SetMaxLength(kNameLength);
  textName.SetCharCase(TEditCharCase::ecUpperCase);
  row(labelName, "Nome", textName, 24);
  row(labelSkill, "Força"_cp, comboSkill, 24);
  row(labelPosition, "Posição"_cp, comboPosition, 24);
  comboCountry.SetStyle(TComboBoxStyle::csOwnerDrawFixed);
  // Set before the line is laid out, as the box's own height is read there.
  comboCountry.SetItemHeight(kCountryRowHeight);
  // Sorting means that an item's index says nothing about the country's place in the country list;
  // lookups here go by name instead.
  comboCountry.SetSorted(true);
  row(labelCountry, "Nacionalidade", comboCountry, comboCountry.Height());
  row(labelPrice, "Preço"_cp, comboPrice, 24);

  const int clearLeft = kFieldLeft + kFieldWidth + 4;
  for (auto [button, field, hint] :
       {std::tuple{&clearNameBtn, static_cast<Control*>(&textName), "Limpar"},
        std::tuple{&clearSkillBtn, static_cast<Control*>(&comboSkill), "Limpar"},
        std::tuple{&clearPositionBtn, static_cast<Control*>(&comboPosition), "Limpar"},
        std::tuple{&clearCountryBtn, static_cast<Control*>(&comboCountry), "Limpar"},
        std::tuple{&clearPriceBtn, static_cast<Control*>(&comboPrice), "Limpar / qualquer"}}) {
    // A red cross, without the cancel button's part.
    button->SetKind(TBitBtnKind::bkCancel);
    // These follow SetKind so that they override what the kind brings. With mrNone a click clears
    // the filter without closing the window.
    button->SetCaption("");
    button->SetCancel(false);
    button->SetModalResult(mrNone);
    button->SetHint(hint);
    button->SetBounds(clearLeft, field->Top() + (field->Height() - kSmallButton) / 2, kSmallButton,
                      kSmallButton);
  }
  // Captioned with the viewer's country code when the window opens.
  myCountryBtn.SetHint("Do meu país"_cp);
  myCountryBtn.SetBounds(clearLeft + kSmallButton + 4, clearCountryBtn.Top(), kCodeButton,
                         kSmallButton);

  checkBoxNotMyTeam.SetCaption("Não mostrar os jogadores da minha equipa"_cp);
  checkBoxNotMyTeam.SetBounds(kMargin, top, kFiltersWidth - kMargin, 20);
  top += 32;
  labelMoney.SetCaption("Dinheiro em caixa");
  labelMoney.SetTransparent(true);
  labelMoney.SetBounds(kMargin, top, kFiltersWidth - kMargin, 18);
  textMoney.SetAutoSize(false);
  textMoney.SetTransparent(true);
  textMoney.Font().SetBold(true);
  textMoney.SetBounds(kMargin, top + 20, kFiltersWidth - kMargin, 18);

  ListBoxOfPlayers.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
  ListBoxOfPlayers.SetItemHeight(kRowHeight);
  ListBoxOfPlayers.SetColor(clWhite);
  ListBoxOfPlayers.SetBounds(kListLeft, kMargin, kListWidth, kListRows * kRowHeight);
  // Adds what the border takes from the list's height, so that 22 whole rows of 16 pixels fit
  // inside. The bounds must be set first, for the two heights to be measured.
  const int listHeight =
      kListRows * kRowHeight + ListBoxOfPlayers.Height() - ListBoxOfPlayers.ClientHeight();
  ListBoxOfPlayers.SetHeight(listHeight);

  const int buttonTop = kMargin + listHeight + kMargin;
  const int clientWidth = kListLeft + kListWidth + kMargin;
  // Places the three buttons, with gaps of 6, flush with the list's right edge: 833 - 8 - 270 - 12
  // = 543.
  int left = clientWidth - kMargin - 3 * kButtonWidth - 2 * 6;
  for (auto [button, caption] : {std::pair{&findBtn, "Procurar"}, std::pair{&teamBtn, "Equipa..."},
                                 std::pair{&OKBtn, "Fechar"}}) {
    button->SetCaption(caption);
    button->SetBounds(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + 6;
  }
  findBtn.SetDefault(true);
  OKBtn.SetCancel(true);
  // The window's size comes last because it follows from the layout above.
  SetDialogFrame(clientWidth, buttonTop + kButtonHeight + kMargin);

  textName.OnChange = [this] { textNameChange(); };
  for (ComboBox* box : {&comboSkill, &comboPosition, &comboCountry, &comboPrice})
    box->OnChange = [this] { textNameChange(); };
  for (ComboBox* box : {&comboSkill, &comboPosition, &comboCountry}) ClearOnDelete(*box);
  comboCountry.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    comboCountryDrawItem(index, rect, state);
  };
  checkBoxNotMyTeam.OnClick = [this] { textNameChange(); };
  clearNameBtn.OnClick = [this] { clearNameBtnClick(); };
  for (auto [button, box] :
       {std::pair{&clearSkillBtn, &comboSkill}, std::pair{&clearPositionBtn, &comboPosition},
        std::pair{&clearCountryBtn, &comboCountry}}) {
    // The init-capture copies the pointer out of the structured binding, so the handler does not
    // depend on the loop variable. Searching is enabled here directly instead of relying on
    // OnChange to follow a change made by code.
    button->OnClick = [this, box = box] {
      box->SetItemIndex(-1);
      findBtn.SetEnabled(true);
    };
  }
  clearPriceBtn.OnClick = [this] { clearPriceBtnClick(); };
  myCountryBtn.OnClick = [this] { myCountryBtnClick(); };
  ListBoxOfPlayers.OnDrawItem = [this](int index, const TRect& rect, TOwnerDrawState state) {
    ListBoxOfPlayersDrawItem(index, rect, state);
  };
  ListBoxOfPlayers.OnClick = [this] { ListBoxOfPlayersClick(); };
  ListBoxOfPlayers.OnDblClick = [this] { teamBtnClick(); };
  findBtn.OnClick = [this] { findBtnClick(); };
  teamBtn.OnClick = [this] { teamBtnClick(); };
  OKBtn.OnClick = [this] { OKBtnClick(); };
  OnCreate = [this] { FormCreate(); };
}

void TcheckPlayerDlg::FormCreate() {
  lastCoachId_ = 0;
  checkBoxNotMyTeam.SetChecked(true);
}

// The Delete key clears the box's choice.
void TcheckPlayerDlg::ClearOnDelete(ComboBox& box) {
  // Capturing the box by reference works because the boxes are members of this form, as are the
  // handlers' owners.
  box.OnKeyDown = [&box](Word& key, TShiftState /*shift*/) {
    if (key == VK_DELETE) box.SetItemIndex(-1);
  };
}

TPlayer* TcheckPlayerDlg::Run(TTeam& viewer) {
  // Cleared first, so that a window closed without either closing button still answers nullptr,
  // not the pick of an earlier run.
  result_ = nullptr;
  viewer_ = &viewer;
  // The asking prices read every club's cached average skill.
  ForEachItem<TTeam>(Game().AllTeams,
                     [](TTeam& club) { club.AverageSkillCache = club.AverageSkill(); });
  // The empty position list marks the first run; later runs keep the choices already filled in.
  if (comboPosition.Items().Count() == 0) FillChoices();
  // A viewer without a coach counts as id 0, which is also the value lastCoachId_ starts with.
  const std::int16_t coachId = viewer.Coach != nullptr ? viewer.Coach->Id : 0;
  if (coachId != lastCoachId_) ForgetSearch();
  // A returning coach may still have a row selected from last time, and the button must match
  // that.
  teamBtn.SetEnabled(ListBoxOfPlayers.ItemIndex() >= 0);
  textMoney.SetCaption(MoneyToWords(viewer.Cash));
  myCountryBtn.SetCaption(viewer.Attr.Country.str());
  SetActiveControl(&textName);
  ShowModal();
  // Stored only after the comparison above, so that the next run can tell whether the coach has
  // changed.
  lastCoachId_ = coachId;
  viewer_ = nullptr;
  return result_;
}

// Item order matters here: Search passes on the plain item indexes of the position, skill and
// price boxes, so items must be added in the order of their tables. In the price box "Qualquer"
// takes item 0, which puts range i at item i + 1. The first range shows only its upper bound and
// the last only its lower one.
void TcheckPlayerDlg::FillChoices() {
  for (const char* name : PositionNames) comboPosition.Items().Add(name);
  for (const SearchRange& range : SkillRanges)
    comboSkill.Items().Add(" " + std::to_string(range.Low) + " a " + std::to_string(range.High));
  if (Countries) Countries->AddPlainTextsTo(comboCountry, 0);
  // The ranges keep the currency of their first use.
  priceRanges_ = PriceRanges(Game().CurrentCurrency.SearchPriceUnit);
  TStrings& prices = comboPrice.Items();
  prices.Add("Qualquer");
  prices.Add(" Até "_cp + Amount(priceRanges_[0].High));
  for (int i = 1; i < kPriceRanges - 1; ++i)
    prices.Add(" De " + Amount(priceRanges_[static_cast<std::size_t>(i)].Low) + " até "_cp +
               Amount(priceRanges_[static_cast<std::size_t>(i)].High));
  prices.Add(" Mais de " + Amount(priceRanges_[kPriceRanges - 1].Low));
}

// Rows and list items are emptied together to keep their indexes matching. The check box for the
// coach's own team is left as it is.
void TcheckPlayerDlg::ForgetSearch() {
  textName.SetText("");
  for (ComboBox* box : {&comboSkill, &comboPosition, &comboCountry, &comboPrice})
    box->SetItemIndex(-1);
  rows_.clear();
  ListBoxOfPlayers.Items().Clear();
  findBtn.SetEnabled(true);
}

// A box without a choice passes on index -1. The country is looked up by the box's text, and when
// no country has that name the search keeps its default Country.
TPlayerSearch TcheckPlayerDlg::Search() const {
  TPlayerSearch search;
  search.Viewer = viewer_;
  search.Position = comboPosition.ItemIndex();
  if (const TCountry* country = FindCountry(FindBy::Name, comboCountry.Text()))
    search.Country = country->Code.str();
  search.Name = textName.Text();
  search.SkillItem = comboSkill.ItemIndex();
  search.PriceItem = comboPrice.ItemIndex();
  search.Prices = priceRanges_;
  search.NotMyTeam = checkBoxNotMyTeam.Checked();
  return search;
}

void TcheckPlayerDlg::findBtnClick() {
  // Shows the busy cursor until the function returns.
  const HourglassCursor hourglass;
  // No row is chosen in the new list yet, so there is no club to show until one is clicked. The
  // find button stays off until a filter changes, since the same filters were just searched.
  teamBtn.SetEnabled(false);
  findBtn.SetEnabled(false);
  ListBoxOfPlayers.Items().Clear();
  rows_ = Search().Find();
  // Sorted by name as a sorted list shows them; equal names keep the order
  // they were found in.
  std::stable_sort(rows_.begin(), rows_.end(), [](const TPlayer* a, const TPlayer* b) {
    return ListTextLess(a->Attr.DisplayName(), b->Attr.DisplayName());
  });
  // Added in the order of rows_, which is already sorted; a different order in the list would make
  // a click pick the wrong player.
  for (const TPlayer* player : rows_) ListBoxOfPlayers.Items().Add(player->Attr.DisplayName());
  if (!rows_.empty()) ListBoxOfPlayers.SetFocus();
}

// Answers nullptr for -1, the index when nothing is selected, and for an index past the end, so
// callers need only one null check.
TPlayer* TcheckPlayerDlg::PlayerAt(int index) const {
  return index >= 0 && index < static_cast<int>(rows_.size())
             ? rows_[static_cast<std::size_t>(index)]
             : nullptr;
}

void TcheckPlayerDlg::ListBoxOfPlayersDrawItem(int index, const TRect& rect,
                                               TOwnerDrawState state) {
  TPlayer* player = PlayerAt(index);
  if (player == nullptr) return;
  DrawFormattedItem(ListBoxOfPlayers, rect, state, player, kColumns, 0,
                    viewer_ != nullptr ? viewer_->Id : 0, 0, 0, 0);
}

// The index is checked because an owner-drawn box can ask to paint without a valid item, as when
// nothing is chosen.
void TcheckPlayerDlg::comboCountryDrawItem(int index, const TRect& rect,
                                           TOwnerDrawState /*state*/) {
  if (index < 0 || index >= comboCountry.Items().Count()) return;
  DrawCountryItem(comboCountry.Canvas(), comboCountry.Items()[index], false, rect);
}

void TcheckPlayerDlg::OKBtnClick() {
  result_ = nullptr;
  Close();
}

// Also runs on a double click in the list. The answer is set before closing, as Run returns it
// once the modal loop ends; with no row selected it is nullptr.
void TcheckPlayerDlg::teamBtnClick() {
  result_ = PlayerAt(ListBoxOfPlayers.ItemIndex());
  Close();
}

// A click on the list is what makes the club button available again after a search.
void TcheckPlayerDlg::ListBoxOfPlayersClick() { teamBtn.SetEnabled(true); }

void TcheckPlayerDlg::clearNameBtnClick() {
  textName.SetText("");
  findBtn.SetEnabled(true);
}

void TcheckPlayerDlg::clearPriceBtnClick() {
  // Works as a toggle: with any price chosen it clears the box, and with none chosen it selects
  // the "any price" item.
  comboPrice.SetItemIndex(comboPrice.ItemIndex() >= 0 ? -1 : TPlayerSearch::kAnyPrice);
  findBtn.SetEnabled(true);
}

void TcheckPlayerDlg::myCountryBtnClick() {
  if (viewer_ == nullptr) return;
  // The viewer's club stores a country code while the box lists names, so the code is turned into
  // a name and that name is searched for in the sorted items.
  if (const TCountry* country = FindCountry(FindBy::Code, viewer_->Attr.Country.str()))
    comboCountry.SetItemIndex(comboCountry.Items().IndexOf(country->Name.str()));
  findBtn.SetEnabled(true);
}

// Shared by the name field, the four boxes and the check box: a change to any of these filters
// makes a new search worthwhile.
void TcheckPlayerDlg::textNameChange() { findBtn.SetEnabled(true); }
